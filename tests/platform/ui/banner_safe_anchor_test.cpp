// UI elements marked "bannerSafe" measure their anchors below the band kept free for
// the banner, at every aspect; everything else keeps the whole rect of its parent.
#include <gtest/gtest.h>

#include "platform/ui/banner_area.h"
#include "support/scene_fixture.h"
#include "support/touchables.h"

namespace pf {
namespace {

const char* kScene = R"({"objects": [
  {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthoSize": 5}]},
  {"name": "Canvas", "ui": {}, "components": [{"type": "Canvas", "screen": true}], "children": [
    {"name": "Plain", "ui": {"anchor": [0.5, 1], "position": [0, -0.5], "size": [2, 1]}},
    {"name": "TopBar", "ui": {"anchor": [0.5, 1], "bannerSafe": true, "position": [0, -0.5], "size": [2, 1]}},
    {"name": "Corner", "ui": {"anchor": [1, 1], "bannerSafe": true, "position": [-0.5, -0.5], "size": [1, 1]}},
    {"name": "Stretch", "ui": {"anchorMin": [0, 0], "anchorMax": [1, 1], "bannerSafe": true, "size": [0, 0]}},
    {"name": "Full", "ui": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, "children": [
      {"name": "Nested", "ui": {"anchor": [0, 1], "bannerSafe": true, "position": [0.5, -0.5], "size": [1, 1]}}]},
    {"name": "Low", "ui": {"position": [0, -3], "size": [4, 2]}, "children": [
      {"name": "Inside", "ui": {"anchor": [0.5, 1], "bannerSafe": true, "position": [0, -0.5], "size": [1, 1]}}]}
  ]}
]})";

TEST(BannerSafeAnchors, TopAnchorsSitBelowTheBandAtEveryAspect) {
    const float safeTop = banner::kSafeArea.y1;
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        testing::SceneFixture f;
        f.writeScene("Anchors", kScene);
        f.engine().setScreenSize(width, height);
        ASSERT_TRUE(f.start("Anchors"));
        auto rect = [&, w = float(width), h = float(height)](const char* name) {
            const Rect r = ft::testing::screenRectOfUi(f.engine(), *f.find(name));
            return Rect{r.x0 / w, r.y0 / h, r.x1 / w, r.y1 / h};
        };
        constexpr float kNear = 1e-3f;
        EXPECT_NEAR(rect("Plain").y1, 1.0f, kNear);  // unmarked: the screen's own top
        EXPECT_NEAR(rect("TopBar").y1, safeTop, kNear);
        EXPECT_NEAR(rect("TopBar").y0, safeTop - 0.1f, kNear);  // keeps its size (1 of 10 units)
        EXPECT_NEAR(rect("Corner").y1, safeTop, kNear);
        EXPECT_NEAR(rect("Corner").x1, 1.0f, kNear);  // the band spans the width: only the top moves
        EXPECT_NEAR(rect("Stretch").y0, 0.0f, kNear);
        EXPECT_NEAR(rect("Stretch").y1, safeTop, kNear);
        EXPECT_NEAR(rect("Stretch").x1, 1.0f, kNear);
        EXPECT_NEAR(rect("Nested").y1, safeTop, kNear);   // under a parent that reaches into the band
        EXPECT_NEAR(rect("Inside").y1, rect("Low").y1, kNear);  // under one that stays clear of it
    }
}

TEST(BannerSafeAnchors, ABadValueNamesTheFileAndThePath) {
    testing::SceneFixture f;
    f.writeScene("Broken", R"({"objects": [
      {"name": "Main Camera", "components": [{"type": "Camera"}]},
      {"name": "Canvas", "ui": {"bannerSafe": "yes"}, "components": [{"type": "Canvas", "screen": true}]}]})");
    EXPECT_FALSE(f.start("Broken"));
    const std::string error = f.engine().lastLoadError();
    EXPECT_NE(error.find("Broken.json"), std::string::npos) << error;
    EXPECT_NE(error.find("/objects/1/ui/bannerSafe"), std::string::npos) << error;
}

}  // namespace
}  // namespace pf
