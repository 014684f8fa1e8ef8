#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "support/scene_fixture.h"

namespace pf {
namespace {

using testing::SceneFixture;

class ClickCounter : public Component {
public:
    std::vector<std::string> clicks;
    void Clicked(const std::string& who) { clicks.push_back(who); }
};

void registerCounter(Registry& r) { r.component<ClickCounter>("ClickCounter").op("Clicked", &ClickCounter::Clicked); }

// Three overlapping stacks, topmost last: a button under a see-through image, a
// non-interactable button, and a button under a blocking image.
const char* kScene = R"({"objects": [
  {"name": "Main Camera", "components": [{"type": "Camera", "orthoSize": 5}]},
  {"name": "Counter", "components": [{"type": "ClickCounter"}]},
  {"name": "Canvas", "ui": {}, "components": [{"type": "Canvas", "screen": true}], "children": [
    {"name": "Open", "ui": {"position": [-4, 0], "size": [2, 2]}, "components": [
      {"type": "Image"}, {"type": "Button", "onClick": [{"target": "Counter", "call": "Clicked", "arg": "open"}]}]},
    {"name": "Glass", "ui": {"position": [-4, 0], "size": [2, 2]}, "components": [{"type": "Image", "raycastTarget": false}]},
    {"name": "Locked", "ui": {"position": [0, 0], "size": [2, 2]}, "components": [
      {"type": "Image"}, {"type": "Button", "interactable": false, "onClick": [{"target": "Counter", "call": "Clicked", "arg": "locked"}]}]},
    {"name": "Hidden", "ui": {"position": [4, 0], "size": [2, 2]}, "components": [
      {"type": "Image"}, {"type": "Button", "onClick": [{"target": "Counter", "call": "Clicked", "arg": "hidden"}]}]},
    {"name": "Wall", "ui": {"position": [4, 0], "size": [2, 2]}, "components": [{"type": "Image"}]},
    {"name": "Parent", "ui": {"position": [0, 3], "size": [3, 1]}, "components": [
      {"type": "Image"}, {"type": "Button", "onClick": [{"target": "Counter", "call": "Clicked", "arg": "parent"}]}],
      "children": [{"name": "Icon", "ui": {"size": [1, 1]}, "components": [{"type": "Image"}]}]}
  ]}]})";

struct UiTest : ::testing::Test {
    SceneFixture f{registerCounter};
    ClickCounter* counter = nullptr;
    void SetUp() override {
        f.writeScene("Ui", kScene);
        ASSERT_TRUE(f.start("Ui"));
        counter = f.find("Counter")->get<ClickCounter>();
    }
    Vec2 at(const char* name) { return f.run().screenPointOf(*f.find(name)); }
    SceneObject* selected() { return f.engine().ui().selected(); }
};

TEST_F(UiTest, APressSelectsTheTopmostInteractableButtonOrNothing) {
    struct Case {
        const char* pressAt;
        const char* selected;  // nullptr: nothing selected
        const char* click;     // nullptr: no click
    } cases[] = {
        {"Open", "Open", "open"},      // the see-through image lets the press through
        {"Locked", nullptr, nullptr},  // a non-interactable button selects nothing
        {"Wall", nullptr, nullptr},    // a blocking image hides the button below it
        {"Icon", "Parent", "parent"},  // a picture inside a button presses that button
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pressAt);
        counter->clicks.clear();
        f.run().pointerDown(at(c.pressAt));
        f.run().frame();
        EXPECT_EQ(selected(), c.selected ? f.find(c.selected) : nullptr);
        f.run().pointerUp();
        f.run().frame();
        EXPECT_EQ(counter->clicks, c.click ? std::vector<std::string>{c.click} : std::vector<std::string>{});
    }
}

TEST_F(UiTest, AClickNeedsTheReleaseOverTheSameButtonAndTheSelectionStaysUntilTheNextPress) {
    f.run().pointerDown(at("Open"));
    f.run().frame();
    f.run().pointerMove(at("Locked"));
    f.run().frame();
    f.run().pointerUp();
    f.run().frame();
    EXPECT_TRUE(counter->clicks.empty());
    EXPECT_EQ(selected(), f.find("Open"));
    f.run().frames(10);
    EXPECT_EQ(selected(), f.find("Open"));
    f.run().tap(Vec2{2, 2});  // a press on nothing clears it
    EXPECT_EQ(selected(), nullptr);
}

TEST_F(UiTest, ButtonsStillWorkAtTimeScaleZero) {
    f.engine().setTimeScale(0);
    f.run().tap(at("Open"));
    EXPECT_EQ(counter->clicks, std::vector<std::string>{"open"});
}

TEST_F(UiTest, AModalOverlayTakesThePressAwayFromTheGame) {
    struct Blocker : Overlay {
        int presses = 0;
        bool visible() const override { return true; }
        bool modal() const override { return true; }
        void draw(std::vector<OverlayBox>& out) const override { out.push_back({{0, 0, 1, 1}, {}, "", 0.05f, {}, 7}); }
        void press(int) override { ++presses; }
    } blocker;
    f.engine().addOverlay(blocker);
    f.run().tap(at("Open"));
    EXPECT_EQ(blocker.presses, 1);
    EXPECT_TRUE(counter->clicks.empty());
    EXPECT_EQ(selected(), nullptr);
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

TEST(UiHits, AButtonWhoseTargetWasDestroyedDoesNothing) {
    testing::SceneFixture f(registerCounter);
    f.writeScene("Gone", R"({"objects": [
      {"name": "Main Camera", "components": [{"type": "Camera"}]},
      {"name": "Counter", "components": [{"type": "ClickCounter"}]},
      {"name": "Canvas", "ui": {}, "components": [{"type": "Canvas", "screen": true}], "children": [
        {"name": "B", "ui": {"size": [2, 2]}, "components": [{"type": "Image"},
          {"type": "Button", "onClick": [{"target": "Counter", "call": "Clicked", "arg": "x"}]}]}]}]})");
    ASSERT_TRUE(f.start("Gone"));
    f.engine().destroy(*f.find("Counter"));
    f.run().frame();
    f.run().tap(f.run().screenPointOf(*f.find("B")));  // would call into freed memory (sanitizers)
    EXPECT_TRUE(f.find("B")->get<Button>()->onClick.empty());
}

TEST(UiHits, TheMainCameraFollowsActivation) {
    testing::SceneFixture f;
    f.writeScene("Cams", R"({"objects": [
      {"name": "First", "components": [{"type": "Camera", "orthoSize": 5}]},
      {"name": "Second", "components": [{"type": "Camera", "orthoSize": 8}]}]})");
    ASSERT_TRUE(f.start("Cams"));
    EXPECT_EQ(f.engine().mainCamera(), f.find("First")->get<Camera>());
    f.find("First")->setActive(false);
    EXPECT_EQ(f.engine().mainCamera(), f.find("Second")->get<Camera>());
    f.find("First")->setActive(true);
    f.find("First")->get<Camera>()->setEnabled(false);
    EXPECT_EQ(f.engine().mainCamera(), f.find("Second")->get<Camera>());
}

TEST(UiHits, AnImageScaledToZeroCatchesNoPress) {
    testing::SceneFixture f;
    f.writeScene("Zero", R"({"objects": [
      {"name": "Main Camera", "components": [{"type": "Camera"}]},
      {"name": "Canvas", "ui": {}, "components": [{"type": "Canvas", "screen": true}], "children": [
        {"name": "Under", "ui": {"size": [20, 10]}, "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "Shrunk", "scale": 0, "ui": {"size": [1, 1]}, "components": [{"type": "Image"}, {"type": "Button"}]}]}]})");
    ASSERT_TRUE(f.start("Zero"));
    f.run().tap(Vec2{100, 100});
    EXPECT_EQ(f.engine().ui().selected(), f.find("Under"));
}

}  // namespace
}  // namespace pf
