// The cooking kit: see cooking_drag_rows.h for how a cooking level uses this part.
#include "framework/cooking/cooking_drag_rows.h"

#include "framework/cooking/cooking_manager.h"
#include "framework/drag_actions.h"
#include "framework/rub_tool.h"
#include "framework/tool_controller.h"
#include "platform/core/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/time/tween.h"

namespace ft {

namespace {
constexpr float kDeliveryCarriedScale = 0.5f;
constexpr float kDeliveryPickUpPulse = 1.1f;

void switchOn(pf::SceneObject& object) {
    if (auto* tool = object.get<ToolController>()) tool->StartWorking = true;
}

// The rub tool is looked for first because its own switchOff also drops the contact; clearing the
// flag alone would leave that behind.
void switchOff(pf::SceneObject& object) {
    if (auto* rub = object.get<RubTool>()) rub->switchOff();
    else if (auto* tool = object.get<ToolController>()) tool->StartWorking = false;
}
}  // namespace

// The whole colour is replaced, not just its alpha, so a tint on the preview is lost. Objects
// without a placer, or placers without a preview, are left alone.
void setShadow(pf::SceneObject& dragged, float alpha) {
    auto* placer = dragged.get<PlacerController>();
    if (placer && placer->respectiveObjShadow) placer->respectiveObjShadow->color = pf::Color::white(alpha);
}

// The other row builders here all go through this one, so each gets the switching for free. The
// tool is switched before the extra action runs, at the press and at the release alike, and an
// empty action is simply skipped.
DragRow toolRow(std::string name, DragAction press, DragAction release, bool byFirstChild) {
    return {std::move(name),
            [press = std::move(press)](pf::SceneObject& object) {
                switchOn(object);
                if (press) press(object);
            },
            [release = std::move(release)](pf::SceneObject& object) {
                switchOff(object);
                if (release) release(object);
            },
            byFirstChild};
}

DragRow shadowRow(std::string name, float rest, float pickUpPulse, bool byFirstChild) {
    return leadingTo(toolRow(
        std::move(name),
        [rest](pf::SceneObject& object) {
            setShadow(object, kShadowShown);
            pf::stopPulse(object, rest);
        },
        [pickUpPulse](pf::SceneObject& object) {
            setShadow(object, 0);
            pf::pulse(object, pickUpPulse);
        },
        byFirstChild), shadowOf);
}

DragRow markerRow(std::string name, pf::SceneObject*& marker, float markerPulse, float pickUpPulse, DragAction alsoOnRelease,
                  float markerRest) {
    // The marker is read at every press: the field is filled when the scene is wired.
    pf::SceneObject** markerField = &marker;
    return leadingTo(toolRow(
        std::move(name),
        [markerField, markerPulse](pf::SceneObject& object) {
            pf::stopPulse(object, 1);
            if (*markerField) pf::pulse(**markerField, markerPulse);
        },
        [markerField, pickUpPulse, markerRest, alsoOnRelease = std::move(alsoOnRelease)](pf::SceneObject& object) {
            if (alsoOnRelease) alsoOnRelease(object);
            if (*markerField) pf::stopPulse(**markerField, markerRest);
            pf::pulse(object, pickUpPulse);
        }), marker);
}

DragRow packingRow(CookingManager& kitchen, std::string name, const std::int32_t& counter, std::vector<PackingStep> steps) {
    const std::int32_t* count = &counter;
    auto step = [count, steps = std::move(steps)]() -> const PackingStep* {
        return *count >= 0 && static_cast<std::size_t>(*count) < steps.size() ? &steps[static_cast<std::size_t>(*count)] : nullptr;
    };
    return leadingTo(toolRow(
        std::move(name),
        [&kitchen, step](pf::SceneObject& item) {
            if (const PackingStep* now = step()) pf::stopPulse(item, now->rest);
            else item.engine().tweens().cancelAll(item);  // the scale stays as it is
            if (kitchen.box) pf::pulse(*kitchen.box, CookingManager::kReceiverPulse);
        },
        [&kitchen, step](pf::SceneObject& item) {
            if (kitchen.box) pf::stopPulse(*kitchen.box, CookingManager::kBoxRest);
            if (const PackingStep* now = step()) pf::pulse(item, now->pickUpPulse);
        }), kitchen.box);
}

DragRow deliveryRow(CookingManager& kitchen, std::string name) {
    return leadingTo(toolRow(
        std::move(name),
        [&kitchen](pf::SceneObject& closedBox) {
            pf::stopPulse(closedBox, kDeliveryCarriedScale);
            kitchen.pulseKids(CookingManager::kReceiverPulse);
        },
        [&kitchen](pf::SceneObject& closedBox) {
            kitchen.stopKidPulses(CookingManager::kKidRest);
            closedBox.setLocalScale(pf::Vec3::one());
            pf::pulse(closedBox, kDeliveryPickUpPulse);
        }),
        [&kitchen](pf::SceneObject&) { return kitchen.waitingKid(); });
}

}  // namespace ft
