#include "platform/autoplay/next_touch.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/tween.h"
#include "platform/ui/ui.h"

namespace pf {

Vec2 screenOf(Engine& engine, const SceneObject& object) { return engine.mainCamera()->worldToScreen(object.worldPosition()); }

bool onScreen(Engine& engine, Vec2 point) {
    const Vec2 size = engine.screenSize();
    return point.x >= 0 && point.y >= 0 && point.x <= size.x && point.y <= size.y;
}

bool visibleToChild(const SceneObject& object) {
    if (!object.activeInHierarchy() || object.destroyed()) return false;
    if (const auto* image = object.get<Image>())
        return image->enabled() && image->color.a > 0.1f && (image->sprite || image->color.a > 0.3f);
    if (const auto* sprite = object.get<SpriteRenderer>()) return sprite->enabled() && sprite->sprite && sprite->color.a > 0.1f;
    return true;
}

Vec2 halfExtentOnScreen(Engine& engine, const SceneObject& object) {
    const Vec3 scale = object.lossyScale();
    Vec2 size{1, 1};
    if (object.isUi()) size = object.rectSize();
    else if (const auto* sprite = object.get<SpriteRenderer>()) size = sprite->size;
    const float ppu = engine.mainCamera()->pixelsPerUnit();
    return {std::abs(size.x * scale.x) * ppu / 2, std::abs(size.y * scale.y) * ppu / 2};
}

bool pressable(Engine& engine, const SceneObject& object) {
    const Button* button = object.getInParents<Button>();
    if (!button || !button->interactable || !button->isActiveAndEnabled()) return false;
    Image* top = engine.ui().pressTargetAt(screenOf(engine, object));
    return top && top->object().getInParents<Button>() == button;
}

std::vector<SceneObject*> pulsingOnScreen(Engine& engine) {
    std::vector<SceneObject*> out;
    engine.forEachObject([&](SceneObject& o) {
        if (engine.tweens().isPulsing(o) && visibleToChild(o) && onScreen(engine, screenOf(engine, o))) out.push_back(&o);
    });
    return out;
}

SceneObject* pressablePart(Engine& engine, SceneObject& object) {
    if (pressable(engine, object)) return &object;
    for (const auto& item : object.children())
        if (visibleToChild(*item) && onScreen(engine, screenOf(engine, *item)) && pressable(engine, *item)) return item.get();
    return nullptr;
}

SceneObject* nextToTouch(Engine& engine, const SkipTouch& skip) {
    if (!engine.mainCamera()) return nullptr;
    for (SceneObject* o : pulsingOnScreen(engine)) {
        if (skip && skip(*o)) continue;
        if (SceneObject* part = pressablePart(engine, *o)) return part;
    }
    return nullptr;
}

}  // namespace pf
