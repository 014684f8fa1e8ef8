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
#include "platform/storage/settings_store.h"
#include "shell/loading_panel.h"
#include "shell/stored_keys.h"
#include "support/game_run.h"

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

}  // namespace
}  // namespace pf
