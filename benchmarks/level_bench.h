// What the level benchmarks share: loading a level's scene (in a returning player's run,
// and as the first load of a run), and timing the update and render of its frames at
// 1920x1080 with SDL's software renderer from a moment the autoplay bot reaches.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "frame_timing.h"
#include "game/game_registry.h"
#include "game/scene_catalogue.h"
#include "platform/desktop/autoplay.h"
#include "platform/engine.h"
#include "platform/sdl/desktop_app.h"
#include "platform/settings_store.h"
#include "shell/stored_keys.h"
#include "support/game_run.h"

namespace bench {

// A returning player's run, title first, then the level again and again.
inline void loadAgainAndAgain(benchmark::State& state, const char* scene) {
    pf::MemorySettings settings;
    settings.setInt(ft::keys::kPrivacyPolicyPanelShownOnce, 1);
    ft::testing::GameRunOptions options;
    options.settings = &settings;
    options.online = false;
    ft::testing::GameRun run(options);
    run.load("0Title");
    run.load(scene);
    for (auto _ : state)
        if (!run.engine().loadSceneNow(scene)) state.SkipWithError("the scene does not load");
}

// The first load in a run: none of the level's art known yet.
inline void loadFirstTime(benchmark::State& state, const char* scene) {
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<ft::testing::GameRun>();
        state.ResumeTiming();
        if (!run->engine().loadSceneNow(scene)) state.SkipWithError("the scene does not load");
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
}

inline pf::CommandLine autoplayedAt1080p(const char* scene) {
    pf::CommandLine o;
    o.scene = scene;
    o.headless = true;
    o.autoplay = true;
    o.offline = true;
    o.seconds = 1e9;
    o.width = 1920;
    o.height = 1080;
    o.contentDir = std::string(FOODTRUCK_SOURCE_DIR) + "/content";
    o.settingsFile = std::string(FOODTRUCK_BINARY_DIR) + "/" + scene + "-bench-settings.json";
    return o;
}

// Plays `scene` with the bot (rendering every frame, as a screen would) until `reached`,
// then times each further frame's update and render.
inline void frameAt1080p(benchmark::State& state, const char* scene, const std::function<bool(pf::Engine&)>& reached) {
    pf::autoplayFactory() = pf::makeAutoplay;
    pf::DesktopApp app(autoplayedAt1080p(scene), {ft::gameRegistry(), ft::sceneCatalogue(), ft::kTitleScene});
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
    timeFrames(state, app);
}

// Two seconds into a level's celebration.
inline std::function<bool(pf::Engine&)> twoSecondsIntoTheCelebration() {
    auto finishedAt = std::make_shared<double>(-1);
    return [finishedAt](pf::Engine& engine) {
        if (*finishedAt < 0 && engine.levelFinished()) *finishedAt = engine.time();
        return *finishedAt >= 0 && engine.time() > *finishedAt + 2;
    };
}

}  // namespace bench
