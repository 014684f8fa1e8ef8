#include "levels/burger/burger_making_manager.h"

#include "framework/level_configs.h"
#include "framework/tool_effects.h"
#include "platform/scene/scene_object.h"
#include "platform/time/tween.h"
#include "shell/sound_manager.h"
#include "shell/ui_switches.h"

namespace ft {

std::int32_t BurgerMakingManager::burgerIngredientsCounter = 0;
std::int32_t BurgerMakingManager::boxPartsCounter = 0;
std::int32_t BurgerMakingManager::finalBurgerCounter = 0;

namespace {
void pulseChild(pf::SceneObject* parent, std::size_t index, float factor) {
    if (!parent) return;
    if (pf::SceneObject* child = parent->child(index)) pf::pulse(*child, factor);
}
}  // namespace

BurgerMakingManager::BurgerMakingManager() : CookingManager(kBurgerFrame) {}

// Static counters outlive the scene, so a replay would otherwise start with the old totals and its
// "count == 1" steps would not run.
void BurgerMakingManager::resetCounters() { burgerIngredientsCounter = boxPartsCounter = finalBurgerCounter = 0; }

void BurgerMakingManager::onLevelStart() {
    resetCounters();
    BoyAndGirlEyesAnimations();
    if (stove) pf::pulse(*stove, kStovePulse);
}

void BurgerMakingManager::EnableOil() {
    if (!oilBotel) return;
    playTween(*oilBotel, 0);
    pf::pulse(*oilBotel, kToolPulse);
}

void BurgerMakingManager::switchOnStove() {
    playClick();
    useUpSwitch(stoveOnButton, greenButtonSp);
    // The on switch is used up first, then the flame is lit and the raw patty's plate is brought
    // on as the next thing to touch.
    lightStove();
    if (meatPlate) playTween(*meatPlate, 0);
    pulseChild(meatPlate, 0, kPlatePulse);
}

void BurgerMakingManager::EnableSpoon() {
    if (!spoonCooking) return;
    playTween(*spoonCooking, 0);
    pf::pulse(*spoonCooking, kToolPulse);
}

void BurgerMakingManager::switchOffStove() {
    // Undoes the lock set by SpoonController::cooked; from here the patty can be dragged to the
    // base.
    setInteractable(backedPetty, true);
    if (backedPetty) pf::pulse(*backedPetty, kBackedPettyPulse);
    putOutStove();
    if (SoundManager* sound = SoundManager::instance) sound->StopLoop1();
    useUpSwitch(stoveOffButton, redButtonSp);
}

void BurgerMakingManager::EnableBurgerMaking() {
    // The parent holds both switches, so hiding it removes the on and off buttons together.
    if (stoveOnButton) setShown(stoveOnButton->parent(), false);
    setShown(burgerEnv, true);
    // Tween 1 on a plate is the counterpart of tween 0, which was played when the plate was
    // offered.
    if (meatPlate) playTween(*meatPlate, 1);
    if (bunBottomLayerPlate) playTween(*bunBottomLayerPlate, 0);
    showEffect(steamSp, false);
    pulseChild(bunBottomLayerPlate, 0, kToolPulse);
}

void BurgerMakingManager::EnableBurgerItems() {
    if (bunBottomLayerPlate) playTween(*bunBottomLayerPlate, 1);
    if (!burgerEnv) return;
    // All five groups are shown at once and the pulse is only a suggestion, so ingredients may be
    // placed in another order.
    for (std::size_t group = 0; group < 5; ++group) setShown(burgerEnv->child(group), true);
    // Group 2 is the first suggestion; kNextGroup in the ingredient tool continues from it, so the
    // two have to be changed together.
    pulseChild(burgerEnv, 2, kToolPulse);
}

void BurgerMakingManager::EnableUpperBunLayerPlacement() {
    pulseChild(buggerUpperLayerPlate, 0, kToolPulse);
    if (buggerUpperLayerPlate) playTween(*buggerUpperLayerPlate, 0);
}

void BurgerMakingManager::EnableBurgerPacking() {
    setShown(burgerEnv, false);
    setShown(burgerPackingEnv, true);
    if (finalBurger) pf::pulse(*finalBurger, kBurgerPulse);
}

}  // namespace ft
