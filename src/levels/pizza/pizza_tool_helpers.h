// Small steps the pizza tools share: taking a tool out of the child's hand where it
// works, and the looks of the objects they change.
#pragma once

#include "platform/core/math.h"

namespace pf {
class SceneObject;
}

namespace ft {

class LevelManager;

// The tool stays where it works: at `where`, turned to `euler`, its button off, no longer held.
void parkTool(pf::SceneObject& tool, pf::Vec3 where, pf::Vec3 euler, LevelManager& manager);
// The tool is back where it was picked up, upright, pressable and pulsing at `pulse`.
void returnTool(pf::SceneObject& tool, LevelManager& manager, float pulse);

// The colour of an object's UI image, or of its sprite when it has no image.
void tint(pf::SceneObject& object, pf::Color color);
// A one-off linear scale tween.
void growTo(pf::SceneObject& object, pf::Vec3 scale, float seconds);
void setColliderOn(pf::SceneObject& object, bool on);

}  // namespace ft
