// The cooking kit: see pouring_tool.h for how a cooking level uses this part.
#include "framework/cooking/pouring_tool.h"

#include "framework/level_manager.h"
#include "framework/tool_effects.h"
#include "platform/core/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/time/tween.h"
#include "shell/ui_switches.h"

namespace ft {

void setWorldTurn(pf::SceneObject& object, float degrees) {
    const float parentTurn = object.parent() ? object.parent()->worldRotationZ() : 0;
    // A local turn adds to the parent's, so that is taken off first: 90 wanted under a parent at
    // 30 gives a local 60. The x and y turns become zero.
    object.setLocalEuler({0, 0, degrees - parentTurn});
}

void PouringTool::takePouringPose(pf::SceneObject& tool, const pf::SceneObject& target) {
    tool.setWorldPosition(target.worldPosition());
    setWorldTurn(tool, target.worldRotationZ());
    setShown(tool.child(0), false);
    setShown(tool.child(1), true);
}

void PouringTool::onPlaced(pf::SceneObject& tool, const pf::RaycastHit& hitTarget) {
    const Pour p = pour();
    pf::SceneObject& target = *hitTarget.object;
    takePouringPose(tool, target);
    if (p.layer) engine().tweens().scale(*p.layer, pf::Vec3::one(), p.fillSeconds).ease(pf::Ease::Linear);
    if (p.marker) pf::stopPulse(*p.marker, 1);
    showEffect(p.stream, true);
    StartWorking = false;
    retireTarget(target, false);
    if (p.sound) playLoopEffect(p.sound);
    pourStarted(tool);
    setInteractable(&tool, false);
    // The tool stays in its pose although the finger may still be down.
    Manager->endDrag();
    // The delay counts from the placement, like the fill. With the defaults 3.0 and 3.1 the
    // operation runs 0.1 s after the layer is full.
    if (p.finishPour) invoke(p.finishPour, p.finishDelay);
}

void PouringTool::endPour() {
    // pour() is asked afresh here, not remembered from onPlaced, so it must still name the same
    // stream when the pour ends.
    showEffect(pour().stream, false);
    stopLoopEffect();
    playTween(object(), 1);
}

}  // namespace ft
