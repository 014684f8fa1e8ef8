// The drag table of the decoration level: what pressing and releasing a body part, an
// awning option or a sticker option does, besides the pick-up and put-back that every
// level does. While held, an object grows to about the size it has on the truck, and its
// place previews it and pulses for as long as nothing has been put there yet: the next
// thing to touch always pulses, during a drag too.
#include "framework/drag_actions.h"
#include "framework/tool_controller.h"
#include "levels/decoration/assembling_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/time/tween.h"
#include "platform/ui/ui.h"

namespace ft {

namespace {

using decoration::hidePreview;
using decoration::hintPulse;
using decoration::showPreview;

constexpr float kPartDragScale = 3;
constexpr float kAwningDragScale = 3;
constexpr float kStickerDragScale = 2;

PlacerController* placerOf(pf::SceneObject& dragged) { return dragged.get<PlacerController>(); }

void switchPlacer(pf::SceneObject& dragged, bool on) {
    if (auto* placer = placerOf(dragged)) placer->StartWorking = on;
}

pf::SpriteRenderer* previewOf(pf::SceneObject& dragged) {
    auto* placer = placerOf(dragged);
    return placer ? placer->respectiveObjShadow : nullptr;
}

// The option's own picture, previewed on its place.
void previewOption(pf::SceneObject& option) {
    pf::SpriteRenderer* preview = previewOf(option);
    if (!preview) return;
    if (const auto* image = option.get<pf::Image>()) preview->sprite = image->sprite;
    showPreview(preview);
}

}  // namespace

std::vector<DragRow> AssemblingManager::dragTable() {
    // Press and release of a choice option: while nothing of the choice has been placed
    // its first option pulses, except while an option is held, and the place previews.
    auto pressOption = [this](pf::SceneObject& option, pf::SceneObject* choiceSet, std::int32_t placed, float dragScale) {
        if (!oneshedPlaced)
            if (pf::SceneObject* first = firstOption(choiceSet)) pf::stopPulse(*first);
        option.setLocalScale(pf::Vec3::uniform(dragScale));
        switchPlacer(option, true);
        if (placed == 0) previewOption(option);
    };
    auto releaseOption = [this](pf::SceneObject& option, pf::SceneObject* choiceSet, std::int32_t placed) {
        option.setLocalScale(pf::Vec3::one());
        if (!oneshedPlaced) hintPulse(firstOption(choiceSet));
        switchPlacer(option, false);
        if (placed == 0) hidePreview(previewOf(option));
    };
    return {
        leadingTo({"TruckBodyItem",
         [this](pf::SceneObject& part) {
             switchPlacer(part, true);
             stopPartPulses();
             part.setLocalScale(pf::Vec3::uniform(kPartDragScale));
             showPreview(previewOf(part));
         },
         [this](pf::SceneObject& part) {
             part.setLocalScale(pf::Vec3::one());
             pulseFittableParts();
             switchPlacer(part, false);
             hidePreview(previewOf(part));
         }}, shadowOf),
        leadingTo({"shed",
                   [=, this](pf::SceneObject& option) { pressOption(option, fourthSet, shedPlacedCounter, kAwningDragScale); },
                   [=, this](pf::SceneObject& option) { releaseOption(option, fourthSet, shedPlacedCounter); }},
                  shadowOf),
        leadingTo({"tattoo",
                   [=, this](pf::SceneObject& option) { pressOption(option, fifthSet, tattoPlacedCounter, kStickerDragScale); },
                   [=, this](pf::SceneObject& option) { releaseOption(option, fifthSet, tattoPlacedCounter); }},
                  shadowOf),
    };
}

}  // namespace ft
