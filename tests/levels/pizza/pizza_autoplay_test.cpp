// The pizza level is finished by the autoplay bot, which knows nothing of the level and
// follows only what pulses: the rolling pin and the cheese are dragged by their
// colliders, the oven's doors and switches tapped, the bake waited out.
#include <gtest/gtest.h>

#include "pizza_run.h"
#include "support/screen_case.h"

namespace ft::testing {
namespace {

class PizzaAutoplay : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(PizzaAutoplay, FinishesTheLevelByFollowingThePulses) {
    pf::MemorySettings stored;
    stored.setInt(keys::kCurrentlyLoadedScene, 2);
    PizzaRun level({.width = GetParam().width, .height = GetParam().height, .stored = &stored});
    ASSERT_TRUE(level.loaded);
    const double took = level.playWithTheBot(400);
    EXPECT_TRUE(level.engine().levelFinished()) << "after " << took << " s";
    EXPECT_EQ(PizzaMakingManager::flourSpoonCounter, 4);
    EXPECT_EQ(PizzaMakingManager::meatCounter + PizzaMakingManager::tomatoCounter + PizzaMakingManager::onionCounter, 16);
    EXPECT_TRUE(level.level().pizzaCooked);
    EXPECT_EQ(stored.getInt(keys::kCurrentlyLoadedScene), 3);
}

INSTANTIATE_TEST_SUITE_P(Pizza, PizzaAutoplay,
                         ::testing::Values(ScreenCase{1280, 720}, ScreenCase{1024, 768}, ScreenCase{2400, 1080}),
                         screenName);

}  // namespace
}  // namespace ft::testing
