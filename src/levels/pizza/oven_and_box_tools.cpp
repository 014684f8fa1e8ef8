// The pizza into and out of the oven, into the box, and the closed box to the kid.
#include "framework/cooking/placement.h"
#include "framework/tool_effects.h"
#include "levels/pizza/pizza_manager.h"
#include "levels/pizza/pizza_tool_helpers.h"
#include "levels/pizza/pizza_tools.h"
#include "platform/core/engine.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/tween.h"
#include "platform/ui/ui.h"
#include "shell/ui_switches.h"

namespace ft {

namespace {
constexpr float kPizzaInOvenScale = 0.7f;
// Behind the closed oven door again, as before it was carried.
constexpr int kRestingOrder = 1;

}  // namespace

// Handles both trips of the same dish, told apart by pizzaCooked: raw into the oven, then cooked
// out to its place on the counter.
void finalPizzaInOvenController::onPlaced(pf::SceneObject& dish, const pf::RaycastHit& target) {
    auto& level = manager<PizzaMakingManager>();
    if (!level.pizzaCooked) {
        dish.setWorldPosition(target.object->worldPosition());
        dish.setLocalEuler({PizzaMakingManager::kPizzaInOvenTilt, 0, 0});
        playEffect(&SoundManager::CongratsSound);
        dish.setLocalScale(pf::Vec3::uniform(kPizzaInOvenScale));
        if (level.ovenEnv && level.ovenEnv->child(0)) pf::stopPulse(*level.ovenEnv->child(0), PizzaMakingManager::kOvenRest);
        if (level.ovenOpenDoor) pf::pulse(*level.ovenOpenDoor, PizzaMakingManager::kOvenDoorPulse);
        // The raw dish is locked in place and the oven door takes presses instead, so the door is
        // the next thing to use.
        setInteractable(level.ovenOpenDoor, true);
        setInteractable(&dish, false);
        if (auto* canvas = dish.get<pf::Canvas>()) canvas->sortingOrder = kRestingOrder;
    } else {
        pf::SceneObject& place = *target.object;
        // While the dish was carried, the drag table showed this place and its child at half alpha
        // as a preview; both now become opaque.
        tint(place, pf::Color::white(1));
        pf::SceneObject* boxed = place.child(0);
        if (boxed) tint(*boxed, pf::Color::white(1));
        setShown(level.ovenEnv, false);
        if (boxed) {
            // The child takes over as the piece to carry to the box, so it must receive presses
            // before the dish is switched off below.
            if (auto* image = boxed->get<pf::Image>()) image->raycastTarget = true;
            setInteractable(boxed, true);
        }
        setShown(level.finalPackingBox, true);
        playEffect(&SoundManager::CongratsSound);
        if (boxed) pf::pulse(*boxed, PizzaMakingManager::kBoxedPizzaPulse);
        dish.setActive(false);
        showEffect(level.smokePs, true);
    }
    StartWorking = false;
    // On either trip the used target stops catching drops.
    setColliderOn(*target.object, false);
    level.endDrag();
}

void finalPizzaInBoxPlacer::onPlaced(pf::SceneObject& boxed, const pf::RaycastHit& place) {
    auto& level = manager<PizzaMakingManager>();
    fillPlace(*this, boxed, *place.object);  // the pizza shows in the box
    // The parent is the pizza's place on the counter, so the whole place goes, not just the pizza.
    // The smoke then changes from smokePs to smokePs1.
    setShown(boxed.parent(), false);
    playEffect(&SoundManager::CongratsSound1);
    level.finalPizzaInBoxPlacingCompleted();
    showEffect(level.smokePs, false);
    showEffect(level.smokePs1, true);
    boxed.setActive(false);
    level.endDrag();
}

}  // namespace ft
