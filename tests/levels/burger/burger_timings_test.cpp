// The burger level's waits, each a frame before and a frame after its end (support/timed_waits.h).
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "burger_run.h"
#include "support/test_name.h"
#include "support/timed_waits.h"

namespace ft::testing {
namespace {

using Wait = TimedWait<BurgerRun>;

// Plays every task before `task`.
std::function<void(BurgerRun&)> upTo(BurgerTask task) {
    return [task](BurgerRun& l) { l.doTasksUpTo(task); };
}

double pourTheOil(BurgerRun& l) { return l.carryUntilTaken(*l.level().oilBotel, *l.level().oilPlaceIndicator); }
pf::SceneObject& oilLayer(BurgerRun& l) { return *l.level().oilPlaceIndicator->child(1); }

// Everything up to the fries taken by the box.
void packTheFries(BurgerRun& l) {
    l.doTasksUpTo(BurgerTask::PackFries);
    l.carryUntilTaken(l.fries(), *l.level().box);
}
// The frame the closed box comes out, once the fries have dropped in.
double closedBoxShows(BurgerRun& l) { return frameWhen(l, [&] { return l.shown(*l.level().tempBox2); }); }

// The kids' closed eyes (child 1 of each) show.
bool eyesClosed(BurgerRun& l) { return l.level().boy->child(1)->activeSelf() && l.level().girl->child(1)->activeSelf(); }
double eyesClose(BurgerRun& l) { return frameWhen(l, [&] { return eyesClosed(l); }, 5); }
void aBlinkOver(BurgerRun& l) {
    eyesClose(l);
    frameWhen(l, [&] { return !eyesClosed(l); }, 1);
}

std::vector<Wait> waits() {
    return {
        {"the kids' eyes stay shut for 0.3 s", [](BurgerRun&) {}, eyesClose, 0.3, [](BurgerRun& l) { return !eyesClosed(l); }},
        {"the kids' eyes stay open for 3 s between blinks", aBlinkOver,
         [](BurgerRun& l) { return l.engine().time(); }, 3.0, eyesClosed},
        {"the stove switch takes a press 3.1 s after the oil reaches the pan", upTo(BurgerTask::PourOil),
         pourTheOil,
         3.1, [](BurgerRun& l) { return l.interactable(*l.level().stoveOnButton); }},
        {"the oil layer grows to its full size in 3 s", upTo(BurgerTask::PourOil),
         pourTheOil,
         3.0, [](BurgerRun& l) { return arrived(l.scaleOf(oilLayer(l)), 1); }},
        {"the flame first flickers 0.2 s after the stove is switched on", upTo(BurgerTask::SwitchOn),
         [](BurgerRun& l) {
             l.run->tap(*l.level().stoveOnButton);
             EXPECT_TRUE(l.shown(*l.level().fire1)) << "the flame lit";
             return l.engine().time();
         },
         0.2, [](BurgerRun& l) { return l.shown(*l.level().fire2); }},
        {"the fries come 0.7 s after the burger is taken, once it has dropped in", upTo(BurgerTask::PackBurger),
         [](BurgerRun& l) { return l.carryUntilTaken(*l.level().finalBurger, *l.level().box); },
         0.7, [](BurgerRun& l) { return l.pulsing(l.fries()); }},
        {"the fries drop into the box in 0.7 s", upTo(BurgerTask::PackFries),
         [](BurgerRun& l) { return l.carryUntilTaken(l.fries(), *l.level().box); },
         0.7, [](BurgerRun& l) { return l.shown(*l.level().tempBox2); }},
        {"the closed box slides to the middle in 1 s", packTheFries, closedBoxShows,
         1.0, [](BurgerRun& l) { return arrived(l.level().tempBox2->localPosition().x, 0); }},
        {"the closed box can be handed over 1.1 s after it comes out", packTheFries, closedBoxShows,
         1.1, [](BurgerRun& l) { return l.shown(*l.level().tempBox); }},
    };
}

class BurgerWaits : public ::testing::TestWithParam<Wait> {};

TEST_P(BurgerWaits, HoldBackUntilTheirEndAndNoLonger) { expectEndsOnTime(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Level, BurgerWaits, ::testing::ValuesIn(waits()), ft::testing::nameFromWhat<Wait>);

}  // namespace
}  // namespace ft::testing
