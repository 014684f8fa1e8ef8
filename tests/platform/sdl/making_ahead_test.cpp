// The pictures a scene shows are made before they are first seen: while a cover hides
// them (a level's loading overlay) and, for the scene a scene change loads, while the
// loading panel is up. So neither the frame a cover goes nor the first frame of the
// next scene rasterises much: played by the bot through the real input path, no frame
// but the very first of a scene loaded at once makes more than a small share of the
// screen's pixels. Pictures the scene switches on later are made ahead too: the
// run-long loading panel's own, the first time it is shown, and whatever comes on
// later in a level (checked over a whole level below).
#include <gtest/gtest.h>

#include "platform/autoplay/autoplay_bot.h"
#include "platform/core/engine.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/picture_compare.h"
#include "platform/storage/settings_store.h"
#include "shell/loading_panel.h"
#include "shell/stored_keys.h"
#include "support/game_run.h"
#include "support/scene_fixture.h"

namespace pf {
namespace {

constexpr int kWidth = 1280, kHeight = 720;
// One picture a frame of a button's size is ordinary (a pulse's new size), and so is a
// frame's share of making ahead (128 k pixels); a background or a scene's worth is not,
// nor are several large pictures that come on together.
constexpr double kMostShareOfScreen = 0.2;

struct PlayCase {
    const char* scene;  // loaded at once after the title, as a level started from its own file
    double seconds;     // played by the bot
};

void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.scene; }

class MakingAhead : public ::testing::TestWithParam<PlayCase> {};

TEST_P(MakingAhead, NoFrameButTheFirstRasterisesMuchOfTheScreen) {
    const PlayCase& c = GetParam();
    MemorySettings settings;
    settings.setInt(ft::keys::kPrivacyPolicyPanelShownOnce, 1);
    settings.setInt(ft::keys::kConsentSet, 1);
    ft::testing::GameRun run({.settings = &settings, .width = kWidth, .height = kHeight});
    ASSERT_TRUE(run.load("0Title"));
    const bool fromTheTitle = std::string(c.scene) == "0Title";
    if (!fromTheTitle) {
        ASSERT_TRUE(run.load(c.scene));
    }
    testing::Offscreen screen(kWidth, kHeight);
    ASSERT_TRUE(screen.ok());
    screen.render(run.engine());  // the scene's first frame, loaded at once: everything is made here

    AutoplayBot bot(1);
    std::vector<std::string> scenesSeen{run.engine().sceneName()};
    const double most = kMostShareOfScreen * kWidth * kHeight;
    const int frames = static_cast<int>(c.seconds * 60);
    for (int frame = 1; frame <= frames; ++frame) {
        bot.fill(run.engine().input(), run.engine());
        run.engine().step(run.frameTime());
        if (run.engine().sceneName() != scenesSeen.back()) scenesSeen.push_back(run.engine().sceneName());
        screen.render(run.engine());
        const double made = screen.renderer().textures().rasterisedPixelsLastFrame();
        ASSERT_LE(made, most) << "frame " << frame << " (" << frame / 60.0 << " s) in " << run.engine().sceneName() << " rasterised "
                              << made / (kWidth * kHeight) << " of the screen";
    }
    if (fromTheTitle) {
        EXPECT_GE(scenesSeen.size(), 3u) << "the bot went from the title through the selection into a level";
    }
}

// From the title, two scene changes behind the loading panel and a level's overlay;
// every level started at once, until a second after its overlay has gone; and three
// levels played to their end, where trays, doors, boxes and kids come on one after another.
INSTANTIATE_TEST_SUITE_P(Scenes, MakingAhead,
                         ::testing::Values(PlayCase{"0Title", 14}, PlayCase{"2TruckExterior", 3.5}, PlayCase{"3TruckInterior", 3.5},
                                           PlayCase{"4TruckDecoration", 3.5}, PlayCase{"5BurgarMaking", 3.5},
                                           PlayCase{"6PastaMaking", 3.5}, PlayCase{"7PizzaMaking", 3.5},
                                           PlayCase{"2TruckExterior", 110}, PlayCase{"5BurgarMaking", 120}, PlayCase{"7PizzaMaking", 170}),
                         [](const auto& param) { return std::string(param.param.scene) + (param.param.seconds > 20 ? "_whole" : ""); });

// Where rasters cannot be read back (a GPU renderer), a large picture made ahead is made
// in stripes of rows, each its own texture: one texture of a screen's size would cost
// such a renderer several milliseconds in the one frame that makes it. Switched on, the
// picture is drawn stripe by stripe, and looks as it does drawn from one raster.
TEST(MakingAheadWhereRastersCannotBeRead, ALargePictureIsMadeInStripesAndDrawnAsItIsWhole) {
    pf::testing::SceneFixture f;
    f.writeScene("Kitchen", R"({"objects": [
      {"name": "Camera", "components": [{"type": "Camera", "orthoSize": 5, "background": "#ffffff"}]},
      {"name": "Wall", "active": false, "components": [{"type": "SpriteRenderer", "sprite": "cooking/kitchen-bg.svg", "size": [22.4, 10]}]}]})");
    f.engine().setScreenSize(kWidth, kHeight);
    ASSERT_TRUE(f.start("Kitchen"));
    testing::Offscreen inMemory(kWidth, kHeight);
    testing::Offscreen asAGpu(kWidth, kHeight, 1);  // a millisecond a frame for rasterising: made ahead in bands
    ASSERT_TRUE(inMemory.ok() && asAGpu.ok());
    asAGpu.renderer().drawDirectlyInto(nullptr);
    const std::string wall = "art/cooking/kitchen-bg.svg";
    int frames = 0;
    for (; frames < 600 && (frames < 2 || asAGpu.renderer().textures().sharpening()); ++frames) {
        f.run().frames(1);
        asAGpu.render(f.engine());
    }
    ASSERT_LT(frames, 600) << "made in the end";
    EXPECT_GT(frames, 3) << "made a band at a time";
    ASSERT_EQ(asAGpu.renderer().textures().rasterCount(wall), 1u);

    f.engine().findByName("Wall")->setActive(true);
    f.run().frames(1);
    inMemory.render(f.engine());
    asAGpu.render(f.engine());
    EXPECT_EQ(asAGpu.renderer().textures().rasterCount(wall), 1u) << "the raster made ahead is the one drawn";
    EXPECT_EQ(asAGpu.renderer().textureSwitchesLastFrame(), (kHeight + TextureCache::kStripeRows - 1) / TextureCache::kStripeRows)
        << "drawn a stripe at a time";
    const testing::PictureDifference difference = testing::comparePictures(inMemory.surface(), asAGpu.surface());
    EXPECT_TRUE(difference.same()) << difference.shareOff * 100 << " % of the blocks off, the worst by " << difference.worstOff;
    // A seam (a row a pixel off where two stripes meet) would be a whole row of pixels; the
    // bands, rasterised apart, round a few edge pixels otherwise.
    const testing::ExactDifference exact = testing::exactDifference(inMemory.surface(), asAGpu.surface());
    EXPECT_LT(exact.pixels, kWidth / 4) << "at " << exact.box.x << "," << exact.box.y << " " << exact.box.w << "x" << exact.box.h;
}

}  // namespace
}  // namespace pf
