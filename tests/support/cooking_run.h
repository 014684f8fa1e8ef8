// A cooking level as a player reaches it (see support/level_session.h), with what every
// cooking level's test needs beyond that: carrying and dropping with the real pointer,
// stirring, what the scene shows (pictures, colliders) and what it plays on the sound
// service's channels. A level's run (BurgerRun, PastaRun) adds its tasks and its objects.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "framework/level_manager.h"
#include "platform/physics/physics.h"
#include "support/level_session.h"

namespace ft::testing {

class CookingRun : public LevelSession {
public:
    // `stored`: the stored settings to play with (none: fresh ones).
    CookingRun(std::string_view scene, int width, int height, pf::Settings* stored, std::uint64_t seed)
        : LevelSession(scene, {.settings = stored, .width = width, .height = height, .seed = seed}) {}

    float imageAlphaOf(const pf::SceneObject& object) const { return object.get<pf::Image>()->color.a; }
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

    // Holds the finger on `to` until the carried thing has caught up with it.
    void holdAt(pf::Vec2 to, int frames = 30) {
        for (int i = 0; i < frames; ++i) {
            run->pointerMove(to);
            run->frame();
        }
    }
    // Picks `object` up, once it has arrived, and carries it onto `target`; the finger stays down.
    void carry(const pf::SceneObject& object, const pf::SceneObject& target) {
        pickUp(object);
        holdAt(screenOf(target));
    }
    // Carries `object` over `target` until the level takes it (its drag ends there); the
    // game time of that frame. The finger lifts the frame after.
    double carryUntilTaken(const pf::SceneObject& object, const pf::SceneObject& target) {
        const auto& level = manager<LevelManager>();
        press(object);
        for (int i = 0; i < 60 && level.SelectedReference; ++i) {
            run->pointerMove(screenOf(target));
            run->frame();
        }
        EXPECT_EQ(level.SelectedReference, nullptr) << object.name() << " taken";
        const double at = engine().time();
        release();
        return at;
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

    // The bot's play (see LevelSession::playWithTheBot), at most two minutes of game time.
    double playWithTheBot(double maxSeconds = 120) { return LevelSession::playWithTheBot(maxSeconds); }

    // The kid who came for the box (its receiving collider is on), or nullptr.
    pf::SceneObject* calledKid(pf::SceneObject* boy, pf::SceneObject* girl) const {
        for (pf::SceneObject* kid : {boy, girl})
            if (kid->child(0)->get<pf::BoxCollider>()->enabled()) return kid;
        return nullptr;
    }
};

}  // namespace ft::testing
