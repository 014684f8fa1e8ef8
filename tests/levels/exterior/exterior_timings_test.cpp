// The exterior level's waits, each a frame before and a frame after its end (support/timed_waits.h).
#include <vector>

#include <gtest/gtest.h>

#include "exterior_run.h"
#include "support/test_name.h"
#include "support/timed_waits.h"

namespace ft::testing {
namespace {

using Wait = TimedWait<ExteriorRun>;

// Carries a piece of garbage to the bin until the bin catches it; the time of that frame.
double throwIntoTheBin(ExteriorRun& level, pf::SceneObject& piece) {
    level.press(piece);
    for (int i = 0; i < 60 && ExteriorManager::garbageCounter == 0; ++i) {
        level.run->pointerMove(level.screenOf(*level.level().dustbin));
        level.run->frame();
    }
    EXPECT_EQ(ExteriorManager::garbageCounter, 1) << "caught";
    const double at = level.engine().time();
    level.release();
    return at;
}

std::vector<Wait> waits() {
    return {
        {"a caught piece of garbage rises, sinks into the bin and is gone after 0.6 s", [](ExteriorRun& l) { l.tapIcon("0/0/0"); },
         [](ExteriorRun& l) { return throwIntoTheBin(l, l.garbage(0)); }, 0.6, [](ExteriorRun& l) { return !l.shown(l.garbage(0)); }},
        {"it is a world unit above the bin's opening after 0.3 s", [](ExteriorRun& l) { l.tapIcon("0/0/0"); },
         [](ExteriorRun& l) { return throwIntoTheBin(l, l.garbage(0)); }, 0.3,
         [](ExteriorRun& l) { return l.canvasOrder(l.garbage(0)) == 1; }},
    };
}

class ExteriorWaits : public ::testing::TestWithParam<Wait> {};

TEST_P(ExteriorWaits, HoldBackUntilTheirEndAndNoLonger) { expectEndsOnTime(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Level, ExteriorWaits, ::testing::ValuesIn(waits()), ft::testing::nameFromWhat<Wait>);

}  // namespace
}  // namespace ft::testing
