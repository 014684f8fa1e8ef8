// The whole pizza level played through the real pointer, task by task, the way a child
// follows the pulses: four spoonfuls of flour, two eggs, the yeast and the water, the
// whisk, the rolling pin, two spoonfuls of sauce and the spreader, the cheese, sixteen
// toppings, the oven and its switches, the bake, the box and the kid.
#include <gtest/gtest.h>

#include "pizza_tasks.h"

namespace ft::testing {
namespace {

// Each run is played at its own frame rate and starts from its own state of the
// cooking rotation; only the pizza's own state (2) moves on, to the random choice (3).
struct Case {
    int fps;
    int rotationBefore;
    int rotationAfter;
};

class PizzaPlayThrough : public ::testing::TestWithParam<Case> {};

TEST_P(PizzaPlayThrough, FromTheFirstSpoonfulToTheKid) {
    const Case c = GetParam();
    pf::MemorySettings stored;
    stored.setInt(keys::kCurrentlyLoadedScene, c.rotationBefore);
    PizzaRun p({.fps = c.fps, .stored = &stored});
    ASSERT_TRUE(p.loaded);
    GameRun& run = *p.run;
    M& m = p.level();
    for (std::int32_t counter : {M::flourSpoonCounter, M::souseSpoonCounter, M::eggCounter, M::onionCounter, M::tomatoCounter, M::meatCounter})
        EXPECT_EQ(counter, 0);
    EXPECT_TRUE(p.pulsing(*m.floorSpoon));
    playUntilTheBake(p);

    // Task 13: the bake lasts 13 s of game time, to within one frame, and fills the bar.
    ASSERT_TRUE(p.shown(m.ovenLight));
    const double frame = run.frameTime();
    double baked = 0;
    float halfway = -1;
    while (!m.pizzaCooked && baked < 20) {
        run.frame();
        baked += frame;
        if (halfway < 0 && baked >= 6.5) halfway = p.progress();
    }
    EXPECT_NEAR(baked, M::kBakeSeconds, frame + 1e-6) << c.fps << " fps";
    EXPECT_NEAR(halfway, 0.5f, 0.02f);
    EXPECT_EQ(p.loopPlaying(), "") << "the oven timer stops with the bake";
    EXPECT_TRUE(p.shown(m.finalPizza->childAtPath("0/3")));
    EXPECT_FALSE(p.shown(m.finalPizza->childAtPath("0/1")));
    EXPECT_FALSE(p.shown(m.progressBar));
    EXPECT_TRUE(p.shown(m.ovenLight)) << "the light stays on";
    EXPECT_TRUE(p.pulsing(*m.ovenCloseDoor));

    deliver(p);
    EXPECT_EQ(stored.getInt(keys::kCurrentlyLoadedScene), c.rotationAfter);
    run.seconds(1);
    EXPECT_FLOAT_EQ(p.engine().timeScale(), 1) << "the level keeps moving after the delivery";
    EXPECT_TRUE(p.shown(m.finaPs ? &m.finaPs->object() : nullptr));
    EXPECT_TRUE(p.engine().levelFinished());
}

INSTANTIATE_TEST_SUITE_P(FrameRatesAndRotations, PizzaPlayThrough,
                         ::testing::Values(Case{30, 0, 0}, Case{60, 1, 1}, Case{144, 2, 3}, Case{60, 3, 3}),
                         [](const auto& test) {
                             return std::to_string(test.param.fps) + "fps_rotation" + std::to_string(test.param.rotationBefore);
                         });

}  // namespace
}  // namespace ft::testing
