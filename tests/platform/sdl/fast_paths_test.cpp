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

}  // namespace
}  // namespace pf
