#include "framework/tool_effects.h"
#include "levels/exterior/exterior_manager.h"
#include "levels/exterior/exterior_rub_tools.h"
#include "platform/core/engine.h"
#include "platform/time/tween.h"

namespace ft {
void TowelController::contactStarted(pf::SceneObject& body) {
    playLoopEffect(&SoundManager::spongeCleaningSound);
    showEffect(manager<ExteriorManager>().waterPs, true);
    setAnimation(*dragged(), true);
    pf::stopPulse(body, ExteriorManager::kTargetRest);
    manager<ExteriorManager>().pulseWetSheen(false);
    engine().log().info("PsPlayed");
}

void TowelController::inContact(pf::SceneObject&) {
    engine().log().info("here");
    // The drops fly off the towel itself; the body shows no progress.
    moveEffect(manager<ExteriorManager>().waterPs, dragged()->worldPosition());
}

void TowelController::showProgress(pf::SceneObject&, float ratio) {
    // The body itself shows no progress; its wet sheen dries.
    if (pf::SceneObject* sheen = manager<ExteriorManager>().truckWetSheen) setAlpha(*sheen, 1 - ratio);
}

void TowelController::targetFinished(pf::SceneObject& body) {
    auto& level = manager<ExteriorManager>();
    retireTarget(body, false);
    if (level.truckWetSheen) level.truckWetSheen->setActive(false);
    setAnimation(*dragged(), false);
    stopLoopEffect();
    leaveTask();
    showEffect(level.waterPs, false);
    pf::stopPulse(body, ExteriorManager::kTargetRest);
    level.completeLevel();
}

void TowelController::contactLost() {
    auto& level = manager<ExteriorManager>();
    if (level.truckBody) pf::pulse(*level.truckBody, ExteriorManager::kTruckBodyPulse);
    level.pulseWetSheen(true);
    if (level.towelCleaner) setAnimation(*level.towelCleaner, false);
    showEffect(level.waterPs, false);
    stopLoopEffect();
}

}  // namespace ft
