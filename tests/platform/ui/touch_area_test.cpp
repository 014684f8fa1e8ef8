// A small finger lands roughly: a button drawn smaller than the touch size takes presses
// around its picture; a press on a picture stays with its button, and where only grown
// areas meet it goes to what pulses, then to the nearer button; a panel above still
// shields what lies below, and no area reaches into the banner's band.
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/engine.h"
#include "platform/time/tween.h"
#include "platform/ui/touch_area.h"
#include "platform/ui/ui.h"
#include "support/scene_fixture.h"

namespace pf {
namespace {

using testing::SceneFixture;

// A camera 10 units high on a 1280x720 screen: 72 pixels a unit, so the touch size
// (13.5 % of 720 px, 97.2 px) is 1.35 units, and each button below (0.5 units, 36 px)
// takes presses up to 0.675 units from its centre.
const char* kScene = R"({"objects": [
  {"name": "Main Camera", "components": [{"type": "Camera", "orthoSize": 5}]},
  {"name": "Canvas", "ui": {}, "components": [{"type": "Canvas", "screen": true}], "children": [
    {"name": "Knob", "ui": {"position": [-4, 0], "size": [0.5, 0.5]}, "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Left", "ui": {"position": [0, 0], "size": [0.5, 0.5]}, "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Right", "ui": {"position": [0.8, 0], "size": [0.5, 0.5]}, "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "High", "ui": {"position": [4, 3.5], "size": [0.5, 0.5]}, "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Under", "ui": {"position": [-4, -3], "size": [0.5, 0.5]}, "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Panel", "ui": {"position": [-4, -3.9], "size": [3, 1]}, "components": [{"type": "Image"}]},
    {"name": "Greyed", "ui": {"position": [4, -3], "size": [0.5, 0.5]}, "components": [{"type": "Image"}, {"type": "Button", "interactable": false}]}
  ]}]})";

class TouchArea : public ::testing::Test {
protected:
    SceneFixture f;
    void SetUp() override {
        f.writeScene("Touch", kScene);
        ASSERT_TRUE(f.start("Touch"));
    }
    // What a press at world point (x, y) selects, through the real pointer.
    std::string pressAt(float x, float y) {
        f.run().pointerDown({(x + 640.0f / 72) * 72, (y + 5) * 72});
        f.run().frame();
        const SceneObject* picked = f.engine().ui().selected();
        f.run().pointerUp();
        f.run().frame();
        return picked ? picked->name() : "nothing";
    }
};

TEST_F(TouchArea, ASmallButtonTakesPressesOverTheTouchSizeAroundItsPicture) {
    EXPECT_NEAR(minTouchSide(f.engine()), 97.2f, 0.01f);
    struct Case {
        float x, y;
        const char* selected;
    } cases[] = {
        {-4, 0, "Knob"},          // on the picture
        {-4 + 0.6f, 0, "Knob"},   // 43 px from the centre: beside the picture, still in its area
        {-4, -0.6f, "Knob"},
        {-4 + 0.66f, 0.66f, "Knob"},  // the area is a square
        {-4 + 0.7f, 0, "nothing"},    // 50 px out: past the area's edge
        {-4, 0.7f, "nothing"},
        {4, 3.78f, "High"},       // its area below the banner's band (from y 3.8)
        {4, 3.95f, "nothing"},    // the area does not reach into the band
        {-4, -3.3f, "Under"},     // beside the picture, clear of the panel
        {-4, -3.5f, "nothing"},   // the panel drawn above shields the area below it
        {4, -3, "nothing"},       // a greyed button takes no press...
        {4 + 0.5f, -3, "nothing"},  // ...nor around it
    };
    for (const Case& c : cases) EXPECT_EQ(pressAt(c.x, c.y), c.selected) << "at " << c.x << ", " << c.y;
}

TEST_F(TouchArea, APictureKeepsItsPressesAndWhereOnlyAreasMeetTheCueWinsThenTheNearer) {
    // Left and Right stand 57.6 px apart: Right's area reaches over Left's picture from
    // x 0.125, Left's area over Right's picture up to 0.675.
    struct Case {
        float x;
        const char* nothingPulses;
        const char* rightPulses;
    } cases[] = {
        {0, "Left", "Left"},       // on Left's picture, out of Right's area
        {0.2f, "Left", "Left"},    // on Left's picture, in Right's area: the picture keeps it
        {0.3f, "Left", "Right"},   // between the pictures, nearer Left
        {0.45f, "Right", "Right"}, // between the pictures, nearer Right
        {0.6f, "Right", "Right"},  // on Right's picture, in Left's area
        {0.9f, "Right", "Right"},
    };
    for (const Case& c : cases) EXPECT_EQ(pressAt(c.x, 0), c.nothingPulses) << "at " << c.x << ", nothing pulsing";
    pulse(*f.find("Right"), 1.1f);
    for (const Case& c : cases) EXPECT_EQ(pressAt(c.x, 0), c.rightPulses) << "at " << c.x << ", Right pulsing";
}

}  // namespace
}  // namespace pf
