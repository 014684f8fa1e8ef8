// Update plus render of one frame at 1920x1080 with SDL's software renderer (the
// slowest renderer the game meets), for every scene of the catalogue that has a
// file, at its busiest moment: the second of an autoplayed run whose frames took
// longest. Beside them the floor, a frame that only clears, copies one full-screen
// picture and presents. Each scene's run also times floor frames right after its
// own, so its *_x_floor figures hold even when the machine's load drifts.
#include <filesystem>
#include <map>

#include "bench_support.h"
#include "platform/core/engine.h"
#include "platform/desktop/autoplay.h"

namespace {

using bench::Clock;

constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kFps = 60;
constexpr long kScanFrames = 150L * kFps;  // the longest autoplayed stretch searched
// Frames drawn and timed while searching: every one, as the renderer draws only what
// changed since the frame before (drawing every 6th frame found seconds that are
// busy only when drawn that sparsely).
constexpr int kScanSampleEvery = 1;

pf::CommandLine autoplayRun(const std::string& scene) {
    pf::CommandLine o = bench::headlessRun(scene, kWidth, kHeight);
    o.autoplay = true;
    o.fps = kFps;
    return o;
}

bench::FloorScreen& floorScreen() {
    static bench::FloorScreen screen(kWidth, kHeight);
    return screen;
}

std::vector<double> floorFrames(int count) {
    std::vector<double> ms;
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        floorScreen().frame();
        ms.push_back(bench::millisecondsSince(start));
    }
    return ms;
}

void BM_FloorFrame1080p(benchmark::State& state) {
    if (!floorScreen().ok()) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        floorScreen().frame();
        ms.push_back(bench::millisecondsSince(start));
    }
    bench::report(state, bench::statsOf(ms), 0);
}

// The first frame of the autoplayed run's busiest whole second after the first
// (-1: the scene does not start): the one whose sampled frames took longest by
// their median, so that neither the machine's hiccups nor a single slow frame
// decide. The first second is the start-up, which the cold start benchmarks
// measure. The run stops where the scene hands over to another.
long findBusiestSecond(const std::string& scene) {
    pf::DesktopApp app(autoplayRun(scene), bench::game());
    if (app.start() != 0) return -1;
    const std::string started = app.engine().sceneName();
    std::vector<std::vector<double>> samples;  // per second
    for (long frame = 0; frame < kScanFrames; ++frame) {
        const bool sampled = frame % kScanSampleEvery == 0;
        const auto start = Clock::now();
        if (!app.frame() || app.engine().sceneName() != started) break;
        if (!sampled) continue;
        app.renderFrame();
        const auto second = static_cast<std::size_t>(frame / kFps);
        samples.resize(std::max(samples.size(), second + 1));
        samples[second].push_back(bench::millisecondsSince(start));
    }
    if (samples.size() > 2) samples.pop_back();  // a part second is no second
    if (samples.size() < 2) return 0;
    std::vector<double> secondCost;
    for (const auto& second : samples) secondCost.push_back(bench::statsOf(second).median);
    const auto busiest = std::max_element(secondCost.begin() + 1, secondCost.end()) - secondCost.begin();
    return static_cast<long>(busiest) * kFps;
}

long busiestSecond(const std::string& scene) {
    static std::map<std::string, long> found;
    auto it = found.find(scene);
    if (it == found.end()) it = found.emplace(scene, findBusiestSecond(scene)).first;
    return it->second;
}

void BM_SceneFrame1080p(benchmark::State& state, const std::string& scene) {
    const long busyFrom = busiestSecond(scene);
    if (busyFrom < 0) {
        state.SkipWithError("the scene does not start");
        return;
    }
    std::vector<double> ms, updateMs, floorMs;
    for (auto _ : state) {
        pf::DesktopApp app(autoplayRun(scene), bench::game());
        if (app.start() != 0) {
            state.SkipWithError("the scene does not start");
            return;
        }
        // The same deterministic run up to the busy second; its last second drawn,
        // so the pictures of the moment are rasterised.
        for (long frame = 0; frame < busyFrom; ++frame) {
            app.frame();
            if (frame + kFps >= busyFrom) app.renderFrame();
        }
        std::vector<double> run;
        for (int i = 0; i < kFps; ++i) {
            const auto start = Clock::now();
            if (!app.frame()) break;
            updateMs.push_back(bench::millisecondsSince(start));
            app.renderFrame();
            run.push_back(bench::millisecondsSince(start));
        }
        const std::vector<double> floorRun = floorFrames(kFps);
        state.SetIterationTime(bench::statsOf(run).median / 1000);
        ms.insert(ms.end(), run.begin(), run.end());
        floorMs.insert(floorMs.end(), floorRun.begin(), floorRun.end());
    }
    state.counters["busy_second"] = static_cast<double>(busyFrom / kFps);
    state.counters["update_median_ms"] = bench::statsOf(updateMs).median;
    bench::report(state, bench::statsOf(ms), bench::statsOf(floorMs).median);
}

bool registerScenes() {
    pf::autoplayFactory() = pf::makeAutoplay;
    benchmark::RegisterBenchmark("BM_FloorFrame1080p", BM_FloorFrame1080p)->Unit(benchmark::kMillisecond)->Iterations(300);
    for (const auto& [name, file] : ft::sceneCatalogue()) {
        if (!std::filesystem::is_regular_file(bench::contentDir() + "/scenes/" + file)) continue;
        benchmark::RegisterBenchmark(("BM_SceneFrame1080p/" + name).c_str(), BM_SceneFrame1080p, name)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(3);
    }
    return true;
}
const bool registered = registerScenes();

}  // namespace
