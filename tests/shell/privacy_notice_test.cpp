// The privacy notice stands between the child and every advertisement: nothing of the
// ad service is touched until a grown-up has pressed OK once.
#include <gtest/gtest.h>

#include "ads/mob_ads_network.h"
#include "platform/storage/settings_store.h"
#include "shell/shell_run.h"

namespace ft::testing {
namespace {

constexpr const char* kNotice = "PrivacyNotice";
constexpr const char* kOk = "PrivacyNotice/Panel/OkButton";
constexpr const char* kQuestion = "ConsentPanel/Question";

bool anyAdCall(GameRun& run) { return run.log().contains("Ad mediation consent") || run.log().contains("Ad request"); }

TEST(PrivacyNotice, AFreshInstallAsksFirstAndOkStartsTheAds) {
    ShellContent content;
    pf::MemorySettings settings;
    GameRun run(content.options(&settings));
    ASSERT_TRUE(run.load("0Title"));
    run.seconds(3);

    EXPECT_TRUE(shown(run, kNotice));
    EXPECT_FALSE(shown(run, kQuestion));  // only after the notice
    EXPECT_FALSE(settings.hasKey(keys::kConsentSet));
    EXPECT_FALSE(anyAdCall(run));
    EXPECT_FALSE(MobAdsNetwork::instance->initialized);

    press(run, kOk);
    EXPECT_FALSE(shown(run, kNotice));
    EXPECT_TRUE(shown(run, kQuestion));
    EXPECT_EQ(settings.getInt(keys::kPrivacyPolicyPanelShownOnce), 1);
    EXPECT_FALSE(settings.hasKey(keys::kConsentSet));
    // Unanswered is no: the service starts without consent, every request non-personalised.
    EXPECT_EQ(run.log().count("Ad mediation consent=0"), 1);
    run.seconds(2);
    EXPECT_TRUE(MobAdsNetwork::instance->initialized);
    EXPECT_TRUE(run.log().contains("Ad request: banner unit=test-banner keywords=game extras=npa=1 "));
}

TEST(PrivacyNotice, ThePrivacyButtonHidesTheBannerUntilOkAgain) {
    ShellContent content;
    pf::MemorySettings settings;
    settings.setInt(keys::kConsentSet, 0);  // answered: OK brings no question
    GameRun run(content.options(&settings));
    ASSERT_TRUE(run.load("0Title"));
    press(run, kOk);
    EXPECT_FALSE(shown(run, kQuestion));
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
    EXPECT_TRUE(shown(next, kQuestion));  // still unanswered: asked again
    EXPECT_TRUE(next.log().contains("Ad mediation consent=0"));
    next.seconds(2);
    EXPECT_TRUE(MobAdsNetwork::instance->initialized);
}

}  // namespace
}  // namespace ft::testing
