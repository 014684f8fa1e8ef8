#include "levels/decoration/assembling_manager.h"

#include "ads/rate_prompt_calls.h"
#include "framework/level_configs.h"
#include "framework/tool_effects.h"
#include "platform/core/engine.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/settings_store.h"
#include "platform/time/tween.h"
#include "platform/ui/ui.h"
#include "shell/sound_manager.h"
#include "shell/stored_keys.h"
#include "shell/ui_switches.h"

namespace ft {

std::int32_t AssemblingManager::truckItemsPlacingCounter = 0;
std::int32_t AssemblingManager::shedPlacedCounter = 0;
std::int32_t AssemblingManager::tattoPlacedCounter = 0;

namespace {
// Finishing this level opens the cooking levels.
constexpr int kCookingUnlock = 0;
constexpr float kPreviewAlpha = 0.5f;

// A null part or a part without a button counts as not pickable, so callers can pass a slot's
// child unchecked.
bool canBePickedUp(const pf::SceneObject* part) {
    const auto* button = part ? part->get<pf::Button>() : nullptr;
    return button && button->interactable;
}
}  // namespace

namespace decoration {

void hintPulse(pf::SceneObject* object) {
    // An object that already pulses is left alone, so this can be called repeatedly without
    // starting the pulse again.
    if (object && !object->engine().tweens().isPulsing(*object)) pf::pulse(*object, AssemblingManager::kHintPulse);
}

void showPreview(pf::SpriteRenderer* preview) {
    if (!preview) return;
    preview->color = pf::Color::white(kPreviewAlpha);
    hintPulse(&preview->object());
}

void hidePreview(pf::SpriteRenderer* preview) {
    if (!preview) return;
    // Zero alpha hides the picture while its object stays active; showPreview brings it back at
    // half alpha.
    preview->color = pf::Color::white(0);
    pf::stopPulse(preview->object());
}

}  // namespace decoration

using decoration::hintPulse;

AssemblingManager::AssemblingManager() : LevelManager(kDecorationFrame) {}

// The counters are static and survive a scene load, so each level start has to clear them.
void AssemblingManager::resetCounters() { truckItemsPlacingCounter = shedPlacedCounter = tattoPlacedCounter = 0; }

void AssemblingManager::onLevelStart() {
    askForRating(engine());
    pulseFittableParts();
    resetCounters();
    hintPulse(doneShedChangingButton);
    hintPulse(doneTattooChangingButton);
    hintPulse(nextButton);
}

pf::SceneObject* AssemblingManager::firstOption(pf::SceneObject* choiceSet) {
    // The path means the first child of the first child, that is, the first option in the first
    // slot.
    return choiceSet ? choiceSet->childAtPath("0/0") : nullptr;
}

// The set the child is fitting now is the one shown; the level shows them in turn.
pf::SceneObject* AssemblingManager::setOnShow() const {
    // The first active set wins. Once the fourth set replaces the third, this returns null and
    // both part-pulse methods do nothing.
    for (pf::SceneObject* set : {firstSet, secondSet, thirdSet})
        if (set && set->activeSelf()) return set;
    return nullptr;
}

// Only the parts of the set on show: the sets after the first would otherwise give the
// child no cue at all.
void AssemblingManager::pulseFittableParts() {
    pf::SceneObject* set = setOnShow();
    if (!set) return;
    // A slot may be empty, in which case child(0) is null and canBePickedUp turns it down.
    for (const auto& slot : set->children())
        if (pf::SceneObject* part = slot->child(0); canBePickedUp(part)) hintPulse(part);
}

void AssemblingManager::stopPartPulses() {
    pf::SceneObject* set = setOnShow();
    if (!set) return;
    // Unlike the start of the pulses, this does not ask whether the part can be picked up, so a
    // part locked while pulsing is stopped too.
    for (const auto& slot : set->children())
        if (pf::SceneObject* part = slot->child(0)) pf::stopPulse(*part);
}

void AssemblingManager::bodyPartFitted() {
    // The cases match exact totals, so this has to run after every single placement; a total that
    // is skipped would leave the old set on show. With three parts per set, for example, the
    // changes would come at 3 and 6, then at kBodyParts.
    switch (truckItemsPlacingCounter) {
        case kPartsPerSet:
            setShown(firstSet, false);
            setShown(secondSet, true);
            break;
        case 2 * kPartsPerSet:
            setShown(secondSet, false);
            setShown(thirdSet, true);
            break;
        case kBodyParts:
            setShown(fourthSet, true);
            setShown(thirdSet, false);
            setShown(truckShadow, true);
            if (truckLights) setAnimation(*truckLights, true);
            hintPulse(firstOption(fourthSet));
            break;
        default: break;
    }
}

void AssemblingManager::shedChangingDone() {
    playClick();
    oneshedPlaced = false;
    hintPulse(firstOption(fifthSet));
    setShown(doneShedChangingButton, false);
    setShown(fourthSet, false);
    setShown(fifthSet, true);
    setShown(stickerSpot, true);
    if (!grid) return;
    for (const auto& panel : grid->children()) {
        if (!panel->activeInHierarchy()) continue;
        for (const auto& slot : panel->children()) {
            if (pf::SceneObject* option = slot->child(0); canBePickedUp(option)) {
                hintPulse(option);
                return;
            }
        }
        return;
    }
}

void AssemblingManager::tattooChangingDone() {
    playClick();
    setShown(doneTattooChangingButton, false);
    // Hiding the parent takes away the whole group the fifth set sits in, not just the set.
    if (fifthSet) setShown(fifthSet->parent(), false);
    if (nextButton) playTween(*nextButton, 0);
    showEffect(finalPs, true);
    playEffect(&SoundManager::goodJobSound);
    // The stored 1 is what opens the cooking levels, and it is written before the level is
    // reported finished.
    engine().settings().setInt(keys::levelUnlock(kCookingUnlock), 1);
    engine().markLevelFinished();
}

}  // namespace ft
