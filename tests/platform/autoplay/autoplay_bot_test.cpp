#include "platform/autoplay/autoplay_bot.h"

#include <gtest/gtest.h>

#include "platform/content/field_codec.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/tween.h"
#include "platform/ui/ui.h"
#include "support/scene_fixture.h"

namespace pf {
namespace {

using testing::SceneFixture;

// A tiny level in the game's manner: a pulsing icon reveals a pulsing brush; picked up,
// the brush makes three spots pulse, and rubbing each with the brush's tip (below its
// centre) wipes it away. A settings button that nobody asked for freezes the game.
class HintLevel : public Component {
public:
    SceneObject* icon = nullptr;
    SceneObject* brush = nullptr;
    SceneObject* settings = nullptr;
    std::vector<SceneObject*> spots;
    LayerMask spotLayer;
    float requiredPixels = 600;
    int settingsPresses = 0;

    void start() override {
        // The brush stays hidden until Reveal, so the icon is the level's only pulse at the start.
        brush->setActive(false);
        pulse(*icon, 1.1f);
    }
    void Reveal() {
        stopPulse(*icon);
        icon->setActive(false);
        brush->setActive(true);
        // The brush returns to this place on release, so it is recorded before a drag can move it.
        home_ = brush->worldPosition();
        pulse(*brush, 0.95f);
    }
    void OpenSettings() {
        ++settingsPresses;
        engine().setTimeScale(0);
    }
    void update() override {
        const InputState& in = engine().input();
        Camera& cam = *engine().mainCamera();
        if (in.pointerWentDown && engine().ui().selected() == brush) {
            dragging_ = true;
            stopPulse(*brush);
            // Wiped spots are inactive and get no pulse, so a second drag points only to the work
            // that is left.
            for (SceneObject* s : spots)
                if (s->activeSelf()) pulse(*s, 1.1f);
        } else if (dragging_ && in.pointerWentUp) {
            dragging_ = false;
            // Letting go early costs only the position: the rubbing counted so far stays in
            // rubbed_, and the pulse moves from the spots back to the brush so that it is picked
            // up again.
            brush->setWorldPosition(home_);
            pulse(*brush, 0.95f);
            for (SceneObject* s : spots) stopPulse(*s);
        } else if (dragging_ && in.pointerHeld) {
            const Vec3 goal = cam.screenToWorld(in.pointerPosition);
            // The brush trails the pointer: at 60 steps a second it covers 10/60, about a sixth,
            // of the remaining distance per frame. The min keeps a long frame from overshooting
            // the goal.
            brush->setWorldPosition(lerp(brush->worldPosition(), goal, std::min(1.0f, engine().deltaTime() * 10)));
            // Child 0 is Tip, 0.9 below the brush's centre in kScene. The ray starts there and not
            // at the pointer, so the pointer has to be held above the spot.
            const Vec2 tip = cam.worldToScreen(brush->child(0)->worldPosition());
            if (auto hit = engine().physics().raycast(tip, spotLayer)) {
                float& rubbed = rubbed_[hit->object];
                // Rubbing is the pointer's path in screen pixels, not the brush's. With ten units
                // over 720 pixels, the 600 needed are about 8.3 units of movement, and a pointer
                // held still adds nothing.
                rubbed += std::hypot(in.pointerPosition.x - last_.x, in.pointerPosition.y - last_.y);
                if (rubbed >= requiredPixels) {
                    stopPulse(*hit->object);
                    hit->object->setActive(false);
                    if (++cleaned_ == static_cast<int>(spots.size())) {
                        engine().markLevelFinished();
                        // Ending the drag here keeps a later release from putting the brush back
                        // and making it pulse again.
                        dragging_ = false;
                        brush->setActive(false);
                    }
                }
            }
        }
        // Updated on every frame, dragging or not, so the first rubbing frame measures one frame's
        // movement and not a jump from an old position.
        last_ = in.pointerPosition;
    }

private:
    bool dragging_ = false;
    Vec3 home_;
    Vec2 last_;
    int cleaned_ = 0;
    std::map<SceneObject*, float> rubbed_;
};

// requiredPixels is not registered, so a scene file cannot set it and its default of 600 applies
// at each screen size.
void registerHintLevel(Registry& r) {
    r.component<HintLevel>("HintLevel")
        .field("icon", &HintLevel::icon)
        .field("brush", &HintLevel::brush)
        .field("settings", &HintLevel::settings)
        .field("spots", &HintLevel::spots)
        .field("spotLayer", &HintLevel::spotLayer)
        .op("Reveal", &HintLevel::Reveal)
        .op("OpenSettings", &HintLevel::OpenSettings);
}

// The spots' layer 8 has to match spotLayer, and Tip has to stay the brush's first child because
// HintLevel finds it by index.
const char* kScene = R"({"objects": [
  {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthoSize": 5}]},
  {"name": "World", "children": [
    {"name": "Spot0", "layer": 8, "position": [-4, -2, 0], "components": [{"type": "SpriteRenderer", "sprite": "exterior/mud-spot.svg", "size": [1.4, 1.1]}, {"type": "BoxCollider", "size": [1.4, 1.1]}]},
    {"name": "Spot1", "layer": 8, "position": [0, -3, 0], "components": [{"type": "SpriteRenderer", "sprite": "exterior/mud-spot.svg", "size": [1.4, 1.1]}, {"type": "BoxCollider", "size": [1.4, 1.1]}]},
    {"name": "Spot2", "layer": 8, "position": [4, -1, 0], "components": [{"type": "SpriteRenderer", "sprite": "exterior/mud-spot.svg", "size": [1.4, 1.1]}, {"type": "BoxCollider", "size": [1.4, 1.1]}]}]},
  {"name": "Canvas", "ui": {}, "components": [{"type": "Canvas", "screen": true}], "children": [
    {"name": "Settings", "ui": {"anchor": [1, 1], "position": [-0.8, -0.8], "size": [1, 1]}, "components": [
      {"type": "Image", "sprite": "ui/setting.svg"}, {"type": "Button", "onClick": [{"target": "Level", "call": "OpenSettings"}]}]},
    {"name": "Icon", "ui": {"position": [0, 3.5], "size": [1.3, 1.3]}, "components": [
      {"type": "Image", "sprite": "exterior/icon-scrubber.svg"}, {"type": "Button", "onClick": [{"target": "Level", "call": "Reveal"}]}]},
    {"name": "Brush", "ui": {"position": [5, 2], "size": [1.6, 2.2]}, "components": [
      {"type": "Image", "sprite": "exterior/tool-scrubber.svg"}, {"type": "Button"}, {"type": "Canvas", "sortingOrder": 1}],
      "children": [{"name": "Tip", "ui": {"position": [0, -0.9], "size": [0.2, 0.2]}}]}]},
  {"name": "Level", "components": [{"type": "HintLevel", "icon": "Canvas/Icon", "brush": "Canvas/Brush", "settings": "Canvas/Settings",
     "spots": ["World/Spot0", "World/Spot1", "World/Spot2"], "spotLayer": [8]}]}
]})";

TEST(AutoplayBot, FinishesALevelByFollowingThePulsesAndNeverPressesWhatDoesNotPulse) {
    for (auto [w, h] : {std::pair{1280, 720}, {1024, 768}, {2400, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        SceneFixture f(registerHintLevel);
        f.engine().setScreenSize(w, h);
        f.writeScene("Hints", kScene);
        ASSERT_TRUE(f.start("Hints"));
        AutoplayBot bot(7);
        int frames = 0;
        // The cap is 3600 frames, one simulated minute and twice what the check below allows, so a
        // slow run can be told from one that never ends.
        while (!f.engine().levelFinished() && frames < 60 * 60) {
            bot.fill(f.engine().input(), f.engine());
            f.engine().step(1.0 / 60);
            ++frames;
        }
        EXPECT_TRUE(f.engine().levelFinished());
        RecordProperty("frames" + std::to_string(w), frames);
        EXPECT_LT(frames, 60 * 30) << "took more than half a minute";
        EXPECT_EQ(f.find("Level")->get<HintLevel>()->settingsPresses, 0);
    }
}

// A modal layer of three buttons, one of which may only close it.
class ThreeButtonLayer : public Overlay {
public:
    // Takes the index of the button that only closes the layer; -1 matches no index in draw, so no
    // button is marked.
    explicit ThreeButtonLayer(int dismissing) : dismissing_(dismissing) {}
    bool visible() const override { return pressed < 0; }
    bool modal() const override { return visible(); }
    void draw(std::vector<OverlayBox>& out) const override {
        if (!visible()) return;
        out.push_back(overlayBox({0, 0, 1, 1}, {0, 0, 0, 0.5f}));
        for (int i = 0; i < 3; ++i) {
            // The buttons span 0.1 to 0.3, 0.4 to 0.6 and 0.7 to 0.9 of the width, so they never
            // overlap.
            const float x0 = 0.1f + 0.3f * static_cast<float>(i);
            out.push_back(overlayBox({x0, 0.4f, x0 + 0.2f, 0.6f}, {1, 1, 1, 1}, "", 0.05f, i));
            out.back().dismisses = i == dismissing_;
        }
    }
    void press(int pressId) override { pressed = pressId; }
    // Stays -1 until a button is pressed; any press hides the layer and ends its being modal.
    int pressed = -1;

private:
    int dismissing_;
};

TEST(AutoplayBot, ClosesAPlatformLayerByItsCloseButtonAndOtherwiseByItsLastButton) {
    // The rate prompt's Rate / Later / Never: Later only closes it; a layer without such a
    // button is closed by its last one, as a test advertisement's Close is.
    for (auto [dismissing, expected] : {std::pair{1, 1}, {0, 0}, {-1, 2}}) {
        SCOPED_TRACE(dismissing);
        SceneFixture f(registerHintLevel);
        f.writeScene("Hints", kScene);
        ASSERT_TRUE(f.start("Hints"));
        ThreeButtonLayer layer(dismissing);
        f.engine().addOverlay(layer);
        AutoplayBot bot(7);
        // Stops at the first press, so pressed holds the bot's first choice, or -1 after 60 frames
        // without one.
        for (int frame = 0; frame < 60 && layer.pressed < 0; ++frame) {
            bot.fill(f.engine().input(), f.engine());
            f.engine().step(1.0 / 60);
        }
        EXPECT_EQ(layer.pressed, expected);
    }
}

}  // namespace
}  // namespace pf
