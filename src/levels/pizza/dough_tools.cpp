// The dough tools: flour spoon, eggs, yeast, water jug and whisk.
#include "framework/cooking/cooking_spoon.h"
#include "framework/tool_effects.h"
#include "levels/pizza/pizza_manager.h"
#include "levels/pizza/pizza_tool_helpers.h"
#include "levels/pizza/pizza_tools.h"
#include "platform/core/engine.h"
#include "platform/particles/particles.h"
#include "platform/time/tween.h"
#include "platform/ui/ui.h"
#include "shell/ui_switches.h"

namespace ft {

namespace {
constexpr float kPourSeconds = 2;        // the flour on the spoon empties in this time
// Half a second longer than the pour, so the 2 s scaling of the flour is over before the spoon
// goes back or the task moves on.
constexpr float kReturnSeconds = 2.5f;   // the spoon or the yeast comes back after this
constexpr float kWaterSeconds = 3;
constexpr pf::Vec3 kSpoonTilt{0, 0, 10};
constexpr pf::Vec3 kYeastTilt{0, 0, -105.62f};
constexpr float kJugTilt = 97;
// Sorting orders of the whisk's canvas: contactStarted sets 4 while it works in the mixture,
// contactLost gives back 101 for carrying.
constexpr int kWhiskInMixtureOrder = 4;
constexpr int kWhiskCarriedOrder = 101;

// Does nothing for null or for an object without a Canvas, so the whisk's callbacks can pass
// dragged() unchecked.
void setOrder(pf::SceneObject* object, int order) {
    if (!object) return;
    if (auto* canvas = object->get<pf::Canvas>()) canvas->sortingOrder = order;
}
}  // namespace

// ---- Flour ----

void FlourSpoonController::onPlaced(pf::SceneObject& spoon, const pf::RaycastHit& target) {
    // Another target returns before StartWorking is cleared, so no spoonful is counted and the
    // spoon stays in play. The string has to match the scene object's name letter for letter.
    if (target.object->name() != "FourSpoonPos") return;  // the spoon pours only at the bowl
    auto& level = manager<PizzaMakingManager>();
    playLoopEffect(&SoundManager::flourPouringSound);
    if (pf::SceneObject* flour = spoon.child(0)) growTo(*flour, {0, 0, 0}, kPourSeconds);
    // The goal is the layer's present height plus 0.25, so spoonfuls add up: a layer at y 0.25
    // grows to 0.5, the next time to 0.75. The scale is read at once, so an earlier growth must
    // have ended by then, or the sum comes out short.
    if (level.flourLayerInBowl) growTo(*level.flourLayerInBowl, level.flourLayerInBowl->localScale() + pf::Vec3{0, 0.25f, 0}, kPourSeconds);
    // The method is called by its name, so renaming ResetFlourSpoon means changing this string
    // too.
    invoke("ResetFlourSpoon", kReturnSeconds);
    if (level.flourPs) level.flourPs->play();
    StartWorking = false;
    parkTool(spoon, target.object->worldPosition(), kSpoonTilt, level);
    if (level.bowl) pf::stopPulse(*level.bowl, PizzaMakingManager::kTargetRest);
    // Counted at the pour, not at the return, so ResetFlourSpoon finds this spoonful already
    // included.
    ++PizzaMakingManager::flourSpoonCounter;
}

void FlourSpoonController::ResetFlourSpoon() {
    auto& level = manager<PizzaMakingManager>();
    stopLoopEffect();
    if (PizzaMakingManager::flourSpoonCounter == PizzaMakingManager::kFlourSpoonfuls) level.FlourAdditionCompleted();
    else if (level.floorSpoon) returnTool(*level.floorSpoon, level, PizzaMakingManager::kToolPulse);
    if (level.flourPs) level.flourPs->stop();
}

void FlourSpoonController::EnableFlourSpoon() { setInteractable(manager<PizzaMakingManager>().floorSpoon, true); }

// ---- Eggs ----

void EggContrller::onPlaced(pf::SceneObject& egg, const pf::RaycastHit& slot) {
    auto& level = manager<PizzaMakingManager>();
    // A filled slot loses its collider, so the next egg can't land in it.
    setColliderOn(*slot.object, false);
    tint(*slot.object, pf::Color::white(1));
    ++PizzaMakingManager::eggCounter;
    playEffect(&SoundManager::eggBreakingSound);
    if (level.bowl) pf::stopPulse(*level.bowl, PizzaMakingManager::kTargetRest);
    level.BreakEgg(slot.object);
    if (level.eggTray) pf::stopPulse(*level.eggTray, 1);
    StartWorking = false;
    egg.setActive(false);
    level.endDrag();
}

// ---- Yeast ----

void YeastController::onPlaced(pf::SceneObject& yeast, const pf::RaycastHit& target) {
    auto& level = manager<PizzaMakingManager>();
    invoke("ResetFlourSpoon", kReturnSeconds);
    if (level.yeastPs) level.yeastPs->play();
    StartWorking = false;
    parkTool(yeast, target.object->worldPosition(), kYeastTilt, level);
    if (level.bowl) pf::stopPulse(*level.bowl, PizzaMakingManager::kTargetRest);
    if (level.yeastJar) pf::stopPulse(*level.yeastJar, 1);
    playLoopEffect(&SoundManager::flourPouringSound);
}

// Called by name 2.5 s after the yeast is placed. There is no count to check as with the flour:
// one helping completes the step.
void YeastController::ResetFlourSpoon() {
    auto& level = manager<PizzaMakingManager>();
    stopLoopEffect();
    if (level.yeastJar) playTween(*level.yeastJar, 1);
    level.YeastAdditionCompleted();
    if (level.yeastPs) level.yeastPs->stop();
}

void YeastController::EnableFlourSpoon() { setInteractable(manager<PizzaMakingManager>().floorSpoon, true); }

// ---- Water ----

PouringTool::Pour waterJugControllerPizza::pour() const {
    // The bowl's child 2 goes into the pour here and is hidden later by the whisk's
    // contactStarted, so the order of the bowl's children matters. The method name in the string
    // must keep the spelling of the method below.
    auto& level = manager<PizzaMakingManager>();
    return {level.bowl ? level.bowl->child(2) : nullptr, nullptr, level.waterPs, &SoundManager::waterPouringSound,
            kWaterSeconds, "EnalebleMixingFunction", kWaterSeconds};
}

void waterJugControllerPizza::takePouringPose(pf::SceneObject& jug, const pf::SceneObject& target) {
    auto& level = manager<PizzaMakingManager>();
    jug.setWorldPosition(target.worldPosition());
    // Taking off the parent's turn leaves the jug at 97 degrees in the world whatever it hangs
    // under: with a parent turned by 30, the local angle is 67.
    const float parentTurn = jug.parent() ? jug.parent()->worldRotationZ() : 0;
    jug.setLocalEuler({0, 0, kJugTilt - parentTurn});
    setPicture(&jug, level.waterJugSp);
    if (level.bowl) pf::stopPulse(*level.bowl, PizzaMakingManager::kTargetRest);
}

// Reached through the name handed over in pour(). The pour ends first, then the jug's turn goes
// back to 0, which undoes the tilt from takePouringPose, and the whisk comes in with the progress
// display.
void waterJugControllerPizza::EnalebleMixingFunction() {
    auto& level = manager<PizzaMakingManager>();
    endPour();  // the jug leaves, silent, the stream hidden
    if (level.waterJug) level.waterJug->setLocalEuler({0, 0, 0});
    if (level.doughMixer) playTween(*level.doughMixer, 0);
    level.showProgress(true);
    if (level.doughMixer) pf::pulse(*level.doughMixer, PizzaMakingManager::kToolPulse);
}

// ---- Whisk ----

void wiskController::contactStarted(pf::SceneObject& mixture) {
    auto& level = manager<PizzaMakingManager>();
    // From the first contact on, the drag table's release of the whisk shows mixerSpWithCake
    // instead of wiskCloseSp.
    level.changewiskSP = true;
    playLoopEffect(&SoundManager::wiskMixingSound);
    if (level.bowl) {
        // The separate ingredients, here and at eggPos, give way to the mixture, which turns fully
        // opaque.
        setShown(level.bowl->child(0), false);
        setShown(level.bowl->child(2), false);
    }
    tint(mixture, pf::Color::white(1));
    setShown(level.eggPos, false);
    if (level.milkLayer) setAnimation(*level.milkLayer, true);
    setPicture(level.doughMixer, level.wiskOpenSp);
    if (level.bowl) pf::stopPulse(*level.bowl, PizzaMakingManager::kTargetRest);
    setOrder(dragged(), kWhiskInMixtureOrder);
}

void wiskController::rubbed(pf::SceneObject&, float ratio) { manager<PizzaMakingManager>().setProgress(ratio); }

void wiskController::targetFinished(pf::SceneObject& mixture) {
    auto& level = manager<PizzaMakingManager>();
    setColliderOn(mixture, false);
    if (level.bowl) {
        pf::stopPulse(*level.bowl, PizzaMakingManager::kTargetRest);
        level.bowl->setActive(false);
    }
    setShown(level.toppingEnv, true);
    level.showProgress(false);
    stopLoopEffect();
    if (level.CuttingMachine2) pf::pulse(*level.CuttingMachine2, PizzaMakingManager::kTargetPulse);
    // The milk animation and the whisk's picture are put back only while soundStarted is set;
    // clearing it keeps a second call from repeating this.
    if (soundStarted) {
        if (level.milkLayer) setAnimation(*level.milkLayer, false);
        setPicture(level.doughMixer, level.mixerSpWithCake);
        soundStarted = false;
    }
    leaveTask();  // the whisk leaves (entry 1), no longer held
}

// Undoes the working look when the whisk leaves the mixture, and the bowl pulses to call it back.
// The ingredients hidden by contactStarted stay hidden, since the mixing has begun.
void wiskController::contactLost() {
    auto& level = manager<PizzaMakingManager>();
    stopLoopEffect();
    if (level.bowl) pf::pulse(*level.bowl, PizzaMakingManager::kTargetPulse);
    setPicture(level.doughMixer, level.mixerSpWithCake);
    if (level.milkLayer) setAnimation(*level.milkLayer, false);
    setOrder(dragged(), kWhiskCarriedOrder);
}

}  // namespace ft
