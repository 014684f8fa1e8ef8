// The drag table of the pizza level: what pressing and releasing each of its draggable
// tools does, besides the pick-up and put-back that every level does. Every row is a
// cooking kit row (cooking_drag_rows.h): the tool's controller on at the press, off at
// the release.
#include <functional>
#include <utility>

#include "framework/cooking/cooking_drag_rows.h"
#include "framework/drag_actions.h"
#include "framework/tool_effects.h"
#include "levels/pizza/pizza_manager.h"
#include "levels/pizza/pizza_tool_helpers.h"
#include "levels/pizza/pizza_tools.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/time/tween.h"
#include "platform/ui/ui.h"

namespace ft {

namespace {

constexpr float kOvenPulse = 81;    // the oven shrinks while the raw pizza is carried
constexpr float kPizzaRest = 0.8f;  // the pizza while it is carried
constexpr float kSlotPulse = 1.15f;  // a topping's place on the pizza calls while the piece is held

// A tool carried to the bowl or the board (they rest at 100 and grow to 110), with what
// else its release does.
DragRow towardsTarget(const char* name, pf::SceneObject*& target, DragAction alsoOnRelease = {}) {
    return markerRow(name, target, PizzaMakingManager::kTargetPulse, PizzaMakingManager::kToolPulse, std::move(alsoOnRelease),
                     PizzaMakingManager::kTargetRest);
}

void showShadow(pf::SpriteRenderer* shadow, pf::Color color, bool colliderOn) {
    if (!shadow) return;
    shadow->color = color;
    if (auto* collider = shadow->object().get<pf::BoxCollider>()) collider->setEnabled(colliderOn);
}

// An egg slot over the bowl that no egg has been broken on yet (a broken egg switches its collider off).
bool eggSlotOpen(const pf::SceneObject& slot) {
    const auto* collider = slot.get<pf::BoxCollider>();
    return collider && collider->enabled();
}

void setChildImageAlpha(pf::SceneObject& object, float alpha) {
    if (pf::SceneObject* child = object.child(0))
        if (auto* image = child->get<pf::Image>()) image->color = pf::Color::white(alpha);
}

}  // namespace

std::vector<DragRow> PizzaMakingManager::dragTable() {
    std::vector<pf::SceneObject*> plates{onionPlate, tomatoPlate, meatPlate};
    return {
        towardsTarget("FloorSpoon", bowl),
        // An egg: as the other tools, and its tray stops pulsing and pulses again with it.
        leadingTo(toolRow(
            "Egg",
            [this](pf::SceneObject& egg) {
                pf::stopPulse(egg, 1);
                if (egg.parent()) pf::stopPulse(*egg.parent(), 1);
                if (bowl) pf::pulse(*bowl, kTargetPulse);
            },
            [this](pf::SceneObject& egg) {
                if (bowl) pf::stopPulse(*bowl, kTargetRest);
                if (egg.parent()) pf::pulse(*egg.parent(), kToolPulse);
                pf::pulse(egg, kToolPulse);
            }),
            [this](pf::SceneObject&) { return firstTargetLeft(eggPos, eggSlotOpen); }),
        towardsTarget("DryYeast", bowl),
        towardsTarget("WaterJug", bowl),
        towardsTarget("WiskTool", bowl,
                      [this](pf::SceneObject& whisk) {
                          stopLoopEffect();
                          if (auto* image = whisk.get<pf::Image>()) image->sprite = changewiskSP ? mixerSpWithCake : wiskCloseSp;
                          if (milkLayer) setAnimation(*milkLayer, false);
                      }),
        towardsTarget("Spoon", doughBoard),
        towardsTarget("SpoonSouseSpreading", doughBoard, [](pf::SceneObject&) { stopLoopEffect(); }),
        leadingTo(toolRow(
            "PlaceAbleItem",
            [plates](pf::SceneObject& piece) {
                if (auto* placer = piece.get<PizzaIngredientsPlacerController>(); placer && placer->respectiveObjShadow) {
                    showShadow(placer->respectiveObjShadow, {0, 0, 0, 0.6f}, true);
                    pf::pulse(placer->respectiveObjShadow->object(), kSlotPulse);
                }
                pf::stopPulse(piece, 1);
                for (pf::SceneObject* plate : plates)
                    if (plate) pf::stopPulse(*plate, 1);
            },
            [plates](pf::SceneObject& piece) {
                if (auto* placer = piece.get<PizzaIngredientsPlacerController>(); placer && placer->respectiveObjShadow) {
                    showShadow(placer->respectiveObjShadow, pf::Color::white(0), false);
                    pf::stopPulse(placer->respectiveObjShadow->object(), 1);
                }
                // The plates pulse, the pieces with them: a piece pulsing on its own as
                // well would drift out of step with its plate and the two would cancel.
                for (pf::SceneObject* plate : plates)
                    if (plate) pf::pulse(*plate, kToolPulse);
            }), shadowOf),
        leadingTo(toolRow(
            "FinalPizaInOven",
            [this](pf::SceneObject& pizza) {
                if (pizzaCooked) {
                    if (auto* controller = pizza.get<finalPizzaInOvenController>()) {
                        showShadow(controller->objShadow, pf::Color::white(0.5f), true);
                        if (controller->objShadow) setChildImageAlpha(controller->objShadow->object(), 0.5f);
                    }
                    pizza.setLocalEuler({0, 0, 0});
                } else if (ovenEnv && ovenEnv->child(0)) {
                    pf::pulse(*ovenEnv->child(0), kOvenPulse);
                }
                pf::stopPulse(pizza, kPizzaRest);
            },
            [this](pf::SceneObject& pizza) {
                if (pizzaCooked) {
                    // Back in the oven at full size, calling as when the door opened.
                    pf::stopPulse(pizza, 1);
                    pf::pulse(pizza, kCookedPizzaPulse);
                    if (auto* controller = pizza.get<finalPizzaInOvenController>()) {
                        showShadow(controller->objShadow, pf::Color::white(0), false);
                        if (controller->objShadow) setChildImageAlpha(controller->objShadow->object(), 0);
                    }
                    pizza.setLocalEuler({kPizzaInOvenTilt, 0, 0});
                } else {
                    pizza.setLocalScale(pf::Vec3::one());
                    if (ovenEnv && ovenEnv->child(0)) pf::stopPulse(*ovenEnv->child(0), kOvenRest);
                    pf::pulse(pizza, kToolPulse);
                }
            }),
            [this](pf::SceneObject& pizza) -> pf::SceneObject* {
                auto* controller = pizza.get<finalPizzaInOvenController>();
                if (pizzaCooked) return controller && controller->objShadow ? &controller->objShadow->object() : nullptr;
                return ovenEnv ? ovenEnv->child(0) : nullptr;
            }),
        leadingTo(toolRow(
            "Pizza",
            [](pf::SceneObject& pizza) {
                if (auto* placer = pizza.get<finalPizzaInBoxPlacer>())
                    showShadow(placer->respectiveObjShadow, pf::Color::white(0.5f), true);
                pf::stopPulse(pizza, kBoxedPizzaRest);
                // The pizza leaves its place on the counter while it is carried.
                if (pf::SceneObject* place = pizza.parent()) tint(*place, pf::Color::white(0));
            },
            [](pf::SceneObject& pizza) {
                if (auto* placer = pizza.get<finalPizzaInBoxPlacer>())
                    showShadow(placer->respectiveObjShadow, pf::Color::white(0), false);
                pf::pulse(pizza, kBoxedPizzaPulse);
                if (pf::SceneObject* place = pizza.parent()) tint(*place, pf::Color::white(1));
            }), shadowOf),
        deliveryRow(*this, "close-box"),
    };
}

}  // namespace ft
