// The privacy notice stands between the child and every advertisement: nothing of the
// ad service is touched until a grown-up has pressed OK once.
#include <gtest/gtest.h>

#include "ads/mob_ads_network.h"
#include "platform/settings_store.h"
#include "shell/shell_run.h"

namespace ft::testing {
namespace {

constexpr const char* kNotice = "PrivacyNotice";
constexpr const char* kOk = "PrivacyNotice/Panel/OkButton";

bool anyAdCall(GameRun& run) { return run.log().contains("Ad mediation consent") || run.log().contains("Ad request"); }

TEST(PrivacyNotice, AFreshInstallAsksFirstAndOkStartsTheAds) {
    ShellContent content;
    pf::MemorySettings settings;
    GameRun run(content.options(&settings));
    ASSERT_TRUE(run.load("0Title"));
    run.seconds(3);

    EXPECT_TRUE(shown(run, kNotice));
    EXPECT_FALSE(shown(run, "ConsentPanel/Question"));  // the title wrote "ConsentSet" before it looked
    EXPECT_EQ(settings.getInt(keys::kConsentSet), 1);
    EXPECT_FALSE(anyAdCall(run));
    EXPECT_FALSE(MobAdsNetwork::instance->initialized);

    press(run, kOk);
    EXPECT_FALSE(shown(run, kNotice));
    EXPECT_EQ(settings.getInt(keys::kPrivacyPolicyPanelShownOnce), 1);
    EXPECT_EQ(run.log().count("Ad mediation consent=1"), 1);
    run.seconds(2);
    EXPECT_TRUE(MobAdsNetwork::instance->initialized);
    EXPECT_TRUE(run.log().contains("Ad request: banner unit=test-banner"));
}

TEST(PrivacyNotice, ThePrivacyButtonHidesTheBannerUntilOkAgain) {
    ShellContent content;
    pf::MemorySettings settings;
    GameRun run(content.options(&settings));
    ASSERT_TRUE(run.load("0Title"));
    press(run, kOk);
    run.seconds(2);  // initialised, banner loaded
    press(run, "Canvas/PrivacyButton");
    press(run, kOk);  // the service is up now: OK shows the banner at once
    ASSERT_TRUE(run.ads().visible());

    press(run, "Canvas/PrivacyButton");
    EXPECT_TRUE(shown(run, kNotice));
    EXPECT_FALSE(run.ads().visible());
    press(run, kOk);
    EXPECT_FALSE(shown(run, kNotice));
    EXPECT_TRUE(run.ads().visible());
    EXPECT_EQ(settings.getInt(keys::kPrivacyPolicyPanelShownOnce), 1);
}

TEST(PrivacyNotice, OnceAcknowledgedTheNextStartSkipsItAndStartsTheAdsAtOnce) {
    ShellContent content;
    pf::MemorySettings settings;
    {
        GameRun first(content.options(&settings));
        ASSERT_TRUE(first.load("0Title"));
        press(first, kOk);
    }
    GameRun next(content.options(&settings));
    ASSERT_TRUE(next.load("0Title"));
    EXPECT_FALSE(shown(next, kNotice));
    EXPECT_TRUE(next.log().contains("Ad mediation consent=1"));
    next.seconds(2);
    EXPECT_TRUE(MobAdsNetwork::instance->initialized);
}

// The consent question in a small scene of its own: in the title it never shows,
// because the title records consent before the question looks for an answer.
constexpr const char* kConsentProbe = R"({"objects": [
  {"name": "Main Camera", "components": [{"type": "Camera"}]},
  {"name": "AdWrapper", "components": [{"type": "MobAdsNetwork", "PackageName": "com.foodtruckstudio.kids"}]},
  {"name": "Consent", "ui": {}, "components": [{"type": "Canvas", "screen": true},
      {"type": "ConcentAndPolicy", "consentPanel": "Consent/Question", "privacyPanel": "Consent/Privacy"}], "children": [
    {"name": "Question", "ui": {"size": [8, 6]}, "components": [{"type": "Image"}], "children": [
      {"name": "Accept", "ui": {"position": [-2, 0], "size": [2, 2]},
       "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"target": "Consent", "call": "Accept"}]}]},
      {"name": "Decline", "ui": {"position": [2, 0], "size": [2, 2]},
       "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"target": "Consent", "call": "Decline"}]}]}]},
    {"name": "Privacy", "active": false, "ui": {"size": [8, 6]}, "components": [{"type": "Image"}]}]}
]})";

TEST(ConsentPanel, AsksOnceKeepsTheAnswerAndStartsTheAdsOnlyAfterTheNotice) {
    struct Case {
        const char* name;
        bool noticeAcknowledged;
        const char* answer;  // button pressed
        int storedConsent;
        bool adsStarted;
        bool nonPersonalised;  // requests carry npa=1
    } cases[] = {
        {"accept", true, "Consent/Question/Accept", 1, true, false},
        {"decline", true, "Consent/Question/Decline", 0, true, true},
        {"accept before the notice", false, "Consent/Question/Accept", 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShellContent content;
        std::ofstream(content.root() / "scenes" / "ConsentProbe.json") << kConsentProbe;
        pf::MemorySettings settings;
        if (c.noticeAcknowledged) acknowledgeNotice(settings);
        GameRun run(content.options(&settings));
        auto catalogue = sceneCatalogue();
        catalogue["ConsentProbe"] = "ConsentProbe.json";
        run.engine().setSceneCatalogue(catalogue);
        ASSERT_TRUE(run.load("ConsentProbe"));
        ASSERT_TRUE(shown(run, "Consent/Question"));

        press(run, c.answer);
        run.seconds(2);
        EXPECT_FALSE(shown(run, "Consent/Question"));
        EXPECT_EQ(settings.getInt(keys::kConsentSet, -1), c.storedConsent);
        EXPECT_EQ(MobAdsNetwork::instance->initialized, c.adsStarted);
        EXPECT_EQ(run.log().contains("Ad request: banner"), c.adsStarted);
        if (c.adsStarted) {
            EXPECT_EQ(run.log().contains("extras=npa=1"), c.nonPersonalised);
        }

        // Answered for good: the next start does not ask again.
        ASSERT_TRUE(run.load("ConsentProbe"));
        EXPECT_FALSE(shown(run, "Consent/Question"));
    }
}

}  // namespace
}  // namespace ft::testing
