// The pizza level: flour, eggs, yeast and water into the bowl, whisk the dough, roll it
// out, spoon and spread the sauce, grate the cheese, put the toppings on, bake the pizza
// in the oven, box it and hand the box to a kid. Every task is one tool; its controller
// does the work and calls back into this manager, which opens the next task by making
// the next thing pulse. The kids and the delivery are the cooking kit's (cooking_manager.h).
#pragma once

#include <cstdint>
#include <vector>

#include "framework/cooking/cooking_manager.h"
#include "platform/time/routine.h"

namespace pf {
class ParticleSystem;
class SceneObject;
}  // namespace pf

namespace ft {

class PizzaMakingManager : public CookingManager {
public:
    // Task counters, shared by every instance and kept across scene loads; the level
    // start (and every new run) sets them to 0.
    static std::int32_t flourSpoonCounter;  // spoonfuls of flour, done at 4
    static std::int32_t souseSpoonCounter;  // spoonfuls of sauce, done at 2
    static std::int32_t eggCounter;         // eggs broken, done at 2
    static std::int32_t onionCounter;       // onion pieces on the pizza, done at 4
    static std::int32_t tomatoCounter;      // tomato pieces, done at 6
    static std::int32_t meatCounter;        // chicken pieces, done at 6

    static constexpr std::int32_t kFlourSpoonfuls = 4;
    static constexpr std::int32_t kSouseSpoonfuls = 2;
    static constexpr std::int32_t kEggs = 2;
    static constexpr std::int32_t kMeatPieces = 6;
    static constexpr std::int32_t kTomatoPieces = 6;
    static constexpr std::int32_t kOnionPieces = 4;
    static constexpr float kBakeSeconds = 13;

    // Rest scales of the scene's objects and the pulses that invite them.
    static constexpr float kToolPulse = 1.1f;       // a tool (at 1) waiting to be picked up
    static constexpr float kTargetRest = 100;       // bowl, dough board, rolling pin
    static constexpr float kTargetPulse = 110;
    static constexpr float kOvenButtonRest = 0.01f;  // oven doors and switches
    static constexpr float kOvenDoorPulse = 0.011f;
    static constexpr float kOvenSwitchPulse = 0.012f;
    static constexpr float kOvenRest = 90;                // child 0 of the oven environment
    static constexpr float kPizzaInOvenTilt = -38;        // degrees about the horizontal axis
    static constexpr float kCookedPizzaPulse = 0.8f;      // the baked pizza (at 1) in the open oven
    static constexpr float kBoxedPizzaRest = 0.01f;       // the baked pizza on the counter
    static constexpr float kBoxedPizzaPulse = 0.011f;

    // Scene references (scene content).
    pf::SceneObject* floorSpoon = nullptr;  // child 0: the flour on the spoon
    pf::SceneObject* flourLayerInBowl = nullptr;
    pf::SceneObject* bowl = nullptr;        // child 0 flour, child 2 water
    pf::SceneObject* flourBuket = nullptr;
    pf::SceneObject* eggTray = nullptr;     // children "Egg"
    pf::SceneObject* eggPos = nullptr;      // the egg slots
    pf::SceneObject* yeastJar = nullptr;
    pf::SceneObject* waterJug = nullptr;
    pf::SceneObject* doughMixer = nullptr;  // the whisk
    pf::SceneObject* progressBar = nullptr; // child 0: the filled image
    pf::SceneObject* milkLayer = nullptr;
    pf::SceneObject* CuttingMachine2 = nullptr;  // the rolling pin
    pf::SceneObject* mini1 = nullptr;
    pf::SceneObject* max1 = nullptr;
    pf::SceneObject* toppingEnv = nullptr;
    pf::SceneObject* doughSmall = nullptr;  // child 1 of its parent: the rolled base
    pf::SceneObject* souseSpoon = nullptr;  // child 0: the sauce on the spoon
    pf::SceneObject* souseBowl = nullptr;
    pf::SceneObject* souseTempLayer = nullptr;
    pf::SceneObject* doughBoard = nullptr;
    pf::SceneObject* souseCollider = nullptr;
    pf::SceneObject* souseSpreadingSpoon = nullptr;
    pf::SceneObject* mini1Cheese = nullptr;
    pf::SceneObject* max1Cheese = nullptr;
    pf::SceneObject* cheese = nullptr;       // child 0: the grating particles
    pf::SceneObject* cheeseCrusher = nullptr;
    pf::SceneObject* cheeseLayer = nullptr;
    pf::SceneObject* onionPlate = nullptr;
    pf::SceneObject* tomatoPlate = nullptr;
    pf::SceneObject* meatPlate = nullptr;
    pf::SceneObject* finalPizza = nullptr;   // 0/1 and 0/2 raw, 0/3 baked
    pf::SceneObject* ovenEnv = nullptr;      // child 0 pulses while the raw pizza is held
    pf::SceneObject* ovenCloseDoor = nullptr;
    pf::SceneObject* ovenOpenDoor = nullptr;
    pf::SceneObject* ovenOnButton1 = nullptr;
    pf::SceneObject* ovenOnButton2 = nullptr;
    pf::SceneObject* ovenLight = nullptr;
    pf::SceneObject* redLightObj = nullptr;
    pf::SceneObject* finalPackingBox = nullptr;  // its parent: child 0 open box, child 1 "close-box"

    // Sprites.
    const pf::Sprite* waterJugSp = nullptr;
    const pf::Sprite* wiskOpenSp = nullptr;
    const pf::Sprite* wiskCloseSp = nullptr;
    const pf::Sprite* mixerSpWithCake = nullptr;
    const pf::Sprite* greenLightSp = nullptr;
    const pf::Sprite* redLightSp = nullptr;

    // Particle effects.
    pf::ParticleSystem* smokePs = nullptr;
    pf::ParticleSystem* smokePs1 = nullptr;
    pf::ParticleSystem* flourPs = nullptr;
    pf::ParticleSystem* eggBreakPs = nullptr;
    pf::ParticleSystem* yeastPs = nullptr;
    pf::ParticleSystem* waterPs = nullptr;
    pf::ParticleSystem* steamPs = nullptr;

    bool changewiskSP = false;  // the whisk has touched the mixture
    bool pizzaCooked = false;   // dragging the pizza now takes it out of the oven

    PizzaMakingManager();

    // Tasks, called by the tools.
    void FlourAdditionCompleted();
    void BreakEgg(pf::SceneObject* selectedEgg);
    pf::Routine EggAnimation(pf::SceneObject* selectedEgg);
    void YeastAdditionCompleted();
    void SouseAdditionCompleted();

    // The oven, bound to its doors and switches; the bake.
    void openTheOven();
    void closeTheOven();
    void PressOvenButton1();
    void EnableOvenButton2();
    void PressOvenButton2();
    void SwitchOnLight();
    void OvenPizzaBackingComplete();

    // The box.
    void finalPizzaInBoxPlacingCompleted();
    void enaleColoseBox();

    // The progress bar's filled image (child 0 of progressBar).
    void setProgress(float fill);
    void showProgress(bool shown);

    static void resetCounters();

protected:
    void onLevelStart() override;
    std::vector<DragRow> dragTable() override;
    void onOwnProgress(float newValue) override { setProgress(newValue); }  // tweenOnUpdateCallBack1

private:
    void pressOvenSwitch(pf::SceneObject* ovenSwitch, const char* next);
};

}  // namespace ft
