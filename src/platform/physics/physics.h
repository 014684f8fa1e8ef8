// Box colliders and the ray cast from the main camera through a screen point.
#pragma once

#include <optional>

#include "platform/content/field_codec.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace pf {

class BoxCollider : public Component {
public:
    Vec2 size{1, 1};    // in the object's local units (its scale applies)
    Vec2 offset;
};

struct RaycastHit {
    BoxCollider* collider = nullptr;
    SceneObject* object = nullptr;
    Vec3 point;
};

class Physics {
public:
    explicit Physics(Engine& engine) : engine_(engine) {}
    // The ray has unlimited length; of all enabled colliders on active objects whose
    // layer is in the mask and that contain the point, the nearest to the camera wins.
    std::optional<RaycastHit> raycast(Vec2 screenPoint, LayerMask mask) const;

private:
    Engine& engine_;
};

}  // namespace pf
