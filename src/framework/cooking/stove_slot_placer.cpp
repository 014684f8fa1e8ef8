// The cooking kit: see stove_slot_placer.h for how a cooking level uses this part.
#include "framework/cooking/stove_slot_placer.h"

#include "framework/cooking/cooking_drag_rows.h"
#include "framework/level_manager.h"
#include "framework/tool_effects.h"
#include "platform/scene_object.h"
#include "shell/ui_switches.h"

namespace ft {

void StoveSlotPlacer::onPlaced(pf::SceneObject& stove, const pf::RaycastHit& hitSlot) {
    pf::SceneObject& slot = *hitSlot.object;
    Manager->playPlacementBurst(slot.worldPosition());
    setShown(slot.child(0), true);
    setAlpha(slot, 1);
    StartWorking = false;
    retireTarget(slot, false);
    playEffect(placedSound());
    stovePlaced();
    setShadow(stove, 0);  // done: the preview makes way for the real thing
    stove.setActive(false);
    Manager->endDrag();
}

}  // namespace ft
