// The start of a level: the loading-ads overlay with its advertisement when the network
// is there, the plain loading panel when it is not, played through the test level.
#include <gtest/gtest.h>

#include "ads/ads_test_support.h"
#include "framework/frame_test_run.h"
#include "shell/loading_panel.h"
#include "shell/main.h"

namespace ft::testing {
namespace {

int dotsOn(pf::SceneObject& panel) {
    int on = 0;
    for (int i = 0; i < 3; ++i) on += panel.childAtPath("0/1/" + std::to_string(i))->activeSelf() ? 1 : 0;
    return on;
}

// Runs frames until `seconds` of game time have passed since `since`.
void runUntil(GameRun& run, double since, double seconds) {
    while (run.engine().time() - since < seconds - 1e-9) run.frame();
}

TEST(LevelStart, OnlineTheAdComesAt2_4SecondsWhenLoadedInTimeOfflineThePlainPanelRuns) {
    struct Case {
        const char* name;
        bool online;
        double latency;   // of the ad requested 0.5 s after the start
        double fillRate;
        bool adShown;
    } cases[] = {
        {"loads in 1.0 s", true, 1.0, 1.0, true},
        {"loads in 1.8 s", true, 1.8, 1.0, true},
        {"loads in 2.1 s, too late", true, 2.1, 1.0, false},
        {"no ad to be had", true, 1.0, 0.0, false},
        {"offline", false, 1.0, 1.0, false},
    };
    // Between the steps of the ten-step routine: how many dots are on by then.
    struct Sample {
        double at;
        int dots;
    } samples[] = {{0.1, 0}, {0.3, 1}, {0.45, 2}, {0.55, 2}, {0.7, 3}, {1.2, 1}, {1.4, 2}, {1.6, 3}, {2.1, 1}, {2.3, 2}};

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameTestRun level({.online = c.online, .adLatencySeconds = c.latency, .adFillRate = c.fillRate});
        ASSERT_TRUE(level.start());
        GameRun& run = level.run();
        const double started = run.engine().time();
        pf::SceneObject& loadingAd = *level.object("Frame/LoadingAd");
        ASSERT_NE(Main::loadingPanel, nullptr);
        pf::SceneObject& overlay = c.online ? loadingAd : *Main::loadingPanel;
        pf::SceneObject& other = c.online ? *Main::loadingPanel : loadingAd;
        pf::Image& bar = *fillBarOf(overlay);
        const std::size_t requestsBefore = requestedUnits(run.log(), "interstitial").size();

        EXPECT_TRUE(overlay.activeSelf());
        EXPECT_FALSE(other.activeSelf());
        EXPECT_EQ(run.log().count("AnimationStarted"), 1);
        for (const Sample& s : samples) {
            SCOPED_TRACE("at " + std::to_string(s.at) + " s");
            runUntil(run, started, s.at);
            EXPECT_TRUE(overlay.activeSelf());
            EXPECT_EQ(dotsOn(overlay), s.dots);
            EXPECT_NEAR(bar.fillAmount, s.at / kOverlaySeconds, 0.02);
            EXPECT_FALSE(run.ads().modal());
            if (s.at < 1.0) {
                const std::size_t expected = requestsBefore + (c.online && s.at > 0.5 ? 1 : 0);
                EXPECT_EQ(requestedUnits(run.log(), "interstitial").size(), expected);
            }
        }

        runUntil(run, started, kOverlaySeconds + 0.05);
        EXPECT_FALSE(overlay.activeSelf());
        EXPECT_FALSE(other.activeSelf());
        EXPECT_EQ(run.ads().modal(), c.adShown);
        if (c.adShown) {
            EXPECT_TRUE(run.tapOverlay(run.ads().overlay(), "Close"));
        }

        // The level is revealed: a press now reaches it.
        pf::SceneObject& sticker = *level.object("Canvas/Sticker");
        run.pointerDown(run.screenPointOf(sticker));
        run.frame();
        EXPECT_EQ(level.manager().SelectedReference, &sticker);
    }
}

}  // namespace
}  // namespace ft::testing
