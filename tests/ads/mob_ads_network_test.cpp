#include "ads/mob_ads_network.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/ads_test_support.h"
#include "platform/core/engine.h"
#include "support/game_run.h"
#include "support/parental_gate_reader.h"

namespace ft {
namespace {

using testing::GameRun;
using testing::GameRunOptions;
using testing::adRequests;
using testing::requestedUnits;
using Lines = std::vector<std::string>;

// Three different names, so the request log shows both the order of the rotation and the point
// where it wraps.
const Lines kThreeUnits{"unit-0", "unit-1", "unit-2"};

// A run with one wrapper on an object of its own, past its first frame.
class MobAdsNetworkTest : public ::testing::Test {
protected:
    // The fields are filled in after the component is added but before the first frame, and it is
    // in that frame that the wrapper reads them: the package name given here is already in the log
    // when this returns.
    MobAdsNetwork& start(Lines units = kThreeUnits, std::string packageName = "com.foodtruck.kids") {
        run.reset();  // one run at a time: the wrapper's state is run-wide
        run = std::make_unique<GameRun>(options);
        // This pointer and the next refer to things inside the current run. They are renewed with
        // each start and must not be used once the object has been destroyed.
        object = &run->engine().createObject("Ads");
        wrapper = &run->engine().addComponent<MobAdsNetwork>(*object, "MobAdsNetwork");
        wrapper->InterstitialIds = std::move(units);
        wrapper->PackageName = std::move(packageName);
        run->frame();
        return *wrapper;
    }

    // The service completes the initialisation at the start of the next frame.
    void initialise() {
        wrapper->InitializeAds();
        run->frame();
    }

    // Long enough for every load started so far to report.
    void waitForLoads() { run->seconds(options.adConfig.loadLatencySeconds + 0.1); }

    Lines interstitialUnits() const { return requestedUnits(run->log(), "interstitial"); }

    // The wrapper's own lines: everything but the ad service's.
    Lines wrapperLines() const {
        Lines lines;
        // Filters by the start of the line, so the service's request and consent lines drop out
        // while the wrapper's keep their order.
        for (const auto& line : run->log().lines())
            if (!line.text.starts_with("Ad request: ") && !line.text.starts_with("Ad mediation consent=")) lines.push_back(line.text);
        return lines;
    }

    GameRunOptions options;
    std::unique_ptr<GameRun> run;
    pf::SceneObject* object = nullptr;
    MobAdsNetwork* wrapper = nullptr;
};

TEST_F(MobAdsNetworkTest, OnlyAYesToConsentAllowsPersonalisedRequestsAndChildrenNeverGetThem) {
    struct Case {
        const char* name;
        std::optional<int> consent;  // "ConsentSet"; nullopt: never answered
        bool nonPersonalised;        // the request carries "npa" = "1"
    } cases[] = {{"absent", std::nullopt, true}, {"declined", 0, true}, {"accepted", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        // Has to come after start(), which builds the run that owns these settings, and before the
        // initialisation, which acts on the answer.
        if (c.consent) run->settings().setInt("ConsentSet", *c.consent);
        initialise();

        const Lines requests = adRequests(run->log());
        ASSERT_EQ(requests.size(), 3u);  // interstitial, banner, rewarded
        for (const auto& line : requests) {
            SCOPED_TRACE(line);
            EXPECT_NE(line.find(" keywords=game "), std::string::npos);
            // The surrounding spaces matter: " extras= " matches nothing but an empty list, so an
            // accepted consent must leave no extra at all, not merely a different one.
            EXPECT_NE(line.find(c.nonPersonalised ? " extras=npa=1 " : " extras= "), std::string::npos);
            // Children whatever the answer: the game tags every request itself.
            EXPECT_NE(line.find(" child-directed=1 under-age=1 max-rating=G personalised=0"), std::string::npos);
        }
        // A question never answered counts as a refusal: the "absent" case expects false here,
        // just like "declined".
        EXPECT_EQ(run->ads().mediationConsent(), !c.nonPersonalised);
        EXPECT_EQ(run->ads().requestConfiguration(), (pf::AdAudience{true, true, "G"}));
    }
}

TEST_F(MobAdsNetworkTest, ACallWhileTheInitialisationRunsWaitsForIt) {
    start();
    wrapper->InitializeAds();
    wrapper->InitializeAds();  // e.g. the title and the consent panel on the same frame
    // The flag follows the service's answer, not the call, so it is still false in the frame of
    // the request.
    EXPECT_FALSE(wrapper->initialized);
    EXPECT_EQ(run->ads().initializeCalls(), 1);
    run->frame();
    EXPECT_TRUE(wrapper->initialized);
    // The counter holds the index of the unit the rotation asked for last, not of the next one:
    // unit-0 has been requested and it reads 0.
    EXPECT_EQ(wrapper->interstitialCounter, 0);
    EXPECT_TRUE(run->ads().pauseOnBackground());
    EXPECT_EQ(interstitialUnits(), Lines{"unit-0"});
    EXPECT_EQ(requestedUnits(run->log(), "banner"), Lines{"test-banner"});
    EXPECT_EQ(requestedUnits(run->log(), "rewarded"), Lines{"test-rewarded"});

    wrapper->InitializeAds();  // once complete, it is done for the run
    run->frames(2);
    EXPECT_EQ(run->ads().initializeCalls(), 1);
    EXPECT_EQ(adRequests(run->log()).size(), 3u);
}

TEST_F(MobAdsNetworkTest, TheRotationStartsAtUnitZeroAndCyclesThroughTheList) {
    struct Case {
        Lines units;
        // Calls made on top of the load that the initialisation starts itself, so the expected
        // list is one longer: four calls give five requests, the last two being unit-0 again and
        // unit-1.
        int nextCalls;
        Lines requested;
    } cases[] = {
        {kThreeUnits, 4, {"unit-0", "unit-1", "unit-2", "unit-0", "unit-1"}},
        {{"only"}, 3, {"only", "only", "only", "only"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units.size());
        start(c.units);
        initialise();
        // No frame passes between these calls, so the loads overlap and each new one takes the
        // place of one still under way.
        for (int i = 0; i < c.nextCalls; ++i) wrapper->LoadInterstitial();
        EXPECT_EQ(interstitialUnits(), c.requested);
        waitForLoads();
        EXPECT_EQ(run->log().count("HandleInterstitialLoaded event received"), 1);  // the last one replaced the others
    }
}

TEST_F(MobAdsNetworkTest, AnIndexOutsideTheListMovesTheRotationOnInstead) {
    struct Case {
        int id;
        const char* unit;
        int counterAfter;
    } cases[] = {
        {3, "unit-1", 1}, {10, "unit-1", 1}, {-1, "unit-1", 1},
        {2, "unit-2", 0},  // inside the list: loaded directly, the rotation stays where it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A fresh run puts the rotation back on unit-0, so a single step from there leads to
        // unit-1 in the out-of-range cases.
        start();
        initialise();
        wrapper->LoadInterstitial(c.id);
        EXPECT_EQ(interstitialUnits(), (Lines{"unit-0", c.unit}));
        // With three units, id 3 is the first past the end: it is not wrapped to unit-0 but steps
        // the counter from 0 to 1. Id 2 is valid and leaves the counter at 0.
        EXPECT_EQ(wrapper->interstitialCounter, c.counterAfter);
    }
}

TEST_F(MobAdsNetworkTest, WithoutInterstitialUnitsTheOtherFormatsStillLoad) {
    // The braces pass an empty list, not the default of three units. Neither the initialisation
    // nor the direct call below may then request an interstitial.
    start({});
    initialise();
    wrapper->LoadInterstitial();
    EXPECT_TRUE(interstitialUnits().empty());
    EXPECT_EQ(requestedUnits(run->log(), "banner").size(), 1u);
    EXPECT_EQ(requestedUnits(run->log(), "rewarded").size(), 1u);
}

// Offline, a failure is due at once after every load: the worst case for asking too often.
TEST_F(MobAdsNetworkTest, FailingLoadsRetryAfterAWaitThatDoublesUpToAMinute) {
    // A frame lasts 0.05 s at this rate, which keeps the 200 s simulated below to about 4000
    // frames and sets the tolerance of the gap check.
    options.fps = 20;
    options.online = false;
    options.adConfig.loadLatencySeconds = 0;
    start();
    initialise();

    // The game time of every interstitial and rewarded request from here on.
    std::vector<double> interstitialTimes{0}, rewardedTimes{0};
    double now = 0;
    // The expected waits add up to 183 s; 200 s leaves room for the frames lost around each retry,
    // yet ends before another 60 s wait could run out.
    while (now < 200) {
        const std::size_t interstitials = interstitialUnits().size(), rewarded = requestedUnits(run->log(), "rewarded").size();
        run->frame();
        now += run->frameTime();
        if (interstitialUnits().size() > interstitials) interstitialTimes.push_back(now);
        if (requestedUnits(run->log(), "rewarded").size() > rewarded) rewardedTimes.push_back(now);
    }
    // Doubling 32 would give 64, so the cap takes over there; the second 60 shows that the wait
    // then stays put.
    const std::vector<double> waits{1, 2, 4, 8, 16, 32, 60, 60};
    for (const auto* times : {&interstitialTimes, &rewardedTimes}) {
        // Eight gaps need nine times. Stopping here also keeps the indexing below, and the first
        // five units taken further down, inside their lists.
        ASSERT_GE(times->size(), waits.size() + 1);
        for (std::size_t i = 0; i < waits.size(); ++i) {
            SCOPED_TRACE(i);
            // The failure arrives a frame after its request; the retry within a frame of its wait.
            const double gap = (*times)[i + 1] - (*times)[i];
            // The small margin absorbs the rounding from adding up frame times.
            EXPECT_GE(gap, waits[i] - 1e-6);
            // At 20 frames a second the slack is 0.125 s, so the first gap must lie between 1 and
            // 1.125 s.
            EXPECT_LE(gap, waits[i] + 2.5 * run->frameTime());
        }
    }
    // Still rotating through the units, one step per retry.
    const Lines units = interstitialUnits();
    EXPECT_EQ(Lines(units.begin(), units.begin() + 5), (Lines{"unit-0", "unit-1", "unit-2", "unit-0", "unit-1"}));
    // One failure per request, the last included: it went out near 183 s and its failure came a
    // frame later, well before the loop ended.
    EXPECT_EQ(run->log().count("HandleInterstitialFailedToLoad event received with message: Network unreachable"),
              static_cast<int>(interstitialTimes.size()));
    // A banner that fails is not asked for again.
    EXPECT_EQ(requestedUnits(run->log(), "banner").size(), 1u);
}

TEST_F(MobAdsNetworkTest, ASuccessResetsTheWaitAndALoadFromElsewhereReplacesAPendingRetry) {
    options.online = false;
    options.adConfig.loadLatencySeconds = 0;
    start();
    initialise();
    // The requests go out at about 0, 1 and 3 s, so at 3.5 s the third has failed and its retry is
    // due near 7 s.
    run->seconds(1 + 2 + 0.5);  // failed three times; the next retry waits 4 s
    ASSERT_EQ(interstitialUnits().size(), 3u);

    run->device().online = true;
    // Carries the run to about 7.5 s, just past that retry, which now finds the network.
    run->seconds(4);
    ASSERT_EQ(interstitialUnits().size(), 4u);
    EXPECT_EQ(run->log().count("HandleInterstitialLoaded event received"), 1);

    run->device().online = false;
    wrapper->LoadInterstitial();  // a level asks: fails at once
    // Tells a reset wait from a kept one: after 1 s the retry makes the sixth request, whereas a
    // wait that had gone on doubling would be 8 s and leave the count at five.
    run->seconds(1.1);            // back to the first wait
    EXPECT_EQ(interstitialUnits().size(), 6u);

    wrapper->LoadInterstitial();  // asked again while a retry is pending: it takes the retry's place
    run->seconds(0.05);
    run->device().online = true;
    // Long enough even for 4 s, the wait due after a third failure in a row. A retry that had
    // survived the call above would show up as a ninth request.
    run->seconds(5);
    EXPECT_EQ(interstitialUnits().size(), 8u);  // the failure of the first, and one retry, no more
    run->seconds(10);
    EXPECT_EQ(interstitialUnits().size(), 8u);
}

TEST_F(MobAdsNetworkTest, ShowInterstitialShowsOnlyALoadedAdAndClosingItLoadsTheNextUnit) {
    start();
    wrapper->ShowInterstitial();  // nothing exists yet
    initialise();
    wrapper->ShowInterstitial();  // still loading
    // A show takes effect in the next frame, so without this one the check below would pass
    // whatever the wrapper had done.
    run->frame();
    EXPECT_FALSE(run->ads().modal());

    waitForLoads();
    wrapper->ShowInterstitial();
    run->frame();
    EXPECT_TRUE(run->ads().modal());
    // Showing an ad requests nothing; the next unit is asked for when the ad closes.
    EXPECT_EQ(interstitialUnits(), Lines{"unit-0"});

    ASSERT_TRUE(run->tapOverlay(run->ads(), "Close"));
    EXPECT_FALSE(run->ads().modal());
    EXPECT_EQ(run->log().count("HandleInterstitialClosed event received"), 1);
    EXPECT_EQ(interstitialUnits(), (Lines{"unit-0", "unit-1"}));
}

TEST_F(MobAdsNetworkTest, ShowRewardedAdWithNothingLoadedReportsFailureOnly) {
    int successes = 0, failures = 0;
    // Reads the wrapper when it is called, not here, where start() has not yet set it.
    auto ask = [&] { wrapper->ShowRewardedAd([&] { ++successes; }, [&] { ++failures; }); };

    start();
    ask();  // before initialisation: no rewarded ad at all
    run->frame();
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(run->ads().modal());

    initialise();
    ask();  // created, still loading
    run->frame();
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(successes, 0);
    // Two refusals but one such line: the failure callback is what a caller can rely on, not the
    // log.
    EXPECT_EQ(run->log().count("Rewarded ad is not ready yet"), 1);
    EXPECT_FALSE(run->ads().modal());
}

TEST_F(MobAdsNetworkTest, ARewardEarnedAndClosedCountsOneSuccessAndLoadsTheNextRewardedAd) {
    int successes = 0, failures = 0;
    start();
    initialise();
    waitForLoads();
    wrapper->ShowRewardedAd([&] { ++successes; }, [&] { ++failures; });
    run->seconds(options.adConfig.rewardCountdownSeconds + 0.1);
    // The reward counts as soon as the countdown ends, with the ad still open. Closing it
    // afterwards must add neither a second success nor a failure.
    EXPECT_EQ(successes, 1);

    ASSERT_TRUE(run->tapOverlay(run->ads(), "Close"));
    run->frames(2);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    // The same name twice, since rewarded ads have one unit and no rotation: one request from the
    // initialisation, one after the close.
    EXPECT_EQ(requestedUnits(run->log(), "rewarded"), (Lines{"test-rewarded", "test-rewarded"}));
    waitForLoads();
    EXPECT_EQ(run->log().count("RewardedAdLoaded event received"), 2);
}

TEST_F(MobAdsNetworkTest, ARewardedAdThatCannotShowReportsFailureAndIsReplaced) {
    int failures = 0;
    start();
    initialise();
    waitForLoads();
    wrapper->ShowInterstitial();  // the screen is taken
    wrapper->ShowRewardedAd([] {}, [&] { ++failures; });
    EXPECT_EQ(failures, 0);  // the service answers in the next frame
    run->frame();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(run->log().count("RewardedAdFailedToShow event received with message: Another ad is on screen"), 1);
    // The refused ad is not kept for another try: the failure to show triggers the second request,
    // without any close.
    EXPECT_EQ(requestedUnits(run->log(), "rewarded").size(), 2u);
}

TEST_F(MobAdsNetworkTest, EveryEventOfASessionIsLoggedLetterForLetter) {
    start();
    initialise();
    waitForLoads();
    wrapper->showBanner();
    run->frame();
    ASSERT_TRUE(run->tapOverlay(run->ads(), "Test ad: test-banner"));
    pf::testing::answerGate(*run, pf::testing::GateAnswer::Right);  // the banner's page leaves the game
    run->frame();
    wrapper->ShowInterstitial();
    run->frame();
    ASSERT_TRUE(run->tapOverlay(run->ads(), "Close"));
    waitForLoads();
    wrapper->ShowRewardedAd([] {}, [] {});
    run->seconds(options.adConfig.rewardCountdownSeconds + 0.1);
    ASSERT_TRUE(run->tapOverlay(run->ads(), "Close"));
    waitForLoads();

    EXPECT_EQ(wrapperLines(), (Lines{
                                  "Package Name IS :com.foodtruck.kids",
                                  "HandleInterstitialLoaded event received",
                                  "HandleAdLoaded event received",
                                  "RewardedAdLoaded event received",
                                  "HandleAdOpened event received",
                                  "HandleAdLeftApplication event received",
                                  "HandleInterstitialOpened event received",
                                  "HandleInterstitialClosed event received",
                                  "HandleInterstitialLoaded event received",
                                  "RewardedAdOpening event received",
                                  "RewardedAdClosed event received",
                                  "RewardedAdLoaded event received",
                              }));
}

// A tap on an ad that would open its page outside the game asks the parental gate
// first, through the real pointer: only the right digits let it out. The full-screen
// ad's Close stays a plain tap.
TEST_F(MobAdsNetworkTest, AnAdLeavesTheGameOnlyThroughTheParentalGate) {
    using pf::testing::GateAnswer;
    enum class Tap { Banner, FullScreenAd, FullScreenClose };
    struct Case {
        const char* name;
        Tap tap;
        std::optional<GateAnswer> answer;  // nullopt: the gate must not come up
        const char* leftLine;              // logged once the page has opened
        const char* page;
    } cases[] = {
        {"banner, right digits", Tap::Banner, GateAnswer::Right, "HandleAdLeftApplication event received", "test-banner"},
        {"banner, a wrong digit", Tap::Banner, GateAnswer::WrongFirstKey, nullptr, nullptr},
        {"banner, the gate closed", Tap::Banner, GateAnswer::Close, nullptr, nullptr},
        {"interstitial, right digits", Tap::FullScreenAd, GateAnswer::Right, "HandleInterstitialLeftApplication event received", "unit-0"},
        {"interstitial, the last digit wrong", Tap::FullScreenAd, GateAnswer::WrongLastKey, nullptr, nullptr},
        {"interstitial's Close", Tap::FullScreenClose, std::nullopt, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        initialise();
        waitForLoads();
        if (c.tap == Tap::Banner) {
            wrapper->showBanner();
            run->frame();
            ASSERT_TRUE(run->tapOverlay(run->ads(), "Test ad: test-banner"));
        } else {
            wrapper->ShowInterstitial();
            run->frame();
            if (c.tap == Tap::FullScreenClose) ASSERT_TRUE(run->tapOverlay(run->ads(), "Close"));
            else run->tap(pf::Vec2{run->engine().screenSize().x / 2, run->engine().screenSize().y * 0.9f});  // on the ad itself
        }
        run->frame();
        EXPECT_EQ(run->gate().visible(), c.answer.has_value());
        EXPECT_TRUE(run->device().openedUrls.empty()) << "nothing leaves before the gate";
        if (c.answer) pf::testing::answerGate(*run, *c.answer);
        run->frame();
        EXPECT_FALSE(run->gate().visible());
        const Lines opened = c.page ? Lines{std::string(pf::LocalAdService::kLandingPagePrefix) + c.page} : Lines{};
        EXPECT_EQ(run->device().openedUrls, opened);
        for (const char* line : {"HandleAdLeftApplication event received", "HandleInterstitialLeftApplication event received"})
            EXPECT_EQ(run->log().count(line), c.leftLine && std::string(line) == c.leftLine ? 1 : 0) << line;
        if (c.tap == Tap::FullScreenClose) EXPECT_EQ(run->log().count("HandleInterstitialClosed event received"), 1);
    }
}

TEST_F(MobAdsNetworkTest, ThePackageNameIsReportedAtStartAndNamesTheStorePage) {
    struct Case {
        const char* packageName;
        bool isError;
        const char* line;
        const char* url;
    } cases[] = {
        {"com.foodtruck.kids", false, "Package Name IS :com.foodtruck.kids", "market://details?id=com.foodtruck.kids"},
        {"", true, "Enter a valid package name in inspector view!", "market://details?id="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        start(kThreeUnits, c.packageName);
        // Before the initialisation the package line is the sole entry, which also makes index 0
        // below valid.
        ASSERT_EQ(run->log().lines().size(), 1u);
        EXPECT_EQ(run->log().lines()[0].isError, c.isError);
        EXPECT_EQ(run->log().lines()[0].text, c.line);
        wrapper->RateUs();
        // An empty name is reported as an error but does not stop the call: the store address is
        // opened with nothing after its id.
        EXPECT_EQ(run->device().openedUrls, Lines{c.url});
    }
}

TEST_F(MobAdsNetworkTest, ASecondWrapperDestroysItsObjectAtOnce) {
    start();
    pf::SceneObject& second = run->engine().createObject("Ads again");
    run->engine().addComponent<MobAdsNetwork>(second, "MobAdsNetwork");
    // Checked before any frame runs, so the duplicate has to go while it is being added, and the
    // shared instance must still be the first wrapper.
    EXPECT_TRUE(second.destroyed());
    EXPECT_EQ(MobAdsNetwork::instance, wrapper);
    EXPECT_TRUE(run->engine().isPersistent(*object));
    run->frame();
    EXPECT_EQ(run->engine().findComponents<MobAdsNetwork>().size(), 1u);
}

TEST_F(MobAdsNetworkTest, NothingCallsBackIntoAWrapperThatIsGone) {
    start();
    wrapper->InitializeAds();
    // The service still owes its answer for the next frame; when it comes, it must neither request
    // ads nor reach the destroyed wrapper.
    run->engine().destroy(*object);  // before the initialisation completes
    run->frame();
    EXPECT_TRUE(adRequests(run->log()).empty());
    EXPECT_EQ(MobAdsNetwork::instance, nullptr);

    start();
    initialise();
    run->engine().destroy(*object);  // while its ads are loading
    waitForLoads();
    // By now the three loads would have reported, so the missing loaded lines show that their
    // callbacks were cut off.
    EXPECT_EQ(wrapperLines(), Lines{"Package Name IS :com.foodtruck.kids"});
    // These are static and do not go away with the object by themselves; the wrapper has to
    // release them when it is destroyed.
    EXPECT_FALSE(MobAdsNetwork::bannerView);
    EXPECT_FALSE(MobAdsNetwork::interstitial);
    EXPECT_FALSE(MobAdsNetwork::rewardedAd);
}

}  // namespace
}  // namespace ft
