// The exterior level's costs without rendering: loading its scene, and a frame at its
// two busiest moments (rubbing with the sponge over pulsing spots, and the final
// celebration with all its confetti in the air).
#include <benchmark/benchmark.h>


#include "level_bench.h"
#include "levels/exterior/exterior_manager.h"
#include "framework/tool_effects.h"
#include "framework/web_distance.h"

namespace {

// A returning player's run in front of the level.
struct Exterior : bench::ReturningPlayerRun {
    Exterior() : ReturningPlayerRun("2TruckExterior") {}
    ft::ExteriorManager& level() { return manager<ft::ExteriorManager>(); }
};

void BM_LoadExteriorScene(benchmark::State& state) { bench::measureSceneLoad(state, "2TruckExterior"); }
BENCHMARK(BM_LoadExteriorScene)->Unit(benchmark::kMillisecond);

void BM_LoadExteriorSceneFirstTime(benchmark::State& state) { bench::measureFirstSceneLoad(state, "2TruckExterior"); }
BENCHMARK(BM_LoadExteriorSceneFirstTime)->Unit(benchmark::kMillisecond);

// The sponge held on a soapy spot and scrubbed, the other four spots pulsing, water flying.
void BM_FrameWhileSponging(benchmark::State& state) {
    Exterior e;
    ft::ExteriorManager& m = e.level();
    for (const auto& spot : m.truckBodyDirtParent->children()) ft::setAlpha(*spot->child(0), 1);
    m.turnGridPage();
    m.revealIcon("1/1/0");
    e.run->tap(*m.grid->childAtPath("1/1/0"));
    e.run->seconds(0.8);
    e.run->pointerDown(e.run->screenPointOf(*m.spongeCleaner));
    e.run->frame();
    bench::ScrubAt scrub(*e.run, e.screenOf(m.truckBodyDirtParent->child(2)->worldPosition()));
    for (int i = 0; i < 30; ++i) scrub();
    for (auto _ : state) {
        scrub();
        // Endless scrubbing: the spot never gets clean.
        m.truckBodyDirtParent->child(2)->child(0)->get<ft::WebDistance>()->currentDist = 0;
    }
    state.counters["tweens"] = static_cast<double>(e.run->engine().tweens().count());
}
BENCHMARK(BM_FrameWhileSponging)->Unit(benchmark::kMicrosecond);

// Two seconds into the celebration: four confetti and star effects at their fullest.
void BM_FrameDuringTheCelebration(benchmark::State& state) {
    Exterior e;
    e.level().completeLevel();
    e.run->seconds(2);
    for (auto _ : state) e.run->frame();
    state.counters["particles"] = static_cast<double>(bench::particlesIn(e.run->engine()));
}
BENCHMARK(BM_FrameDuringTheCelebration)->Unit(benchmark::kMicrosecond);

}  // namespace
