// The burger level's costs: loading its scene (goal: under 150 ms), and the update and
// render of one frame at 1920x1080 with SDL's software renderer at its heaviest
// moments, reached by the autoplay bot: while the patty cooks (flames flickering, steam,
// the spoon and the pan animated, the sizzle) and two seconds into the celebration
// (confetti over the settings' buttons while the kids leave). Median and worst in ms.
#include <benchmark/benchmark.h>

#include "frame_timing.h"

#include <functional>
#include <memory>

#include "framework/web_distance.h"
#include "game/game_registry.h"
#include "game/scene_catalogue.h"
#include "levels/burger/burger_making_manager.h"
#include "platform/desktop/autoplay.h"
#include "platform/engine.h"
#include "platform/sdl/desktop_app.h"
#include "platform/settings_store.h"
#include "shell/stored_keys.h"
#include "support/game_run.h"

namespace {

constexpr const char* kBurger = "5BurgarMaking";

// A returning player's run, title first, then the level again and again.
void BM_LoadBurgerScene(benchmark::State& state) {
    pf::MemorySettings settings;
    settings.setInt(ft::keys::kPrivacyPolicyPanelShownOnce, 1);
    ft::testing::GameRunOptions options;
    options.settings = &settings;
    options.online = false;
    ft::testing::GameRun run(options);
    run.load("0Title");
    run.load(kBurger);
    for (auto _ : state)
        if (!run.engine().loadSceneNow(kBurger)) state.SkipWithError("the scene does not load");
}
BENCHMARK(BM_LoadBurgerScene)->Unit(benchmark::kMillisecond);

// The first load in a run: none of the level's art known yet.
void BM_LoadBurgerSceneFirstTime(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<ft::testing::GameRun>();
        state.ResumeTiming();
        if (!run->engine().loadSceneNow(kBurger)) state.SkipWithError("the scene does not load");
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadBurgerSceneFirstTime)->Unit(benchmark::kMillisecond);

pf::CommandLine burgerRun() {
    pf::CommandLine o;
    o.scene = kBurger;
    o.headless = true;
    o.autoplay = true;
    o.offline = true;
    o.seconds = 1e9;
    o.width = 1920;
    o.height = 1080;
    o.contentDir = std::string(FOODTRUCK_SOURCE_DIR) + "/content";
    o.settingsFile = std::string(FOODTRUCK_BINARY_DIR) + "/burger-bench-settings.json";
    return o;
}

ft::BurgerMakingManager* manager(pf::Engine& engine) {
    pf::SceneObject* object = engine.findWithTag("Manager");
    return object ? object->get<ft::BurgerMakingManager>() : nullptr;
}

// Plays with the bot (rendering every frame, as a screen would) until `reached`, then
// times each further frame's update and render.
void frameAt1080p(benchmark::State& state, const std::function<bool(pf::Engine&)>& reached) {
    pf::autoplayFactory() = pf::makeAutoplay;
    pf::DesktopApp app(burgerRun(), {ft::gameRegistry(), ft::sceneCatalogue(), ft::kTitleScene});
    if (app.start() != 0) {
        state.SkipWithError("the level does not start");
        return;
    }
    for (int i = 0; i < 60 * 120 && !reached(app.engine()); ++i) {
        app.frame();
        app.renderFrame();
    }
    if (!reached(app.engine())) {
        state.SkipWithError("the moment was not reached");
        return;
    }
    bench::timeFrames(state, app);
}

void BM_FrameAt1080pWhileCooking(benchmark::State& state) {
    frameAt1080p(state, [](pf::Engine& engine) {
        ft::BurgerMakingManager* m = manager(engine);
        if (!m || !m->stoveBurning() || !m->petty || !m->petty->activeInHierarchy()) return false;
        // The spoon in the pan: keep it from finishing, so the moment lasts.
        auto* cooking = m->petty->parent()->child(1)->get<ft::WebDistance>();
        if (cooking && cooking->currentDist > 0) cooking->currentDist = 1;
        return cooking && cooking->currentDist > 0;
    });
}
BENCHMARK(BM_FrameAt1080pWhileCooking)->Unit(benchmark::kMillisecond)->Iterations(120);

void BM_FrameAt1080pDuringTheCelebration(benchmark::State& state) {
    double finishedAt = -1;
    frameAt1080p(state, [&](pf::Engine& engine) {
        if (finishedAt < 0 && engine.levelFinished()) finishedAt = engine.time();
        return finishedAt >= 0 && engine.time() > finishedAt + 2;
    });
}
BENCHMARK(BM_FrameAt1080pDuringTheCelebration)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
