// The pasta level's waits, each a frame before and a frame after its end (support/timed_waits.h).
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "pasta_run.h"
#include "support/test_name.h"
#include "support/timed_waits.h"

namespace ft::testing {
namespace {

using Wait = TimedWait<PastaRun>;

double pourIntoThePot(PastaRun& level, const pf::SceneObject& object) { return level.carryUntilTaken(object, level.pot()); }

std::vector<Wait> waits() {
    return {
        {"the stove switch takes a press 3 s after the water starts pouring", [](PastaRun& l) { l.doTasksUpTo(PastaTask::Water); },
         [](PastaRun& l) { return pourIntoThePot(l, *l.level().waterJug); }, 3.0,
         [](PastaRun& l) { return l.interactable(*l.level().stoveOnButton); }},
        {"the other ingredients unlock 0.3 s after one is poured", [](PastaRun& l) { l.doTasksUpTo(PastaTask::Ingredients); },
         [](PastaRun& l) { return pourIntoThePot(l, l.ingredient(1)); }, 0.3,
         [](PastaRun& l) { return l.interactable(l.ingredient(2)); }},
        {"the mixing spoon comes 0.3 s after the fourth ingredient",
         [](PastaRun& l) {
             l.doTasksUpTo(PastaTask::Ingredients);
             for (int k = 1; k <= 3; ++k) {
                 pourIntoThePot(l, l.ingredient(k));
                 l.run->seconds(0.4);
             }
         },
         [](PastaRun& l) { return pourIntoThePot(l, l.ingredient(4)); }, 0.3,
         [](PastaRun& l) { return l.pulsing(*l.level().spoonForPastaMixing); }},
    };
}

class PastaWaits : public ::testing::TestWithParam<Wait> {};

TEST_P(PastaWaits, HoldBackUntilTheirEndAndNoLonger) { expectEndsOnTime(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Level, PastaWaits, ::testing::ValuesIn(waits()), ft::testing::nameFromWhat<Wait>);

}  // namespace
}  // namespace ft::testing
