#include "levels/pasta/pasta_serving_tools.h"

#include "framework/cooking/cooking_drag_rows.h"
#include "framework/cooking/pouring_tool.h"
#include "framework/tool_effects.h"
#include "levels/pasta/pasta_making_manager.h"
#include "platform/core/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/time/tween.h"
#include "platform/ui/ui.h"
#include "shell/locked_look.h"
#include "shell/sound_manager.h"
#include "shell/ui_switches.h"

namespace ft {

namespace {
constexpr float kHeapGrowSeconds = 0.8f;
constexpr float kPanEmptiesSeconds = 2.0f;
constexpr float kServedPastaInBox = 0.8f;
constexpr float kFriesPulse = 0.9f;
constexpr float kCloseBoxAfter = 1.0f;
constexpr float kClosedBoxPulse = 1.1f;
// The box slides for 1 s and the kid walks in for 0.8 s.
constexpr float kKidThereAfter = 1.1f;

PastaMakingManager& level(const ToolController& tool) { return tool.manager<PastaMakingManager>(); }
}  // namespace

// ---- serving --------------------------------------------------------------------

void PastaPlacementinPlateController::onPlaced(pf::SceneObject& pan, const pf::RaycastHit& hitPlate) {
    auto& l = level(*this);
    pf::SceneObject& plate = *hitPlate.object;
    setImageAlpha(&plate, 1);
    setImageAlpha(plate.child(0), 0);
    StartWorking = false;
    setInteractable(&pan, false);
    // The pan pours in its own colours, not greyed as it was before the stove went off.
    showInUse(pan);
    setShadow(pan, 0);
    showEffect(l.pastaSousePs, true);
    if (l.finalPanPos) {
        pan.setWorldPosition(l.finalPanPos->worldPosition());
        setWorldTurn(pan, l.finalPanPos->worldRotationZ());
    }
    startRoutine(pastaGoingInAnimation(&pan, &plate));
    l.endDrag();
    playEffect(&SoundManager::CongratsSound);
}

pf::Routine PastaPlacementinPlateController::pastaGoingInAnimation(pf::SceneObject* reference, pf::SceneObject* hitCollider) {
    auto& l = level(*this);
    if (pf::SceneObject* heap = hitCollider->child(1))
        engine().tweens().scale(*heap, pf::Vec3::one(), kHeapGrowSeconds).ease(pf::Ease::Linear);
    co_await pf::wait(kHeapGrowSeconds);

    showEffect(l.pastaSousePs, false);
    if (pf::SceneObject* emptying = reference->child(1)) {
        setAnimation(*emptying, true);
        emptying->setActive(true);
    }
    setShown(reference->child(0), false);
    co_await pf::wait(kPanEmptiesSeconds);

    setImageAlpha(hitCollider->child(0), 1);
    setShown(hitCollider->child(1), false);
    showEffect(l.steam1, true);
    showEffect(l.steam3, false);
    l.playPlacementBurst(hitCollider->worldPosition());
    l.EnablePastaCollection();
    reference->setActive(false);
}

// ---- packing --------------------------------------------------------------------

std::int32_t& PastaPackingInBoxController::counter() const { return PastaMakingManager::finalPastaCounter; }

void PastaPackingInBoxController::settle(pf::SceneObject& item, std::int32_t count) {
    if (count == 1) item.setLocalScale(pf::Vec3::uniform(kServedPastaInBox));
}

void PastaPackingInBoxController::landed(pf::SceneObject& item, std::int32_t count) {
    auto& l = level(*this);
    if (count == 1) {
        setImageAlpha(l.finalPastaPlate, 0);
        if (l.fries) playTween(*l.fries, 0);
        if (l.box) item.moveUnderKeepingPlace(*l.box);
        if (l.fries) pf::pulse(*l.fries, kFriesPulse);
    } else if (count == itemsInBox()) {
        if (l.fries && l.box) l.fries->moveUnderKeepingPlace(*l.box);
        invoke("EnableCloseBox", kCloseBoxAfter);
    }
}

namespace {
// The closed box takes presses, and pulses, once it stands in the middle and the kid has
// come in. Picked up and let go earlier, its release would stop the kids' pulses, which
// removes every tween they have, their walk too: the kid would stay where it was on its
// way, maybe off screen.
pf::Routine offerWhenTheKidIsThere(pf::SceneObject* closedBox) {
    co_await pf::wait(kKidThereAfter);
    setInteractable(closedBox, true);
    pf::pulse(*closedBox, kClosedBoxPulse);
}
}  // namespace

// The closed box slides to the middle while one kid comes for it.
void PastaPackingInBoxController::EnableCloseBox() {
    auto& l = level(*this);
    showEffect(l.steam1, false);
    showEffect(l.steam2, false);
    if (l.closeBox) {
        slideToCentre(*l.closeBox);
        setInteractable(l.closeBox, false);
        l.startRoutine(offerWhenTheKidIsThere(l.closeBox));
    }
    l.callOneKid();
    setShown(l.closeBox, true);
    setShown(l.box, false);
}

}  // namespace ft
