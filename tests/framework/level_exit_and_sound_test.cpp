// The back key and the exit panel of a level, and its sound button, through the real
// input path of the test level.
#include <gtest/gtest.h>

#include "framework/frame_test_run.h"
#include "platform/ui/ui.h"

namespace ft::testing {
namespace {

TEST(LevelExitPanel, TheBackKeyHeldOpensItOnceAndAgainOnlyAfterItWasClosed) {
    FrameTestRun level;
    ASSERT_TRUE(level.startAndWaitForOverlay());
    GameRun& run = level.run();
    pf::SceneObject& panel = *level.object("Frame/ExitPanel");
    const int clicks = level.timesPlayed(&SoundManager::buttonClick);

    run.back(true);
    run.seconds(2.0);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(level.timesPlayed(&SoundManager::buttonClick), clicks + 1);  // opened once
    // The panel's backdrop keeps the level from taking presses.
    run.pointerDown(run.screenPointOf(*level.object("Canvas/Sticker")));
    run.frame();
    run.pointerUp();
    run.frame();
    EXPECT_EQ(level.manager().SelectedReference, nullptr);

    run.back(false);
    run.tap(*level.object("Frame/ExitPanel/Panel/No"));
    EXPECT_FALSE(panel.activeSelf());
    run.seconds(0.5);
    EXPECT_FALSE(panel.activeSelf());

    run.back(true);
    run.frame();
    EXPECT_TRUE(panel.activeSelf());
    run.back(false);

    run.tap(*level.object("Frame/ExitPanel/Panel/Yes"));
    run.seconds(kOverlaySeconds + 0.05);
    EXPECT_EQ(run.engine().sceneName(), "1Selection");
}

TEST(LevelSoundButton, TogglesTheStoredSettingAndTheNextLevelStartAppliesIt) {
    FrameTestRun level({.online = false});  // no advertisement over the restarted level
    ASSERT_TRUE(level.startAndWaitForOverlay());
    GameRun& run = level.run();
    auto soundButtonPicture = [&] { return level.object("Frame/SoundButton")->get<pf::Image>()->sprite->name; };
    EXPECT_EQ(soundButtonPicture(), "music on");

    run.tap(*level.object("Frame/SoundButton"));
    EXPECT_EQ(run.settings().getInt("SoundStatusIsOff"), 1);
    EXPECT_EQ(soundButtonPicture(), "music off");

    // The level loaded again reads the stored setting: silent, and the button says so.
    ASSERT_TRUE(level.startLevel());
    EXPECT_EQ(soundButtonPicture(), "music off");
    EXPECT_EQ(run.mixer().volume(level.sound().effectSource->channel()), 0);

    run.seconds(kOverlaySeconds + 0.1);
    run.tap(*level.object("Frame/SoundButton"));
    EXPECT_EQ(run.settings().getInt("SoundStatusIsOff"), 0);
    EXPECT_EQ(soundButtonPicture(), "music on");
    EXPECT_EQ(run.mixer().volume(level.sound().effectSource->channel()), 1);
}

}  // namespace
}  // namespace ft::testing
