// The pasta level as a player reaches it (CookingRun), with a step for each task of
// its chain, so that a test can play up to the moment it looks at (doTasksUpTo) and
// then act for itself.
#pragma once

#include <stdexcept>

#include "framework/web_distance.h"
#include "levels/pasta/pasta_making_manager.h"
#include "support/cooking_run.h"

namespace ft::testing {

// The tasks of the level, in their order.
enum class PastaTask {
    // The order is part of the contract: doTasksUpTo turns these values into the numbers 0, 1, 2
    // and so on and plays them in that sequence, so a new task must stand where it is played and
    // needs its own case in doTask.
    PlaceStove, RawPasta, Water, SwitchOn, Stir, Oil, Ingredients, Mix, SwitchOff, Serve, PackPasta, PackFries, Deliver
};

class PastaRun : public CookingRun {
public:
    explicit PastaRun(int width = 1280, int height = 720, pf::Settings* stored = nullptr, std::uint64_t seed = 1)
        : CookingRun("6PastaMaking", width, height, stored, seed) {}

    PastaMakingManager& level() const { return manager<PastaMakingManager>(); }

    pf::SceneObject& stoveSlot() const { return at("PastaEnv/StoveSlot"); }
    pf::SceneObject& pot() const { return *level().pot(); }
    // Found by position among the pot's children, so reordering them in the scene breaks this and
    // oilLayer.
    pf::SceneObject& waterLayer() const { return *pot().child(3); }
    pf::SceneObject& oilLayer() const { return *pot().child(1); }
    pf::SceneObject& foam() const { return at("PastaEnv/StoveSlot/StoveEnv/Pot/WaterLayer/Foam"); }
    pf::SceneObject& ingredientTarget() const { return at("PastaEnv/StoveSlot/StoveEnv/IngredientPourPose"); }
    pf::SceneObject& ingredient(int k) const { return *level().ingredient(k); }
    pf::SceneObject& servedPasta() const { return at("Canvas/FinalPastaPlate/Pasta"); }
    pf::SceneObject& fries() const { return *level().fries; }
    // Stirring progress sits on the layer being stirred: the foam for the boiling spoon, the oil
    // layer for the mixing spoon.
    WebDistance& boiling() const { return *foam().get<WebDistance>(); }
    WebDistance& mixing() const { return *oilLayer().get<WebDistance>(); }
    pf::SceneObject* calledKid() const { return CookingRun::calledKid(level().boy, level().girl); }

    // With a spoon held: stirs over the pot's water until `done`.
    int stir(const std::function<bool()>& done, double maxSeconds = 10) {
        // Press the spoon first. The level clears SelectedReference when the stirring finishes, so
        // a further stir without a new press throws.
        pf::SceneObject* spoon = level().SelectedReference;
        if (!spoon) throw std::runtime_error("no spoon in hand");
        return CookingRun::stir(*spoon, pot(), done, maxSeconds);
    }

    void doTask(PastaTask task);
    void doTasksUpTo(PastaTask task) {
        // Stops short of `task`: for Water it plays PlaceStove and RawPasta. It starts from the
        // first task each time, so call it once, on a fresh level.
        for (int t = 0; t < static_cast<int>(task); ++t) doTask(static_cast<PastaTask>(t));
    }
};

inline void PastaRun::doTask(PastaTask task) {
    PastaMakingManager& m = level();
    switch (task) {
        case PastaTask::PlaceStove: drop(*m.stove, stoveSlot()); run->seconds(0.8); break;
        case PastaTask::RawPasta: drop(*m.pastaPlate, pot()); run->seconds(0.8); break;
        case PastaTask::Water: drop(*m.waterJug, pot()); run->seconds(3.3); break;
        case PastaTask::SwitchOn: run->tap(*m.stoveOnButton); run->seconds(0.8); break;
        case PastaTask::Stir:
            pickUp(*m.spoonPastaWaterMixing);
            stir([&] { return boiling().finished(); });
            release();
            run->seconds(0.8);
            break;
        case PastaTask::Oil: drop(*m.oilBottle, pot()); run->seconds(3.4); break;
        case PastaTask::Ingredients:
            for (int k = 1; k <= PastaMakingManager::kIngredients; ++k) {
                drop(ingredient(k), pot());
                run->seconds(0.5);
            }
            run->seconds(0.5);
            break;
        case PastaTask::Mix:
            pickUp(*m.spoonForPastaMixing);
            stir([&] { return mixing().finished(); });
            release();
            run->seconds(0.6);
            break;
        case PastaTask::SwitchOff: run->tap(*m.switchoffButton); run->seconds(0.8); break;
        case PastaTask::Serve: drop(*m.finalPasta, *m.finalPastaPlate); run->seconds(4.2); break;
        case PastaTask::PackPasta: drop(servedPasta(), *m.box); run->seconds(1.2); break;
        case PastaTask::PackFries: drop(fries(), *m.box); run->seconds(3.0); break;
        case PastaTask::Deliver: drop(*m.closeBox, *calledKid()); run->seconds(1.0); break;
    }
}

}  // namespace ft::testing
