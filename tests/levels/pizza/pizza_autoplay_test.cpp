// The pizza level is finished by the autoplay bot, which knows nothing of the level and
// follows only what pulses: the rolling pin and the cheese are dragged by their
// colliders, the oven's doors and switches tapped, the bake waited out.
#include <gtest/gtest.h>

#include "pizza_run.h"
#include "platform/autoplay/autoplay_bot.h"

namespace ft::testing {
namespace {

struct ScreenCase {
    int width, height;
};

class PizzaAutoplay : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(PizzaAutoplay, FinishesTheLevelByFollowingThePulses) {
    pf::MemorySettings stored;
    stored.setInt(keys::kCurrentlyLoadedScene, 2);
    PizzaRun level({.width = GetParam().width, .height = GetParam().height, .stored = &stored});
    ASSERT_TRUE(level.loaded);
    pf::AutoplayBot bot(1);
    const int maxFrames = 400 * 60;
    int frame = 0;
    for (; frame < maxFrames && !level.engine().levelFinished(); ++frame) {
        bot.fill(level.engine().input(), level.engine());
        level.engine().step(level.run->frameTime());
    }
    EXPECT_TRUE(level.engine().levelFinished()) << "after " << frame / 60 << " s";
    EXPECT_EQ(PizzaMakingManager::flourSpoonCounter, 4);
    EXPECT_EQ(PizzaMakingManager::meatCounter + PizzaMakingManager::tomatoCounter + PizzaMakingManager::onionCounter, 16);
    EXPECT_TRUE(level.level().pizzaCooked);
    EXPECT_EQ(stored.getInt(keys::kCurrentlyLoadedScene), 3);
}

INSTANTIATE_TEST_SUITE_P(Pizza, PizzaAutoplay,
                         ::testing::Values(ScreenCase{1280, 720}, ScreenCase{1024, 768}, ScreenCase{2400, 1080}),
                         [](const auto& c) { return std::to_string(c.param.width) + "x" + std::to_string(c.param.height); });

}  // namespace
}  // namespace ft::testing
