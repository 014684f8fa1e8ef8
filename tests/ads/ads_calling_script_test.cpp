// The developer scene "AdsTest", played through its buttons.
#include "ads/ads_calling_script.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ads/ads_test_support.h"
#include "ads/mob_ads_network.h"
#include "platform/core/engine.h"
#include "platform/ui/ui.h"
#include "support/game_run.h"

namespace ft {
namespace {

using testing::GameRun;
using testing::GameRunOptions;
using testing::requestedUnits;

// Gives each test its own run with the scene loaded, then works as a player would: it taps buttons
// under Canvas and reads the labels and the ad overlay.
class AdsTestScene : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(run.load("AdsTest")) << run.engine().lastLoadError(); }

    // A failed ASSERT in a helper leaves only the helper, so the test goes on with the failure
    // recorded.
    void press(const std::string& button) {
        pf::SceneObject* object = run.object("Canvas/" + button);
        ASSERT_NE(object, nullptr) << button;
        run.tap(*object);
    }
    std::string text(const std::string& label) { return run.object("Canvas/" + label)->get<pf::Text>()->text; }
    bool bannerShown() {
        std::vector<pf::OverlayBox> boxes;
        run.ads().draw(boxes);
        for (const auto& box : boxes)
            if (box.text == "Test ad: test-banner") return true;
        return false;
    }
    // The extra 0.1 s carries the clock past the load latency, so ads requested just before are
    // ready.
    void waitForLoads() { run.seconds(pf::LocalAdConfig{}.loadLatencySeconds + 0.1); }

    GameRun run;
};

TEST_F(AdsTestScene, TheCountersShowRewardedOutcomesAndInitializeOnlyResetsTheTexts) {
    press("ShowRewarded");  // no ad service started yet
    EXPECT_EQ(text("FailCount"), "1");
    EXPECT_EQ(text("SuccessCount"), "0");

    press("Initialize");
    EXPECT_EQ(text("FailCount"), "0");
    waitForLoads();
    press("ShowRewarded");
    EXPECT_TRUE(run.ads().modal());
    run.seconds(3.1);  // the test ad's reward countdown
    // Checked before Close is tapped: the reward comes when the countdown ends, not when the ad is
    // closed.
    EXPECT_EQ(text("SuccessCount"), "1");
    ASSERT_TRUE(run.tapOverlay(run.ads(), "Close"));

    press("Initialize");
    EXPECT_EQ(text("SuccessCount"), "0");
    EXPECT_EQ(text("FailCount"), "0");
    press("ShowRewarded");  // the next rewarded ad is still loading
    // Initialize set the label to 0 but not the count behind it: the failure before the first
    // Initialize plus this one gives 2. The success label stays at 0 because a failure does not
    // rewrite it.
    EXPECT_EQ(text("FailCount"), "2");
    EXPECT_EQ(text("SuccessCount"), "0");
}

TEST_F(AdsTestScene, TheBannerAndInterstitialButtonsDriveTheWrapper) {
    press("ShowBanner");  // nothing to show before initialisation
    press("Initialize");
    waitForLoads();
    EXPECT_TRUE(bannerShown());  // a loaded banner is on screen until hidden
    press("HideBanner");
    EXPECT_FALSE(bannerShown());
    press("ShowBanner");
    EXPECT_TRUE(bannerShown());

    press("ShowInterstitial");
    EXPECT_TRUE(run.ads().modal());
    ASSERT_TRUE(run.tapOverlay(run.ads(), "Close"));
    EXPECT_FALSE(run.ads().modal());
    // By the time the first ad is closed a second has been requested, and it uses the next unit in
    // the list.
    EXPECT_EQ(requestedUnits(run.log(), "interstitial"),
              (std::vector<std::string>{"test-interstitial-0", "test-interstitial-1"}));
}

TEST_F(AdsTestScene, LoadingTheSceneAgainKeepsTheFirstWrapper) {
    press("Initialize");
    waitForLoads();
    MobAdsNetwork* first = MobAdsNetwork::instance;

    ASSERT_TRUE(run.load("AdsTest"));
    EXPECT_EQ(MobAdsNetwork::instance, first);
    EXPECT_EQ(run.engine().findComponents<MobAdsNetwork>().size(), 1u);
    EXPECT_TRUE(first->initialized);
    // One line for both loads together, so entering the scene again did not repeat the wrapper's
    // start.
    EXPECT_EQ(run.log().count("Package Name IS :com.foodtruck.kids"), 1);
    press("ShowBanner");  // the new scene's buttons reach the surviving wrapper and its banner
    EXPECT_TRUE(bannerShown());
}

TEST_F(AdsTestScene, ARewardArrivingAfterTheSceneIsGoneReachesNoScript) {
    press("Initialize");
    waitForLoads();
    press("ShowRewarded");
    // The ad stays on screen across the load, so its countdown ends when the asking script no
    // longer exists. The labels read below belong to the new scene and must stay at 0.
    ASSERT_TRUE(run.load("AdsTest"));  // the script that asked is destroyed
    run.seconds(3.1);
    ASSERT_TRUE(run.tapOverlay(run.ads(), "Close"));
    EXPECT_EQ(text("SuccessCount"), "0");
    EXPECT_EQ(text("FailCount"), "0");
}

TEST(AdsTestRatePrompt, TheRateButtonCountsAnEventAndShowsAReadyPrompt) {
    std::int64_t now = testing::kRateClockStart;
    GameRunOptions options;
    // The clock reads `now` by reference, so changing the variable moves time for the prompt. It
    // is declared before `run` and therefore outlives it.
    options.rateClock = [&now] { return now; };
    GameRun run(options);
    run.ratePrompt().startSession();  // with the run's own: three sessions,
    run.ratePrompt().startSession();
    now += 2 * pf::RateConditions::kDay;  // two days, and only the custom event missing
    ASSERT_TRUE(run.load("AdsTest"));

    // This one tap supplies the missing event and then shows the prompt, since all its conditions
    // are now met.
    run.tap(*run.object("Canvas/RatePrompt"));
    EXPECT_TRUE(run.ratePrompt().visible());
    ASSERT_TRUE(run.tapOverlay(run.ratePrompt(), "Rate"));
    EXPECT_FALSE(run.ratePrompt().visible());
    EXPECT_EQ(run.device().openedUrls, std::vector<std::string>{"market://details?id=com.foodtruck.kids"});
}

}  // namespace
}  // namespace ft
