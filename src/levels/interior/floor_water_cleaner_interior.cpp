/*
 * Wipes the interior's puddles, with the water effect, loop sound and tool animation as feedback.
 * A finished puddle ends the sound and animation; the water effect is switched off when contact is
 * lost or when the count reaches 2, which also opens the towel's icon.
 */
#include "framework/tool_effects.h"
#include "levels/interior/interior_manager.h"
#include "levels/interior/interior_rub_tools.h"

namespace ft {

void FloorWaterCleanerInterior::contactStarted(pf::SceneObject& puddle) {
    auto& level = manager<InteriorManager>();
    playLoopEffect(&SoundManager::floorDirtAndWaterCleanerSound);
    showEffect(level.waterPs, true);
    moveEffect(level.waterPs, puddle.worldPosition());
    setAnimation(*dragged(), true);
}

// Values above 1 occur early on: a ratio of 0.1 gives 1.2, 0.3 gives 1 and 1 gives 0.3.
void FloorWaterCleanerInterior::showProgress(pf::SceneObject& puddle, float ratio) { setAlpha(puddle, 1.3f - ratio); }

void FloorWaterCleanerInterior::targetFinished(pf::SceneObject& puddle) {
    retireTarget(puddle, true);
    setAnimation(*dragged(), false);
    turnUpright(*dragged());
    stopLoopEffect();
}

RubTool::Tally FloorWaterCleanerInterior::tally() const { return {&InteriorManager::waterCleanerCounter, 2}; }

void FloorWaterCleanerInterior::taskCompleted() {
    auto& level = manager<InteriorManager>();
    leaveTask();
    showEffect(level.waterPs, false);
    level.revealIcon("1/1/0");
}

void FloorWaterCleanerInterior::contactLost() {
    auto& level = manager<InteriorManager>();
    if (level.waterCleaner) setAnimation(*level.waterCleaner, false);
    showEffect(level.waterPs, false);
    stopLoopEffect();
}

}  // namespace ft
