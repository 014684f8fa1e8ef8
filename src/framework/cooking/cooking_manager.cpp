// The cooking kit: see cooking_manager.h for how a cooking level uses this part.
#include "framework/cooking/cooking_manager.h"

#include "framework/tool_effects.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_object.h"
#include "platform/time/tween.h"
#include "platform/ui/ui.h"
#include "shell/sound_manager.h"
#include "shell/ui_switches.h"

namespace ft {

namespace {
constexpr float kFlameFrameSeconds = 0.2f;
constexpr float kEyesOpenSeconds = 3.0f;
constexpr float kEyesClosedSeconds = 0.3f;

pf::SceneObject* closedEyes(pf::SceneObject* kid) { return kid ? kid->child(1) : nullptr; }

// Swaps the two flames every 0.2 s and has no end of its own, so whoever starts it must stop it.
// The wait before the loop gives the first flame, already shown by lightStove, its full turn.
pf::Routine flicker(pf::SceneObject* fire1, pf::SceneObject* fire2) {
    co_await pf::wait(kFlameFrameSeconds);
    for (;;) {
        setShown(fire1, false);
        setShown(fire2, true);
        co_await pf::wait(kFlameFrameSeconds);
        setShown(fire1, true);
        setShown(fire2, false);
        co_await pf::wait(kFlameFrameSeconds);
    }
}

// Child 1 of a kid is the closed-eyes picture, shown for 0.3 s after every 3 s of open eyes. Both
// kids blink together, in a cycle of 3.3 s.
pf::Routine blink(pf::SceneObject* boy, pf::SceneObject* girl) {
    co_await pf::wait(kEyesOpenSeconds);
    for (;;) {
        setShown(closedEyes(boy), true);
        setShown(closedEyes(girl), true);
        co_await pf::wait(kEyesClosedSeconds);
        setShown(closedEyes(boy), false);
        setShown(closedEyes(girl), false);
        co_await pf::wait(kEyesOpenSeconds);
    }
}
}  // namespace

void offerSwitch(pf::SceneObject* button) {
    if (!button) return;
    setInteractable(button, true);
    pf::pulse(*button, kSwitchPulse);
}

// The counterpart of offerSwitch: the button stops taking presses and its pulse ends at the rest
// scale. Without a look it keeps its present picture.
void useUpSwitch(pf::SceneObject* button, const pf::Sprite* look) {
    if (!button) return;
    setInteractable(button, false);
    if (auto* image = button->get<pf::Image>(); image && look) image->sprite = look;
    pf::stopPulse(*button, kSwitchRest);
}

void CookingManager::fireAnimaion() {
    // A flicker still running is stopped first, since two of them would switch the same flames
    // against each other.
    if (fireAnim_) stopRoutine(fireAnim_);
    fireAnim_ = startRoutine(flicker(fire1, fire2));
}

void CookingManager::BoyAndGirlEyesAnimations() { startRoutine(blink(boy, girl)); }

// The first flame is shown here because the flicker changes nothing until its first wait is over.
void CookingManager::lightStove() {
    setShown(fire1, true);
    if (SoundManager* sound = SoundManager::instance) sound->PlayLoop2(sound->stoveFireSound);
    fireAnimaion();
}

// The flicker must stop before the flames are hidden, or its next step would show one again within
// 0.2 s. The handle goes back to 0, which means that no flicker is running, so a later lighting
// does not try to stop the old one.
void CookingManager::putOutStove() {
    if (fireAnim_) stopRoutine(fireAnim_);
    fireAnim_ = 0;
    setShown(fire1, false);
    setShown(fire2, false);
    if (SoundManager* sound = SoundManager::instance) sound->StopLoop2();
}

// A draw of 1 calls the girl, any other the boy. Tween 0 brings the kid in, and child 0 carries
// the collider that BoxDelivery later receives as its target. The result is null when the chosen
// kid is not set, so callers must check it.
pf::SceneObject* CookingManager::callOneKid() {
    pf::SceneObject* kid = engine().device().randomInt(0, 2) == 1 ? girl : boy;
    if (!kid) return nullptr;
    playTween(*kid, 0);
    if (pf::SceneObject* receiver = kid->child(0))
        if (auto* collider = receiver->get<pf::BoxCollider>()) collider->setEnabled(true);
    return kid;
}

// Tween 1 plays on both kids, whichever was called, as callOneKid hands its choice to the caller
// without storing it.
void CookingManager::sendKidsAway() {
    if (boy) playTween(*boy, 1);
    if (girl) playTween(*girl, 1);
}

void CookingManager::onDestroy() { stopCookingLoops(); }

void CookingManager::pulseKids(float factor) {
    if (boy) pf::pulse(*boy, factor);
    if (girl) pf::pulse(*girl, factor);
}

pf::SceneObject* CookingManager::waitingKid() const {
    for (pf::SceneObject* kid : {boy, girl}) {
        const pf::SceneObject* receiver = kid ? kid->child(0) : nullptr;
        const auto* collider = receiver ? receiver->get<pf::BoxCollider>() : nullptr;
        if (collider && collider->enabled() && receiver->activeInHierarchy()) return kid;
    }
    return nullptr;
}

void CookingManager::stopKidPulses(float rest) {
    if (boy) pf::stopPulse(*boy, rest);
    if (girl) pf::stopPulse(*girl, rest);
}

}  // namespace ft
