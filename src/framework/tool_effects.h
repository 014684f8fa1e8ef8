// The small effects the cleaning tools and their managers share: target transparency,
// the tools' scrubbing animations and moves, particle effects and the looping effect
// sound. Each tolerates what a broken scene might lack (no sprite, no sound service).
#pragma once

#include "platform/content/assets.h"
#include "platform/core/math.h"
#include "shell/sound_manager.h"

namespace pf {
class Component;
class ParticleSystem;
class SceneObject;
}  // namespace pf

namespace ft {

// A target's sprite, tinted white at `alpha` (the progress it shows).
void setAlpha(pf::SceneObject& target, float alpha);
float alphaOf(const pf::SceneObject& target);
// The same for a UI picture (the object's Image), when it has one.
void setImageAlpha(pf::SceneObject* object, float alpha);

// A finished target: its collider off, and hidden unless it stays for a later tool.
void retireTarget(pf::SceneObject& target, bool hide);

// A tool's scrubbing animation. Switched off it stops where it is.
void setAnimation(pf::SceneObject& tool, bool on);
void turnUpright(pf::SceneObject& object);
// Plays entry `index` of the object's UIAnimator (0 brings a tool in, 1 takes it away).
void playTween(pf::SceneObject& object, int index);
// Brings a tool in with its UIAnimator entry 0; it takes presses only once it is in (the
// drag itself also refuses a press on anything still on its way: a press stops every
// tween on the pressed tool, its way in too, and grabbed as it slid in it would stay half
// off the screen). The wait runs on `level` (the level manager), so nothing done to the
// tool cuts it short.
void bringToolIn(pf::Component& level, pf::SceneObject& tool);

// Particle effects: shown and hidden by their object, moved to a world point.
void showEffect(pf::ParticleSystem* effect, bool shown);
void moveEffect(pf::ParticleSystem* effect, pf::Vec3 worldPoint);

// The sound service's looping effect channel.
void playLoopEffect(const pf::AudioClip* SoundManager::*clip);
void stopLoopEffect();

}  // namespace ft
