/*
 * Supplies the press and release steps of drag rows and joins them into the plain row of a rub
 * tool. A press switches the controller on and sets the targets pulsing; the release undoes both
 * and sets the tool pulsing again, which the next press stops.
 */
#include "framework/drag_actions.h"

#include "framework/rub_tool.h"
#include "framework/tool_effects.h"
#include "platform/scene_object.h"
#include "platform/tween.h"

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
    // Both actions capture a copy of the row, so the argument may be temporary, but the targets
    // and effect it points to must outlive the drag table.
    return {row.name,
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
}

}  // namespace ft
