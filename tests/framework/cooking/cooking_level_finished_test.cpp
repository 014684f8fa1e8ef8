// A finished cooking level keeps pointing at the way out: the settings sub-buttons come out
// with the levels button pulsing, and a child who taps the dimmed kitchen closes them; the
// settings button then pulses, and opened again the levels button pulses once more.
#include <gtest/gtest.h>

#include "levels/burger/burger_run.h"

namespace ft::testing {
namespace {

TEST(CookingLevelFinished, TheWayOutStaysPointedAtWhenTheMenuIsClosed) {
    BurgerRun level;
    ASSERT_TRUE(level.loaded);
    level.doTasksUpTo(BurgerTask::Deliver);
    level.doTask(BurgerTask::Deliver);
    GameRun& run = *level.run;
    run.seconds(1.0);
    BurgerMakingManager& m = level.level();
    pf::SceneObject& settings = *m.settingPanel;
    pf::SceneObject& levels = *settings.child(2);
    ASSERT_TRUE(level.pulsing(levels));

    run.tap(*m.maskingImage);  // the dimmed kitchen
    run.seconds(1.0);
    ASSERT_FALSE(level.shown(*m.maskingImage)) << "the sub-buttons are back in";
    EXPECT_TRUE(level.pulsing(settings)) << "the way out is still pointed at";

    run.tap(settings);
    run.seconds(1.0);
    EXPECT_TRUE(level.shown(*m.maskingImage));
    EXPECT_FALSE(level.pulsing(settings)) << "open, the settings button is the cross that closes";
    EXPECT_TRUE(level.pulsing(levels));
    run.tap(levels);
    run.seconds(3.0);
    EXPECT_EQ(level.engine().sceneName(), "1Selection");
}

}  // namespace
}  // namespace ft::testing
