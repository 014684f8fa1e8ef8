// The drag table of the interior level: what pressing and releasing each of its
// draggable objects does, besides the pick-up and put-back that every level does.
#include "levels/interior/interior_manager.h"

#include "framework/drag_actions.h"
#include "framework/tool_controller.h"
#include "framework/tool_effects.h"
#include "levels/interior/interior_rub_tools.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/time/tween.h"

namespace ft {

namespace {

// An item's place shows the item at this strength while the item is held.
constexpr float kPreviewAlpha = 0.5f;
constexpr float kItemPickUpPulse = 1.1f;
constexpr float kSprayPickUpPulse = 1.1f;
constexpr float kSpongeDragScale = 0.7f;
constexpr float kBrushDragScale = 1.3f;
// Wet layers this opaque count as sprayed, this transparent as washed off; cobwebs
// this transparent as brushed away.
constexpr float kWetAlpha = 0.9f;
constexpr float kGoneAlpha = 0.1f;

bool notYetWet(const pf::SceneObject& spot) { return spot.child(0) && alphaOf(*spot.child(0)) < kWetAlpha; }
bool stillWet(const pf::SceneObject& spot) { return spot.child(0) && alphaOf(*spot.child(0)) > kGoneAlpha; }
bool stillThere(const pf::SceneObject& web) { return alphaOf(web) > kGoneAlpha; }

// The place an item belongs to previews it there while it is held; the place's faint
// outline (its child 0) pulses, so the child sees where the item goes.
void previewPlace(pf::SceneObject& item, bool held) {
    auto* placer = item.get<PlacerController>();
    pf::SpriteRenderer* shadow = placer ? placer->respectiveObjShadow : nullptr;
    if (!shadow) return;
    shadow->color = pf::Color::white(held ? kPreviewAlpha : 0);
    pf::SceneObject* outline = shadow->object().child(0);
    if (!outline) return;
    if (held) pf::pulse(*outline, kItemPickUpPulse);
    else pf::stopPulse(*outline);
}

}  // namespace

std::vector<DragRow> InteriorManager::dragTable() {
    return {
        leadingTo({"PlaceAbleItem",
         [](pf::SceneObject& item) {
             pickUpTool(item);
             previewPlace(item, true);
         },
         [](pf::SceneObject& item) {
             previewPlace(item, false);
             pf::pulse(item, kItemPickUpPulse);
         }}, shadowOf),
        leadingTo({"WaterSpray",
         [this](pf::SceneObject& gun) {
             pickUpTool(gun);
             pulseChildren(dirtParent, kTargetPulse, notYetWet);
         },
         [this](pf::SceneObject& gun) {
             stopChildPulses(dirtParent, kTargetRest, notYetWet);
             putDownRubTool(gun);
             spraying(&gun, false);
             pf::pulse(gun, kSprayPickUpPulse);
         }}, [this](pf::SceneObject&) { return firstTargetLeft(dirtParent, notYetWet); }),
        leadingTo({"sponge",
         [this](pf::SceneObject& tool) {
             pickUpTool(tool);
             tool.setLocalScale(pf::Vec3::uniform(kSpongeDragScale));
             pulseChildren(dirtParent, kTargetPulse, stillWet);
         },
         [this](pf::SceneObject& tool) {
             putDownRubTool(tool);
             tool.setLocalScale(pf::Vec3::one());
             showEffect(waterPs, false);
             stopChildPulses(dirtParent, kTargetRest, stillWet);
             pf::pulse(tool, kToolPickUpPulse);
         }}, [this](pf::SceneObject&) { return firstTargetLeft(dirtParent, stillWet); }),
        leadingTo({"WebCleaner",
         [this](pf::SceneObject& brush) {
             pickUpTool(brush);
             brush.setLocalScale(pf::Vec3::uniform(kBrushDragScale));
             pulseChildren(websParent, kTargetPulse, stillThere);
         },
         [this](pf::SceneObject& brush) {
             putDownRubTool(brush);
             brush.setLocalScale(pf::Vec3::uniform(kBrushRest));
             stopChildPulses(websParent, kTargetRest, stillThere);
             pf::pulse(brush, kBrushPickUpPulse);
         }}, [this](pf::SceneObject&) { return firstTargetLeft(websParent, stillThere); }),
        rubToolRow({"WaterCleaner", floorWaterParent, waterPs, kTargetPulse, kTargetRest, kToolPickUpPulse}),
        leadingTo({"Towel",
         [this](pf::SceneObject& towel) {
             pickUpTool(towel);
             if (towelTarget) pf::pulse(*towelTarget, kTargetPulse);
         },
         [this](pf::SceneObject& towel) {
             putDownRubTool(towel);
             showEffect(waterPs, false);
             if (towelTarget) pf::stopPulse(*towelTarget, kTargetRest);
             pf::pulse(towel, kToolPickUpPulse);
         }}, towelTarget),
    };
}

}  // namespace ft
