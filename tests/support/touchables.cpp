#include "support/touchables.h"

#include <algorithm>
#include <cstdio>

#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/banner_area.h"
#include "platform/ui/ui.h"

namespace ft::testing {
namespace {

constexpr const char* kDraggableTag = "SelectAble";

bool taggedDraggable(const pf::SceneObject& object) {
    // The walk starts at the object itself, so a tag on it or on an ancestor at any height counts.
    for (const pf::SceneObject* o = &object; o; o = o->parent())
        if (o->tag() == kDraggableTag) return true;
    return false;
}

// The screen box around a local box of an object, through its world matrix.
pf::Rect screenBox(const pf::Engine& engine, const pf::SceneObject& object, pf::Vec2 centre, pf::Vec2 size) {
    const pf::Camera* camera = engine.mainCamera();
    if (!camera) return {};
    const pf::Affine toWorld = object.worldMatrix();
    // Starts inside out, so the first corner sets all four edges. Taking the extremes of all four
    // corners gives a rotated object its upright bounding box, which can be larger than the
    // object.
    pf::Rect box{1e9f, 1e9f, -1e9f, -1e9f};
    for (float dx : {-0.5f, 0.5f}) {
        for (float dy : {-0.5f, 0.5f}) {
            const pf::Vec2 p = camera->worldToScreen(toWorld.apply({centre.x + dx * size.x, centre.y + dy * size.y, 0}));
            box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y)};
        }
    }
    return box;
}

pf::Rect inPixels(const pf::Rect& normalised, pf::Vec2 screen) {
    return {normalised.x0 * screen.x, normalised.y0 * screen.y, normalised.x1 * screen.x, normalised.y1 * screen.y};
}

}  // namespace

std::string pathOf(const pf::SceneObject& object) {
    std::string path = object.name();
    for (const pf::SceneObject* o = object.parent(); o; o = o->parent()) path = o->name() + "/" + path;
    return path;
}

pf::Rect screenRectOfUi(const pf::Engine& engine, const pf::SceneObject& element) {
    // The element's rectangle is taken as centred on its own origin.
    return screenBox(engine, element, {0, 0}, element.rectSize());
}

pf::Rect screenRectOfCollider(const pf::Engine& engine, const pf::SceneObject& object) {
    const auto* collider = object.get<pf::BoxCollider>();
    return collider ? screenBox(engine, object, collider->offset, collider->size) : pf::Rect{};
}

std::vector<Touchable> touchables(const pf::Engine& engine) {
    std::vector<Touchable> found;
    engine.forEachObject([&](pf::SceneObject& o) {
        if (o.destroyed() || !o.activeInHierarchy()) return;
        if (const auto* image = o.get<pf::Image>(); image && image->enabled() && image->raycastTarget && o.isUi()) {
            const auto* button = o.getInParents<pf::Button>();
            const bool pressable = button && button->enabled() && button->interactable;
            if (pressable || taggedDraggable(o))
                found.push_back({pathOf(o), pressable ? "button" : "draggable", screenRectOfUi(engine, o), &o});
        }
        if (const auto* collider = o.get<pf::BoxCollider>(); collider && collider->enabled() && taggedDraggable(o))
            found.push_back({pathOf(o), "collider", screenRectOfCollider(engine, o), &o});
    });
    return found;
}

pf::Rect bannerStrip(const pf::Engine& engine) { return inPixels(pf::banner::kTopStrip, engine.screenSize()); }

pf::Rect reservedBannerBand(const pf::Engine& engine) { return inPixels(pf::banner::kReserved, engine.screenSize()); }

bool overlaps(const pf::Rect& a, const pf::Rect& b) {
    constexpr float kSliver = 0.5f;
    // Both axes must share more than the sliver. Spans 0-100 and 99.6-200 share 0.4 and do not
    // count; 0-100 and 99-200 share 1 and do. Separate spans give a negative number.
    return std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > kSliver && std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > kSliver;
}

std::string describe(const Touchable& touchable, pf::Vec2 screen) {
    // The buffer holds just the kind and the percentages; the path is joined on afterwards, so a
    // long one is not cut. An x0 of 256 on a 1280 wide screen prints as 20.0.
    char text[160];
    std::snprintf(text, sizeof text, " (%s) at x %.1f-%.1f %%, y %.1f-%.1f %%", touchable.kind.c_str(),
                  100 * touchable.screen.x0 / screen.x, 100 * touchable.screen.x1 / screen.x,
                  100 * touchable.screen.y0 / screen.y, 100 * touchable.screen.y1 / screen.y);
    return touchable.path + text;
}

}  // namespace ft::testing
