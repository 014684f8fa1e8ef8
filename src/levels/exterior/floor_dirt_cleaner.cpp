#include "framework/tool_effects.h"
#include "levels/exterior/exterior_manager.h"
#include "levels/exterior/exterior_rub_tools.h"
#include "platform/core/engine.h"

namespace ft {

void FloorDirtCleaner::contactStarted(pf::SceneObject&) {
    playLoopEffect(&SoundManager::floorDirtAndWaterCleanerSound);
    showEffect(manager<ExteriorManager>().dustPS, true);
    setAnimation(*dragged(), true);
    engine().log().info("PsPlayed");
}

void FloorDirtCleaner::inContact(pf::SceneObject& patch) {
    engine().log().info("here");
    moveEffect(manager<ExteriorManager>().dustPS, patch.worldPosition());
}

// Full colour until 30 % of the rub, then fading towards 0.3 at the end.
void FloorDirtCleaner::showProgress(pf::SceneObject& patch, float ratio) { setAlpha(patch, 1.3f - ratio); }

void FloorDirtCleaner::targetFinished(pf::SceneObject& patch) {
    engine().log().info("Done");
    retireTarget(patch, true);
    showEffect(manager<ExteriorManager>().dustPS, false);
    setAnimation(*dragged(), false);
    turnUpright(*dragged());
    stopLoopEffect();
}

RubTool::Tally FloorDirtCleaner::tally() const { return {&ExteriorManager::floorDirtCounter, 3}; }

void FloorDirtCleaner::taskCompleted() {
    auto& level = manager<ExteriorManager>();
    leaveTask();
    showEffect(level.dustPS, false);
    level.revealIcon("0/2/0");
}

void FloorDirtCleaner::contactLost() {
    auto& level = manager<ExteriorManager>();
    showEffect(level.dustPS, false);
    // Goes through the level's own reference to the tool, not dragged(), so this step does not
    // need a drag to be in progress.
    if (level.floorCleaner) setAnimation(*level.floorCleaner, false);
    stopLoopEffect();
}

}  // namespace ft
