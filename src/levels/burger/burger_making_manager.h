// The burger level: place the stove, pour oil into the pan, switch the stove on, put the
// patty in, cook it with the spoon, switch the stove off, take the patty out, lay the
// bottom bun, add five ingredients, lay the top bun, pack the burger and the fries into
// the box and hand the closed box to the kid who comes for it. One task is open at a
// time and what to touch next pulses. The manager is a cooking-kit manager; the tools
// are the kit's members (burger_cooking_tools.h, burger_assembly_tools.h).
#pragma once

#include <cstdint>
#include <vector>

#include "framework/cooking/cooking_manager.h"

namespace pf {
class ParticleSystem;
class SceneObject;
}  // namespace pf

namespace ft {

class BurgerMakingManager : public CookingManager {
public:
    // Task counters, shared by every instance and kept across scene loads; the level
    // start (and every new run) sets them to 0.
    static std::int32_t burgerIngredientsCounter;  // ingredients on the burger, done at 5
    static std::int32_t boxPartsCounter;           // box parts placed (box-parts route), done at 2
    static std::int32_t finalBurgerCounter;        // items in the box, done at 2

    // Rest scales and pulses of the scene's objects.
    static constexpr float kStoveRest = 0.01f;
    static constexpr float kStovePulse = 0.012f;
    static constexpr float kToolPulse = 0.9f;     // tools and ingredient groups to pick up
    static constexpr float kPlatePulse = 1.1f;    // patty and buns on their plates
    static constexpr float kBurgerRest = 0.01f;
    static constexpr float kBurgerPulse = 0.011f;
    static constexpr float kBackedPettyRest = 0.01f;
    static constexpr float kBackedPettyPulse = 0.012f;

    // Scene references.
    pf::SceneObject* stove = nullptr;               // "Stove", pulses from the start
    pf::SceneObject* oilBotel = nullptr;            // "Oil"; child 0 standing, child 1 pouring
    pf::SceneObject* oilPlaceIndicator = nullptr;   // the pan marker; child 1 the oil layer
    pf::SceneObject* stoveOnButton = nullptr;       // its parent holds both switches
    pf::SceneObject* stoveOffButton = nullptr;
    pf::SceneObject* meatPlate = nullptr;           // child 0 the raw patty "meat"
    pf::SceneObject* spoonCooking = nullptr;        // "Spoon"; child 0 its bowl
    pf::SceneObject* petty = nullptr;               // the patty in the pan; its parent the pan group
    pf::SceneObject* backedPetty = nullptr;         // "BackedPetty"
    pf::SceneObject* burgerEnv = nullptr;           // children 0-4 the ingredient groups
    pf::SceneObject* bunBottomLayerPlate = nullptr; // child 0 the bottom bun "bun"
    pf::SceneObject* buggerUpperLayerPlate = nullptr;  // child 0 the top bun "bunUpperLayer"
    pf::SceneObject* burgerPackingEnv = nullptr;
    pf::SceneObject* finalBurger = nullptr;         // "Burger"; its parent the plate it stands on
    pf::SceneObject* boxUpperRibben = nullptr;      // box-parts route
    pf::SceneObject* tempBox = nullptr;             // "TempBox", the closed box handed over
    pf::SceneObject* tempBox2 = nullptr;            // the closed box sliding to the middle
    const pf::Sprite* greenButtonSp = nullptr;
    const pf::Sprite* redButtonSp = nullptr;
    const pf::Sprite* soildSpoonSp = nullptr;
    const pf::Sprite* trasperentSpoonSp = nullptr;
    const pf::Sprite* spoonWithOilSp = nullptr;
    pf::ParticleSystem* oilPs = nullptr;
    pf::ParticleSystem* steamSp = nullptr;
    pf::ParticleSystem* steamPs1 = nullptr;
    pf::ParticleSystem* steamPs3 = nullptr;

    bool changewSpoonSP = false;  // the spoon has touched the patty

    BurgerMakingManager();

    void switchOnStove();
    void switchOffStove();
    void EnableOil();
    void EnableSpoon();
    void EnableBurgerMaking();
    void EnableBurgerItems();
    void EnableUpperBunLayerPlacement();
    void EnableBurgerPacking();

    static void resetCounters();

protected:
    void onLevelStart() override;
    std::vector<DragRow> dragTable() override;
};

}  // namespace ft
