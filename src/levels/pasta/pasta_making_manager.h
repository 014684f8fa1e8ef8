// The pasta level: place the stove, tip the raw pasta into the pot, pour water, switch
// the stove on, stir the boiling pasta, pour oil, add four ingredients, mix, switch the
// stove off, pour the cooked pasta onto the serving plate, pack the pasta and the fries
// into the box and hand the closed box to the kid who comes for it. One task is open at
// a time and what to touch next pulses. The manager is a cooking-kit manager; the tools
// are the kit's members (pasta_cooking_tools.h, pasta_serving_tools.h).
#pragma once

#include <cstdint>
#include <vector>

#include "framework/cooking/cooking_manager.h"

namespace pf {
class ParticleSystem;
class SceneObject;
}  // namespace pf

namespace ft {

class PastaMakingManager : public CookingManager {
public:
    // Task counters, shared by every instance and kept across scene loads; the level
    // start (and every new run) sets them to 0.
    static std::int32_t ingredientsCounter;  // ingredients poured into the pot, done at 4
    static std::int32_t finalPastaCounter;   // items in the box, done at 2

    static constexpr int kIngredients = 4;

    // Rest scales and pulses of the scene's objects.
    static constexpr float kStoveRest = 0.01f;
    static constexpr float kStoveFirstPulse = 0.011f;
    static constexpr float kStovePulse = 0.012f;
    static constexpr float kToolPulse = 1.1f;         // pot tools, ingredients, served pasta
    static constexpr float kPotPulse = 1.1f;          // the pot while a pot tool is carried
    static constexpr float kPotOilPulse = 0.9f;       // ... while the oil is carried
    static constexpr float kIngredientPickUpPulse = 0.9f;
    static constexpr float kPanPulse = 0.9f;

    // Scene references.
    pf::SceneObject* stove = nullptr;          // "Stove", pulses from the start
    pf::SceneObject* stoveEnv = nullptr;       // the cooking area; child 2 the pot; its grandparent holds the ingredients
    pf::SceneObject* pastaPlate = nullptr;     // "pastaPlate"; child 0 holds the pasta pieces
    pf::SceneObject* waterJug = nullptr;       // "WaterJug"
    pf::SceneObject* oilBottle = nullptr;      // "Oil"; child 0 standing, child 1 pouring
    pf::SceneObject* stoveOnButton = nullptr;
    pf::SceneObject* switchoffButton = nullptr;
    pf::SceneObject* spoonPastaWaterMixing = nullptr;  // "Spoon", the boiling spoon
    pf::SceneObject* spoonForPastaMixing = nullptr;    // "SpoonMixer", the mixing spoon
    pf::SceneObject* finalPasta = nullptr;     // "FinalPasta", the pan; children 0 resting, 1 pouring
    pf::SceneObject* finalPastaPlate = nullptr;  // the serving plate; child 0 the served "Pasta"
    pf::SceneObject* finalPanPos = nullptr;    // the pan's pouring pose over the plate
    pf::SceneObject* finalPastaPlatePos = nullptr;  // where the filled plate goes
    pf::SceneObject* closeBox = nullptr;       // "CloseBox", the closed box handed over
    const pf::Sprite* soildSpoonSp = nullptr;
    const pf::Sprite* trasperentSpoonSp = nullptr;
    const pf::Sprite* spoonWithOilSp = nullptr;
    const pf::Sprite* waterJugSp = nullptr;
    pf::ParticleSystem* waterPs = nullptr;
    pf::ParticleSystem* oilPs = nullptr;
    pf::ParticleSystem* steamSp = nullptr;      // over the pot
    pf::ParticleSystem* pastaSousePs = nullptr;  // the sauce running from the pan
    pf::ParticleSystem* steam1 = nullptr;       // over the served pasta
    pf::ParticleSystem* steam2 = nullptr;
    pf::ParticleSystem* steam3 = nullptr;

    bool changewSpoonSP = false;  // the mixing spoon has touched the pot

    PastaMakingManager();

    void EnablePastaAddition();
    void EnableWaterAddition();
    void EnableStoveOnFunction();
    void switchOnStove();
    void EnableOilAddition();
    void SwitchOffStove();
    void EnablePastaCollection();
    void EnablePasta();

    // The pot (child 2 of stoveEnv), which pulses while a pot tool is carried.
    pf::SceneObject* pot() const;
    // Ingredient k = 1 to 4 (children of stoveEnv's grandparent), or nullptr.
    pf::SceneObject* ingredient(int k) const;
    // The pasta pieces in the pot, and the pieces of ingredient k.
    pf::SceneObject* pastaPieces() const;
    pf::SceneObject* ingredientPieces(int k) const;

    static void resetCounters();

protected:
    void onLevelStart() override;
    std::vector<DragRow> dragTable() override;

private:
    pf::SceneObject* potMarker_ = nullptr;  // the pot, found at the level start for the drag rows
};

}  // namespace ft
