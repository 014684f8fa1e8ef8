/*
 * Washes the wet layer and the dirt under it off the walls. Each target is a wet layer whose
 * parent is the dirty spot, and both fade from the same ratio. Sound and animation stop after
 * every spot, while the water effect waits for lost contact or the end of the task.
 */
#include "framework/tool_effects.h"
#include "levels/interior/interior_manager.h"
#include "levels/interior/interior_rub_tools.h"

namespace ft {

void SpongeControllerInterior::contactStarted(pf::SceneObject& wet) {
    auto& level = manager<InteriorManager>();
    playLoopEffect(&SoundManager::spongeCleaningSound);
    showEffect(level.waterPs, true);
    moveEffect(level.waterPs, wet.worldPosition());
    setAnimation(*dragged(), true);
}

void SpongeControllerInterior::showProgress(pf::SceneObject& wet, float ratio) {
    // The two fade at an offset: at a ratio of 0.6 the water is at 0.7 and the dirt at 0.4.
    setAlpha(wet, 1.3f - ratio);
    // The dirty spot under the water (its parent) washes off with it.
    if (pf::SceneObject* spot = wet.parent()) setAlpha(*spot, 1 - ratio);
}

void SpongeControllerInterior::targetFinished(pf::SceneObject& wet) {
    retireTarget(wet, true);
    setAnimation(*dragged(), false);
    if (pf::SceneObject* holder = dragged()->parent()) turnUpright(*holder);
    stopLoopEffect();
}

RubTool::Tally SpongeControllerInterior::tally() const { return {&InteriorManager::spongeBubblesCounter, 4}; }

void SpongeControllerInterior::taskCompleted() {
    auto& level = manager<InteriorManager>();
    leaveTask();
    showEffect(level.waterPs, false);
    // Path "0/2/0" is the third icon of page 0, the cobweb brush.
    level.revealIcon("0/2/0");
}

void SpongeControllerInterior::contactLost() {
    auto& level = manager<InteriorManager>();
    if (level.sponge) setAnimation(*level.sponge, false);
    showEffect(level.waterPs, false);
    stopLoopEffect();
}

}  // namespace ft
