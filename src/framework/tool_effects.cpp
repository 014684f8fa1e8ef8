#include "framework/tool_effects.h"

#include "platform/animation.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "platform/ui.h"
#include "shell/ui_animator.h"

namespace ft {

void setAlpha(pf::SceneObject& target, float alpha) {
    if (auto* sprite = target.get<pf::SpriteRenderer>()) sprite->color = pf::Color::white(alpha);
}

void setImageAlpha(pf::SceneObject* object, float alpha) {
    if (!object) return;
    if (auto* image = object->get<pf::Image>()) image->color = pf::Color::white(alpha);
}

float alphaOf(const pf::SceneObject& target) {
    const auto* sprite = target.get<pf::SpriteRenderer>();
    return sprite ? sprite->color.a : 0;
}

void retireTarget(pf::SceneObject& target, bool hide) {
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

void showEffect(pf::ParticleSystem* effect, bool shown) {
    if (effect) effect->object().setActive(shown);
}

void moveEffect(pf::ParticleSystem* effect, pf::Vec3 worldPoint) {
    if (effect) effect->object().setWorldPosition(worldPoint);
}

void playLoopEffect(const pf::AudioClip* SoundManager::*clip) {
    if (SoundManager::instance) SoundManager::instance->PlayLoopEffect(SoundManager::instance->*clip);
}

void stopLoopEffect() {
    if (SoundManager::instance) SoundManager::instance->StopLoopEffect();
}

}  // namespace ft
