// The cooking kit: see ingredient_placer.h for how a cooking level uses this part.
#include "framework/cooking/ingredient_placer.h"

#include "framework/cooking/placement.h"
#include "framework/level_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/time/tween.h"
#include "shell/ui_switches.h"

namespace ft {

void IngredientPlacer::onPlaced(pf::SceneObject& item, const pf::RaycastHit& hitPlace) {
    pf::SceneObject& place = *hitPlace.object;
    fillPlace(*this, item, place);
    const std::int32_t count = ++counter();
    ingredientPlaced(item, count);
    item.setActive(false);
    Manager->endDrag();
}

void openIngredientGroup(pf::SceneObject* group, float factor) {
    if (!group) return;
    pf::pulse(*group, factor);
    for (const auto& item : group->children()) setInteractable(item.get(), true);
}

}  // namespace ft
