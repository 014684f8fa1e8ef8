// What the benchmark programs share: a returning player's run in front of a level,
// the measurements of a scene load, and the timing of whole desktop frames (update
// plus render) at 1920x1080 with SDL's software renderer, from a moment the autoplay bot
// reaches, reported as their median and worst in ms.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_registry.h"
#include "game/scene_catalogue.h"
#include "platform/desktop/autoplay.h"
#include "platform/engine.h"
#include "platform/sdl/desktop_app.h"
#include "platform/settings_store.h"
#include "shell/stored_keys.h"
#include "support/game_run.h"

namespace bench {

// The title's run-long services made, the level loaded and its 2.4 s start overlay over
// (offline: no advertisement to close).
struct ReturningPlayerRun {
    pf::MemorySettings settings;
    std::unique_ptr<ft::testing::GameRun> run;

    explicit ReturningPlayerRun(std::string_view scene) {
        settings.setInt(ft::keys::kPrivacyPolicyPanelShownOnce, 1);
        ft::testing::GameRunOptions options;
        options.settings = &settings;
        options.online = false;
        run = std::make_unique<ft::testing::GameRun>(options);
        run->load("0Title");
        run->load(scene);
        run->seconds(2.5);
    }
};

// The scene loaded again and again in a run that knows its art, sounds and templates.
inline void measureSceneLoad(benchmark::State& state, std::string_view scene) {
    ReturningPlayerRun warm(scene);
    for (auto _ : state) {
        if (!warm.run->engine().loadSceneNow(scene)) state.SkipWithError("the scene does not load");
    }
}

// The first load in a run: nothing of the scene's art, sounds or templates known yet.
inline void measureFirstSceneLoad(benchmark::State& state, std::string_view scene) {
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

// Times every iteration's frame and render of `app`; median_ms and worst_ms counters.
inline void measureFrames(benchmark::State& state, pf::DesktopApp& app) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = Clock::now();
        app.frame();
        app.renderFrame();
        frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["worst_ms"] = frames.back();
}

// A level played by the bot, offline, at 1920x1080 in software.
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
    measureFrames(state, app);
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
