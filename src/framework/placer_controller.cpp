#include "framework/level_manager.h"
#include "framework/tool_controller.h"
#include "platform/core/engine.h"
#include "platform/ui/ui.h"

namespace ft {

// Sprites match by name, not by address; a missing component or sprite on either side counts as no
// match.
bool samePicture(const pf::SceneObject& dragged, const pf::SceneObject& target) {
    const auto* image = dragged.get<pf::Image>();
    const auto* sprite = target.get<pf::SpriteRenderer>();
    return image && image->sprite && sprite && sprite->sprite && image->sprite->name == sprite->sprite->name;
}

const pf::SceneObject* PlacerController::workingPointOf(const pf::SceneObject& object) const {
    return workingChild() < 0 ? &object : object.child(static_cast<std::size_t>(workingChild()));
}

void PlacerController::update() {
    if (!working()) return;
    engine().log().info("Working");
    pf::SceneObject& object = *dragged();
    const pf::SceneObject* point = workingPointOf(object);
    if (!point) return;
    const auto& target = castFrom(*point);
    if (!target) return;
    if (matchesByPicture() && !samePicture(object, *target->object)) return;
    // A copy: the member's actions may cast again or end the drag.
    const pf::RaycastHit placedOn = *target;
    onPlaced(object, placedOn);
}

void PlacerController::returnHome(pf::SceneObject& object) {
    StartWorking = false;
    Manager->putBackHome(object);
    object.setLocalScale(pf::Vec3::one());
    Manager->endDrag();
}

}  // namespace ft
