// What a child who follows the game's cues touches next, read from what is drawn: the
// first thing that pulses, can be seen, lies on the screen and takes a press (or, when
// a whole group pulses, one of its items that does). The autoplay presses it; the hint
// hand points at it. It knows nothing of any level.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/math.h"

namespace pf {

class Engine;
class SceneObject;

// Where the object's position lies on the screen, in pixels.
Vec2 screenOf(Engine& engine, const SceneObject& object);
bool onScreen(Engine& engine, Vec2 point);
// Drawn and not see-through: what a child can actually see.
bool visibleToChild(const SceneObject& object);
// Half the object's drawn size in pixels.
Vec2 halfExtentOnScreen(Engine& engine, const SceneObject& object);
// A button that would take a press at the object's own screen point.
bool pressable(Engine& engine, const SceneObject& object);
// Everything that pulses, can be seen and lies on the screen, in the scene's order.
std::vector<SceneObject*> pulsingOnScreen(Engine& engine);
// What a child touches when `object` pulses: the object, or an item of its group.
SceneObject* pressablePart(Engine& engine, SceneObject& object);

// The first pulsing thing that takes a press and is not skipped; none when nothing
// pulses that can be pressed.
using SkipTouch = std::function<bool(const SceneObject& pulsing)>;
SceneObject* nextToTouch(Engine& engine, const SkipTouch& skip = {});

}  // namespace pf
