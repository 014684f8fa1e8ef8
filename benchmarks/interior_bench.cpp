// The interior level's costs: loading its scene (again, and for the first time in a
// run), start-up to its first frame on screen, a frame of play while the sponge scrubs,
// and update plus render of a frame at 1920x1080 with SDL's software renderer at its two
// busiest moments (sponging over four pulsing spots with water flying, and the final
// celebration with all its confetti, bubbles and stars in the air). The render figures
// are the median and worst frame in ms.
#include <benchmark/benchmark.h>

#include <functional>

#include "level_bench.h"

#include "framework/drag_actions.h"
#include "framework/tool_effects.h"
#include "framework/tool_grid.h"
#include "framework/web_distance.h"
#include "levels/interior/interior_manager.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"

namespace {

using ft::InteriorManager;

// A returning player's run in front of the level.
struct Interior : bench::ReturningPlayerRun {
    Interior() : ReturningPlayerRun("3TruckInterior") {}
    InteriorManager& level() { return manager<InteriorManager>(); }
};

void BM_LoadInteriorScene(benchmark::State& state) { bench::measureSceneLoad(state, "3TruckInterior"); }
BENCHMARK(BM_LoadInteriorScene)->Unit(benchmark::kMillisecond);

void BM_LoadInteriorSceneFirstTime(benchmark::State& state) { bench::measureFirstSceneLoad(state, "3TruckInterior"); }
BENCHMARK(BM_LoadInteriorSceneFirstTime)->Unit(benchmark::kMillisecond);

// The sponge held on a wet spot through the real pointer and scrubbed, the other three
// spots pulsing, water flying (no rendering).
void BM_InteriorFrameWhileSponging(benchmark::State& state) {
    Interior e;
    InteriorManager& m = e.level();
    for (const auto& loose : m.placeAbleItemsParent->children()) loose->setActive(false);
    for (const auto& spot : m.dirtParent->children()) ft::setAlpha(*spot->child(0), 1);
    ft::revealGridIcon(m.grid, "0/1/0");
    e.run->tap(*m.grid->childAtPath("0/1/0"));
    e.run->seconds(0.8);
    e.run->pointerDown(e.run->screenPointOf(*m.sponge));
    e.run->frame();
    pf::SceneObject& wet = *m.dirtParent->child(1)->child(0);
    bench::ScrubAt scrub(*e.run, e.screenOf(wet.worldPosition()));
    for (int i = 0; i < 30; ++i) scrub();
    for (auto _ : state) {
        scrub();
        wet.get<ft::WebDistance>()->currentDist = 0;  // endless scrubbing: the spot never gets clean
    }
    state.counters["tweens"] = static_cast<double>(e.run->engine().tweens().count());
}
BENCHMARK(BM_InteriorFrameWhileSponging)->Unit(benchmark::kMicrosecond);

// ---- Update plus render at 1920x1080, software renderer ----

pf::CommandLine interiorAt1080p() {
    pf::CommandLine o = bench::headlessRun("3TruckInterior", 1920, 1080);
    o.offline = true;
    return o;
}

// From nothing to the level's first frame on screen: SDL, fonts, engine, scene load, the
// first step and the first render, where every picture is rasterised at 1080p.
void BM_InteriorStartUpToFirstFrameAt1080p(benchmark::State& state) {
    bench::measureStartUpToFirstFrame(state, interiorAt1080p());
}
BENCHMARK(BM_InteriorStartUpToFirstFrameAt1080p)->Unit(benchmark::kMillisecond)->Iterations(10);

// Brings the level to a moment (180 frames in: the start overlay is over), then times whole frames.
void timeFramesAt1080p(benchmark::State& state, const std::function<void(InteriorManager&)>& moment) {
    bench::measureMoment(state, interiorAt1080p(), 180, [&](pf::Engine& engine) { moment(*bench::managerIn<InteriorManager>(engine)); });
}

// What a scrub with the sponge shows: the sponge in and wobbling, the wet spots
// pulsing, water flying off the spot.
void BM_InteriorSpongingAt1080p(benchmark::State& state) {
    timeFramesAt1080p(state, [](InteriorManager& m) {
        for (const auto& loose : m.placeAbleItemsParent->children()) loose->setActive(false);
        for (const auto& spot : m.dirtParent->children()) ft::setAlpha(*spot->child(0), 1);
        m.showSpongeTool();
        ft::pulseChildren(m.dirtParent, InteriorManager::kTargetPulse);
        ft::setAnimation(*m.sponge, true);
        ft::showEffect(m.waterPs, true);
        ft::moveEffect(m.waterPs, m.dirtParent->child(1)->worldPosition());
    });
}
BENCHMARK(BM_InteriorSpongingAt1080p)->Unit(benchmark::kMillisecond)->Iterations(300);

// Two seconds into the celebration: five confetti, bubble and star effects at their fullest.
void BM_InteriorCelebrationAt1080p(benchmark::State& state) {
    timeFramesAt1080p(state, [](InteriorManager& m) { m.completeLevel(); });
}
BENCHMARK(BM_InteriorCelebrationAt1080p)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
