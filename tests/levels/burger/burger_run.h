// The burger level as a player reaches it: the title scene has made the run-long
// services, the level has been loaded and its 2.4 s loading overlay and the
// advertisement after it are over. Every task is done through the real pointer, and
// each task of the chain has a step here, so that a test can play up to the moment it
// looks at (doTasksUpTo) and then act for itself.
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

#include "framework/web_distance.h"
#include "levels/burger/burger_making_manager.h"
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

// The tasks of the level, in their order.
enum class BurgerTask {
    PlaceStove, PourOil, SwitchOn, PattyIntoPan, Cook, SwitchOff, PattyOut, BottomBun, Ingredients, TopBun,
    PackBurger, PackFries, Deliver
};

class BurgerRun {
public:
    // `stored`: the stored settings to play with (none: fresh ones).
    explicit BurgerRun(int width = 1280, int height = 720, pf::Settings* stored = nullptr, std::uint64_t seed = 1) {
        pf::Settings& used = stored ? *stored : settings;
        used.setInt(keys::kPrivacyPolicyPanelShownOnce, 1);
        GameRunOptions options;
        options.settings = &used;
        options.width = width;
        options.height = height;
        options.seed = seed;
        run = std::make_unique<GameRun>(options);
        loaded = run->load("0Title") && run->load("5BurgarMaking");
        if (!loaded) ADD_FAILURE() << run->engine().lastLoadError();
        run->seconds(2.5);
        if (run->tapOverlay(run->ads().overlay(), "Close")) run->frame();
    }

    pf::MemorySettings settings;
    std::unique_ptr<GameRun> run;
    bool loaded = false;

    BurgerMakingManager& level() const { return *run->engine().findWithTag("Manager")->get<BurgerMakingManager>(); }
    pf::Engine& engine() const { return run->engine(); }

    pf::SceneObject& at(std::string_view path) const {
        pf::SceneObject* object = run->object(path);
        if (!object) {
            ADD_FAILURE() << "no object at " << path;
            throw std::runtime_error("missing object");
        }
        return *object;
    }
    pf::SceneObject& group(std::size_t i) const { return *level().burgerEnv->child(i); }
    pf::SceneObject& ingredientOf(std::size_t group) const { return *this->group(group).child(0); }
    pf::SceneObject& placeFor(const pf::SceneObject& item) const;

    bool pulsing(const pf::SceneObject& object) const { return engine().tweens().isPulsing(object); }
    float scaleOf(const pf::SceneObject& object) const { return object.localScale().x; }
    float alphaOf(const pf::SceneObject& object) const { return object.get<pf::SpriteRenderer>()->color.a; }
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

    // With the spoon held: scrubs its bowl over the patty until `done`, at most `maxSeconds`.
    int stir(const std::function<bool()>& done, double maxSeconds = 10) {
        pf::SceneObject& spoon = *level().spoonCooking;
        pf::SceneObject& bowl = *spoon.child(0);
        const pf::SceneObject& patty = cookedPatty();
        const float reach = 0.5f * pixelsPerUnit();
        int frame = 0;
        for (; frame < maxSeconds * 60 && !done(); ++frame) {
            const float phase = 2 * std::numbers::pi_v<float> * 3 * static_cast<float>(frame) / 60;
            const pf::Vec2 offset = screenOf(spoon) - screenOf(bowl);
            run->pointerMove(screenOf(patty) + offset + pf::Vec2{reach * std::sin(phase), 0.2f * reach * std::sin(2 * phase)});
            run->frame();
        }
        return frame;
    }

    pf::SceneObject& stoveSlot() const { return at("CookingStation/StoveSlot"); }
    pf::SceneObject& cookedPatty() const { return at("CookingStation/StoveSlot/Cooktop/PattyInPan/CookedPatty"); }
    pf::SceneObject& pattyPlate() const { return at("CookingStation/PattyPlate/PattyOnPlate"); }
    pf::SceneObject& bunBase() const { return at("BurgerEnv/BurgerStack/BunBase"); }
    pf::SceneObject& bunTopPlace() const { return at("BurgerEnv/BurgerStack/BunTopPlace"); }
    pf::SceneObject& fries() const { return *level().fries; }
    WebDistance& cooking() const { return *cookedPatty().get<WebDistance>(); }
    // The kid who came for the box (its receiving collider is on), or nullptr.
    pf::SceneObject* calledKid() const {
        for (pf::SceneObject* kid : {level().boy, level().girl})
            if (kid->child(0)->get<pf::BoxCollider>()->enabled()) return kid;
        return nullptr;
    }

    // Does one task the way a child would, and waits until what it sets off is over.
    void doTask(BurgerTask task);
    // Does every task before `task`.
    void doTasksUpTo(BurgerTask task) {
        for (int t = 0; t < static_cast<int>(task); ++t) doTask(static_cast<BurgerTask>(t));
    }
};

inline pf::SceneObject& BurgerRun::placeFor(const pf::SceneObject& item) const {
    const pf::Sprite* wanted = picture(item);
    for (const auto& child : at("BurgerEnv/BurgerStack").children())
        if (auto* sprite = child->get<pf::SpriteRenderer>(); sprite && sprite->sprite == wanted && child->get<pf::BoxCollider>())
            return *child;
    throw std::runtime_error("no place for " + item.name());
}

inline void BurgerRun::doTask(BurgerTask task) {
    BurgerMakingManager& m = level();
    switch (task) {
        case BurgerTask::PlaceStove: drop(*m.stove, stoveSlot()); run->seconds(0.8); break;
        case BurgerTask::PourOil: carry(*m.oilBotel, *m.oilPlaceIndicator); release(); run->seconds(3.3); break;
        case BurgerTask::SwitchOn: run->tap(*m.stoveOnButton); run->seconds(0.8); break;
        case BurgerTask::PattyIntoPan: drop(*m.meatPlate->child(0), *m.petty); run->seconds(0.8); break;
        case BurgerTask::Cook:
            press(*m.spoonCooking);
            stir([&] { return cooking().finished(); });
            release();
            run->seconds(0.6);
            break;
        case BurgerTask::SwitchOff: run->tap(*m.stoveOffButton); run->seconds(0.3); break;
        case BurgerTask::PattyOut: drop(*m.backedPetty, pattyPlate()); run->seconds(0.8); break;
        case BurgerTask::BottomBun: drop(*m.bunBottomLayerPlate->child(0), bunBase()); run->seconds(0.8); break;
        case BurgerTask::Ingredients:
            for (std::size_t g : {2u, 4u, 3u, 1u, 0u}) {
                pf::SceneObject& item = ingredientOf(g);
                drop(item, placeFor(item));
                run->seconds(0.5);
            }
            run->seconds(0.5);
            break;
        case BurgerTask::TopBun: drop(*m.buggerUpperLayerPlate->child(0), bunTopPlace()); run->seconds(0.8); break;
        case BurgerTask::PackBurger: drop(*m.finalBurger, *m.box); run->seconds(1.4); break;
        case BurgerTask::PackFries: drop(fries(), *m.box); run->seconds(2.2); break;
        case BurgerTask::Deliver: drop(*m.tempBox, *calledKid()); run->seconds(1.0); break;
    }
}

}  // namespace ft::testing
