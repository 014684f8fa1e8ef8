#include "platform/physics/collider_pointer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "support/scene_fixture.h"

namespace pf {
namespace {

using testing::SceneFixture;

// Writes every collider event it gets as "name:press", "name:drag" or "name:release".
std::vector<std::string> events;

class EventProbe : public Component {
public:
    bool destroyOnPress = false;
    void onColliderPress() override {
        events.push_back(object().name() + ":press");
        if (destroyOnPress) engine().destroy(object());
    }
    void onColliderDrag() override { events.push_back(object().name() + ":drag"); }
    void onColliderRelease() override { events.push_back(object().name() + ":release"); }
};

// "Pin" and "Cheese" have colliders on different layers; "Board" lies behind "Pin"; "Plain"
// has a probe but no collider; "Doomed" is destroyed by its own press.
const char* kScene = R"({"objects": [
  {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthoSize": 5}]},
  {"name": "Pin", "layer": 3, "position": [0, 0, 1], "components": [{"type": "BoxCollider", "size": [2, 1]}, {"type": "EventProbe"}]},
  {"name": "Board", "layer": 8, "position": [0, 0, 5], "components": [{"type": "BoxCollider", "size": [6, 6]}, {"type": "EventProbe"}]},
  {"name": "Cheese", "layer": 12, "position": [-6, 0, 0], "components": [{"type": "BoxCollider", "size": [1, 1]}, {"type": "EventProbe"}]},
  {"name": "Plain", "position": [6, 0, 0], "components": [{"type": "EventProbe"}]},
  {"name": "Doomed", "position": [0, -4, 0], "components": [{"type": "BoxCollider", "size": [1, 1]}, {"type": "EventProbe", "destroyOnPress": true}]}
]})";

struct ColliderPointerTest : ::testing::Test {
    SceneFixture f{[](Registry& r) { r.component<EventProbe>("EventProbe").field("destroyOnPress", &EventProbe::destroyOnPress); }};
    void SetUp() override {
        f.writeScene("Colliders", kScene);
        ASSERT_TRUE(f.start("Colliders"));
        events.clear();
    }
    Vec2 at(float x, float y) { return f.engine().mainCamera()->worldToScreen({x, y, 0}); }
};

TEST_F(ColliderPointerTest, PressDragsEveryHeldFrameAndReleases) {
    f.run().pointerDown(at(0, 0));
    f.run().frame();
    f.run().pointerMove(at(0.5f, 0));
    f.run().frame();
    f.run().frame();  // held still: still a drag frame
    f.run().pointerMove(at(-5, 3));  // far off the collider: the press lasts
    f.run().frame();
    f.run().pointerUp();
    f.run().frame();
    f.run().frame();
    EXPECT_EQ(events, (std::vector<std::string>{"Pin:press", "Pin:drag", "Pin:drag", "Pin:drag", "Pin:release"}));
    EXPECT_EQ(f.engine().colliderPointer().pressed(), nullptr);
}

TEST_F(ColliderPointerTest, TheNearestColliderOfAnyLayerIsPressed) {
    struct Case {
        float x, y;
        std::vector<std::string> expected;
    } cases[] = {
        {0, 0, {"Pin:press", "Pin:release"}},       // in front of the board
        {2, 2, {"Board:press", "Board:release"}},   // the board alone
        {-6, 0, {"Cheese:press", "Cheese:release"}},
        {6, 0, {}},                                 // a probe without a collider
        {-8, 4, {}},                                // nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        events.clear();
        f.run().tap(at(c.x, c.y));
        f.run().frame();
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(ColliderPointerTest, ATouchWithinOneFrameReportsPressThenRelease) {
    f.run().pointerDown(at(0, 0));
    f.run().pointerUp();
    f.run().frame();
    EXPECT_EQ(events, (std::vector<std::string>{"Pin:press", "Pin:release"}));
    f.run().frame();
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(ColliderPointerTest, DisabledOrHiddenObjectsGetNothing) {
    f.find("Pin")->get<EventProbe>()->setEnabled(false);
    f.run().tap(at(0, 0));
    f.run().frame();
    EXPECT_TRUE(events.empty());  // the pin's collider still takes the press

    f.find("Pin")->get<EventProbe>()->setEnabled(true);
    f.run().pointerDown(at(0, 0));
    f.run().frame();
    f.find("Pin")->setActive(false);  // hidden mid-drag: no more drag frames, no release
    f.run().frame();
    f.run().pointerUp();
    f.run().frame();
    EXPECT_EQ(events, (std::vector<std::string>{"Pin:press"}));
}

// A second press before the first one's release (its release lost, as when the window
// lost the finger): the first press ends with its release there, then the second begins;
// every press gets exactly one release.
TEST_F(ColliderPointerTest, ASecondPressEndsTheFirstWithItsRelease) {
    struct Case {
        const char* what;
        Vec2 second;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"on another collider", {-6, 0}, {"Pin:press", "Pin:drag", "Pin:release", "Cheese:press", "Cheese:drag", "Cheese:release"}},
        {"on the same collider", {0, 0}, {"Pin:press", "Pin:drag", "Pin:release", "Pin:press", "Pin:drag", "Pin:release"}},
        {"on nothing", {-8, 4}, {"Pin:press", "Pin:drag", "Pin:release"}},
    };
    ColliderPointer& pointer = f.engine().colliderPointer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        pointer.handlePointer(true, true, false, at(0, 0));
        pointer.handlePointer(false, true, false, at(0, 0));
        pointer.handlePointer(true, true, false, at(c.second.x, c.second.y));  // no release came between
        pointer.handlePointer(false, true, false, at(c.second.x, c.second.y));
        pointer.handlePointer(false, false, true, at(c.second.x, c.second.y));
        pointer.handlePointer(false, false, false, at(c.second.x, c.second.y));
        EXPECT_EQ(events, c.expected);
        EXPECT_EQ(pointer.pressed(), nullptr);
    }
}

TEST_F(ColliderPointerTest, AnObjectDestroyedByItsPressGetsNoMoreEvents) {
    f.run().pointerDown(at(0, -4));
    f.run().frame();
    f.run().frame();
    f.run().pointerUp();
    f.run().frame();
    EXPECT_EQ(events, (std::vector<std::string>{"Doomed:press"}));
    EXPECT_EQ(f.engine().colliderPointer().pressed(), nullptr);
}

// A panel drawn over a collider takes the press, as it does from the buttons below it;
// a picture of the dragged object itself does not.
TEST(ColliderPointer, APanelOverTheColliderTakesThePress) {
    SceneFixture f{[](Registry& r) { r.component<EventProbe>("EventProbe"); }};
    f.writeScene("Covered", R"({"objects": [
      {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthoSize": 5}]},
      {"name": "Pin", "position": [0, 0, 1], "components": [{"type": "BoxCollider", "size": [2, 1]}, {"type": "EventProbe"}]},
      {"name": "Canvas", "ui": {}, "components": [{"type": "Canvas", "screen": true}], "children": [
        {"name": "Panel", "active": false, "ui": {"size": [4, 4]}, "components": [{"type": "Image", "color": "#00000080"}]},
        {"name": "Glass", "ui": {"size": [4, 4]}, "components": [{"type": "Image", "color": "#00000040", "raycastTarget": false}]}
      ]}
    ]})");
    ASSERT_TRUE(f.start("Covered"));
    const Vec2 pin = f.engine().mainCamera()->worldToScreen({0, 0, 0});
    for (bool panelShown : {true, false}) {
        SCOPED_TRACE(panelShown ? "panel shown" : "only a picture that lets presses through");
        f.find("Panel")->setActive(panelShown);
        events.clear();
        f.run().pointerDown(pin);
        f.run().frame();
        f.run().pointerUp();
        f.run().frame();
        const std::vector<std::string> expected = panelShown ? std::vector<std::string>{} : std::vector<std::string>{"Pin:press", "Pin:release"};
        EXPECT_EQ(events, expected);
    }
}

}  // namespace
}  // namespace pf
