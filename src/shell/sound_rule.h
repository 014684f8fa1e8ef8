// The sound rule (stored setting -> button picture and channel volumes) and the sound
// toggle behind every sound button.
#pragma once

#include "platform/content/assets.h"

namespace pf {
class Engine;
class SceneObject;
}  // namespace pf

namespace ft {

// The picture the toggle recognises as "sound is on".
inline constexpr const char* kSoundOnSpriteName = "music on";

// Reads "SoundStatusIsOff" and applies it: off -> every channel silent; on -> music at
// 0.2 and every other channel at 1.0. The button shows the matching picture.
void applySoundRule(pf::Engine& engine, pf::SceneObject* soundButton, const pf::Sprite* soundOnSp, const pf::Sprite* soundOffSp);

// The sound button's handler: flips the setting from the pressed button's picture.
void toggleSound(pf::Engine& engine, const pf::Sprite* soundOnSp, const pf::Sprite* soundOffSp);

}  // namespace ft
