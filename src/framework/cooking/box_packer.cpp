// The cooking kit: see box_packer.h for how a cooking level uses this part.
#include "framework/cooking/box_packer.h"

#include "framework/cooking/cooking_manager.h"
#include "framework/tool_effects.h"
#include "platform/core/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/time/tween.h"
#include "platform/ui/ui.h"
#include "shell/sound_manager.h"
#include "shell/ui_switches.h"

namespace ft {

CookingManager& BoxPacker::kitchen() const { return manager<CookingManager>(); }

// The count rises before anything else reads it, so the first item is number 1 to the check below
// and to the drop routine. With the default of two items, the first leaves the box's collider on
// and the second, at count 2, retires it.
void BoxPacker::onPlaced(pf::SceneObject& item, const pf::RaycastHit& hitBox) {
    pf::SceneObject& target = *hitBox.object;
    const std::int32_t count = ++counter();
    setAlpha(target, 1);
    StartWorking = false;
    if (count == itemsInBox()) retireTarget(target, false);
    playEffect(&SoundManager::CongratsSound1);
    setInteractable(&item, false);
    startRoutine(GarbageAnimation(&item));
    // The box has pulsed since the press, and the row's release does not run after a placement, so
    // it is put back at rest here.
    if (kitchen().box) pf::stopPulse(*kitchen().box, CookingManager::kBoxRest);
    // The item stays visible; the routine moves it.
    Manager->endDrag();
}

// Two tweens, each followed by a wait of its own length, so a step starts when the movement before
// it ends. With the default timing settle runs after 0.4 s and landed after 0.7 s. A second item
// placed during the first one's rise makes the first one's settle receive 2.
pf::Routine BoxPacker::GarbageAnimation(pf::SceneObject* selectedGarbage) {
    pf::SceneObject* box = kitchen().box;
    // Without a box the routine ends at once: the item stays where it was dropped and landed does
    // not run, although onPlaced has already counted it.
    if (!box) co_return;
    const Drop timing = drop();
    pf::Tweens& tweens = engine().tweens();

    pf::Vec3 at = box->worldPosition();
    tweens.move(*selectedGarbage, {at.x, at.y + kRiseHeight, 0}, timing.riseSeconds).ease(pf::Ease::Linear);
    co_await pf::wait(timing.riseSeconds);

    if (auto* canvas = selectedGarbage->get<pf::Canvas>()) canvas->sortingOrder = 2;
    settle(*selectedGarbage, counter());
    // The position is read again because the box may have moved during the rise.
    at = box->worldPosition();
    tweens.move(*selectedGarbage, {at.x, at.y, 0}, timing.fallSeconds).ease(pf::Ease::Linear);
    co_await pf::wait(timing.fallSeconds);

    Manager->playPlacementBurst(box->worldPosition());
    landed(*selectedGarbage, counter());
}

// Only the height is kept: an object at (4, -2, 5) ends at (0, -2, 0).
void slideToCentre(pf::SceneObject& object, float seconds) {
    const pf::Vec3 at = object.worldPosition();
    object.engine().tweens().move(object, {0, at.y, 0}, seconds).ease(pf::Ease::Linear);
}

}  // namespace ft
