#include "platform/ui/touch_area.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/banner_area.h"

namespace pf {

float minTouchSide(const Engine& engine) { return kMinTouchShareOfHeight * engine.screenSize().y; }

TouchProbe probeTouch(const Engine& engine, const SceneObject& element, Vec2 screenPoint) {
    const Camera* camera = engine.mainCamera();
    const Affine m = element.worldMatrix();
    if (!camera || !m.invertible()) return {};
    const Vec3 local = m.inverse().apply(camera->screenToWorld(screenPoint));
    const Vec2 half = element.rectSize() * 0.5f;

    // Screen pixels per local unit along each of the element's axes (it may be turned or
    // scaled unevenly), so that the grown area has the same size in pixels everywhere.
    auto pixelsAlong = [&](Vec3 axis) {
        const Vec2 a = camera->worldToScreen(m.apply({0, 0, 0})), b = camera->worldToScreen(m.apply(axis));
        return std::max(std::hypot(b.x - a.x, b.y - a.y), 1e-6f);
    };
    const float px = pixelsAlong({1, 0, 0}), py = pixelsAlong({0, 1, 0});
    const float outX = std::max(std::abs(local.x) - half.x, 0.0f) * px;
    const float outY = std::max(std::abs(local.y) - half.y, 0.0f) * py;

    TouchProbe probe;
    probe.onPicture = outX == 0 && outY == 0;
    probe.pixelsAway = std::hypot(outX, outY);
    const float reach = minTouchSide(engine) / 2;
    const bool inGrown = std::abs(local.x) * px <= std::max(half.x * px, reach) && std::abs(local.y) * py <= std::max(half.y * py, reach);
    const bool inBannerBand = screenPoint.y > banner::kReserved.y0 * engine.screenSize().y;
    probe.inTouchArea = probe.onPicture || (inGrown && !inBannerBand);
    return probe;
}

}  // namespace pf
