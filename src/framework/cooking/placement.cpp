// The cooking kit: see placement.h for how a cooking level uses this part.
#include "framework/cooking/placement.h"

#include "framework/cooking/cooking_drag_rows.h"
#include "framework/tool_controller.h"
#include "framework/tool_effects.h"
#include "platform/render/sprite_renderer.h"

namespace ft {

void fillPlace(PlacerController& placer, pf::SceneObject& carried, pf::SceneObject& place) {
    setAlpha(place, 1);
    placer.StartWorking = false;
    retireTarget(place, false);
    // A preview that is the place itself (a pizza topping's) is now filled, not gone.
    const pf::SpriteRenderer* preview = placer.respectiveObjShadow;
    if (!preview || &preview->object() != &place) setShadow(carried, 0);
}

}  // namespace ft
