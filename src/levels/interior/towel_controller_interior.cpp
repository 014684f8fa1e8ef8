/*
 * While the towel rubs the wet floor, a loop sound, the water particles and the tool's animation
 * run together; contactStarted turns them on, contactLost turns them off, and targetFinished also
 * stops them before it ends the level.
 */
#include "framework/tool_effects.h"
#include "levels/interior/interior_manager.h"
#include "levels/interior/interior_rub_tools.h"

namespace ft {

void TowelControllerInterior::contactStarted(pf::SceneObject&) {
    playLoopEffect(&SoundManager::floorDirtAndWaterCleanerSound);
    showEffect(manager<InteriorManager>().waterPs, true);
    setAnimation(*dragged(), true);
}

void TowelControllerInterior::inContact(pf::SceneObject& wet) { moveEffect(manager<InteriorManager>().waterPs, wet.worldPosition()); }

// At ratio 0.3 alpha is 1.0 and at ratio 1 it is still 0.3, which is why targetFinished sets 0
// itself.
void TowelControllerInterior::showProgress(pf::SceneObject& wet, float ratio) { setAlpha(wet, 1.3f - ratio); }

// The floor is dry: the level ends. The wet area keeps pulsing while it is rubbed and
// vanishes only now.
void TowelControllerInterior::targetFinished(pf::SceneObject& wet) {
    auto& level = manager<InteriorManager>();
    retireTarget(wet, false);
    setAlpha(wet, 0);
    setAnimation(*dragged(), false);
    stopLoopEffect();
    leaveTask();
    showEffect(level.waterPs, false);
    level.completeLevel();
}

void TowelControllerInterior::contactLost() {
    auto& level = manager<InteriorManager>();
    if (level.towelTool) setAnimation(*level.towelTool, false);
    showEffect(level.waterPs, false);
    stopLoopEffect();
}

}  // namespace ft
