// The burger level as a player reaches it: the title scene has made the run-long
// services, the level has been loaded and its 2.4 s loading overlay and the
// advertisement after it are over. Every task is done through the real pointer, and
// each task of the chain has a step here, so that a test can play up to the moment it
// looks at (doTasksUpTo) and then act for itself.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "framework/web_distance.h"
#include "levels/burger/burger_making_manager.h"
#include "support/cooking_run.h"

namespace ft::testing {

// The tasks of the level, in their order.
enum class BurgerTask {
    PlaceStove, PourOil, SwitchOn, PattyIntoPan, Cook, SwitchOff, PattyOut, BottomBun, Ingredients, TopBun,
    PackBurger, PackFries, Deliver
};

class BurgerRun : public CookingRun {
public:
    // `stored`: the stored settings to play with (none: fresh ones).
    explicit BurgerRun(int width = 1280, int height = 720, pf::Settings* stored = nullptr, std::uint64_t seed = 1)
        : CookingRun("5BurgarMaking", width, height, stored, seed) {}

    BurgerMakingManager& level() const { return manager<BurgerMakingManager>(); }

    pf::SceneObject& group(std::size_t i) const { return *level().burgerEnv->child(i); }
    pf::SceneObject& ingredientOf(std::size_t group) const { return *this->group(group).child(0); }
    pf::SceneObject& placeFor(const pf::SceneObject& item) const;

    // With the spoon held: scrubs its bowl over the patty until `done`, at most `maxSeconds`.
    int stir(const std::function<bool()>& done, double maxSeconds = 10) {
        return CookingRun::stir(*level().spoonCooking, cookedPatty(), done, maxSeconds);
    }

    pf::SceneObject& stoveSlot() const { return at("CookingStation/StoveSlot"); }
    pf::SceneObject& cookedPatty() const { return at("CookingStation/StoveSlot/Cooktop/PattyInPan/CookedPatty"); }
    pf::SceneObject& pattyPlate() const { return at("CookingStation/PattyPlate/PattyOnPlate"); }
    pf::SceneObject& bunBase() const { return at("BurgerEnv/BurgerStack/BunBase"); }
    pf::SceneObject& bunTopPlace() const { return at("BurgerEnv/BurgerStack/BunTopPlace"); }
    pf::SceneObject& fries() const { return *level().fries; }
    WebDistance& cooking() const { return *cookedPatty().get<WebDistance>(); }
    // The kid who came for the box (its receiving collider is on), or nullptr.
    pf::SceneObject* calledKid() const { return CookingRun::calledKid(level().boy, level().girl); }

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
