/*
 * Runs the local ad service through whole ad lives on a simulated clock. A test fills in config,
 * make() builds the service from it, and the ads it creates are loaded, shown and destroyed while
 * frame() moves time on and delivers the queued events. The record() overloads turn those events
 * into strings in one shared list, so a single comparison checks both content and order across
 * several ads. The screen is read back from the boxes the service draws, and presses go in by the
 * id such a box carries.
 */
#include "platform/ads/local_ad_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using pf::AdPosition;
using pf::AdSize;

// Stands in wherever the content of a request does not matter; the request log tests build their
// own.
pf::AdRequest plainRequest() { return pf::AdRequest::Builder().addKeyword("game").build(); }

class LocalAdServiceTest : public ::testing::Test {
protected:
    // Config is handed over here, so it has to be filled in first. A second call builds the new
    // service before the assignment destroys the old one.
    pf::LocalAdService& make() {
        service = std::make_unique<pf::LocalAdService>(log, config);
        return *service;
    }

    // One engine frame: time passes, then the start of the next frame delivers.
    void frame(double seconds) {
        // Time moves before delivery, so a result that falls due in this step arrives in the same
        // frame. frame(0) only hands over what is already queued.
        service->update(seconds);
        service->deliverEvents();
    }

    // Every event of an ad lands in `events` as "<label>:<event>[(args)]".
    void record(pf::BannerAd& ad, std::string label) {
        // The label is captured by value because the handler outlives this call. The captured
        // fixture outlives the ads, which are locals of the test bodies.
        ad.loaded.subscribe([this, label](pf::BannerAd&) { events.push_back(label + ":loaded"); });
        ad.failedToLoad.subscribe([this, label](pf::BannerAd&, const std::string& m) {
            events.push_back(label + ":failedToLoad(" + m + ")");
        });
        ad.opened.subscribe([this, label](pf::BannerAd&) { events.push_back(label + ":opened"); });
        ad.closed.subscribe([this, label](pf::BannerAd&) { events.push_back(label + ":closed"); });
        ad.leftApplication.subscribe([this, label](pf::BannerAd&) { events.push_back(label + ":left"); });
    }
    // Writes the same event names as the banner overload, so expected lists for both kinds read
    // alike.
    void record(pf::InterstitialAd& ad, std::string label) {
        ad.loaded.subscribe([this, label](pf::InterstitialAd&) { events.push_back(label + ":loaded"); });
        ad.failedToLoad.subscribe([this, label](pf::InterstitialAd&, const std::string& m) {
            events.push_back(label + ":failedToLoad(" + m + ")");
        });
        ad.opened.subscribe([this, label](pf::InterstitialAd&) { events.push_back(label + ":opened"); });
        ad.closed.subscribe([this, label](pf::InterstitialAd&) { events.push_back(label + ":closed"); });
        ad.leftApplication.subscribe(
            [this, label](pf::InterstitialAd&) { events.push_back(label + ":left"); });
    }
    // A rewarded ad reports "opening" where the other two report "opened", and it alone has a
    // reward and a failure to show.
    void record(pf::RewardedAd& ad, std::string label) {
        ad.loaded.subscribe([this, label](pf::RewardedAd&) { events.push_back(label + ":loaded"); });
        ad.failedToLoad.subscribe([this, label](pf::RewardedAd&, const std::string& m) {
            events.push_back(label + ":failedToLoad(" + m + ")");
        });
        ad.opening.subscribe([this, label](pf::RewardedAd&) { events.push_back(label + ":opening"); });
        ad.failedToShow.subscribe([this, label](pf::RewardedAd&, const std::string& m) {
            events.push_back(label + ":failedToShow(" + m + ")");
        });
        ad.earnedReward.subscribe([this, label](pf::RewardedAd&, const pf::Reward& r) {
            // The cast drops any fraction, so a reward of one coin reads "coins 1" and not "coins
            // 1.000000", the form to_string gives a floating-point value.
            std::string amount = std::to_string(static_cast<int>(r.amount));
            events.push_back(label + ":reward(" + r.type + " " + amount + ")");
        });
        ad.closed.subscribe([this, label](pf::RewardedAd&) { events.push_back(label + ":closed"); });
    }

    // Draws afresh at each call, so the result is a snapshot: a box found before a show, press or
    // hide says nothing about the screen after it. The service must exist.
    std::vector<pf::OverlayBox> boxes() const {
        std::vector<pf::OverlayBox> out;
        service->draw(out);
        return out;
    }
    // Compares the whole text, so "Close" does not match a longer label that contains it. The box
    // is returned by value because the list it comes from ends with this call.
    std::optional<pf::OverlayBox> findBox(const std::string& text) const {
        for (const auto& box : boxes())
            if (box.text == text) return box;
        return std::nullopt;
    }
    bool shows(const std::string& text) const { return findBox(text).has_value(); }
    // An ASSERT needs a function returning void, and a failed one leaves only this helper: the
    // calling test is marked as failed but runs on.
    void pressBox(const std::string& text) {
        auto box = findBox(text);
        ASSERT_TRUE(box) << "no box \"" << text << "\"";
        // A negative id marks a box that is drawn but takes no press.
        ASSERT_GE(box->pressId, 0) << text << " is not pressable";
        service->press(box->pressId);
    }

    // Declared before the service, so it is destroyed after it; the log tests read its lines while
    // the service is still alive.
    pf::RecordingLog log;
    pf::LocalAdConfig config;
    std::unique_ptr<pf::LocalAdService> service;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(LocalAdServiceTest, NoEventIsDeliveredInsideACall) {
    config.loadLatencySeconds = 0;  // results due at once are the easiest to leak from load()
    auto& ads = make();
    bool initialised = false;
    ads.initialize([&] { initialised = true; });
    auto banner = ads.createBanner("b", AdSize::SmartBanner, AdPosition::Top);
    auto interstitial = ads.createInterstitial("i");
    auto rewarded = ads.createRewarded("r");
    record(*banner, "b");
    record(*interstitial, "i");
    record(*rewarded, "r");

    // This call comes before the two loads, so its failure heads the list below although the
    // rewarded ad was created last. The queue keeps the order of the calls, not of creation.
    rewarded->show();  // not loaded: failedToShow, but later
    banner->load(plainRequest());
    interstitial->load(plainRequest());
    EXPECT_FALSE(initialised);
    EXPECT_TRUE(events.empty());

    // No time has passed since the loads: with zero latency their results are ready for the next
    // delivery without an update.
    ads.deliverEvents();
    EXPECT_TRUE(initialised);
    EXPECT_EQ(events, (Events{"r:failedToShow(Ad not loaded)", "b:loaded", "i:loaded"}));

    events.clear();
    banner->show();
    // One press on the strip yields both "opened" and "closed". Like the results of show() and
    // load(), they wait in the queue until the delivery below.
    pressBox("Test ad: b");
    interstitial->show();
    pressBox("Close");
    EXPECT_TRUE(events.empty());
    ads.deliverEvents();
    EXPECT_EQ(events, (Events{"b:opened", "b:closed", "i:opened", "i:closed"}));
}

TEST_F(LocalAdServiceTest, LoadResultArrivesExactlyAfterTheLatency) {
    config.loadLatencySeconds = 2.0;
    auto ad = make().createInterstitial("i");
    record(*ad, "i");
    ad->load(plainRequest());
    // Twenty steps of 0.1 need not add up to exactly 2.0 in binary. The result is still expected
    // in the twentieth frame, so the service's timing has to cope with that rounding.
    for (int i = 0; i < 19; ++i) frame(0.1);  // 1.9 s
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(ad->isLoaded());
    frame(0.1);
    EXPECT_EQ(events, Events{"i:loaded"});
    EXPECT_TRUE(ad->isLoaded());
}

TEST_F(LocalAdServiceTest, ASecondLoadReplacesThePendingOne) {
    config.loadLatencySeconds = 1.0;
    auto ad = make().createRewarded("r");
    record(*ad, "r");
    ad->load(plainRequest());
    frame(0.6);
    // The wait starts again here, at 0.6 s, so the result is due at 1.6 s. At 1.2 s the first load
    // would have finished, yet nothing arrives.
    ad->load(plainRequest());
    frame(0.6);  // the first load would be due now
    EXPECT_TRUE(events.empty());
    frame(0.4);
    EXPECT_EQ(events, Events{"r:loaded"});
    // Five more seconds make sure the replaced load does not turn up late as a second "loaded".
    frame(5);
    EXPECT_EQ(events, Events{"r:loaded"});
}

struct FillCase {
    const char* name;
    double fillRate;
    // May be empty; a failed load then reports "No fill".
    std::vector<std::string> messages;
    int expectLoaded;  // out of 10
    // Not compared when all ten loads succeed, since the list of failures is then empty.
    std::string expectMessage;
};

// Adds the parameter to the shared fixture, so these cases use the same make() and frame() as the
// plain tests.
class LocalAdFillTest : public LocalAdServiceTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(LocalAdFillTest, LoadsFollowTheFillRate) {
    const FillCase& c = GetParam();
    config.fillRate = c.fillRate;
    config.failureMessages = c.messages;
    auto ad = make().createInterstitial("i");
    int loaded = 0;
    std::vector<std::string> failures;
    ad->loaded.subscribe([&](pf::InterstitialAd&) { ++loaded; });
    ad->failedToLoad.subscribe([&](pf::InterstitialAd&, const std::string& m) { failures.push_back(m); });
    for (int i = 0; i < 10; ++i) {
        ad->load(plainRequest());
        // Each result is delivered before the next load begins. Ten loads in a row without this
        // would replace one another and leave a single result.
        frame(config.loadLatencySeconds);
    }
    EXPECT_EQ(loaded, c.expectLoaded);
    // Together with the count above, this shows that each of the ten loads ended in exactly one
    // outcome, either loaded or failed.
    ASSERT_EQ(failures.size(), static_cast<std::size_t>(10 - c.expectLoaded));
    for (const auto& m : failures) EXPECT_EQ(m, c.expectMessage);
}

// Rates 0 and 1 must hold for every load, whatever the random sequence gives, so these cases set
// no seed.
INSTANTIATE_TEST_SUITE_P(Rates, LocalAdFillTest,
                         ::testing::Values(FillCase{"Empty", 0.0, {"No fill"}, 0, "No fill"},
                                           FillCase{"OwnMessage", 0.0, {"Not today"}, 0, "Not today"},
                                           FillCase{"NoMessageGiven", 0.0, {}, 0, "No fill"},
                                           FillCase{"Full", 1.0, {"No fill"}, 10, ""}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// With a fill rate in between, the seed decides, so a run can be repeated.
TEST_F(LocalAdServiceTest, PartialFillIsMixedAndRepeatableWithTheSameSeed) {
    // Each call builds a new service, so the random sequence starts again from the seed instead of
    // going on from the previous run.
    auto outcomes = [&](std::uint32_t seed) {
        config.fillRate = 0.5;
        config.seed = seed;
        config.loadLatencySeconds = 0;
        auto ad = make().createBanner("b", AdSize::SmartBanner, AdPosition::Top);
        std::string result;
        ad->loaded.subscribe([&](pf::BannerAd&) { result += 'L'; });
        ad->failedToLoad.subscribe([&](pf::BannerAd&, const std::string&) { result += 'F'; });
        for (int i = 0; i < 200; ++i) {
            ad->load(plainRequest());
            service->deliverEvents();
        }
        return result;
    };
    std::string first = outcomes(7);
    ASSERT_EQ(first.size(), 200u);
    auto filled = std::count(first.begin(), first.end(), 'L');
    // At a rate of 0.5, 200 loads should fill about 100 times with a standard deviation near 7.
    // The limits lie 40 away on either side, more than five deviations, so only a badly skewed
    // generator falls outside them.
    EXPECT_GT(filled, 60);
    EXPECT_LT(filled, 140);
    EXPECT_EQ(outcomes(7), first);
    EXPECT_NE(outcomes(8), first);
}

TEST_F(LocalAdServiceTest, OfflineEveryLoadFails) {
    bool online = false;
    // Captures the flag by reference, so the network can come back later in the test without
    // building a new service.
    config.networkReachable = [&] { return online; };
    auto& ads = make();
    auto banner = ads.createBanner("b", AdSize::SmartBanner, AdPosition::Bottom);
    auto interstitial = ads.createInterstitial("i");
    auto rewarded = ads.createRewarded("r");
    record(*banner, "b");
    record(*interstitial, "i");
    record(*rewarded, "r");
    banner->load(plainRequest());
    interstitial->load(plainRequest());
    rewarded->load(plainRequest());
    frame(config.loadLatencySeconds);
    EXPECT_EQ(events, (Events{"b:failedToLoad(Network unreachable)", "i:failedToLoad(Network unreachable)",
                              "r:failedToLoad(Network unreachable)"}));
    EXPECT_FALSE(interstitial->isLoaded());
    EXPECT_FALSE(rewarded->isLoaded());

    events.clear();
    online = true;
    // The ad that failed is used again: a failure leaves it able to load.
    interstitial->load(plainRequest());
    frame(config.loadLatencySeconds);
    EXPECT_EQ(events, Events{"i:loaded"});
}

// A game that reloads on failure must not spin inside one frame.
TEST_F(LocalAdServiceTest, ReloadFromAFailureHandlerWaitsForTheNextDelivery) {
    config.loadLatencySeconds = 0;
    config.networkReachable = [] { return false; };
    auto ad = make().createInterstitial("i");
    int failures = 0;
    // The reload goes through the sender argument. With zero latency its result is due at once, so
    // a delivery that kept emptying the queue until nothing was left would run this handler over
    // and over.
    ad->failedToLoad.subscribe([&](pf::InterstitialAd& sender, const std::string&) {
        ++failures;
        if (failures < 50) sender.load(plainRequest());  // bounded: a broken queue fails, not hangs
    });
    ad->load(plainRequest());
    // Handles only what was queued when it began: one failure now, while the reload it causes
    // waits for the second delivery and brings the count to two.
    service->deliverEvents();
    EXPECT_EQ(failures, 1);
    service->deliverEvents();
    EXPECT_EQ(failures, 2);
}

TEST_F(LocalAdServiceTest, BannerIsALabelledStripFromItsLoadUntilHidden) {
    auto& ads = make();
    auto top = ads.createBanner("top-unit", AdSize::SmartBanner, AdPosition::Top);
    auto bottom = ads.createBanner("bottom-unit", AdSize::SmartBanner, AdPosition::Bottom);
    EXPECT_FALSE(ads.visible());  // nothing loaded yet
    top->load(plainRequest());
    bottom->load(plainRequest());
    // Hidden while its load is still pending. The load completes all the same but does not bring
    // the strip up, so only the top banner is drawn below.
    bottom->hide();
    frame(config.loadLatencySeconds);
    ASSERT_TRUE(ads.visible());
    EXPECT_FALSE(ads.modal());
    ASSERT_EQ(boxes().size(), 1u);
    auto strip = findBox("Test ad: top-unit");
    ASSERT_TRUE(strip);
    // Box coordinates are fractions of the screen with y growing upwards: the top strip ends at 1,
    // the bottom one starts at 0, and a middle of 0.5 means centred.
    EXPECT_FLOAT_EQ(strip->rect.y1, 1.0f);
    EXPECT_FLOAT_EQ((strip->rect.x0 + strip->rect.x1) / 2, 0.5f);

    // No new load is needed, because the earlier one finished while the banner was hidden.
    bottom->show();
    auto low = findBox("Test ad: bottom-unit");
    ASSERT_TRUE(low);
    EXPECT_FLOAT_EQ(low->rect.y0, 0.0f);

    top->hide();
    bottom->destroy();
    EXPECT_FALSE(ads.visible());
    bottom->show();  // a destroyed banner stays gone
    EXPECT_FALSE(ads.visible());
}

TEST_F(LocalAdServiceTest, InterstitialClosesByItsButton) {
    auto ad = make().createInterstitial("kitchen");
    record(*ad, "i");
    // A rewarded ad in this state queues a failedToShow event; an interstitial stays silent.
    ad->show();  // nothing loaded: nothing happens at all
    frame(0);
    EXPECT_FALSE(service->visible());
    EXPECT_TRUE(events.empty());

    ad->load(plainRequest());
    frame(config.loadLatencySeconds);
    ad->show();
    EXPECT_FALSE(ad->isLoaded());  // one showing per load
    EXPECT_TRUE(service->visible());
    EXPECT_TRUE(service->modal());
    EXPECT_TRUE(shows("Test advertisement"));
    EXPECT_TRUE(shows("kitchen"));
    pressBox("Close");  // works at once, no waiting
    // The ad leaves the screen during the press itself, while its "closed" event waits for the
    // next frame.
    EXPECT_FALSE(service->visible());
    frame(0);
    EXPECT_EQ(events, (Events{"i:loaded", "i:opened", "i:closed"}));
}

TEST_F(LocalAdServiceTest, InterstitialClosesItselfAfterFiveSeconds) {
    auto ad = make().createInterstitial("i");
    record(*ad, "i");
    ad->load(plainRequest());
    frame(config.loadLatencySeconds);
    ad->show();
    // 49 steps make 4.9 s, just short of the limit; "opened" was delivered in the first of them.
    // The fiftieth step closes the ad and delivers "closed" in the same frame.
    for (int i = 0; i < 49; ++i) frame(0.1);
    EXPECT_TRUE(service->visible());
    EXPECT_EQ(events, (Events{"i:loaded", "i:opened"}));
    frame(0.1);
    EXPECT_FALSE(service->visible());
    EXPECT_EQ(events, (Events{"i:loaded", "i:opened", "i:closed"}));
}

TEST_F(LocalAdServiceTest, RewardedCountsDownRewardsThenOffersClose) {
    auto ad = make().createRewarded("r");
    record(*ad, "r");
    ad->load(plainRequest());
    frame(config.loadLatencySeconds);
    ad->show();
    frame(0);
    EXPECT_TRUE(service->modal());
    // The label shows the remaining seconds rounded up: 3 and 2.5 both read 3, exactly 2 reads 2,
    // and 0.01 still reads 1.
    EXPECT_TRUE(shows("Reward in 3"));
    EXPECT_FALSE(shows("Close"));
    frame(0.5);
    EXPECT_TRUE(shows("Reward in 3"));
    frame(0.5);
    EXPECT_TRUE(shows("Reward in 2"));
    frame(1);
    EXPECT_TRUE(shows("Reward in 1"));
    frame(0.99);
    EXPECT_TRUE(shows("Reward in 1"));
    EXPECT_EQ(events, (Events{"r:loaded", "r:opening"}));
    // Completes the three seconds: 0.5 + 0.5 + 1 + 0.99 + 0.01. The reward is queued by this
    // update and delivered in the same frame.
    frame(0.01);
    EXPECT_EQ(events, (Events{"r:loaded", "r:opening", "r:reward(coins 1)"}));
    EXPECT_TRUE(service->visible());  // stays until the player closes it
    auto close = findBox("Close");
    ASSERT_TRUE(close);
    // Kept for the second showing below, where no Close box is drawn yet and pressBox() would find
    // nothing to press.
    int closeId = close->pressId;
    pressBox("Close");
    frame(0);
    EXPECT_EQ(events, (Events{"r:loaded", "r:opening", "r:reward(coins 1)", "r:closed"}));

    // Before the reward the close press does nothing, even with the right id.
    events.clear();
    // Once closed, the same ad can be loaded and shown again, and its countdown starts from the
    // beginning.
    ad->load(plainRequest());
    frame(config.loadLatencySeconds);
    ad->show();
    service->press(closeId);
    // One second is not enough for the reward. Had the early press worked, the ad would be gone
    // and "r:closed" would stand in the list.
    frame(1);
    EXPECT_TRUE(service->visible());
    EXPECT_EQ(events, (Events{"r:loaded", "r:opening"}));
}

TEST_F(LocalAdServiceTest, OnlyOneFullScreenAdAtATime) {
    auto& ads = make();
    auto interstitial = ads.createInterstitial("i");
    auto rewarded = ads.createRewarded("r");
    auto banner = ads.createBanner("b", AdSize::SmartBanner, AdPosition::Top);
    record(*interstitial, "i");
    record(*rewarded, "r");
    record(*banner, "b");
    interstitial->load(plainRequest());
    rewarded->load(plainRequest());
    banner->load(plainRequest());
    frame(config.loadLatencySeconds);
    banner->show();
    // Drops the three "loaded" events, so the list below holds only what the shows and the press
    // cause.
    events.clear();

    interstitial->show();
    rewarded->show();
    auto strip = findBox("Test ad: b");
    ASSERT_TRUE(strip);  // still drawn beneath, but the modal ad takes the press
    // Without the modal ad on top this press would add "b:opened" and "b:closed", as in the first
    // test.
    service->press(strip->pressId);
    frame(0);
    EXPECT_EQ(events, (Events{"i:opened", "r:failedToShow(Another ad is on screen)"}));
    // A refused show does not use up the load, whereas a successful one does.
    EXPECT_TRUE(rewarded->isLoaded());  // kept for later
}

TEST_F(LocalAdServiceTest, DestroyedOrDroppedAdsDeliverNothing) {
    auto& ads = make();
    auto banner = ads.createBanner("b", AdSize::SmartBanner, AdPosition::Top);
    auto interstitial = ads.createInterstitial("i");
    auto rewarded = ads.createRewarded("r");
    auto dropped = ads.createInterstitial("d");
    record(*banner, "b");
    record(*interstitial, "i");
    record(*rewarded, "r");
    record(*dropped, "d");
    banner->load(plainRequest());
    interstitial->load(plainRequest());
    rewarded->load(plainRequest());
    dropped->load(plainRequest());
    banner->destroy();
    interstitial->destroy();
    rewarded->destroy();
    // Letting go of the last handle must silence a pending load just as destroy() does.
    dropped.reset();
    // Reaches the moment when all four results would have been due.
    frame(config.loadLatencySeconds);
    EXPECT_TRUE(events.empty());

    interstitial->load(plainRequest());  // dead ads ignore every call
    rewarded->show();
    frame(config.loadLatencySeconds);
    EXPECT_TRUE(events.empty());
}

TEST_F(LocalAdServiceTest, DestroyingAShowingAdRemovesItSilently) {
    auto ad = make().createInterstitial("i");
    record(*ad, "i");
    ad->load(plainRequest());
    frame(config.loadLatencySeconds);
    ad->show();
    // The "opened" event queued by show() is dropped along with the ad, and no "closed" is
    // reported, so only the earlier "loaded" remains in the list.
    ad->destroy();
    EXPECT_FALSE(service->visible());
    // Runs well past the five-second limit, to show that the timed close does not fire for a
    // destroyed ad.
    frame(10);
    EXPECT_EQ(events, Events{"i:loaded"});
}

// The game's wrapper typically lets go of a closed ad from its closed handler.
TEST_F(LocalAdServiceTest, HandlerMayDropTheLastReferenceToItsAd) {
    auto ad = make().createInterstitial("i");
    int closedCalls = 0;
    ad->closed.subscribe([&](pf::InterstitialAd&) { ++closedCalls; });
    // Sits between two counting handlers on purpose. Both must still run, so the ad and its
    // handler list have to stay alive until the raise is over, even though the test's handle is
    // already null.
    ad->closed.subscribe([&](pf::InterstitialAd&) { ad.reset(); });
    ad->closed.subscribe([&](pf::InterstitialAd&) { ++closedCalls; });
    ad->load(plainRequest());
    frame(config.loadLatencySeconds);
    ad->show();
    pressBox("Close");
    frame(0);
    EXPECT_EQ(ad, nullptr);
    EXPECT_EQ(closedCalls, 2);
}

TEST_F(LocalAdServiceTest, AdsOutlivingTheServiceStayHarmless) {
    auto ad = make().createRewarded("r");
    ad->load(plainRequest());
    // The service goes while a load is pending. The ad must notice this by itself: later calls do
    // nothing, and isLoaded() answers false.
    service.reset();
    ad->load(plainRequest());
    ad->show();
    EXPECT_FALSE(ad->isLoaded());
}

TEST_F(LocalAdServiceTest, UnsubscribedHandlerIsNotCalled) {
    auto ad = make().createInterstitial("i");
    int calls = 0;
    auto token = ad->loaded.subscribe([&](pf::InterstitialAd&) { ++calls; });
    ad->load(plainRequest());
    // Removed after the request but before its delivery: what counts is who is subscribed when the
    // event is raised. The ad still becomes loaded, with nobody listening.
    ad->loaded.unsubscribe(token);
    frame(config.loadLatencySeconds);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(ad->isLoaded());
}

// The audience can be tagged in two places, and each case gives both along with the log line that
// results from combining them.
struct RequestLogCase {
    const char* name;
    pf::AdAudience requestAudience;  // carried by the request
    pf::AdAudience serviceAudience;  // the service's request configuration
    std::vector<std::pair<std::string, std::string>> extras;
    std::string expectedLine;
};

class LocalAdRequestLogTest : public LocalAdServiceTest,
                              public ::testing::WithParamInterface<RequestLogCase> {};

TEST_P(LocalAdRequestLogTest, EachRequestIsLoggedOnceWithTheTreatmentItGets) {
    const RequestLogCase& c = GetParam();
    pf::LocalAdService& ads = make();
    ads.setRequestConfiguration(c.serviceAudience);
    auto ad = ads.createInterstitial("unit-1");
    pf::AdRequest::Builder builder;
    // "game" is added twice and out of order, yet the expected lines read "food,game": keywords
    // are logged once each and sorted. The extras come out sorted by key too.
    builder.addKeyword("game").addKeyword("food").addKeyword("game").setAudience(c.requestAudience);
    for (const auto& [key, value] : c.extras) builder.addExtra(key, value);
    ad->load(builder.build());
    frame(config.loadLatencySeconds);

    // Checked after the load has been delivered, so neither creating the ad nor completing its
    // load may add a line of its own.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_FALSE(log.lines()[0].isError);
    EXPECT_EQ(log.lines()[0].text, c.expectedLine);
}

// The values are the child-directed tag, the under-age tag and the highest content rating, in the
// order the log line prints them.
const pf::AdAudience kForChildren{true, true, "G"};

// A tag from either the request or the service is enough, and the request's own rating replaces
// the service's. Extras are logged as given but cannot lift a tag: npa=0 beside a child-directed
// tag still gives personalised=0. Only the untagged case with npa=0 ends as personalised=1; npa=1
// turns it off even without tags.
INSTANTIATE_TEST_SUITE_P(
    Requests, LocalAdRequestLogTest,
    ::testing::Values(
        RequestLogCase{"ChildDirectedRequest", kForChildren, {}, {{"npa", "1"}},
                       "Ad request: interstitial unit=unit-1 keywords=food,game extras=npa=1 "
                       "child-directed=1 under-age=1 max-rating=G personalised=0"},
        RequestLogCase{"TheServiceConfigurationIsEnough", {}, kForChildren, {},
                       "Ad request: interstitial unit=unit-1 keywords=food,game extras= "
                       "child-directed=1 under-age=1 max-rating=G personalised=0"},
        RequestLogCase{"ExtrasCannotTurnChildDirectedOff", kForChildren, {},
                       {{"tag_for_child_directed_treatment", "0"}, {"npa", "0"}},
                       "Ad request: interstitial unit=unit-1 keywords=food,game "
                       "extras=npa=0,tag_for_child_directed_treatment=0 child-directed=1 under-age=1 "
                       "max-rating=G personalised=0"},
        RequestLogCase{"UnderAgeAloneForbidsPersonalising", {false, true, ""}, {}, {},
                       "Ad request: interstitial unit=unit-1 keywords=food,game extras= "
                       "child-directed=0 under-age=1 max-rating= personalised=0"},
        RequestLogCase{"TheRequestsRatingWins", {true, true, "PG"}, kForChildren, {},
                       "Ad request: interstitial unit=unit-1 keywords=food,game extras= "
                       "child-directed=1 under-age=1 max-rating=PG personalised=0"},
        RequestLogCase{"UntaggedIsPersonalised", {}, {}, {{"npa", "0"}},
                       "Ad request: interstitial unit=unit-1 keywords=food,game extras=npa=0 "
                       "child-directed=0 under-age=0 max-rating= personalised=1"},
        RequestLogCase{"UntaggedAskingNpa", {}, {}, {{"npa", "1"}},
                       "Ad request: interstitial unit=unit-1 keywords=food,game extras=npa=1 "
                       "child-directed=0 under-age=0 max-rating= personalised=0"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
