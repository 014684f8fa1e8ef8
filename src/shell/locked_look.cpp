#include "shell/locked_look.h"

#include "platform/field_codec.h"
#include "platform/registry.h"
#include "platform/ui.h"

namespace ft {

namespace {
bool isInside(const pf::SceneObject& object, const pf::SceneObject* ancestor) {
    for (const pf::SceneObject* o = &object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

pf::Color times(pf::Color a, pf::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void LockedLook::start() {
    std::vector<pf::Image*> images;
    object().collectInChildren(images);
    for (pf::Image* image : images)
        if (!padlock || !isInside(image->object(), padlock)) pictures_.push_back({image, image->color});
    update();
}

void LockedLook::update() {
    const auto* button = object().get<pf::Button>();
    const bool locked = button && !button->interactable;
    if (padlock && padlock->activeSelf() != locked) padlock->setActive(locked);
    if (locked != shownLocked_) apply(locked);
}

void LockedLook::apply(bool locked) {
    shownLocked_ = locked;
    for (const Picture& p : pictures_) p.image->color = locked ? times(p.own, lockedTint) : p.own;
}

void LockedLook::describe(pf::Registry& registry) {
    registry.component<LockedLook>("LockedLook").field("padlock", &LockedLook::padlock).field("lockedTint", &LockedLook::lockedTint);
}

}  // namespace ft
