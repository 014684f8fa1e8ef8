// Update plus render of the desktop build, frame by frame: warms the frames up (rasters
// made, particles flowing), then times every benchmark iteration as one frame and
// reports the median and the worst in milliseconds.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/sdl/desktop_app.h"

inline void timeDesktopFrames(benchmark::State& state, pf::DesktopApp& app, int warmUpFrames) {
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < warmUpFrames; ++i) {
        app.frame();
        app.renderFrame();
    }
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = Clock::now();
        app.frame();
        app.renderFrame();
        frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    if (frames.empty()) return;
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["worst_ms"] = frames.back();
}
