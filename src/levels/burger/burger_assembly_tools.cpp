#include "levels/burger/burger_assembly_tools.h"

#include "framework/cooking/placement.h"
#include "framework/tool_effects.h"
#include "levels/burger/burger_making_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/time/tween.h"
#include "platform/ui/ui.h"
#include "shell/sound_manager.h"
#include "shell/ui_switches.h"

namespace ft {

namespace {
constexpr float kClosedBoxPulse = 0.9f;
constexpr float kFriesPulse = 0.9f;
constexpr float kSlideSeconds = 1.0f;
constexpr float kClosedBoxAfter = 1.1f;
constexpr std::int32_t kItemsInBox = 2;
constexpr std::int32_t kBoxParts = 2;

BurgerMakingManager& level(const ToolController& tool) { return tool.manager<BurgerMakingManager>(); }

// The plate under the burger, a world sprite or a UI picture, turns see-through.
void makeSeeThrough(pf::SceneObject* plate) {
    if (!plate) return;
    setAlpha(*plate, 0);
    if (auto* image = plate->get<pf::Image>()) image->color = pf::Color::white(0);
}

void closeAndSwap(pf::SceneObject* hide, pf::SceneObject* show) {
    setShown(hide, false);
    setShown(show, true);
    if (show) pf::pulse(*show, kClosedBoxPulse);
}
}  // namespace

// The base that was hit stands in for the bun from here on, so the dragged bun is switched off and
// the drag is ended last.
void BunBottomLayerPlacerController::onPlaced(pf::SceneObject& bun, const pf::RaycastHit& base) {
    auto& l = level(*this);
    fillPlace(*this, bun, *base.object);
    playEffect(&SoundManager::CongratsSound);
    l.EnableBurgerItems();
    bun.setActive(false);
    l.endDrag();
}

void BunTopPlacerController::onPlaced(pf::SceneObject& bun, const pf::RaycastHit& burger) {
    auto& l = level(*this);
    fillPlace(*this, bun, *burger.object);
    playEffect(&SoundManager::CongratsSound);
    if (l.buggerUpperLayerPlate) playTween(*l.buggerUpperLayerPlate, 1);
    l.EnableBurgerPacking();
    bun.setActive(false);
    l.endDrag();
}

// Returns a reference, so a change made through it lands in the manager's static counter, the one
// resetCounters sets back to 0.
std::int32_t& FinalBurgerPlacerController::counter() const { return BurgerMakingManager::finalBurgerCounter; }

// The first item's layers stack in the box in child order.
void FinalBurgerPlacerController::settle(pf::SceneObject& item, std::int32_t count) {
    // Only the first item is restacked; the second keeps the sorting orders it has.
    if (count != 1) return;
    // Children 0, 1 and 2 get orders 1, 2 and 3; a child without a sprite still uses up its
    // number.
    for (std::size_t k = 0; k < item.childCount(); ++k)
        if (auto* sprite = item.child(k)->get<pf::SpriteRenderer>()) sprite->sortingOrder = static_cast<int>(k) + 1;
}

void FinalBurgerPlacerController::landed(pf::SceneObject&, std::int32_t count) {
    auto& l = level(*this);
    if (count == 1) {
        // This has to come before the move below: once the burger is in the box, its parent is the
        // box, and the box would turn see-through instead of the plate.
        if (l.finalBurger) makeSeeThrough(l.finalBurger->parent());
        if (l.fries) playTween(*l.fries, 0);
        if (l.finalBurger && l.box) l.finalBurger->moveUnderKeepingPlace(*l.box);
        if (l.fries) pf::pulse(*l.fries, kFriesPulse);
    } else if (count == kItemsInBox) {
        // The fries join the burger under the box before it is hidden, so both disappear with it
        // and tempBox2 takes over the slide.
        if (l.fries && l.box) l.fries->moveUnderKeepingPlace(*l.box);
        setShown(l.box, false);
        setShown(l.tempBox2, true);
        if (l.tempBox2) slideToCentre(*l.tempBox2, kSlideSeconds);
        showEffect(l.steamPs1, false);
        showEffect(l.steamPs3, false);
        l.callOneKid();
        // The wait of 1.1 s outlasts the 1.0 s slide, so the swap happens when the box has already
        // reached the middle.
        invoke("EnableFinalBoxPlacement", kClosedBoxAfter);
    }
}

void FinalBurgerPlacerController::EnableFinalBoxPlacement() {
    auto& l = level(*this);
    closeAndSwap(l.tempBox2, l.tempBox);
}

void BoxUpperPartsPlacer::onPlaced(pf::SceneObject& part, const pf::RaycastHit& place) {
    auto& l = level(*this);
    fillPlace(*this, part, *place.object);
    if (l.box) l.playPlacementBurst(l.box->worldPosition());
    // Counted before the tests: the first part sees 1 and brings on the ribbon, the second sees 2
    // and sends the box to the middle.
    const std::int32_t count = ++BurgerMakingManager::boxPartsCounter;
    if (count == 1 && l.boxUpperRibben) playTween(*l.boxUpperRibben, 0);
    if (count == kBoxParts) {
        if (l.box) slideToCentre(*l.box, kSlideSeconds);
        l.callOneKid();
        invoke("EnableFinalBoxPlacement", kClosedBoxAfter);
    }
    if (l.buggerUpperLayerPlate) playTween(*l.buggerUpperLayerPlate, 1);
    l.EnableBurgerPacking();
    part.setActive(false);
    l.endDrag();
}

// On this route the real box made the slide, so it is the one hidden here, not tempBox2.
void BoxUpperPartsPlacer::EnableFinalBoxPlacement() {
    auto& l = level(*this);
    closeAndSwap(l.box, l.tempBox);
}

}  // namespace ft
