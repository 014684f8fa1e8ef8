// Every scene drawn through the renderer's fast paths (copies, fills, rasters made
// mirrored, tinted and turned, no clear under a covering background) looks like the same
// moment drawn all through the general path (textured triangles), within a small
// tolerance for a raster copied at its own size where the picture is a pixel or so
// larger or smaller.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/scene_catalogue.h"
#include "platform/sdl/offscreen.h"
#include "support/game_run.h"

namespace pf {
namespace {

using testing::Offscreen;

constexpr int kWidth = 1280, kHeight = 720;

// The two pictures compared in blocks of kBlock x kBlock pixels, by their mean
// colours: the general path samples textures to the nearest pixel and its triangle
// edges can show, which averages out within a block, while a picture missing, out
// of place, mirrored or tinted wrongly does not.
constexpr int kBlock = 8;
struct Difference {
    double shareOff = 0;   // of the blocks, those off by more than kFarOff in a channel
    double worstOff = 0;   // the largest difference of a block's channel, 0..255
};
constexpr double kFarOff = 40;  // a full-contrast edge a pixel or so apart stays under it

Difference compare(const Offscreen& a, const Offscreen& b) {
    Difference d;
    long off = 0, blocks = 0;
    for (int by = 0; by + kBlock <= kHeight; by += kBlock)
        for (int bx = 0; bx + kBlock <= kWidth; bx += kBlock) {
            double sums[3] = {0, 0, 0};
            for (int y = by; y < by + kBlock; ++y)
                for (int x = bx; x < bx + kBlock; ++x) {
                    const testing::Rgb p = a.at(static_cast<float>(x), static_cast<float>(y));
                    const testing::Rgb q = b.at(static_cast<float>(x), static_cast<float>(y));
                    sums[0] += p.r - q.r, sums[1] += p.g - q.g, sums[2] += p.b - q.b;
                }
            const double worst = std::max({std::abs(sums[0]), std::abs(sums[1]), std::abs(sums[2])}) / (kBlock * kBlock);
            d.worstOff = std::max(d.worstOff, worst);
            if (worst > kFarOff) ++off;
            ++blocks;
        }
    d.shareOff = static_cast<double>(off) / static_cast<double>(blocks);
    return d;
}

std::vector<std::string> scenesWithFiles() {
    std::vector<std::string> out;
    for (const auto& [name, file] : ft::sceneCatalogue())
        if (std::filesystem::is_regular_file(ft::testing::contentRoot() + "/scenes/" + file)) out.push_back(name);
    return out;
}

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
        const Difference d = compare(fast, general);
        EXPECT_LT(d.shareOff, 0.01) << "at " << at << " s";
        EXPECT_LT(d.worstOff, 96) << "at " << at << " s";
        if (d.shareOff >= 0.01 || d.worstOff >= 96) {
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
