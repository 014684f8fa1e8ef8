/*
 * Decides after each frame whether to save a screenshot and whether to end the run.
 */
#include "platform/desktop/run_schedule.h"

namespace pf {

RunSchedule::Verdict RunSchedule::afterFrame(double elapsed, bool levelFinished) {
    Verdict v;
    if (limits_.screenshots && limits_.screenshotEvery) {
        const double every = *limits_.screenshotEvery;
        // shotsTaken_ counts passed intervals, not pictures: with an interval of 0.5, a jump from
        // 0.4 to 1.6 takes one picture and the next is due at 2.0.
        if (elapsed + kEpsilon >= (shotsTaken_ + 1) * every) {
            v.screenshot = true;
            // A frame longer than the interval takes one screenshot, not a burst.
            while (elapsed + kEpsilon >= (shotsTaken_ + 1) * every) ++shotsTaken_;
        }
    }
    // Only the first finished frame starts the grace period.
    if (limits_.autoplay && levelFinished && !finishedAt_) finishedAt_ = elapsed;
    if (finishedAt_ && elapsed + kEpsilon >= *finishedAt_ + kAutoplayGraceSeconds) {
        v.stop = true;
        v.exitCode = 0;
        return v;
    }
    if (limits_.seconds && elapsed + kEpsilon >= *limits_.seconds) {
        v.stop = true;
        v.exitCode = limits_.autoplay && !finishedAt_ ? 3 : 0;
    }
    return v;
}

}  // namespace pf
