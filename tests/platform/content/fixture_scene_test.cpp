// One small scene that goes through the whole frame: a press selects a button, the
// drag follows the finger, a ray cast finds the target under the dragged piece, a timed
// sequence celebrates with a tween, and the log tells what happened.
#include <gtest/gtest.h>

#include "platform/content/field_codec.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/time/tween.h"
#include "support/scene_fixture.h"

namespace pf {
namespace {

using testing::SceneFixture;

class DragToTarget : public Component {
public:
    SceneObject* piece = nullptr;
    LayerMask targets;
    bool dragging = false;

    void update() override {
        const InputState& in = engine().input();
        if (in.pointerWentDown) dragging = engine().ui().selected() == piece;
        if (dragging && in.pointerHeld) piece->setWorldPosition(engine().mainCamera()->screenToWorld(in.pointerPosition));
        if (dragging && in.pointerWentUp) {
            dragging = false;
            const Vec2 screen = engine().mainCamera()->worldToScreen(piece->worldPosition());
            if (auto hit = engine().physics().raycast(screen, targets)) startRoutine(celebrate(*hit->object));
            else engine().log().info("missed");
        }
    }

    Routine celebrate(SceneObject& target) {
        engine().log().info("hit " + target.name());
        engine().tweens().scale(target, Vec3::uniform(2), 0.25f).ease(Ease::OutBack);
        co_await wait(0.5f);
        engine().log().info("celebrated");
    }
};

void registerDrag(Registry& r) {
    r.component<DragToTarget>("DragToTarget").field("piece", &DragToTarget::piece).field("targets", &DragToTarget::targets);
}

const char* kScene = R"({"objects": [
  {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthoSize": 5}]},
  {"name": "Target", "layer": 8, "position": [4, 0, 0], "components": [
    {"type": "SpriteRenderer", "sprite": "exterior/bin.svg", "size": [2, 2.4]}, {"type": "BoxCollider", "size": [2, 2.4]}]},
  {"name": "Decoy", "layer": 9, "position": [-4, 0, 0], "components": [{"type": "BoxCollider", "size": [2, 2]}]},
  {"name": "Canvas", "ui": {}, "components": [{"type": "Canvas", "screen": true}], "children": [
    {"name": "Piece", "ui": {"size": [1, 1]}, "components": [{"type": "Image", "sprite": "exterior/garbage-can.svg"}, {"type": "Button"}]}]},
  {"name": "Rules", "components": [{"type": "DragToTarget", "piece": "Canvas/Piece", "targets": [8]}]}
]})";

TEST(FixtureScene, PressDragRayCastSequenceAndTweenWorkTogether) {
    SceneFixture f(registerDrag);
    f.writeScene("Fixture", kScene);
    ASSERT_TRUE(f.start("Fixture"));
    SceneObject* piece = f.find("Piece");
    SceneObject* target = f.find("Target");
    const Camera& camera = *f.engine().mainCamera();

    // Dropped on the decoy (another layer): a miss.
    f.run().dragTo(f.run().screenPointOf(*piece), camera.worldToScreen({-4, 0, 0}), 10);
    f.run().pointerUp();
    f.run().frame();
    EXPECT_TRUE(f.run().log().contains("missed"));

    // Dropped on the target: the sequence runs and the tween grows it.
    f.run().dragTo(f.run().screenPointOf(*piece), camera.worldToScreen({4.5f, 0.5f, 0}), 10);
    EXPECT_NEAR(piece->worldPosition().x, 4.5f, 1e-3);
    f.run().pointerUp();
    f.run().frame();
    EXPECT_TRUE(f.run().log().contains("hit Target"));
    EXPECT_FALSE(f.run().log().contains("celebrated"));
    f.run().seconds(0.5);
    EXPECT_TRUE(f.run().log().contains("celebrated"));
    EXPECT_NEAR(target->localScale().x, 2, 1e-4);
}

}  // namespace
}  // namespace pf
