// Times every benchmark iteration's update and render of a running desktop app and
// reports the median and the worst frame, in milliseconds.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/sdl/desktop_app.h"

namespace bench {

inline void timeFrames(benchmark::State& state, pf::DesktopApp& app) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = Clock::now();
        app.frame();
        app.renderFrame();
        frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["worst_ms"] = frames.back();
}

}  // namespace bench
