#include "shell/locked_look.h"

#include "platform/content/field_codec.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"

namespace ft {

void LockedLook::start() {
    // Collected before update(), so that a button locked from the start is tinted in its first
    // frame.
    pictures_.collect(object(), padlock);
    update();
}

void LockedLook::update() {
    const auto* button = object().get<pf::Button>();
    const bool locked = button && !button->interactable;
    if (padlock && padlock->activeSelf() != locked) padlock->setActive(locked);
    if (locked != shownLocked_) apply(locked);
}

void LockedLook::retire() {
    if (padlock) padlock->setActive(false);
    apply(false);
    // Left enabled, the next update() would find the button still locked and tint it again.
    setEnabled(false);
}

void LockedLook::apply(bool locked) {
    shownLocked_ = locked;
    pictures_.apply(locked ? lockedTint : pf::Color::white());
}

void showInUse(pf::SceneObject& element) {
    if (auto* look = element.get<LockedLook>()) look->retire();
}

void LockedLook::describe(pf::Registry& registry) {
    registry.component<LockedLook>("LockedLook").field("padlock", &LockedLook::padlock).field("lockedTint", &LockedLook::lockedTint);
}

}  // namespace ft
