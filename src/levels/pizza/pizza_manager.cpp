#include "levels/pizza/pizza_manager.h"

#include "framework/level_configs.h"
#include "framework/tool_effects.h"
#include "platform/core/engine.h"
#include "platform/particles/particles.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/animation.h"
#include "platform/time/tween.h"
#include "platform/ui/ui.h"
#include "shell/sound_manager.h"
#include "shell/ui_switches.h"

namespace ft {

std::int32_t PizzaMakingManager::flourSpoonCounter = 0;
std::int32_t PizzaMakingManager::souseSpoonCounter = 0;
std::int32_t PizzaMakingManager::eggCounter = 0;
std::int32_t PizzaMakingManager::onionCounter = 0;
std::int32_t PizzaMakingManager::tomatoCounter = 0;
std::int32_t PizzaMakingManager::meatCounter = 0;

namespace {
constexpr float kEggSlotRest = 1.5f;
constexpr float kEggSlotPulse = 1.65f;  // an open egg slot calls for the egg
constexpr float kSwitchDelay = 1;       // from one switch to the next, and to the light
constexpr float kCloseBoxDelay = 2;

void setPressable(pf::SceneObject* object, bool pressable) {
    // Scene references can be unset, so these helpers skip a null object, and a missing image
    // leaves the object as it was.
    if (!object) return;
    if (auto* image = object->get<pf::Image>()) image->raycastTarget = pressable;
}

void setAnimatorOn(pf::SceneObject* object, bool on) {
    if (object) setAnimation(*object, on);
}

void showChild(pf::SceneObject* parent, std::size_t index, bool shown) {
    if (parent) setShown(parent->child(index), shown);
}

void pulseIf(pf::SceneObject* object, float k) {
    if (object) pf::pulse(*object, k);
}

void stopPulseIf(pf::SceneObject* object, float rest) {
    if (object) pf::stopPulse(*object, rest);
}
}  // namespace

PizzaMakingManager::PizzaMakingManager() : CookingManager(kPizzaFrame) {}

void PizzaMakingManager::resetCounters() {
    flourSpoonCounter = souseSpoonCounter = eggCounter = onionCounter = tomatoCounter = meatCounter = 0;
}

void PizzaMakingManager::onLevelStart() {
    resetCounters();
    pulseIf(floorSpoon, kToolPulse);
}

void PizzaMakingManager::setProgress(float fill) {
    if (!progressBar || !progressBar->child(0)) return;
    if (auto* image = progressBar->child(0)->get<pf::Image>()) image->fillAmount = fill;
}

void PizzaMakingManager::showProgress(bool shown) { setShown(progressBar, shown); }

// ---- Dough ----

void PizzaMakingManager::FlourAdditionCompleted() {
    setShown(floorSpoon, false);
    setShown(flourBuket, false);
    pulseIf(eggTray, kToolPulse);
    if (eggPos) pulseIf(eggPos->child(0), kEggSlotPulse);
    if (!eggTray) return;
    // Only children named "Egg" become tappable; anything else in the tray keeps its state.
    for (const auto& child : eggTray->children())
        if (child->name() == "Egg") {
            setInteractable(child.get(), true);
            pf::pulse(*child, kToolPulse);  // each egg, not only the tray, can be seen to be taken
        }
}

void PizzaMakingManager::BreakEgg(pf::SceneObject* selectedEgg) {
    if (!selectedEgg) return;
    // The egg is switched off before the routine starts, so it cannot be broken again during its
    // own animation. It settles at scale 1.5; the slot's pulse of 1.65 is that rest enlarged by a
    // tenth.
    setInteractable(selectedEgg, false);
    setPressable(selectedEgg, false);
    pf::stopPulse(*selectedEgg, kEggSlotRest);
    startRoutine(EggAnimation(selectedEgg));
}

// Runs for 0.5 + 0.3 + 0.7 + 0.3 = 1.8 s and uses selectedEgg after each wait, so the object must
// live that long.
pf::Routine PizzaMakingManager::EggAnimation(pf::SceneObject* selectedEgg) {
    moveEffect(eggBreakPs, selectedEgg->worldPosition());
    if (eggBreakPs) eggBreakPs->play();
    playTween(*selectedEgg, 0);
    co_await pf::wait(0.5f);

    // Only the egg's own image turns transparent. The object stays active because its children 0,
    // 1 and 2 carry the rest of the animation.
    setImageAlpha(selectedEgg, 0);
    showChild(selectedEgg, 1, true);
    showChild(selectedEgg, 0, true);
    co_await pf::wait(0.3f);

    showChild(selectedEgg, 1, true);
    setAnimatorOn(selectedEgg->child(1), true);
    co_await pf::wait(0.7f);

    showChild(selectedEgg, 1, false);
    showChild(selectedEgg, 2, true);
    showChild(selectedEgg, 0, false);
    co_await pf::wait(0.3f);

    // The counter is read after the waits, not when the egg was broken. At 1 the second slot
    // opens; any other value puts the tray away and goes on to the yeast.
    if (eggCounter == 1) {
        showChild(eggPos, 1, true);
        // The tray and the slot invite the second egg as they invited the first.
        pulseIf(eggTray, kToolPulse);
        if (eggTray)
            for (const auto& child : eggTray->children())
                if (child->activeSelf()) pf::pulse(*child, kToolPulse);
        if (eggPos) pulseIf(eggPos->child(1), kEggSlotPulse);
    } else {
        setShown(eggTray, false);
        if (yeastJar) playTween(*yeastJar, 0);
        pulseIf(yeastJar, kToolPulse);
    }
}

void PizzaMakingManager::YeastAdditionCompleted() {
    if (!waterJug) return;
    playTween(*waterJug, 0);
    pf::pulse(*waterJug, kToolPulse);
}

void PizzaMakingManager::SouseAdditionCompleted() {
    setShown(souseSpoon, false);
    setShown(souseBowl, false);
    // The bar is shared with the grating and the bake, so it is emptied before the spreader starts
    // to fill it.
    showProgress(true);
    setProgress(0);
    setShown(souseSpreadingSpoon, true);
    pulseIf(souseSpreadingSpoon, kToolPulse);
}

// ---- Oven ----

void PizzaMakingManager::openTheOven() {
    playEffect(&SoundManager::ovenOpenSound);
    // First visit: the raw pizza pulses at 1.1 as a tool to pick up. Second visit: the baked one
    // pulses at 0.8 and is made interactable again.
    if (pizzaCooked) {
        pulseIf(finalPizza, kCookedPizzaPulse);
        setInteractable(finalPizza, true);
    } else {
        pulseIf(finalPizza, kToolPulse);
    }
    setShown(ovenOpenDoor, true);
    setShown(ovenCloseDoor, false);
    // The end of the bake turns presses off, so the baked pizza takes them again only after the
    // door is opened.
    setPressable(finalPizza, true);
    stopPulseIf(ovenCloseDoor, kOvenButtonRest);
    setInteractable(ovenCloseDoor, false);
}

void PizzaMakingManager::closeTheOven() {
    playEffect(&SoundManager::ovenCloseSound);
    setShown(ovenOpenDoor, false);
    setShown(ovenCloseDoor, true);
    pulseIf(ovenOnButton1, kOvenSwitchPulse);
    setInteractable(ovenOnButton1, true);
    stopPulseIf(ovenOpenDoor, kOvenButtonRest);
    // The door shuts once, on the raw pizza: opened again after the bake it takes no tap,
    // so the baked pizza cannot be shut in for a second bake.
    setInteractable(ovenOpenDoor, false);
}

// The switch goes dead before the delay starts, so a second tap cannot queue the next step twice.
// The names passed as next are also the op names in pizza_registry.cpp and have to stay equal to
// them.
void PizzaMakingManager::pressOvenSwitch(pf::SceneObject* ovenSwitch, const char* next) {
    playEffect(&SoundManager::beepSoundMachine);
    setInteractable(ovenSwitch, false);
    stopPulseIf(ovenSwitch, kOvenButtonRest);
    setAnimatorOn(ovenSwitch, true);
    invoke(next, kSwitchDelay);
}

void PizzaMakingManager::PressOvenButton1() { pressOvenSwitch(ovenOnButton1, "EnableOvenButton2"); }

void PizzaMakingManager::EnableOvenButton2() {
    pulseIf(ovenOnButton2, kOvenSwitchPulse);
    setInteractable(ovenOnButton2, true);
}

void PizzaMakingManager::PressOvenButton2() { pressOvenSwitch(ovenOnButton2, "SwitchOnLight"); }

void PizzaMakingManager::SwitchOnLight() {
    // This loop plays through the bake until OvenPizzaBackingComplete stops it.
    if (SoundManager::instance) SoundManager::instance->PlayLoopEffect1(SoundManager::instance->ovenTimerSound);
    setShown(ovenLight, true);
    if (redLightObj) {
        if (auto* image = redLightObj->get<pf::Image>()) image->sprite = greenLightSp;
        else if (auto* sprite = redLightObj->get<pf::SpriteRenderer>()) sprite->sprite = greenLightSp;
    }
    showEffect(steamPs, true);
    setProgress(0);
    showProgress(true);
    // The tween runs evenly from 0 to 1 over 13 s and each update reaches setProgress through
    // onOwnProgress, so the bar is half full after 6.5 s.
    engine().tweens()
        .value(object(), 0, 1, kBakeSeconds)
        .ease(pf::Ease::Linear)
        .onUpdate(this, "tweenOnUpdateCallBack1")
        .onComplete(this, "OvenPizzaBackingComplete");
}

void PizzaMakingManager::OvenPizzaBackingComplete() {
    if (SoundManager::instance) SoundManager::instance->StopLoopEffect1();
    playEffect(&SoundManager::beepSoundMachine);
    pulseIf(ovenCloseDoor, kOvenDoorPulse);
    setInteractable(ovenCloseDoor, true);
    setPressable(finalPizza, false);
    if (finalPizza) {
        setShown(finalPizza->childAtPath("0/2"), false);
        setShown(finalPizza->childAtPath("0/1"), false);
        setShown(finalPizza->childAtPath("0/3"), true);
    }
    // From here on openTheOven takes its baked branch.
    pizzaCooked = true;
    showProgress(false);
}

// ---- Box ----

void PizzaMakingManager::finalPizzaInBoxPlacingCompleted() { invoke("enaleColoseBox", kCloseBoxDelay); }

void PizzaMakingManager::enaleColoseBox() {
    // The open and the closed box are siblings, so both are reached through the parent. Without a
    // parent nothing is swapped and no kid is called.
    pf::SceneObject* holder = finalPackingBox ? finalPackingBox->parent() : nullptr;
    if (!holder) return;
    showChild(holder, 1, true);
    showChild(holder, 0, false);
    pulseIf(holder->child(1), kToolPulse);
    callOneKid();
}

}  // namespace ft
