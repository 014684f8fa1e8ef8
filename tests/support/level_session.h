// What every level's run starts from: a returning player (the privacy notice already
// acknowledged) goes through the title scene, which makes the run-long services (sound,
// loading panel, ad wrapper), into the level. By default the level's 2.4 s loading
// overlay is waited out and the test advertisement after it closed, as a grown-up would.
// A level's run (LevelRun, CookingRun, PizzaRun, DecorationRun) builds on this and
// adds its own objects and moves; what it shares lives here: the objects by path, what
// the scene shows, and the real pointer's press and release.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "platform/autoplay/autoplay_bot.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/settings_store.h"
#include "platform/time/tween.h"
#include "platform/ui/ui.h"
#include "shell/sound_manager.h"
#include "shell/stored_keys.h"
#include "shell/ui_animator.h"
#include "support/game_run.h"

namespace ft::testing {

// How far into the level a run is when its constructor returns.
enum class LevelStart {
    OverlayAndAdOver,  // the loading overlay waited out and the advertisement closed
    JustLoaded,        // the level's first frame run, nothing more
};

class LevelSession {
public:
    // `options.settings`: the stored settings to play with (none: fresh ones).
    LevelSession(std::string_view scene, GameRunOptions options, LevelStart start = LevelStart::OverlayAndAdOver) {
        pf::Settings& used = options.settings ? *options.settings : settings;
        used.setInt(keys::kPrivacyPolicyPanelShownOnce, 1);
        options.settings = &used;
        run = std::make_unique<GameRun>(std::move(options));
        loaded = run->load("0Title") && run->load(scene);
        if (!loaded) ADD_FAILURE() << run->engine().lastLoadError();
        if (start == LevelStart::JustLoaded) return;
        run->seconds(2.5);
        if (run->tapOverlay(run->ads().overlay(), "Close")) run->frame();
    }

    pf::MemorySettings settings;  // before `run`: it outlives the engine that uses it
    std::unique_ptr<GameRun> run;
    bool loaded = false;

    pf::Engine& engine() const { return run->engine(); }
    template <class M>
    M& manager() const {
        return *run->engine().findWithTag("Manager")->get<M>();
    }

    // An object by a path of names from the scene roots; fails the test when missing.
    pf::SceneObject& at(std::string_view path) const {
        pf::SceneObject* object = run->object(path);
        if (!object) {
            ADD_FAILURE() << "no object at " << path;
            throw std::runtime_error("missing object");
        }
        return *object;
    }

    bool pulsing(const pf::SceneObject& object) const { return engine().tweens().isPulsing(object); }
    float scaleOf(const pf::SceneObject& object) const { return object.localScale().x; }
    float alphaOf(const pf::SceneObject& object) const { return object.get<pf::SpriteRenderer>()->color.a; }
    bool shown(const pf::SceneObject& object) const { return object.activeInHierarchy(); }
    bool interactable(const pf::SceneObject& object) const { return object.get<pf::Button>()->interactable; }
    int canvasOrder(const pf::SceneObject& object) const { return object.get<pf::Canvas>()->sortingOrder; }
    std::string loopPlaying() const {
        return run->mixer().playingClip(SoundManager::instance->effectloopSource->channel());
    }

    pf::Vec2 screenOf(const pf::SceneObject& object) const { return run->screenPointOf(object); }
    pf::Vec2 screenOf(pf::Vec3 world) const { return engine().mainCamera()->worldToScreen(world); }
    float pixelsPerUnit() const { return engine().mainCamera()->pixelsPerUnit(); }
    // Where the finger must be for `point`, a part of the held `tool`, to lie over `world`.
    pf::Vec2 fingerFor(const pf::SceneObject& tool, const pf::SceneObject& point, pf::Vec3 world) const {
        return screenOf(world) + (screenOf(tool) - screenOf(point));
    }

    // Runs frames while `object` (or its plate) is still sliding in: a press there is
    // not taken. At most `maxSeconds`.
    void waitUntilArrived(const pf::SceneObject& object, double maxSeconds = 5) {
        for (int i = 0; i < maxSeconds * 60 && ft::onItsWay(object); ++i) run->frame();
    }

    // Waits until `object` has arrived, then presses it.
    void pickUp(const pf::SceneObject& object) {
        waitUntilArrived(object);
        press(object);
    }

    // Presses `object` where it is on the screen and runs the frame that sees the press.
    void press(const pf::SceneObject& object) {
        run->pointerDown(screenOf(object));
        run->frame();
    }
    void release() {
        run->pointerUp();
        run->frame();
    }
    // Moves the held finger to `to` in a straight line over `frames` frames.
    void slideFinger(pf::Vec2 to, int frames) {
        const pf::Vec2 from = run->pointer();
        for (int i = 1; i <= frames; ++i) {
            run->pointerMove(from + (to - from) * (static_cast<float>(i) / frames));
            run->frame();
        }
    }

    // Lets the built-in player, which follows nothing but the pulses, play until the
    // level is finished or `maxSeconds` of game time have passed; returns the seconds it played.
    double playWithTheBot(double maxSeconds) {
        pf::AutoplayBot bot(1);
        const int maxFrames = static_cast<int>(maxSeconds * 60);
        int frame = 0;
        for (; frame < maxFrames && !engine().levelFinished(); ++frame) {
            bot.fill(engine().input(), engine());
            engine().step(run->frameTime());
        }
        return frame / 60.0;
    }
};

}  // namespace ft::testing
