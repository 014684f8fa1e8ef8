#include "platform/physics/physics.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/render/camera.h"

namespace pf {

std::optional<RaycastHit> Physics::raycast(Vec2 screenPoint, LayerMask mask) const {
    const Camera* camera = engine_.mainCamera();
    if (!camera) return std::nullopt;
    const Vec3 world = camera->screenToWorld(screenPoint);
    std::optional<RaycastHit> best;
    float bestDepth = 0;
    engine_.forEachObject([&](SceneObject& o) {
        if (o.destroyed() || !mask.contains(o.layer())) return;
        auto* box = o.get<BoxCollider>();
        if (!box || !box->enabled() || !o.activeInHierarchy()) return;
        const Affine m = o.worldMatrix();
        if (!m.invertible()) return;
        const Vec3 local = m.inverse().apply({world.x, world.y, 0});
        if (std::abs(local.x - box->offset.x) > box->size.x / 2 || std::abs(local.y - box->offset.y) > box->size.y / 2) return;
        const float depth = m.tz;  // the camera looks along +z: smaller z is nearer
        if (!best || depth < bestDepth) {
            bestDepth = depth;
            best = RaycastHit{box, &o, {world.x, world.y, depth}};
        }
    });
    return best;
}

}  // namespace pf
