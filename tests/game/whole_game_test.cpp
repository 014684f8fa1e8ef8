// The whole game played by the autoplay from the title, as a child who follows the pulses
// would: every level finished once, scene after scene, with nobody's help but the privacy
// notice a grown-up acknowledged before. Online (start overlays with test interstitials)
// and offline. Prints the game time each scene visit took.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/autoplay/autoplay_bot.h"
#include "platform/storage/settings_store.h"
#include "shell/level_progress.h"
#include "shell/stored_keys.h"
#include "support/game_run.h"

namespace ft::testing {
namespace {

struct Visit {
    std::string scene;
    double seconds = 0;
};

struct WholeGameCase {
    const char* name;
    bool online;
};

class WholeGame : public ::testing::TestWithParam<WholeGameCase> {};

TEST_P(WholeGame, TheAutoplayFinishesEveryLevelFromTheTitle) {
    pf::MemorySettings settings;
    settings.setInt(keys::kPrivacyPolicyPanelShownOnce, 1);
    GameRunOptions options;
    options.settings = &settings;
    options.online = GetParam().online;
    GameRun run(options);
    ASSERT_TRUE(run.load("0Title"));

    pf::AutoplayBot bot(1);
    constexpr double kLongestGame = 30 * 60;  // game seconds
    std::vector<Visit> visits{{"0Title", 0}};
    double time = 0;
    while (!everyLevelFinished(settings) && time < kLongestGame) {
        bot.fill(run.engine().input(), run.engine());
        run.engine().step(run.frameTime());
        time += run.frameTime();
        visits.back().seconds += run.frameTime();
        if (run.engine().sceneName() != visits.back().scene) visits.push_back({run.engine().sceneName(), 0});
    }
    for (const Visit& v : visits) std::printf("    %-18s %7.1f s\n", v.scene.c_str(), v.seconds);
    std::printf("    %-18s %7.1f s\n", "whole game", time);

    EXPECT_TRUE(everyLevelFinished(settings)) << "stopped in " << run.engine().sceneName() << " after " << time << " s";
    for (int key = 0; key < 3; ++key) EXPECT_EQ(settings.getInt(keys::levelUnlock(key)), 1) << key;
    EXPECT_EQ(settings.getInt(keys::kCurrentlyLoadedScene), 3);
    EXPECT_TRUE(run.device().openedUrls.empty()) << "the child never left the game";
    std::vector<std::string> errors;
    for (const auto& line : run.log().lines())
        if (line.isError && errors.size() < 5) errors.push_back(line.text);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(FromTheTitle, WholeGame,
                         ::testing::Values(WholeGameCase{"Online", true}, WholeGameCase{"Offline", false}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace ft::testing
