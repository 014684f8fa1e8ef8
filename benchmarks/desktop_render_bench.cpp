// The desktop build's costs on the showcase scene with SDL's software renderer
// (the slowest renderer the game meets): start-up to the first presented frame,
// and the update + render time of a frame at 1920x1080 (median and worst, in ms).
#include <benchmark/benchmark.h>

#include "level_bench.h"

namespace {

pf::CommandLine showcaseRun(int width, int height) { return bench::headlessRun("Showcase", width, height); }

// From nothing to the first frame on screen: SDL, fonts, engine, scene load, the
// first step and the first render (every picture rasterised for the first time).
void BM_StartUpToFirstFrame(benchmark::State& state) {
    bench::measureStartUpToFirstFrame(state, showcaseRun(1280, 720), "the showcase does not start");
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_FrameAt1080p(benchmark::State& state) {
    pf::DesktopApp app(showcaseRun(1920, 1080), bench::game());
    if (app.start() != 0) {
        state.SkipWithError("the showcase does not start");
        return;
    }
    for (int i = 0; i < 30; ++i) {  // rasters made, particles flowing
        app.frame();
        app.renderFrame();
    }
    bench::measureFrames(state, app);
}
BENCHMARK(BM_FrameAt1080p)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
