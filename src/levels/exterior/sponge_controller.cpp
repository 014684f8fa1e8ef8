/*
 * Washes soap and the dirt beneath it away in one rub. The target is the soap layer, and its
 * parent is the dirty spot, so progress on the one drives the alpha of both. The loop sound is
 * left running when a spot is finished; it ends when contact is lost or the whole task completes.
 */
#include "levels/exterior/exterior_manager.h"
#include "levels/exterior/exterior_rub_tools.h"
#include "framework/tool_effects.h"

namespace ft {

void spongeController::contactStarted(pf::SceneObject& soap) {
    auto& level = manager<ExteriorManager>();
    playLoopEffect(&SoundManager::spongeCleaningSound);
    showEffect(level.waterPs, true);
    moveEffect(level.waterPs, soap.worldPosition());
    setAnimation(*dragged(), true);
}

void spongeController::showProgress(pf::SceneObject& soap, float ratio) {
    // At a ratio of 0.5 the soap is at 0.8 and the dirt at 0.5; at 1 they reach 0.3 and 0.
    setAlpha(soap, 1.3f - ratio);
    // The dirty spot under the soap (its parent) washes off with it.
    if (pf::SceneObject* spot = soap.parent()) setAlpha(*spot, 1 - ratio);
}

void spongeController::targetFinished(pf::SceneObject& soap) {
    // The washing sound goes on from spot to spot.
    retireTarget(soap, true);
    setAnimation(*dragged(), false);
    // The sponge's parent is what gets turned upright, not the sponge itself.
    if (pf::SceneObject* holder = dragged()->parent()) turnUpright(*holder);
}

RubTool::Tally spongeController::tally() const { return {&ExteriorManager::spongeBubblesCounter, 5}; }

void spongeController::taskCompleted() {
    auto& level = manager<ExteriorManager>();
    stopLoopEffect();
    leaveTask();
    showEffect(level.waterPs, false);
    level.revealIcon("1/2/0");
}

void spongeController::contactLost() {
    auto& level = manager<ExteriorManager>();
    if (level.spongeCleaner) setAnimation(*level.spongeCleaner, false);
    showEffect(level.waterPs, false);
    stopLoopEffect();
}

}  // namespace ft
