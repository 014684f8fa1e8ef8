// A cooking level left in the middle of a task, through its exit question, takes its
// cooking sounds with it: the stove's fire, the sizzle and the oven's timer do not play
// on in the selection scene (nor in whatever level comes after it).
#include <string>

#include <gtest/gtest.h>

#include "levels/burger/burger_run.h"
#include "levels/pizza/pizza_tasks.h"

namespace ft::testing {
namespace {

using Channel = pf::AudioSource* SoundManager::*;

// The loop channels the cooking levels play on; the music has its own.
constexpr Channel kCookingLoops[] = {&SoundManager::loopSource1, &SoundManager::loopSource2, &SoundManager::effectloopSource,
                                     &SoundManager::effectloopSource1};

std::string cookingLoopPlaying(GameRun& run) {
    for (Channel channel : kCookingLoops) {
        const std::string clip = run.mixer().playingClip((SoundManager::instance->*channel)->channel());
        if (!clip.empty()) return clip;
    }
    return "";
}

void leaveThroughTheExitQuestion(GameRun& run) {
    run.back(true);
    run.frame();
    run.back(false);
    run.tap(*run.object("Frame/ExitPanel/Panel/Yes"));
    run.seconds(2.6);
    ASSERT_EQ(run.engine().sceneName(), "1Selection");
}

TEST(CookingLevelLeft, TheBurgersFireAndSizzleStopWithIt) {
    BurgerRun level;
    ASSERT_TRUE(level.loaded);
    level.doTasksUpTo(BurgerTask::Cook);
    ASSERT_EQ(level.playing(&SoundManager::loopSource2), "stoveFireSound");
    ASSERT_EQ(level.playing(&SoundManager::loopSource1), "pettyBackingSound");
    leaveThroughTheExitQuestion(*level.run);
    EXPECT_EQ(cookingLoopPlaying(*level.run), "");
}

TEST(CookingLevelLeft, ThePizzasOvenTimerStopsWithIt) {
    PizzaRun p;
    ASSERT_TRUE(p.loaded);
    playUntilTheBake(p);
    p.run->seconds(2);
    ASSERT_EQ(p.run->mixer().playingClip(SoundManager::instance->effectloopSource1->channel()), "ovenTimerSound");
    leaveThroughTheExitQuestion(*p.run);
    EXPECT_EQ(cookingLoopPlaying(*p.run), "");
}

}  // namespace
}  // namespace ft::testing
