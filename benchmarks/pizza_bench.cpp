// The pizza level's costs: loading its scene (the biggest of the game), and the update
// plus render time of a frame at 1920x1080 with SDL's software renderer (median and
// worst, in ms) at its two busiest moments: the finished pizza on the board with all
// sixteen toppings, its layers and the plates, and the celebration at the delivery
// with the boxed pizza, the smoke and every confetti effect in the air.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "level_bench.h"
#include "levels/pizza/pizza_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/ui.h"
#include "shell/stored_keys.h"
#include "support/game_run.h"

namespace {

using ft::PizzaMakingManager;

// Loading the level's scene: again in a run that has it loaded before (argument 0), or
// as the first load of a run, with none of its art, sounds or templates known (1).
void BM_LoadPizzaScene(benchmark::State& state) {
    const bool firstOfRun = state.range(0) == 1;
    pf::MemorySettings settings;
    settings.setInt(ft::keys::kPrivacyPolicyPanelShownOnce, 1);
    auto freshRun = [&] {
        ft::testing::GameRunOptions options;
        options.settings = &settings;
        options.online = false;
        return std::make_unique<ft::testing::GameRun>(options);
    };
    std::unique_ptr<ft::testing::GameRun> run = freshRun();
    run->load("7PizzaMaking");
    for (auto _ : state) {
        if (firstOfRun) {
            state.PauseTiming();
            run = freshRun();
            state.ResumeTiming();
        }
        if (!run->engine().loadSceneNow("7PizzaMaking")) state.SkipWithError("the scene does not load");
    }
}
BENCHMARK(BM_LoadPizzaScene)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

pf::CommandLine pizzaRun() {
    pf::CommandLine o = bench::headlessRun("7PizzaMaking", 1920, 1080);
    o.offline = true;
    o.settingsFile = (std::filesystem::temp_directory_path() / "pizza-bench-settings.json").string();
    return o;
}

void show(pf::SceneObject* object) {
    if (object) object->setActive(true);
}

void tintAll(pf::SceneObject* object, pf::Color color) {
    if (!object) return;
    if (auto* sprite = object->get<pf::SpriteRenderer>()) sprite->color = color;
    for (const auto& child : object->children()) tintAll(child.get(), color);
}

// The pizza topped on the board: base, spread sauce, grated cheese, all sixteen pieces
// and the three plates still full.
void toppedOnTheBoard(PizzaMakingManager& m) {
    if (m.bowl) m.bowl->setActive(false);
    show(m.toppingEnv);
    if (m.doughSmall) {
        m.doughSmall->setActive(false);
        show(m.doughSmall->parent()->child(1));
    }
    if (m.CuttingMachine2) m.CuttingMachine2->setActive(false);
    if (m.souseTempLayer) tintAll(m.souseTempLayer->parent(), pf::Color::white(1));
    show(m.cheeseLayer);
    if (m.cheeseLayer)
        for (const auto& holder : m.cheeseLayer->children()) holder->setActive(true);
    tintAll(m.cheeseLayer, pf::Color::white(1));
    for (pf::SceneObject* plate : {m.meatPlate, m.tomatoPlate, m.onionPlate}) show(plate);
}

// The delivery: the boxed pizza, the kids, smoke and the celebration.
void celebrating(PizzaMakingManager& m) {
    if (m.bowl) m.bowl->setActive(false);
    show(m.finalPackingBox);
    tintAll(m.finalPackingBox, pf::Color::white(1));
    show(m.smokePs1 ? &m.smokePs1->object() : nullptr);
    m.callOneKid();
    m.scaletimetoZaro = true;
    m.showSettingsPanel1();
    show(m.finaPs ? &m.finaPs->object() : nullptr);
}

// The moment brought about 150 frames in (the loading overlay is over), then whole frames timed.
void frameAt1080p(benchmark::State& state, const std::function<void(PizzaMakingManager&)>& moment) {
    bench::measureMoment(state, pizzaRun(), 150, [&](pf::Engine& engine) { moment(*bench::managerIn<PizzaMakingManager>(engine)); },
                         "the pizza level does not start");
}

void BM_FrameAt1080pToppedPizza(benchmark::State& state) { frameAt1080p(state, toppedOnTheBoard); }
BENCHMARK(BM_FrameAt1080pToppedPizza)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_FrameAt1080pCelebration(benchmark::State& state) { frameAt1080p(state, celebrating); }
BENCHMARK(BM_FrameAt1080pCelebration)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
