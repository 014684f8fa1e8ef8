// When a desktop run takes screenshots and when it ends, in frame time:
//  - --screenshot-every S: a screenshot each time the run passes a multiple of S;
//    --screenshot alone: one screenshot at the end;
//  - --seconds S: the run ends once S seconds have run (exit code 3 when autoplay
//    had not finished the level by then, else 0);
//  - --autoplay: the run ends with 0 three seconds after its goal was reached (the level
//    it started in finished, or, started in the title scene, the whole game).
#pragma once

#include <optional>

namespace pf {

class RunSchedule {
public:
    static constexpr double kAutoplayGraceSeconds = 3.0;

    struct Limits {
        std::optional<double> seconds;
        bool autoplay = false;
        bool screenshots = false;
        std::optional<double> screenshotEvery;
    };
    struct Verdict {
        bool screenshot = false;  // render and save this frame
        bool stop = false;        // end the run after this frame
        int exitCode = 0;         // when stopping
    };

    explicit RunSchedule(Limits limits) : limits_(limits) {}

    // After a frame: `elapsed` is the frame time run so far, this frame included.
    Verdict afterFrame(double elapsed, bool levelFinished);
    // Whether the run's end (of any kind) gets a screenshot of its own.
    bool screenshotAtEnd() const { return limits_.screenshots && !limits_.screenshotEvery; }

private:
    static constexpr double kEpsilon = 1e-6;  // frame times are sums of 1/fps
    Limits limits_;
    int shotsTaken_ = 0;
    std::optional<double> finishedAt_;
};

}  // namespace pf
