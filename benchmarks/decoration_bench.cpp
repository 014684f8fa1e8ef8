// The decoration level's costs: loading its scene (again, and the first time in a run),
// and update plus render of its frames at 1920x1080 with SDL's software renderer, over a
// whole play by the autoplay (parts dragged with previews pulsing, sets switching, the
// two choices) and during the final celebration.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "level_bench.h"
#include "levels/decoration/assembling_manager.h"
#include "platform/core/engine.h"
#include "platform/desktop/autoplay.h"
#include "platform/sdl/desktop_app.h"
#include "platform/storage/settings_store.h"
#include "shell/stored_keys.h"
#include "support/game_run.h"

namespace {

using Clock = std::chrono::steady_clock;
using ft::testing::GameRun;

constexpr const char* kScene = "4TruckDecoration";

void BM_LoadDecorationScene(benchmark::State& state) {
    pf::MemorySettings settings;
    settings.setInt(ft::keys::kPrivacyPolicyPanelShownOnce, 1);
    ft::testing::GameRunOptions options;
    options.settings = &settings;
    GameRun run(options);
    run.load("0Title");
    run.load(kScene);
    for (auto _ : state) {
        if (!run.engine().loadSceneNow(kScene)) state.SkipWithError("the scene does not load");
    }
}
BENCHMARK(BM_LoadDecorationScene)->Unit(benchmark::kMillisecond);

// The first load in a run: nothing of the level's art, sounds or templates known yet.
void BM_LoadDecorationSceneFirstTime(benchmark::State& state) { bench::measureFirstSceneLoad(state, kScene); }
BENCHMARK(BM_LoadDecorationSceneFirstTime)->Unit(benchmark::kMillisecond);

pf::CommandLine decorationRun(bool autoplay) {
    pf::CommandLine o = bench::headlessRun(kScene, 1920, 1080);
    o.autoplay = autoplay;
    return o;
}

double milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void report(benchmark::State& state, std::vector<double> frames) {
    if (frames.empty()) return;
    std::sort(frames.begin(), frames.end());
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p95_ms"] = frames[frames.size() * 95 / 100];
    state.counters["worst_ms"] = frames.back();
}

// From the start of the desktop build to the level's first frame on screen: the scene
// load, its first step and every picture rasterised for the first time.
void BM_DecorationFirstFrameOnScreen(benchmark::State& state) {
    bench::measureStartUpToFirstFrame(state, decorationRun(false));
}
BENCHMARK(BM_DecorationFirstFrameOnScreen)->Unit(benchmark::kMillisecond)->Iterations(10);

// Every frame of a whole play, from the bare truck until the run ends after the
// celebration. The first frames (rasterising) are left out.
void BM_DecorationPlayedThroughAt1080p(benchmark::State& state) {
    pf::autoplayFactory() = pf::makeAutoplay;
    std::vector<double> frames;
    for (auto _ : state) {
        pf::DesktopApp app(decorationRun(true), bench::game());
        if (app.start() != 0) {
            state.SkipWithError("the level does not start");
            return;
        }
        for (int frame = 0;; ++frame) {
            const auto start = Clock::now();
            const bool more = app.frame();
            app.renderFrame();
            if (frame >= 10) frames.push_back(milliseconds(Clock::now() - start));
            if (!more) break;
        }
        if (!app.engine().levelFinished()) state.SkipWithError("the autoplay did not finish the level");
    }
    report(state, frames);
}
BENCHMARK(BM_DecorationPlayedThroughAt1080p)->Unit(benchmark::kMillisecond)->Iterations(1);

// Two seconds into the celebration: confetti and stars at their fullest over the finished truck.
void BM_DecorationCelebrationAt1080p(benchmark::State& state) {
    pf::DesktopApp app(decorationRun(false), bench::game());
    if (app.start() != 0) {
        state.SkipWithError("the level does not start");
        return;
    }
    app.frame();
    app.engine().findWithTag("Manager")->get<ft::AssemblingManager>()->tattooChangingDone();
    for (int i = 0; i < 120; ++i) {
        app.frame();
        app.renderFrame();
    }
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = Clock::now();
        app.frame();
        app.renderFrame();
        frames.push_back(milliseconds(Clock::now() - start));
    }
    report(state, frames);
}
BENCHMARK(BM_DecorationCelebrationAt1080p)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
