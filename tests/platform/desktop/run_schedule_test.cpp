/*
 * Checks when a run ends, with which exit code, and on which frames it takes screenshots.
 * runFrames stands in for the main loop: it passes rising elapsed times to afterFrame, together
 * with whether the level is finished, and collects the verdicts. Each run gets a new RunSchedule,
 * because the schedule remembers the finish and the screenshots from one frame to the next.
 */
#include <gtest/gtest.h>

#include "platform/desktop/run_schedule.h"

namespace pf {
namespace {

// Runs whole frames at `fps` until the schedule stops (or `maxSeconds` pass);
// returns the stop time, the exit code and the screenshot times.
struct Outcome {
    // Both values stay at -1 when maxSeconds pass without a stop, which no expected time or code
    // in the table matches.
    double stoppedAt = -1;
    int exitCode = -1;
    std::vector<double> shots;
};
Outcome runFrames(RunSchedule::Limits limits, int fps, double finishAt, double maxSeconds = 100) {
    RunSchedule schedule(limits);
    Outcome out;
    // The count starts at 1 because the schedule is asked after a frame: the first elapsed time is
    // one frame length, not 0.
    for (int n = 1; n <= maxSeconds * fps; ++n) {
        const double elapsed = static_cast<double>(n) / fps;
        const RunSchedule::Verdict v = schedule.afterFrame(elapsed, finishAt >= 0 && elapsed >= finishAt);
        // This comes before the stop check so that a screenshot due on the last frame still
        // counts, such as the one at 2.0 s in a run of 2.0 s.
        if (v.screenshot) out.shots.push_back(elapsed);
        if (v.stop) {
            out.stoppedAt = elapsed;
            out.exitCode = v.exitCode;
            break;
        }
    }
    return out;
}

// With autoplay, a finish at 1.5 s ends the run at 1.5 + 3 = 4.5 s. In the last row that would be
// 4.0 s, so the limit of 3.0 s ends it first, yet the code is 0 and not 3 because the level was
// finished.
TEST(RunSchedule, EndsAndChoosesTheExitCode) {
    struct Case {
        const char* what;
        std::optional<double> seconds;
        bool autoplay;
        double finishAt;  // < 0: the level is never finished
        double stoppedAt;
        int exitCode;
    } cases[] = {
        {"seconds alone", 2.0, false, -1, 2.0, 0},
        {"a finished level does not end a run without autoplay", 2.0, false, 0.5, 2.0, 0},
        {"autoplay ends three seconds after the finish", 10.0, true, 1.5, 4.5, 0},
        {"autoplay without a time limit", std::nullopt, true, 1.0, 4.0, 0},
        {"autoplay out of time", 3.0, true, -1, 3.0, 3},
        {"autoplay out of time after the finish is still a success", 3.0, true, 1.0, 3.0, 0},
    };
    for (const Case& c : cases) {
        const Outcome o = runFrames({c.seconds, c.autoplay, false, std::nullopt}, 60, c.finishAt);
        EXPECT_NEAR(o.stoppedAt, c.stoppedAt, 1e-9) << c.what;
        EXPECT_EQ(o.exitCode, c.exitCode) << c.what;
    }
}

TEST(RunSchedule, TakesAScreenshotAtEveryIntervalOnce) {
    const Outcome o = runFrames({2.0, false, true, 0.5}, 60, -1);
    ASSERT_EQ(o.shots.size(), 4u);
    for (std::size_t i = 0; i < o.shots.size(); ++i) EXPECT_NEAR(o.shots[i], 0.5 * (i + 1), 1e-9);

    // Frames longer than the interval take one screenshot each, not a burst.
    const Outcome slow = runFrames({2.0, false, true, 0.1}, 4, -1);
    // At 4 fps a frame lasts 0.25 s and passes at least two intervals of 0.1 s. Two seconds are 8
    // frames, so there are 8 screenshots and not the 20 that the interval alone would give.
    EXPECT_EQ(slow.shots.size(), 8u);
}

TEST(RunSchedule, AScreenshotAtTheEndOnlyWithoutAnInterval) {
    EXPECT_TRUE(RunSchedule({1.0, false, true, std::nullopt}).screenshotAtEnd());
    EXPECT_FALSE(RunSchedule({1.0, false, true, 0.5}).screenshotAtEnd());
    EXPECT_FALSE(RunSchedule({1.0, false, false, std::nullopt}).screenshotAtEnd());
    EXPECT_TRUE(runFrames({1.0, false, true, std::nullopt}, 60, -1).shots.empty()) << "the end shot is the loop's to take";
}

}  // namespace
}  // namespace pf
