// What the benchmark programs share: a returning player's run in front of a level,
// the measurements of a scene load, and the timing of whole desktop frames (update
// plus render) at 1920x1080 with SDL's software renderer, from a moment the autoplay bot
// reaches, reported as their median and worst in ms.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench_support.h"
#include "game/game_registry.h"
#include "game/scene_catalogue.h"
#include "platform/core/engine.h"
#include "platform/desktop/autoplay.h"
#include "platform/particles/particles.h"
#include "platform/render/camera.h"
#include "platform/sdl/desktop_app.h"
#include "platform/storage/settings_store.h"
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

    template <class M>
    M& manager() const {
        return *run->engine().findWithTag("Manager")->get<M>();
    }
    pf::Vec2 screenOf(pf::Vec3 world) const { return run->engine().mainCamera()->worldToScreen(world); }
};

// The level's manager, or nullptr while the scene has none (the title before the level).
template <class M>
M* managerIn(pf::Engine& engine) {
    pf::SceneObject* object = engine.findWithTag("Manager");
    return object ? object->get<M>() : nullptr;
}

// The particles alive in every particle system of the scene.
inline std::size_t particlesIn(pf::Engine& engine) {
    std::size_t particles = 0;
    for (auto* ps : engine.findComponents<pf::ParticleSystem>()) particles += ps->particles().size();
    return particles;
}

// A child's quick scrub with the held finger about `spot`, one frame a call.
class ScrubAt {
public:
    ScrubAt(ft::testing::GameRun& run, pf::Vec2 spot) : run_(run), spot_(spot) {}
    void operator()() {
        t_ += 1.0f / 60;
        run_.pointerMove(spot_ + pf::Vec2{30 * std::sin(t_ * 18), 8 * std::sin(t_ * 27)});
        run_.frame();
    }

private:
    ft::testing::GameRun& run_;
    pf::Vec2 spot_;
    float t_ = 0;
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
    pf::CommandLine o = headlessRun(scene, 1920, 1080);
    o.autoplay = true;
    o.offline = true;
    o.settingsFile = std::string(FOODTRUCK_BINARY_DIR) + "/" + scene + "-bench-settings.json";
    return o;
}

// From nothing to the first frame on screen: SDL, fonts, engine, scene load, the first
// step and the first render, where every picture is rasterised.
inline void measureStartUpToFirstFrame(benchmark::State& state, const pf::CommandLine& line,
                                       const char* whenItFails = "the level does not start") {
    for (auto _ : state) {
        pf::DesktopApp app(line, game());
        if (app.start() != 0) {
            state.SkipWithError(whenItFails);
            return;
        }
        app.frame();
        app.renderFrame();
    }
}

// Starts the desktop build, runs `startFrames` frames (the start overlay over), brings
// the level to a moment, lets it settle for two seconds (rasters made, particles at
// their fullest), then times whole frames; also counts the particles in the air.
inline void measureMoment(benchmark::State& state, const pf::CommandLine& line, int startFrames,
                          const std::function<void(pf::Engine&)>& moment, const char* whenItFails = "the level does not start") {
    pf::DesktopApp app(line, game());
    if (app.start() != 0) {
        state.SkipWithError(whenItFails);
        return;
    }
    for (int i = 0; i < startFrames; ++i) app.frame();
    moment(app.engine());
    for (int i = 0; i < 120; ++i) {
        app.frame();
        app.renderFrame();
    }
    measureFrames(state, app);
    state.counters["particles"] = static_cast<double>(particlesIn(app.engine()));
}

// Plays `scene` with the bot (rendering every frame, as a screen would) until `reached`,
// then times each further frame's update and render.
inline void frameAt1080p(benchmark::State& state, const char* scene, const std::function<bool(pf::Engine&)>& reached) {
    pf::autoplayFactory() = pf::makeAutoplay;
    pf::DesktopApp app(autoplayedAt1080p(scene), game());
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
