// A level's waits (a tool's return, a delayed call, a slide), each looked at on both sides
// of its end: a frame before it ends, what it holds back is still held back on screen; a
// frame after, it shows. Each wait starts in the frame its cause happens (a spoonful poured,
// an egg landed, a switch turned), played through the real pointer. A level's test gives
// a table of them:
//
//     class PizzaWaits : public ::testing::TestWithParam<TimedWait<PizzaRun>> {};
//     TEST_P(PizzaWaits, HoldBackUntilTheirEndAndNoLonger) { expectEndsOnTime<PizzaRun>(GetParam()); }
#pragma once

#include <cmath>
#include <functional>
#include <ostream>

#include <gtest/gtest.h>

namespace ft::testing {

template <class Run>
struct TimedWait {
    const char* what;
    std::function<void(Run&)> before;    // plays up to the cause
    std::function<double(Run&)> cause;  // plays the cause; the game time at the end of its frame
    double seconds;
    std::function<bool(Run&)> ended;  // what shows once the wait is over
    friend void PrintTo(const TimedWait& w, std::ostream* os) { *os << w.what; }
};

// Runs frames until `happened` holds (at most `maxSeconds`); the game time of the frame it
// first held in. The cause of a wait that follows another one: a slide that starts when a
// drop ends, say.
template <class Run>
double frameWhen(Run& r, const std::function<bool()>& happened, double maxSeconds = 10) {
    const double until = r.engine().time() + maxSeconds;
    while (!happened() && r.engine().time() < until) r.run->frame();
    EXPECT_TRUE(happened()) << "the cause happened";
    return r.engine().time();
}

// Whether a tween on `value` has come to `to`: a frame before a linear tween's end it is
// still a frame's share of the way off, far more than this.
inline bool arrived(float value, float to) { return std::abs(value - to) < 1e-4f; }

// Plays `wait` in a fresh run of the level.
template <class Run>
void expectEndsOnTime(const TimedWait<Run>& wait) {
    Run r;
    ASSERT_TRUE(r.loaded);
    wait.before(r);
    const double causedAt = wait.cause(r);
    const double frame = r.run->frameTime();
    r.run->seconds(causedAt + wait.seconds - frame - r.engine().time());
    EXPECT_FALSE(wait.ended(r)) << "a frame before the end, at " << r.engine().time() - causedAt << " s";
    r.run->seconds(2 * frame);
    EXPECT_TRUE(wait.ended(r)) << "a frame after the end, at " << r.engine().time() - causedAt << " s";
}

}  // namespace ft::testing
