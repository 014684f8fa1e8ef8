#include "framework/tool_effects.h"
#include "levels/interior/interior_manager.h"
#include "levels/interior/interior_rub_tools.h"
#include "platform/time/tween.h"
#include "shell/ui_switches.h"

namespace ft {

// A missing gun or child is skipped, so callers can pass dragged() unchecked; child 0 is animated
// and child 1 is switched on or off as a whole.
void spraying(pf::SceneObject* gun, bool on) {
    if (!gun) return;
    if (pf::SceneObject* body = gun->child(0)) setAnimation(*body, on);
    if (pf::SceneObject* spray = gun->child(1)) spray->setActive(on);
}

void WaterSprayController::contactStarted(pf::SceneObject&) {
    playLoopEffect(&SoundManager::waterSpraySound);
    spraying(dragged(), true);
}

void WaterSprayController::showProgress(pf::SceneObject& spot, float ratio) {
    // The spot's wet layer (its child 0) fades in as it is sprayed.
    if (pf::SceneObject* wet = spot.child(0)) setAlpha(*wet, ratio);
}

void WaterSprayController::targetFinished(pf::SceneObject& spot) {
    // A wet spot stays, with its water, for the sponge.
    retireTarget(spot, false);
    spraying(dragged(), false);
    pf::stopPulse(spot, InteriorManager::kTargetRest);
    stopLoopEffect();
}

RubTool::Tally WaterSprayController::tally() const { return {&InteriorManager::waterSprayCounter, 4}; }

void WaterSprayController::taskCompleted() {
    auto& level = manager<InteriorManager>();
    level.EnableSponge();
    spraying(dragged(), false);
    leaveTask();
    setShown(level.grid, true);
}

void WaterSprayController::contactLost() {
    spraying(dragged(), false);
    stopLoopEffect();
}

}  // namespace ft
