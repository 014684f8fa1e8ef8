#include "framework/tool_effects.h"
#include "levels/decoration/assembling_manager.h"
#include "levels/decoration/decoration_placers.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/time/tween.h"
#include "platform/ui/ui.h"
#include "shell/sound_manager.h"
#include "shell/ui_switches.h"

namespace ft {

void OptionPlacerController::onPlaced(pf::SceneObject& option, const pf::RaycastHit& place) {
    auto& level = manager<AssemblingManager>();
    pf::SceneObject& spot = *place.object;
    level.playPlacementBurst(spot.worldPosition());
    // The counter comes back by reference, so this raises the static itself. The drag table reads
    // it again at the release that follows: from 1 on it skips hidePreview, which would otherwise
    // hide the picture just placed.
    const std::int32_t placed = ++placedCounter();
    playEffect(&SoundManager::CongratsSound);
    level.oneshedPlaced = true;
    // Only the first placement was previewed: its preview stops pulsing.
    if (placed == 1 && respectiveObjShadow) pf::stopPulse(respectiveObjShadow->object());
    if (auto* picture = spot.get<pf::SpriteRenderer>()) {
        // The preview had left the place half see-through; full alpha makes the picture stay.
        picture->color = pf::Color::white(1);
        if (const auto* image = option.get<pf::Image>()) picture->sprite = image->sprite;
    }
    if (placed == 1) setShown(doneButton(level), true);
    returnHome(option);
    decoration::backInItsSlot(option);
}

std::int32_t& ShedPlacerController::placedCounter() const { return AssemblingManager::shedPlacedCounter; }
pf::SceneObject* ShedPlacerController::doneButton(AssemblingManager& level) const { return level.doneShedChangingButton; }

std::int32_t& TattooPlacerController::placedCounter() const { return AssemblingManager::tattoPlacedCounter; }
pf::SceneObject* TattooPlacerController::doneButton(AssemblingManager& level) const { return level.doneTattooChangingButton; }

}  // namespace ft
