#include "framework/tool_effects.h"

#include "platform/particles/particles.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "platform/time/animation.h"
#include "platform/time/routine.h"
#include "platform/ui/ui.h"
#include "shell/ui_animator.h"
#include "shell/ui_switches.h"

namespace ft {

void setAlpha(pf::SceneObject& target, float alpha) {
    // The whole colour is replaced, so a tint the sprite had before is lost, not just its alpha.
    if (auto* sprite = target.get<pf::SpriteRenderer>()) sprite->color = pf::Color::white(alpha);
}

void setImageAlpha(pf::SceneObject* object, float alpha) {
    if (!object) return;
    if (auto* image = object->get<pf::Image>()) image->color = pf::Color::white(alpha);
}

float alphaOf(const pf::SceneObject& target) {
    const auto* sprite = target.get<pf::SpriteRenderer>();
    // A target without a sprite reads as 0, the same as a fully transparent one.
    return sprite ? sprite->color.a : 0;
}

void retireTarget(pf::SceneObject& target, bool hide) {
    // The collider goes off even when the target stays visible, so later rays pass it by.
    if (auto* collider = target.get<pf::BoxCollider>()) collider->setEnabled(false);
    if (hide) target.setActive(false);
}

void setAnimation(pf::SceneObject& tool, bool on) {
    if (auto* animation = tool.get<pf::AnimationPlayer>()) animation->setEnabled(on);
}

void turnUpright(pf::SceneObject& object) { object.setLocalEuler({0, 0, 0}); }

void playTween(pf::SceneObject& object, int index) {
    if (auto* animator = object.get<UIAnimator>()) animator->PlayTween(index);
}

namespace {
// The tool is held by reference across the waits, so it must outlive them. An entry 0 with a 0.5 s
// delay and a 1 s move gives presses back after 1.5 s and one more wait; with no animator or no
// entries only that last wait remains.
pf::Routine takePressesOnceIn(pf::SceneObject& tool) {
    const auto* animator = tool.get<UIAnimator>();
    if (animator && !animator->tweenProperties.empty()) {
        const TweenProperties& comingIn = animator->tweenProperties[0];
        co_await pf::wait(comingIn.waitInStart + comingIn.time);
    }
    // The animator's own start waits a frame, so its move takes its last step a frame later.
    co_await pf::wait(0);
    setInteractable(&tool, true);
}
}  // namespace

void bringToolIn(pf::Component& level, pf::SceneObject& tool) {
    playTween(tool, 0);
    // Presses are blocked before the routine starts, leaving no moment in which the arriving tool
    // could be grabbed.
    setInteractable(&tool, false);
    level.startRoutine(takePressesOnceIn(tool));
}

void showEffect(pf::ParticleSystem* effect, bool shown) {
    if (effect) effect->object().setActive(shown);
}

void moveEffect(pf::ParticleSystem* effect, pf::Vec3 worldPoint) {
    if (effect) effect->object().setWorldPosition(worldPoint);
}

// The clip is named by member pointer and looked up on the live service, so callers need no
// instance of their own.
void playLoopEffect(const pf::AudioClip* SoundManager::*clip) {
    if (SoundManager::instance) SoundManager::instance->PlayLoopEffect(SoundManager::instance->*clip);
}

void stopLoopEffect() {
    if (SoundManager::instance) SoundManager::instance->StopLoopEffect();
}

}  // namespace ft
