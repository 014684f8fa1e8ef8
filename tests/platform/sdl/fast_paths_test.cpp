// Every scene drawn through the renderer's fast paths (copies, fills, rasters made
// mirrored, tinted and turned, no clear under a covering background) looks like the same
// moment drawn all through the general path (textured triangles), within a small
// tolerance for a raster copied at its own size where the picture is a pixel or so
// larger or smaller.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sdl/offscreen.h"
#include "platform/sdl/picture_compare.h"
#include "platform/sdl/scenes_with_files.h"
#include "support/game_run.h"
#include "support/scene_fixture.h"

namespace pf {
namespace {

using testing::Offscreen;
using testing::scenesWithFiles;

constexpr int kWidth = 1280, kHeight = 720;

class FastPaths : public ::testing::TestWithParam<std::string> {};

TEST_P(FastPaths, DrawTheSamePictureAsTheGeneralPath) {
    ft::testing::GameRun run;
    ASSERT_TRUE(run.load(GetParam()));
    Offscreen fast(kWidth, kHeight), general(kWidth, kHeight);
    ASSERT_TRUE(fast.ok() && general.ok());
    general.renderer().setPaths(SceneRenderer::Paths::General);
    for (double at : {0.5, 2.5}) {
        run.seconds(at - run.engine().time());
        // Drawn as often as it takes for turned pictures to get rasters at their angle.
        for (int i = 0; i <= TextureCache::kSteadyTurns; ++i) fast.render(run.engine());
        general.render(run.engine());
        const testing::PictureDifference d = testing::comparePictures(fast.surface(), general.surface());
        EXPECT_TRUE(d.same()) << "at " << at << " s: " << d.shareOff << " of the blocks off, the worst by " << d.worstOff;
        if (!d.same()) {
            const auto stem = std::filesystem::temp_directory_path() / ("fast-paths-" + GetParam() + "-" + std::to_string(at));
            fast.savePng(stem.string() + "-fast.png");
            general.savePng(stem.string() + "-general.png");
            ADD_FAILURE() << "the two pictures are in " << stem.string() << "-{fast,general}.png";
        }
    }
    EXPECT_FALSE(fast.log().contains("Cannot")) << "every picture can be drawn";
}

INSTANTIATE_TEST_SUITE_P(EveryScene, FastPaths, ::testing::ValuesIn(scenesWithFiles()),
                         [](const auto& scene) { return scene.param; });

// A picture over the whole screen that is clear in places (a round button stretched over
// it, its corners clear) covers nothing: the background and the picture below it show
// through its clear corners, on the fast path as on the general one, drawn as the game
// draws (a millisecond's rasterising a frame) and unbounded.
TEST(FastPathsUnderASeeThroughPicture, DrawWhatShowsThroughIt) {
    constexpr const char* kVeiled = R"({"objects": [
      {"name": "Camera", "components": [{"type": "Camera", "orthoSize": 5, "background": "#30507a"}]},
      {"name": "Canvas", "ui": {}, "components": [{"type": "Canvas", "screen": true}], "children": [
        {"name": "Below", "ui": {"position": [-7.5, 4], "size": [2, 2]}, "components": [{"type": "Image", "sprite": "ui/yes.svg"}]},
        {"name": "Veil", "ui": {"anchorMin": [0, 0], "anchorMax": [1, 1]}, "components": [{"type": "Image", "sprite": "ui/ok.svg"}]}]}]})";
    for (const double rasterising : {TextureCache::kRasterisingMsPerFrame, testing::kUnboundedRasterising}) {
        SCOPED_TRACE(rasterising);
        testing::SceneFixture f;
        f.writeScene("Veiled", kVeiled);
        f.engine().setScreenSize(kWidth, kHeight);
        ASSERT_TRUE(f.start("Veiled")) << f.engine().lastLoadError();
        Offscreen fast(kWidth, kHeight, rasterising), general(kWidth, kHeight, rasterising);
        ASSERT_TRUE(fast.ok() && general.ok());
        general.renderer().setPaths(SceneRenderer::Paths::General);
        for (int frame = 0; frame < 30; ++frame) {
            f.run().frame();
            fast.render(f.engine());
            general.render(f.engine());
        }
        EXPECT_EQ(fast.at(2, 2), (testing::Rgb{0x30, 0x50, 0x7a})) << "the background in the clear corner";
        const testing::PictureDifference d = testing::comparePictures(fast.surface(), general.surface());
        EXPECT_TRUE(d.same()) << d.shareOff << " of the blocks off, the worst by " << d.worstOff;
    }
}

}  // namespace
}  // namespace pf
