#include "framework/tool_grid.h"

#include "platform/core/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/time/tween.h"
#include "platform/ui/ui.h"
#include "shell/ui_switches.h"

namespace ft {

void enableGridIcon(pf::SceneObject* grid, std::string_view path) {
    pf::SceneObject* icon = grid ? grid->childAtPath(path) : nullptr;
    if (!icon) return;
    // Several finishes in a row open the same icon: one pulse, not a pile of them.
    if (!icon->engine().tweens().isPulsing(*icon)) pf::pulse(*icon, kIconPulse);
    if (auto* image = icon->get<pf::Image>()) image->raycastTarget = true;
}

void revealGridIcon(pf::SceneObject* grid, std::string_view path) {
    setShown(grid, true);
    enableGridIcon(grid, path);
}

void turnGridPage(pf::SceneObject* grid) {
    if (!grid) return;
    setShown(grid->child(1), true);
    setShown(grid->child(0), false);
}

void useUpTappedIcon(pf::Engine& engine) {
    // The icon comes from the UI's current selection, so call this while the tapped icon is still
    // selected.
    pf::SceneObject* icon = engine.ui().selected();
    if (!icon) return;
    setInteractable(icon, false);
    pf::stopPulse(*icon);
}

}  // namespace ft
