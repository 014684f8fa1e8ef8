// The cooking kit: see stove_slot_placer.h for how a cooking level uses this part.
#include "framework/cooking/stove_slot_placer.h"

#include "framework/cooking/placement.h"
#include "framework/level_manager.h"
#include "platform/scene/scene_object.h"
#include "shell/ui_switches.h"

namespace ft {

void StoveSlotPlacer::onPlaced(pf::SceneObject& stove, const pf::RaycastHit& hitSlot) {
    pf::SceneObject& slot = *hitSlot.object;
    Manager->playPlacementBurst(slot.worldPosition());
    setShown(slot.child(0), true);
    fillPlace(*this, stove, slot);
    playEffect(placedSound());
    stovePlaced();
    stove.setActive(false);
    Manager->endDrag();
}

}  // namespace ft
