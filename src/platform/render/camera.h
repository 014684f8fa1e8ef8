// The orthographic main camera: it looks along +z, shows `orthoSize` world units above
// and below its position, and as much width as the screen's aspect gives.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace pf {

class Camera : public Component {
public:
    float orthoSize = 5;
    Color background{0.55f, 0.8f, 0.95f, 1};

    Vec2 viewSize() const;                // world units
    Vec3 screenToWorld(Vec2 pixels) const;  // z = 0
    Vec2 worldToScreen(Vec3 world) const;
    float pixelsPerUnit() const;
};

}  // namespace pf
