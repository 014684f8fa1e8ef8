// The scene change behind the run-long loading panel: 2.4 s of game time at any frame
// rate, the bar filling linearly, the dots counting up three times, then the load and
// the arrival's reset.
#include <gtest/gtest.h>

#include <array>

#include "platform/storage/settings_store.h"
#include "shell/main.h"
#include "shell/shell_run.h"

namespace ft::testing {
namespace {

// Seconds after the press at which each step of the routine runs, and how many of the
// three dots are on after it.
struct DotStep {
    double at;
    int dotsOn;
};
constexpr DotStep kDotSteps[] = {{0.0, 0}, {0.2, 1}, {0.4, 2}, {0.6, 3}, {1.1, 1},
                                 {1.3, 2}, {1.5, 3}, {2.0, 1}, {2.2, 2}, {2.4, 3}};

int expectedDots(double elapsed) {
    int on = 0;
    for (const DotStep& s : kDotSteps)
        if (s.at <= elapsed + 1e-6) on = s.dotsOn;
    return on;
}

std::array<bool, 3> dots() {
    std::array<bool, 3> on{};
    for (int i = 0; i < 3; ++i) on[i] = Main::loadingPanel->childAtPath("0/1/" + std::to_string(i))->activeSelf();
    return on;
}

std::array<bool, 3> firstOn(int count) { return {count > 0, count > 1, count > 2}; }

TEST(LoadingPanel, LastsTwoPointFourSecondsOfGameTimeAtEveryFrameRate) {
    for (int fps : {30, 60, 144}) {
        SCOPED_TRACE(fps);
        ShellContent content;
        pf::MemorySettings settings;
        answerGrownUpQuestions(settings);
        GameRun run(content.options(&settings, fps));
        ASSERT_TRUE(run.load("0Title"));
        run.seconds(1);

        press(run, "Canvas/PlayButton");  // the release frame clicks and starts the routine
        const double pressedAt = run.engine().time();
        ASSERT_TRUE(Main::loadingPanel->activeSelf());
        double elapsed = 0;
        while (run.engine().sceneName() == "0Title" && elapsed < 3) {
            run.frame();
            elapsed = run.engine().time() - pressedAt;
            ASSERT_TRUE(Main::loadingPanel->activeSelf()) << "at " << elapsed;
            ASSERT_NEAR(Main::fillImage->fillAmount, std::min(1.0, elapsed / 2.4), 1e-4) << "at " << elapsed;
            ASSERT_EQ(dots(), firstOn(expectedDots(elapsed))) << "at " << elapsed;
        }
        EXPECT_EQ(run.engine().sceneName(), "1Selection");
        EXPECT_GE(elapsed, 2.4 - 1e-6);
        EXPECT_LT(elapsed, 2.4 + 1.0 / fps);
        EXPECT_FLOAT_EQ(Main::fillImage->fillAmount, 1);  // full at the moment of the load

        run.frame();  // the selection's first frame tidies the panel up
        EXPECT_FALSE(Main::loadingPanel->activeSelf());
        EXPECT_EQ(Main::fillImage->fillAmount, 0);
        EXPECT_EQ(dots(), firstOn(0));
    }
}

TEST(LoadingPanel, CoversTheSceneAndTakesEveryPress) {
    ShellContent content;
    pf::MemorySettings settings;
    answerGrownUpQuestions(settings);
    GameRun run(content.options(&settings));
    ASSERT_TRUE(run.load("0Title"));
    run.seconds(1);
    press(run, "Canvas/PlayButton");
    const int clicksAfterPlay = clicks(run);
    press(run, "Canvas/SoundButton");
    press(run, "Canvas/PlayButton");
    EXPECT_EQ(clicks(run), clicksAfterPlay);
    EXPECT_FALSE(settings.hasKey(keys::kSoundStatusIsOff));
}

// A scene that cannot be loaded (not in the catalogue, no file yet, a broken file): the
// engine refuses it with an error line and the title stays, usable, without the panel.
TEST(LoadingPanel, ASceneThatCannotBeLoadedLeavesTheChildWhereTheyWere) {
    const struct {
        const char* scene;
        const char* logged;
    } cases[] = {
        {"9Nowhere", "Scene \"9Nowhere\" is not a known scene"},
        {"3TruckInterior", "Scene \"3TruckInterior\" cannot be loaded: no such file"},
        {"4TruckDecoration", "content/scenes/4TruckDecoration.json:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        ShellContent content;
        std::filesystem::remove(content.root() / "scenes" / "3TruckInterior.json");
        std::ofstream(content.root() / "scenes" / "4TruckDecoration.json") << "{ not json";
        pf::MemorySettings settings;
        answerGrownUpQuestions(settings);
        GameRun run(content.options(&settings));
        ASSERT_TRUE(run.load("0Title"));
        run.engine().findComponent<Main>()->LoadSelectionScene(c.scene);
        run.seconds(2.5);
        EXPECT_TRUE(run.log().contains(c.logged));
        EXPECT_EQ(run.engine().sceneName(), "0Title");
        EXPECT_FALSE(Main::loadingPanel->activeSelf());

        press(run, "Canvas/PlayButton");
        run.seconds(2.5);
        EXPECT_EQ(run.engine().sceneName(), "1Selection");
    }
}

}  // namespace
}  // namespace ft::testing
