// How much of the screen a child's press may miss by. Small fingers land roughly:
// touch guidance for children is 9-10 mm, about 13.5 % of a 6.5" 20:9 phone's height,
// and the same share holds on every other screen. An element that takes presses and is
// drawn smaller takes them over that size around its picture (its picture stays as it
// is), but never in the band kept free for the banner ad.
#pragma once

#include "platform/core/math.h"

namespace pf {

class Engine;
class SceneObject;

inline constexpr float kMinTouchShareOfHeight = 0.135f;

// The smallest width and height, in screen pixels, of an element's touch area.
float minTouchSide(const Engine& engine);

// Where `screenPoint` lies against `element`'s rect, in the element's local units.
struct TouchProbe {
    bool onPicture = false;    // inside the rect itself
    bool inTouchArea = false;  // inside the rect grown to minTouchSide (the banner band excepted)
    float pixelsAway = 0;      // from the rect's edge, 0 on the picture
};
TouchProbe probeTouch(const Engine& engine, const SceneObject& element, Vec2 screenPoint);

}  // namespace pf
