// The burger level is finished by the autoplay bot, which knows nothing of the level
// and follows only what pulses, at a tablet's, a laptop's and a long phone's aspect.
#include <gtest/gtest.h>

#include "burger_run.h"
#include "support/screen_case.h"

namespace ft::testing {
namespace {

class BurgerAutoplay : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(BurgerAutoplay, FinishesTheLevelByFollowingThePulses) {
    BurgerRun level(GetParam().width, GetParam().height);
    ASSERT_TRUE(level.loaded);
    const double took = level.playWithTheBot();
    EXPECT_TRUE(level.engine().levelFinished()) << "after " << took << " s";
    EXPECT_EQ(BurgerMakingManager::burgerIngredientsCounter, 5);
    EXPECT_EQ(BurgerMakingManager::finalBurgerCounter, 2);
    EXPECT_EQ(level.settings.getInt(keys::kCurrentlyLoadedScene), 1);
}

INSTANTIATE_TEST_SUITE_P(Burger, BurgerAutoplay,
                         ::testing::Values(ScreenCase{1280, 720}, ScreenCase{1024, 768}, ScreenCase{2400, 1080}),
                         screenName);

}  // namespace
}  // namespace ft::testing
