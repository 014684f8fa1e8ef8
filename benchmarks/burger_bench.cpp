// The burger level's costs: loading its scene (goal: under 150 ms), and the update and
// render of one frame at 1920x1080 with SDL's software renderer at its heaviest
// moments, reached by the autoplay bot: while the patty cooks (flames flickering, steam,
// the spoon and the pan animated, the sizzle) and two seconds into the celebration
// (confetti over the settings' buttons while the kids leave). Median and worst in ms.
#include <benchmark/benchmark.h>

#include "framework/web_distance.h"
#include "level_bench.h"
#include "levels/burger/burger_making_manager.h"

namespace {

constexpr const char* kBurger = "5BurgarMaking";

void BM_LoadBurgerScene(benchmark::State& state) { bench::measureSceneLoad(state, kBurger); }
BENCHMARK(BM_LoadBurgerScene)->Unit(benchmark::kMillisecond);

void BM_LoadBurgerSceneFirstTime(benchmark::State& state) { bench::measureFirstSceneLoad(state, kBurger); }
BENCHMARK(BM_LoadBurgerSceneFirstTime)->Unit(benchmark::kMillisecond);

void BM_FrameAt1080pWhileCooking(benchmark::State& state) {
    bench::frameAt1080p(state, kBurger, [](pf::Engine& engine) {
        auto* m = bench::managerIn<ft::BurgerMakingManager>(engine);
        if (!m || !m->stoveBurning() || !m->petty || !m->petty->activeInHierarchy()) return false;
        // The spoon in the pan: keep it from finishing, so the moment lasts.
        auto* cooking = m->petty->parent()->child(1)->get<ft::WebDistance>();
        if (cooking && cooking->currentDist > 0) cooking->currentDist = 1;
        return cooking && cooking->currentDist > 0;
    });
}
BENCHMARK(BM_FrameAt1080pWhileCooking)->Unit(benchmark::kMillisecond)->Iterations(120);

void BM_FrameAt1080pDuringTheCelebration(benchmark::State& state) {
    bench::frameAt1080p(state, kBurger, bench::twoSecondsIntoTheCelebration());
}
BENCHMARK(BM_FrameAt1080pDuringTheCelebration)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
