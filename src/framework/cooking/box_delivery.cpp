// The cooking kit: see box_delivery.h for how a cooking level uses this part.
#include "framework/cooking/box_delivery.h"

#include "framework/cooking/cooking_manager.h"
#include "framework/tool_effects.h"
#include "platform/core/engine.h"
#include "platform/storage/settings_store.h"
#include "platform/time/tween.h"
#include "shell/sound_manager.h"
#include "shell/stored_keys.h"

namespace ft {

// The receiver is the collider the box was dropped on, and its parent is the kid, so the burst
// plays at the collider and the pulse is stopped on the parent.
void BoxDelivery::onPlaced(pf::SceneObject& closedBox, const pf::RaycastHit& hitReceiver) {
    auto& kitchen = manager<CookingManager>();
    pf::SceneObject& receiver = *hitReceiver.object;
    StartWorking = false;
    retireTarget(receiver, false);
    kitchen.playPlacementBurst(receiver.worldPosition());
    kitchen.sendKidsAway();
    playEffect(&SoundManager::goodJobSound);
    // A placement ends the drag without running the row's release, which would otherwise stop the
    // pulse begun at the press.
    if (pf::SceneObject* kid = receiver.parent()) pf::stopPulse(*kid, CookingManager::kKidRest);
    kitchen.scaletimetoZaro = true;
    showEffect(kitchen.finaPs, true);
    kitchen.showSettingsPanel1();
    kitchen.pointAtLevelsButton();
    pf::Settings& settings = engine().settings();
    // Replaying a level must not move the rotation again: the burger turns 0 into 1, and a second
    // delivery finds 1 and leaves it.
    if (settings.getInt(keys::kCurrentlyLoadedScene) == rotationBefore())
        settings.setInt(keys::kCurrentlyLoadedScene, rotationBefore() + 1);
    engine().markLevelFinished();
    closedBox.setActive(false);
    kitchen.endDrag();
}

}  // namespace ft
