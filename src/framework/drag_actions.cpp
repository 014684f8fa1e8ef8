#include "framework/drag_actions.h"

#include <utility>

#include "framework/rub_tool.h"
#include "framework/tool_controller.h"
#include "framework/tool_effects.h"
#include "platform/autoplay/next_touch.h"
#include "platform/scene/scene_object.h"
#include "platform/time/tween.h"

namespace ft {

bool anyTarget(const pf::SceneObject&) { return true; }

void pulseChildren(pf::SceneObject* parent, float factor, const TargetFilter& which) {
    if (!parent) return;
    for (const auto& child : parent->children())
        if (which(*child)) pf::pulse(*child, factor);
}

void stopChildPulses(pf::SceneObject* parent, float rest, const TargetFilter& which) {
    if (!parent) return;
    for (const auto& child : parent->children())
        if (which(*child)) pf::stopPulse(*child, rest);
}

pf::SceneObject* firstTargetLeft(pf::SceneObject* parent, const TargetFilter& which) {
    if (!parent) return nullptr;
    for (const auto& child : parent->children())
        if (pf::visibleToChild(*child) && which(*child)) return child.get();
    return nullptr;
}

pf::SceneObject* shadowOf(pf::SceneObject& dragged) {
    auto* placer = dragged.get<PlacerController>();
    return placer && placer->respectiveObjShadow ? &placer->respectiveObjShadow->object() : nullptr;
}

DragRow leadingTo(DragRow row, std::function<pf::SceneObject*(pf::SceneObject& dragged)> lead) {
    row.leadsTo = std::move(lead);
    return row;
}

DragRow leadingTo(DragRow row, pf::SceneObject* const& target) {
    const auto* field = &target;
    return leadingTo(std::move(row), [field](pf::SceneObject&) { return *field; });
}

void pickUpTool(pf::SceneObject& tool) {
    if (auto* controller = tool.get<ToolController>()) controller->StartWorking = true;
    pf::stopPulse(tool);
}

void putDownRubTool(pf::SceneObject& tool) {
    setAnimation(tool, false);
    turnUpright(tool);
    stopLoopEffect();
    // pickUpTool switches on whichever ToolController it finds, but this release switches off just
    // a RubTool.
    if (auto* controller = tool.get<RubTool>()) controller->switchOff();
}

DragRow rubToolRow(const RubToolRow& row) {
    DragRow drag{row.name,
            [row](pf::SceneObject& tool) {
                pickUpTool(tool);
                pulseChildren(row.targets, row.targetPulse);
            },
            [row](pf::SceneObject& tool) {
                putDownRubTool(tool);
                showEffect(row.effect, false);
                stopChildPulses(row.targets, row.targetRest);
                pf::pulse(tool, row.pickUpPulse);
            }};
    drag.leadsTo = [targets = row.targets](pf::SceneObject&) { return firstTargetLeft(targets); };
    return drag;
}

}  // namespace ft
