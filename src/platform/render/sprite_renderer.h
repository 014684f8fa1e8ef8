// A picture in the world, drawn by sorting order (lower first).
#pragma once

#include "platform/content/assets.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace pf {

class SpriteRenderer : public Component {
public:
    const Sprite* sprite = nullptr;
    Color color;
    Vec2 size{1, 1};      // world units at unit scale
    int sortingOrder = 0;
    bool shine = false;   // a light band sweeping across the picture's own shape
};

}  // namespace pf
