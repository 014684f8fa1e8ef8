#include "framework/tool_effects.h"
#include "levels/exterior/exterior_manager.h"
#include "levels/exterior/exterior_rub_tools.h"
#include "platform/time/tween.h"

namespace ft {
namespace {
// The gun's spray is its child 1.
void showSpray(pf::SceneObject* gun, bool shown) {
    if (pf::SceneObject* spray = gun ? gun->child(1) : nullptr) spray->setActive(shown);
}
}  // namespace

void soapGunController::contactStarted(pf::SceneObject&) {
    playLoopEffect(&SoundManager::waterSpraySound);
    showSpray(dragged(), true);
}

void soapGunController::showProgress(pf::SceneObject& spot, float ratio) {
    // The spot's soap layer (its child 0) fades in as it is sprayed.
    if (pf::SceneObject* soap = spot.child(0)) setAlpha(*soap, ratio);
}

void soapGunController::targetFinished(pf::SceneObject& spot) {
    // A soaped spot stays, with its soap, for the sponge.
    retireTarget(spot, false);
    pf::stopPulse(spot, ExteriorManager::kTargetRest);
    stopLoopEffect();
    showSpray(dragged(), false);
}

RubTool::Tally soapGunController::tally() const { return {&ExteriorManager::truckBodyDirtCounter, 5}; }

void soapGunController::taskCompleted() {
    auto& level = manager<ExteriorManager>();
    showSpray(dragged(), false);
    leaveTask();
    showEffect(level.waterPs, false);
    level.revealIcon("1/1/0");
}

void soapGunController::contactLost() {
    showSpray(dragged(), false);
    stopLoopEffect();
}

}  // namespace ft
