// The pasta level's costs: loading its scene (goal: under 150 ms), and the update and
// render of one frame at 1920x1080 with SDL's software renderer (goal: under 8 ms
// median) at its heaviest moments, reached by the autoplay bot: while the mixing spoon
// stirs (every pasta and ingredient piece bobbing, flames flickering, steam, the sizzle)
// and two seconds into the celebration. Median and worst in ms.
#include <benchmark/benchmark.h>

#include "framework/web_distance.h"
#include "level_bench.h"
#include "levels/pasta/pasta_making_manager.h"

namespace {

constexpr const char* kPasta = "6PastaMaking";

void BM_LoadPastaScene(benchmark::State& state) { bench::measureSceneLoad(state, kPasta); }
BENCHMARK(BM_LoadPastaScene)->Unit(benchmark::kMillisecond);

void BM_LoadPastaSceneFirstTime(benchmark::State& state) { bench::measureFirstSceneLoad(state, kPasta); }
BENCHMARK(BM_LoadPastaSceneFirstTime)->Unit(benchmark::kMillisecond);

void BM_PastaFrameAt1080pWhileMixing(benchmark::State& state) {
    bench::frameAt1080p(state, kPasta, [](pf::Engine& engine) {
        auto* m = bench::managerIn<ft::PastaMakingManager>(engine);
        if (!m || !m->stoveBurning() || ft::PastaMakingManager::ingredientsCounter < 4 || !m->pot()) return false;
        // The mixing spoon in the pot: keep it from finishing, so the moment lasts.
        auto* mixing = m->pot()->child(1)->get<ft::WebDistance>();
        if (mixing && mixing->currentDist > 0) mixing->currentDist = 1;
        return mixing && mixing->currentDist > 0;
    });
}
BENCHMARK(BM_PastaFrameAt1080pWhileMixing)->Unit(benchmark::kMillisecond)->Iterations(120);

void BM_PastaFrameAt1080pDuringTheCelebration(benchmark::State& state) {
    bench::frameAt1080p(state, kPasta, bench::twoSecondsIntoTheCelebration());
}
BENCHMARK(BM_PastaFrameAt1080pDuringTheCelebration)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
