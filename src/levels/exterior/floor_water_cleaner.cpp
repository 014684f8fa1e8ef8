#include "framework/tool_effects.h"
#include "levels/exterior/exterior_manager.h"
#include "levels/exterior/exterior_rub_tools.h"
#include "platform/core/engine.h"

namespace ft {

void FloorWaterCleaner::contactStarted(pf::SceneObject& puddle) {
    auto& level = manager<ExteriorManager>();
    playLoopEffect(&SoundManager::floorDirtAndWaterCleanerSound);
    showEffect(level.waterPs, true);
    // Placed once per contact, because inContact does not move this effect.
    moveEffect(level.waterPs, puddle.worldPosition());
    setAnimation(*dragged(), true);
    engine().log().info("PsPlayed");
}

void FloorWaterCleaner::inContact(pf::SceneObject&) { engine().log().info("here"); }

void FloorWaterCleaner::showProgress(pf::SceneObject& puddle, float ratio) { setAlpha(puddle, 1.3f - ratio); }

void FloorWaterCleaner::targetFinished(pf::SceneObject& puddle) {
    engine().log().info("Done");
    retireTarget(puddle, true);
    setAnimation(*dragged(), false);
    turnUpright(*dragged());
    stopLoopEffect();
}

RubTool::Tally FloorWaterCleaner::tally() const { return {&ExteriorManager::floorWaterCounter, 2}; }

void FloorWaterCleaner::taskCompleted() {
    auto& level = manager<ExteriorManager>();
    leaveTask();
    showEffect(level.waterPs, false);
    // The page turns first, as the icon revealed next, "1/0/0", is on page 1.
    level.turnGridPage();
    level.revealIcon("1/0/0");
}

void FloorWaterCleaner::contactLost() {
    auto& level = manager<ExteriorManager>();
    if (level.waterCleaner) setAnimation(*level.waterCleaner, false);
    showEffect(level.waterPs, false);
    stopLoopEffect();
}

}  // namespace ft
