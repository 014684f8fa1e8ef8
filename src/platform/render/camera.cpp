#include "platform/render/camera.h"

#include "platform/core/engine.h"

namespace pf {

Vec2 Camera::viewSize() const {
    const Vec2 screen = engine().screenSize();
    return {2 * orthoSize * screen.x / screen.y, 2 * orthoSize};
}

float Camera::pixelsPerUnit() const { return engine().screenSize().y / (2 * orthoSize); }

Vec3 Camera::screenToWorld(Vec2 pixels) const {
    const Vec2 screen = engine().screenSize();
    const Vec3 eye = object().worldPosition();
    const float ppu = pixelsPerUnit();
    return {eye.x + (pixels.x - screen.x / 2) / ppu, eye.y + (pixels.y - screen.y / 2) / ppu, 0};
}

Vec2 Camera::worldToScreen(Vec3 world) const {
    const Vec2 screen = engine().screenSize();
    const Vec3 eye = object().worldPosition();
    const float ppu = pixelsPerUnit();
    return {(world.x - eye.x) * ppu + screen.x / 2, (world.y - eye.y) * ppu + screen.y / 2};
}

}  // namespace pf
