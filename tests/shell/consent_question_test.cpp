// The grown-ups' question about personalised ads, in the real title scene: asked after
// the privacy notice, answered only through the parental gate, never overwritten, and
// only a yes lets requests be personalised.
#include <gtest/gtest.h>

#include <optional>

#include "ads/ads_test_support.h"
#include "ads/mob_ads_network.h"
#include "platform/storage/settings_store.h"
#include "shell/shell_run.h"
#include "support/parental_gate_reader.h"

namespace ft::testing {
namespace {

constexpr const char* kQuestion = "ConsentPanel/Question";
constexpr const char* kYes = "ConsentPanel/Question/Panel/AcceptButton";
constexpr const char* kNo = "ConsentPanel/Question/Panel/DeclineButton";
constexpr const char* kNotNow = "ConsentPanel/Question/Panel/NotNowButton";

// Whether every request so far asked for non-personalised ads; fails on none.
bool allNonPersonalised(GameRun& run) {
    const auto requests = adRequests(run.log());
    EXPECT_FALSE(requests.empty());
    for (const auto& line : requests)
        if (line.find(" extras=npa=1 ") == std::string::npos) return false;
    return true;
}

TEST(ConsentQuestion, AStoredAnswerIsKeptByTheTitleAndNotAskedAgain) {
    for (int stored : {0, 1}) {
        SCOPED_TRACE(stored);
        ShellContent content;
        pf::MemorySettings settings;
        acknowledgeNotice(settings);
        settings.setInt(keys::kConsentSet, stored);
        GameRun run(content.options(&settings));
        ASSERT_TRUE(run.load("0Title"));
        run.seconds(2);

        EXPECT_EQ(settings.getInt(keys::kConsentSet, -1), stored);
        EXPECT_FALSE(shown(run, kQuestion));
        EXPECT_EQ(run.ads().mediationConsent(), stored == 1);
        EXPECT_EQ(allNonPersonalised(run), stored != 1);
    }
}

TEST(ConsentQuestion, OnlyARightAnswerOnTheGateRecordsTheChoice) {
    using Gate = pf::testing::GateAnswer;
    struct Case {
        const char* name;
        const char* button;
        Gate gate;
        std::optional<int> stored;  // nullopt: still unanswered
    } cases[] = {
        {"yes", kYes, Gate::Right, 1},
        {"no", kNo, Gate::Right, 0},
        {"yes, wrong first digit", kYes, Gate::WrongFirstKey, std::nullopt},
        {"no, wrong last digit", kNo, Gate::WrongLastKey, std::nullopt},
        {"no, gate closed", kNo, Gate::Close, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShellContent content;
        pf::MemorySettings settings;
        acknowledgeNotice(settings);
        GameRun run(content.options(&settings));
        ASSERT_TRUE(run.load("0Title"));
        ASSERT_TRUE(shown(run, kQuestion));

        press(run, c.button);
        ASSERT_TRUE(run.gate().visible());
        EXPECT_FALSE(settings.hasKey(keys::kConsentSet));  // nothing before the gate
        pf::testing::answerGate(run, c.gate);
        EXPECT_FALSE(run.gate().visible());

        EXPECT_EQ(settings.hasKey(keys::kConsentSet), c.stored.has_value());
        EXPECT_EQ(settings.getInt(keys::kConsentSet, -1), c.stored.value_or(-1));
        EXPECT_EQ(shown(run, kQuestion), !c.stored);

        // The next start asks again exactly when there is no answer yet.
        GameRun next(content.options(&settings));
        ASSERT_TRUE(next.load("0Title"));
        EXPECT_EQ(shown(next, kQuestion), !c.stored);
        next.seconds(2);
        EXPECT_EQ(allNonPersonalised(next), c.stored != 1);
    }
}

// A parent who reads Arabic, Hindi or Chinese: the notice, the question and the gate in
// that language, the gate's number words read as they stand and typed through the
// pointer; the answer is stored and the ads stay as they were asked for.
TEST(ConsentQuestion, AParentAnswersInTheirOwnLanguage) {
    for (const char* language : {"ar", "hi", "zh-Hans", "pt-BR"}) {
        SCOPED_TRACE(language);
        const pf::TextTable texts = pf::testing::contentTexts(language);
        ShellContent content;
        pf::MemorySettings settings;
        GameRunOptions options = content.options(&settings);
        options.language = language;
        GameRun run(options);
        ASSERT_TRUE(run.load("0Title"));
        const auto* heading = run.engine().findByName("PrivacyNotice")->findChild("Panel")->findChild("Heading")->get<pf::Text>();
        EXPECT_EQ(heading->text, texts.get("PrivacyHeading"));
        EXPECT_NE(heading->text, pf::testing::contentTexts().get("PrivacyHeading"));
        press(run, "PrivacyNotice/Panel/OkButton");
        ASSERT_TRUE(shown(run, kQuestion));
        press(run, kNo);
        ASSERT_TRUE(run.gate().visible());
        EXPECT_EQ(pf::testing::readScreen(run.gate()).heading, texts.get("GateHeading"));
        pf::testing::answerGate(run, pf::testing::GateAnswer::Right, texts);
        EXPECT_FALSE(run.gate().visible());
        EXPECT_EQ(settings.getInt(keys::kConsentSet), 0);
        run.seconds(2);
        EXPECT_TRUE(allNonPersonalised(run));
    }
}

// A child alone gets past the question without answering it; the ads stay
// non-personalised, the title is playable, and the question does not come back
// until the game is started again.
TEST(ConsentQuestion, NotNowLeavesItUnansweredTheTitlePlayableAndTheQuestionAwayForTheRun) {
    ShellContent content;
    pf::MemorySettings settings;
    acknowledgeNotice(settings);
    GameRun run(content.options(&settings));
    ASSERT_TRUE(run.load("0Title"));
    press(run, kNotNow);
    EXPECT_FALSE(shown(run, kQuestion));
    EXPECT_FALSE(run.gate().visible());
    EXPECT_FALSE(settings.hasKey(keys::kConsentSet));
    run.seconds(2);
    EXPECT_TRUE(allNonPersonalised(run));

    press(run, "Canvas/PlayButton");
    run.seconds(3);
    EXPECT_EQ(run.engine().sceneName(), "1Selection");

    // Back at the title in the same run, through the settings' home button: put off
    // once, the grown-ups' question does not stand in the child's way again.
    press(run, "Canvas/SettingsButton");
    run.seconds(1);
    press(run, "Canvas/SettingsButton/HomeButton");
    run.seconds(3);
    ASSERT_EQ(run.engine().sceneName(), "0Title");
    EXPECT_FALSE(shown(run, kQuestion));
    EXPECT_FALSE(settings.hasKey(keys::kConsentSet));

    // The next time the game is started it is asked again.
    GameRun next(content.options(&settings));
    ASSERT_TRUE(next.load("0Title"));
    EXPECT_TRUE(shown(next, kQuestion));
}

// Main and the consent panel both start the ads on the same first frame: one
// initialisation, one request per format.
TEST(ConsentQuestion, ATitleStartInitialisesTheAdsOnce) {
    ShellContent content;
    pf::MemorySettings settings;
    answerGrownUpQuestions(settings);
    GameRun run(content.options(&settings));
    ASSERT_TRUE(run.load("0Title"));
    run.seconds(3);
    EXPECT_EQ(run.ads().initializeCalls(), 1);
    EXPECT_EQ(requestedUnits(run.log(), "interstitial").size(), 1u);
    EXPECT_EQ(requestedUnits(run.log(), "banner").size(), 1u);
    EXPECT_EQ(requestedUnits(run.log(), "rewarded").size(), 1u);
}

}  // namespace
}  // namespace ft::testing
