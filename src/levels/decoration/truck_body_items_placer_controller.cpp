#include "framework/tool_effects.h"
#include "levels/decoration/assembling_manager.h"
#include "levels/decoration/decoration_placers.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"
#include "shell/sound_manager.h"
#include "shell/ui_switches.h"

namespace ft {

void decoration::backInItsSlot(pf::SceneObject& dragged) {
    if (auto* canvas = dragged.get<pf::Canvas>()) canvas->sortingOrder = 1;
}

void TruckBodyItemsPlacerController::onPlaced(pf::SceneObject& part, const pf::RaycastHit& place) {
    auto& level = manager<AssemblingManager>();
    pf::SceneObject& spot = *place.object;
    level.playPlacementBurst(spot.worldPosition());
    const std::int32_t fitted = ++AssemblingManager::truckItemsPlacingCounter;
    // The first two fittings get their own cheer.
    playEffect(fitted <= 2 ? &SoundManager::CongratsSound1 : &SoundManager::CongratsSound);
    level.bodyPartFitted();
    // The preview pulse ends on the place, which now shows the part for good.
    decoration::hidePreview(respectiveObjShadow);
    setAlpha(spot, 1);
    retireTarget(spot, false);
    setInteractable(&part, false);
    returnHome(part);
    decoration::backInItsSlot(part);
    level.pulseFittableParts();
}

}  // namespace ft
