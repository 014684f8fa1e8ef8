#include "platform/physics/physics.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "support/scene_fixture.h"

namespace pf {
namespace {

using testing::SceneFixture;

// Colliders: "Turned" is a 4x0.5 bar turned 90 degrees (so it stands upright) and scaled
// 2x along its length; "Near" and "Far" overlap at the origin on different depths;
// "Other" is on layer 9; "Off" is disabled.
const char* kScene = R"({"objects": [
  {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthoSize": 5}]},
  {"name": "Turned", "layer": 8, "position": [3, 0, 0], "rotation": 90, "scale": [2, 1, 1],
   "components": [{"type": "BoxCollider", "size": [2, 0.5]}]},
  {"name": "Far", "layer": 8, "position": [0, 0, 5], "components": [{"type": "BoxCollider", "size": [2, 2]}]},
  {"name": "Near", "layer": 8, "position": [0, 0, 1], "components": [{"type": "BoxCollider", "size": [1, 1]}]},
  {"name": "Other", "layer": 9, "position": [-3, 0, 0], "components": [{"type": "BoxCollider", "size": [1, 1]}]},
  {"name": "Off", "layer": 8, "position": [-3, 3, 0], "components": [{"type": "BoxCollider", "size": [1, 1], "enabled": false}]},
  {"name": "Parent", "position": [0, -3, 0], "scale": 100, "children": [
    {"name": "Tiny", "layer": 8, "components": [{"type": "BoxCollider", "size": [0.01, 0.01]}]}]}
]})";

struct RayTest : ::testing::Test {
    SceneFixture f;
    void SetUp() override {
        f.writeScene("Rays", kScene);
        ASSERT_TRUE(f.start("Rays"));
    }
    std::string hitAt(float x, float y, std::initializer_list<int> layers) {
        LayerMask mask;
        for (int l : layers) mask.bits |= 1u << l;
        const Vec2 screen = f.engine().mainCamera()->worldToScreen({x, y, 0});
        auto hit = f.engine().physics().raycast(screen, mask);
        return hit ? hit->object->name() : "";
    }
};

TEST_F(RayTest, HitsFollowRotationScaleMasksAndDepth) {
    struct Case {
        float x, y;
        std::initializer_list<int> layers;
        const char* expected;
    } cases[] = {
        {3, 1.9f, {8}, "Turned"},    // inside the upright, lengthened bar
        {3.4f, 0, {8}, ""},          // beside it: its thickness is only 0.5
        {3, 2.1f, {8}, ""},          // past its end
        {0, 0, {8}, "Near"},         // the nearest of two overlapping colliders
        {0.8f, 0.8f, {8}, "Far"},    // only the bigger one reaches here
        {-3, 0, {8}, ""},            // layer 9 is not in the mask
        {-3, 0, {8, 9}, "Other"},
        {-3, 3, {8}, ""},            // a disabled collider
        {0.4f, -3.4f, {8}, "Tiny"},  // a small collider under a parent scaled 100x
        {0.6f, -3, {8}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(hitAt(c.x, c.y, c.layers), c.expected);
    }
}

TEST_F(RayTest, InactiveObjectsAreNotHit) {
    f.find("Near")->setActive(false);
    EXPECT_EQ(hitAt(0, 0, {8}), "Far");
}

}  // namespace
}  // namespace pf
