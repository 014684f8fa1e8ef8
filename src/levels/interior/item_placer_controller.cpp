#include "levels/interior/item_placer_controller.h"

#include "framework/tool_effects.h"
#include "levels/interior/interior_manager.h"
#include "platform/physics/physics.h"
#include "platform/time/tween.h"
#include "shell/sound_manager.h"
#include "shell/ui_switches.h"

namespace ft {

void ItemPlacerController::onPlaced(pf::SceneObject& item, const pf::RaycastHit& hitPlace) {
    auto& level = manager<InteriorManager>();
    pf::SceneObject& place = *hitPlace.object;
    level.playPlacementBurst(place.worldPosition());
    // Counts first, then compares: the third item takes the counter from 2 to 3 and opens the
    // grid, once.
    if (++InteriorManager::itemPlacingCounter == InteriorManager::kItems) {
        setShown(level.grid, true);
        level.EnableWaterSpray();
    }
    setAlpha(place, 1);
    // The place's outline, pulsing while the item was held, is covered by the item now.
    if (pf::SceneObject* outline = place.child(0)) {
        pf::stopPulse(*outline);
        outline->setActive(false);
    }
    StartWorking = false;
    // With false the place stays visible, since it now stands for the item.
    retireTarget(place, false);
    playEffect(&SoundManager::CongratsSound1);
    item.setActive(false);
    level.endDrag();
}

}  // namespace ft
