// The title scene played through its buttons and the back key.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ads/mob_ads_network.h"
#include "platform/storage/settings_store.h"
#include "shell/main.h"
#include "shell/shell_run.h"
#include "shell/sound_manager.h"

namespace ft::testing {
namespace {

// A returning player: the notice was acknowledged on an earlier start.
struct TitleScene : ::testing::Test {
    ShellContent content;
    pf::MemorySettings settings;
    std::unique_ptr<GameRun> run;

    void SetUp() override {
        answerGrownUpQuestions(settings);
        run = std::make_unique<GameRun>(content.options(&settings));
        ASSERT_TRUE(run->load("0Title"));
        run->seconds(2.5);  // the title and the decorations have come in
    }
    GameRun& r() { return *run; }
};

TEST_F(TitleScene, StartPreparesTheRun) {
    EXPECT_TRUE(r().device().screenAwake);
    EXPECT_FALSE(r().engine().input().multiTouch);
    EXPECT_TRUE(r().engine().tweens().isPulsing(at(r(), "Canvas/PlayButton")));
    EXPECT_TRUE(r().engine().tweens().isPulsing(at(r(), "Canvas/Title")));

    ASSERT_NE(Main::loadingPanel, nullptr);
    EXPECT_FALSE(Main::loadingPanel->activeSelf());
    EXPECT_TRUE(r().engine().isPersistent(*Main::loadingPanel));
    EXPECT_EQ(Main::fillImage, Main::loadingPanel->childAtPath("0/0/0/0")->get<pf::Image>());
    EXPECT_TRUE(r().engine().tweens().isPulsing(*Main::loadingPanel->childAtPath("0/0/0/1")));

    const SoundManager& sound = *SoundManager::instance;
    EXPECT_EQ(r().mixer().playingClip(sound.loopSource->channel()), "BGSound");
    EXPECT_FLOAT_EQ(r().mixer().volume(sound.loopSource->channel()), 0.2f);
    EXPECT_FLOAT_EQ(r().mixer().volume(sound.effectSource->channel()), 1.0f);
}

TEST_F(TitleScene, TheTitleWigglesEveryFourSeconds) {
    // Game time since the title's first frame (the load ran it, SetUp 2.5 s more).
    const double start = r().engine().time() - 2.5;
    std::vector<double> wiggles;  // when the title began to turn, after standing still
    double stillSince = 0;
    while (r().engine().time() - start < 9) {
        r().frame();
        const double now = r().engine().time() - start;
        if (std::abs(at(r(), "Canvas/Title").localEuler().z) < 1e-3f) continue;
        if (wiggles.empty() || now - stillSince > 2) wiggles.push_back(now);
        stillSince = now;
    }
    ASSERT_EQ(wiggles.size(), 2u);
    EXPECT_NEAR(wiggles[0], 4, 0.1);
    EXPECT_NEAR(wiggles[1], 8, 0.1);
}

TEST_F(TitleScene, ADecorationWigglesOnceWhenTappedTwiceQuickly) {
    const int before = clicks(r());
    press(r(), "Canvas/Sun");
    EXPECT_EQ(clicks(r()), before + 1);
    r().seconds(0.15);
    EXPECT_GT(std::abs(at(r(), "Canvas/Sun").localEuler().z), 1);
    press(r(), "Canvas/Sun");  // within 0.4 s: the press goes through to the street behind
    EXPECT_EQ(clicks(r()), before + 1);

    r().seconds(0.3);
    press(r(), "Canvas/Sun");
    EXPECT_EQ(clicks(r()), before + 2);
    r().seconds(1);
    EXPECT_NEAR(at(r(), "Canvas/Sun").localEuler().z, 0, 1e-3);  // the wiggle ends upright
}

TEST_F(TitleScene, TwoDecorationsTappedOneAfterTheOtherBothWorkAgain) {
    press(r(), "Canvas/Burger");
    r().seconds(0.1);
    press(r(), "Canvas/Pizza");
    r().seconds(0.5);
    const int before = clicks(r());
    press(r(), "Canvas/Burger");
    press(r(), "Canvas/Pizza");
    EXPECT_EQ(clicks(r()), before + 2);
}

TEST_F(TitleScene, TheRateButtonOpensTheStorePage) {
    press(r(), "Canvas/RateButton");
    EXPECT_EQ(r().device().openedUrls, std::vector<std::string>{"market://details?id=" + r().device().packageId()});
}

TEST_F(TitleScene, TheBackKeyAsksWhetherToLeaveOnceAndNoGoesBack) {
    r().back(true);
    r().seconds(3);
    EXPECT_EQ(r().log().count("Exit Button Pressed"), 1);
    EXPECT_TRUE(shown(r(), "QuitPopup/Question"));
    EXPECT_TRUE(shown(r(), "QuitPopup/Backdrop"));
    EXPECT_FALSE(shown(r(), "Canvas/PlayButton"));
    EXPECT_FALSE(shown(r(), "Canvas/RateButton"));
    r().back(false);

    r().mixer().clearEvents();
    press(r(), "QuitPopup/Question/NoButton");
    EXPECT_FALSE(shown(r(), "QuitPopup/Question"));
    EXPECT_FALSE(shown(r(), "QuitPopup/Backdrop"));
    EXPECT_TRUE(shown(r(), "Canvas/PlayButton"));
    EXPECT_TRUE(shown(r(), "Canvas/RateButton"));
    // The popup clicks on its own source, not on the sound service's effect channel.
    const int ownChannel = at(r(), "QuitPopup").get<pf::AudioSource>()->channel();
    ASSERT_EQ(r().mixer().events().size(), 1u);
    EXPECT_EQ(r().mixer().events()[0].channel, ownChannel);
    EXPECT_EQ(r().mixer().events()[0].clip, "buttonClick");

    r().back(true);
    r().frames(2);
    EXPECT_EQ(r().log().count("Exit Button Pressed"), 2);
    r().back(false);
    press(r(), "QuitPopup/Question/YesButton");
    EXPECT_TRUE(r().device().quitRequested);
}

TEST_F(TitleScene, TheQuitQuestionIsSilentWhenSoundIsSwitchedOff) {
    r().settings().setInt(keys::kSoundStatusIsOff, 1);
    r().back(true);
    r().frames(2);
    r().back(false);
    r().mixer().clearEvents();
    press(r(), "QuitPopup/Question/NoButton");
    EXPECT_FALSE(shown(r(), "QuitPopup/Question"));
    for (const auto& e : r().mixer().events()) EXPECT_NE(e.kind, pf::RecordingMixer::Event::OneShot) << e.clip;
}

// A grown-ups' panel over the title: the quit question would open unseen behind it
// (and take the play button away), so the back key waits until the panel has gone.
TEST(QuitPopup, TheBackKeyDoesNothingWhileAGrownUpsPanelShows) {
    constexpr const char* kNotNow = "ConsentPanel/Question/Panel/NotNowButton";
    struct Case {
        const char* name;
        bool noticeAcknowledged;
        const char* panel;
        std::vector<const char*> closeButtons;  // the notice's OK brings the ads question
    } cases[] = {
        {"privacy notice", false, "PrivacyNotice", {"PrivacyNotice/Panel/OkButton", kNotNow}},
        {"ads question", true, "ConsentPanel/Question", {kNotNow}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShellContent content;
        pf::MemorySettings settings;
        if (c.noticeAcknowledged) acknowledgeNotice(settings);
        GameRun run(content.options(&settings));
        ASSERT_TRUE(run.load("0Title"));
        ASSERT_TRUE(shown(run, c.panel));
        run.back(true);
        run.seconds(3);
        EXPECT_EQ(run.log().count("Exit Button Pressed"), 0);
        EXPECT_FALSE(shown(run, "QuitPopup/Question"));
        EXPECT_TRUE(shown(run, "Canvas/PlayButton"));
        run.back(false);

        // Each panel in turn: only once the last has gone does the back key ask.
        for (std::size_t i = 0; i < c.closeButtons.size(); ++i) {
            press(run, c.closeButtons[i]);
            run.back(true);
            run.frames(2);
            run.back(false);
            const bool last = i + 1 == c.closeButtons.size();
            EXPECT_EQ(run.log().count("Exit Button Pressed"), last ? 1 : 0) << "after " << c.closeButtons[i];
            EXPECT_EQ(shown(run, "QuitPopup/Question"), last) << "after " << c.closeButtons[i];
        }
    }
}

// Title, selection, back home through the settings: the run-long objects stay single
// and the music plays on.
TEST_F(TitleScene, EnteringTheTitleAgainReusesTheRunLongObjects) {
    pf::SceneObject* panel = Main::loadingPanel;
    press(r(), "Canvas/PlayButton");
    r().seconds(2.5);
    ASSERT_EQ(r().engine().sceneName(), "1Selection");
    press(r(), "Canvas/SettingsButton");
    r().seconds(0.5);
    press(r(), "Canvas/SettingsButton/HomeButton");
    r().seconds(2.5);
    ASSERT_EQ(r().engine().sceneName(), "0Title");

    int panels = 0;
    for (const auto& root : r().engine().roots()) panels += root->name() == "LoadingPanel" && !root->destroyed();
    EXPECT_EQ(panels, 1);
    EXPECT_EQ(Main::loadingPanel, panel);
    EXPECT_FALSE(panel->activeSelf());
    for (const auto& dot : panel->childAtPath("0/1")->children()) EXPECT_FALSE(dot->activeSelf());
    EXPECT_EQ(r().engine().findComponents<SoundManager>().size(), 1u);
    EXPECT_EQ(r().engine().findComponents<MobAdsNetwork>().size(), 1u);
    EXPECT_EQ(r().mixer().timesStarted("BGSound"), 1);
    EXPECT_EQ(r().mixer().playingClip(SoundManager::instance->loopSource->channel()), "BGSound");
    EXPECT_TRUE(r().ads().visible());  // the service is up by now: the title shows the banner
}

}  // namespace
}  // namespace ft::testing
