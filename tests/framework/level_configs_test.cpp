// The six levels' frames differ only by their row of level_configs.h. Each row here
// is what the player sees and hears in that level, played through the test level built
// with the level's row.
#include <gtest/gtest.h>

#include "ads/ads_test_support.h"
#include "framework/frame_test_run.h"
#include "framework/level_configs.h"
#include "shell/loading_panel.h"
#include "shell/main.h"

namespace ft::testing {
namespace {

struct Row {
    const char* level;
    LevelFrameConfig config;
    bool stopsCookingLoops;     // at the start, nothing of an earlier cooking visit plays on
    bool startOverlay;          // the loading-ads overlay and the ad request at the start
    bool ownProgressBar;        // tweenOnUpdateCallBack1 drives the level's own bar
    int congratsOnLeaving;      // sounds when leaving through the loading panel
    int clicksOnLeaving;
    bool logsSceneChangeStart;  // "AnimationStarted" when leaving
    bool freezesAfterDelivery;  // the settings still freeze once the food is delivered
    bool subButtonsFirst;       // the sub-buttons work while they are still moving out
};

const Row kRows[] = {
    {"exterior", kExteriorFrame, false, true, false, 1, 0, false, true, false},
    {"interior", kInteriorFrame, false, true, false, 0, 1, false, true, false},
    {"decoration", kDecorationFrame, false, false, false, 0, 2, true, true, false},
    {"burger", kBurgerFrame, true, true, false, 0, 1, false, false, true},
    {"pasta", kPastaFrame, true, true, false, 0, 1, false, false, false},
    {"pizza", kPizzaFrame, false, true, true, 0, 1, false, false, false},
};

TEST(LevelConfigs, EachLevelsFrameBehavesAsItsRowSays) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.level);
        FrameTestRun level({.row = row.config});
        ASSERT_TRUE(level.boot());
        GameRun& run = level.run();

        // Sounds left running by an earlier visit of a cooking level.
        SoundManager& sound = level.sound();
        pf::AudioSource* loops[] = {sound.loopSource1, sound.loopSource2, sound.effectloopSource, sound.effectloopSource1};
        for (pf::AudioSource* loop : loops) {
            loop->clip = sound.stoveFireSound;
            loop->play();
        }
        const std::size_t requestsBefore = requestedUnits(run.log(), "interstitial").size();
        ASSERT_TRUE(level.startLevel());
        for (pf::AudioSource* loop : loops) EXPECT_EQ(run.mixer().playingClip(loop->channel()).empty(), row.stopsCookingLoops);

        // The start: the loading-ads overlay with its ad request, or nothing at all.
        pf::SceneObject& loadingAd = *level.object("Frame/LoadingAd");
        EXPECT_EQ(loadingAd.activeSelf(), row.startOverlay);
        EXPECT_FALSE(Main::loadingPanel->activeSelf());
        EXPECT_EQ(run.log().count("AnimationStarted"), row.startOverlay ? 1 : 0);
        run.seconds(1.2);
        EXPECT_EQ(requestedUnits(run.log(), "interstitial").size(), requestsBefore + (row.startOverlay ? 1 : 0));
        EXPECT_NEAR(fillBarOf(loadingAd)->fillAmount, row.startOverlay ? 0.5f : 0.0f, 0.02f);
        run.seconds(kOverlaySeconds - 1.2 + 0.1);
        EXPECT_FALSE(loadingAd.activeSelf());
        ASSERT_TRUE(level.closeAdIfShown());
        EXPECT_EQ(level.manager().ownProgress, -1);  // the overlay's bar is not the level's own

        level.manager().tweenOnUpdateCallBack1(0.3f);
        EXPECT_EQ(level.manager().ownProgress == 0.3f, row.ownProgressBar);
        EXPECT_EQ(fillBarOf(loadingAd)->fillAmount == 0.3f, !row.ownProgressBar);

        // The settings button, before and after the delivery.
        pf::SceneObject& settings = *level.object("Frame/SettingsButton");
        pf::SceneObject& home = *settings.findChild("Home");
        run.tap(settings);
        EXPECT_EQ(home.get<pf::Button>()->interactable, row.subButtonsFirst);
        run.seconds(0.5);
        EXPECT_EQ(run.engine().timeScale(), 0);
        run.tap(*level.object("Frame/MaskingImage"));
        run.seconds(0.5);
        level.manager().scaletimetoZaro = true;
        run.tap(settings);
        run.seconds(0.5);
        EXPECT_EQ(run.engine().timeScale(), row.freezesAfterDelivery ? 0 : 1);
        EXPECT_TRUE(home.get<pf::Button>()->interactable);

        // Leaving.
        const int congrats = level.timesPlayed(&SoundManager::CongratsSound);
        const int clicks = level.timesPlayed(&SoundManager::buttonClick);
        const int started = run.log().count("AnimationStarted");
        run.tap(*settings.findChild("Levels"));
        EXPECT_EQ(level.timesPlayed(&SoundManager::CongratsSound) - congrats, row.congratsOnLeaving);
        EXPECT_EQ(level.timesPlayed(&SoundManager::buttonClick) - clicks, row.clicksOnLeaving);
        EXPECT_EQ(run.log().count("AnimationStarted") - started, row.logsSceneChangeStart ? 1 : 0);
        run.seconds(kOverlaySeconds + 0.05);
        EXPECT_EQ(run.engine().sceneName(), "1Selection");
    }
}

}  // namespace
}  // namespace ft::testing
