// A cooking level as a player reaches it: the title scene has made the run-long
// services, the level has been loaded and its 2.4 s loading overlay and the
// advertisement after it are over. What every cooking level's test needs: the real
// pointer (press, carry, drop), what the scene shows (pulses, scales, pictures,
// colliders) and what it plays on the sound service's channels. A level's run
// (BurgerRun, PastaRun) adds its tasks and its objects.
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/autoplay/autoplay_bot.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/settings_store.h"
#include "platform/sprite_renderer.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "shell/sound_manager.h"
#include "shell/stored_keys.h"
#include "support/game_run.h"

namespace ft::testing {

class CookingRun {
public:
    // `stored`: the stored settings to play with (none: fresh ones).
    CookingRun(std::string_view scene, int width, int height, pf::Settings* stored, std::uint64_t seed) {
        pf::Settings& used = stored ? *stored : settings;
        used.setInt(keys::kPrivacyPolicyPanelShownOnce, 1);
        GameRunOptions options;
        options.settings = &used;
        options.width = width;
        options.height = height;
        options.seed = seed;
        run = std::make_unique<GameRun>(options);
        loaded = run->load("0Title") && run->load(scene);
        if (!loaded) ADD_FAILURE() << run->engine().lastLoadError();
        run->seconds(2.5);
        if (run->tapOverlay(run->ads().overlay(), "Close")) run->frame();
    }

    pf::MemorySettings settings;
    std::unique_ptr<GameRun> run;
    bool loaded = false;

    pf::Engine& engine() const { return run->engine(); }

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
    float imageAlphaOf(const pf::SceneObject& object) const { return object.get<pf::Image>()->color.a; }
    bool shown(const pf::SceneObject& object) const { return object.activeInHierarchy(); }
    bool interactable(const pf::SceneObject& object) const { return object.get<pf::Button>()->interactable; }
    int canvasOrder(const pf::SceneObject& object) const { return object.get<pf::Canvas>()->sortingOrder; }
    bool colliderOn(const pf::SceneObject& object) const { return object.get<pf::BoxCollider>()->enabled(); }
    const pf::Sprite* picture(const pf::SceneObject& object) const { return object.get<pf::Image>()->sprite; }
    std::string playing(pf::AudioSource* SoundManager::*channel) const {
        return run->mixer().playingClip((SoundManager::instance->*channel)->channel());
    }

    // The one-shot sounds played on the effect channel since the mixer's events were cleared.
    std::vector<std::string> oneShots() const {
        std::vector<std::string> out;
        const int effects = SoundManager::instance->effectSource->channel();
        for (const auto& e : run->mixer().events())
            if (e.kind == pf::RecordingMixer::Event::OneShot && e.channel == effects) out.push_back(e.clip);
        return out;
    }

    pf::Vec2 screenOf(const pf::SceneObject& object) const { return run->screenPointOf(object); }
    pf::Vec2 screenOf(pf::Vec3 world) const { return engine().mainCamera()->worldToScreen(world); }
    float pixelsPerUnit() const { return engine().mainCamera()->pixelsPerUnit(); }

    void press(const pf::SceneObject& object) {
        run->pointerDown(screenOf(object));
        run->frame();
    }
    void release() {
        run->pointerUp();
        run->frame();
    }
    // Holds the finger on `to` until the carried thing has caught up with it.
    void holdAt(pf::Vec2 to, int frames = 30) {
        for (int i = 0; i < frames; ++i) {
            run->pointerMove(to);
            run->frame();
        }
    }
    // Picks `object` up and carries it onto `target`; the finger stays down.
    void carry(const pf::SceneObject& object, const pf::SceneObject& target) {
        press(object);
        holdAt(screenOf(target));
    }
    // Carries and lets go.
    void drop(const pf::SceneObject& object, const pf::SceneObject& target) {
        carry(object, target);
        release();
    }

    // With `spoon` held: scrubs its working point (child 0) to and fro over `food` until
    // `done`, at most `maxSeconds`; returns the frames it took.
    int stir(const pf::SceneObject& spoon, const pf::SceneObject& food, const std::function<bool()>& done, double maxSeconds = 10) {
        const pf::SceneObject& bowl = *spoon.child(0);
        const float reach = 0.5f * pixelsPerUnit();
        int frame = 0;
        for (; frame < maxSeconds * 60 && !done(); ++frame) {
            const float phase = 2 * std::numbers::pi_v<float> * 3 * static_cast<float>(frame) / 60;
            const pf::Vec2 offset = screenOf(spoon) - screenOf(bowl);
            run->pointerMove(screenOf(food) + offset + pf::Vec2{reach * std::sin(phase), 0.2f * reach * std::sin(2 * phase)});
            run->frame();
        }
        return frame;
    }

    // The scale farthest from where `object` started that it reaches within `seconds`:
    // the turning point of a pulse, above or below its rest.
    float pulseTurn(const pf::SceneObject& object, double seconds = 0.9) {
        const float start = scaleOf(object);
        float turn = start;
        for (int i = 0; i < seconds * 60; ++i) {
            run->frame();
            if (std::abs(scaleOf(object) - start) > std::abs(turn - start)) turn = scaleOf(object);
        }
        return turn;
    }
    // Runs frames until the level's clock has reached `t`.
    void runUntil(double t) {
        while (engine().time() < t) run->frame();
    }

    // Lets the autoplay bot, which follows only what pulses, play until the level is
    // finished; returns the seconds of game time it took (`maxSeconds` if it did not finish).
    double playWithTheBot(double maxSeconds = 120) {
        pf::AutoplayBot bot(1);
        const int maxFrames = static_cast<int>(maxSeconds * 60);
        int frame = 0;
        for (; frame < maxFrames && !engine().levelFinished(); ++frame) {
            bot.fill(engine().input(), engine());
            engine().step(run->frameTime());
        }
        return frame / 60.0;
    }

    // The kid who came for the box (its receiving collider is on), or nullptr.
    pf::SceneObject* calledKid(pf::SceneObject* boy, pf::SceneObject* girl) const {
        for (pf::SceneObject* kid : {boy, girl})
            if (kid->child(0)->get<pf::BoxCollider>()->enabled()) return kid;
        return nullptr;
    }
};

}  // namespace ft::testing
