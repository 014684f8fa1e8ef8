// The cooking kit: see ingredient_placer.h for how a cooking level uses this part.
#include "framework/cooking/ingredient_placer.h"

#include "framework/cooking/cooking_drag_rows.h"
#include "framework/level_manager.h"
#include "framework/tool_effects.h"
#include "platform/scene_object.h"
#include "platform/tween.h"
#include "shell/ui_switches.h"

namespace ft {

void IngredientPlacer::onPlaced(pf::SceneObject& item, const pf::RaycastHit& hitPlace) {
    pf::SceneObject& place = *hitPlace.object;
    setAlpha(place, 1);
    StartWorking = false;
    retireTarget(place, false);
    const std::int32_t count = ++counter();
    ingredientPlaced(item, count);
    setShadow(item, 0);  // done: the preview makes way for the real thing
    item.setActive(false);
    Manager->endDrag();
}

void openIngredientGroup(pf::SceneObject* group, float factor) {
    if (!group) return;
    pf::pulse(*group, factor);
    for (const auto& item : group->children()) setInteractable(item.get(), true);
}

}  // namespace ft
