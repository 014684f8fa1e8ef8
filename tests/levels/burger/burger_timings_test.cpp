// The burger level's waits, each a frame before and a frame after its end (support/timed_waits.h).
#include <vector>

#include <gtest/gtest.h>

#include "burger_run.h"
#include "support/test_name.h"
#include "support/timed_waits.h"

namespace ft::testing {
namespace {

using Wait = TimedWait<BurgerRun>;

std::vector<Wait> waits() {
    return {
        {"the stove switch takes a press 3.1 s after the oil reaches the pan", [](BurgerRun& l) { l.doTasksUpTo(BurgerTask::PourOil); },
         [](BurgerRun& l) { return l.carryUntilTaken(*l.level().oilBotel, *l.level().oilPlaceIndicator); },
         3.1, [](BurgerRun& l) { return l.interactable(*l.level().stoveOnButton); }},
    };
}

class BurgerWaits : public ::testing::TestWithParam<Wait> {};

TEST_P(BurgerWaits, HoldBackUntilTheirEndAndNoLonger) { expectEndsOnTime(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Level, BurgerWaits, ::testing::ValuesIn(waits()), ft::testing::nameFromWhat<Wait>);

}  // namespace
}  // namespace ft::testing
