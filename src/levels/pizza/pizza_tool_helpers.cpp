#include "levels/pizza/pizza_tool_helpers.h"

#include "framework/level_manager.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/tween.h"
#include "platform/ui/ui.h"
#include "shell/ui_switches.h"

namespace ft {

void parkTool(pf::SceneObject& tool, pf::Vec3 where, pf::Vec3 euler, LevelManager& manager) {
    tool.setLocalEuler(euler);
    setInteractable(&tool, false);
    tool.setWorldPosition(where);
    manager.endDrag();
}

void returnTool(pf::SceneObject& tool, LevelManager& manager, float pulse) {
    setInteractable(&tool, true);
    tool.setLocalEuler({0, 0, 0});
    if (pf::SceneObject* load = tool.child(0)) load->setLocalScale(pf::Vec3::one());
    manager.putBackHome(tool);
    pf::pulse(tool, pulse);
}

void tint(pf::SceneObject& object, pf::Color color) {
    if (auto* image = object.get<pf::Image>()) image->color = color;
    else if (auto* sprite = object.get<pf::SpriteRenderer>()) sprite->color = color;
}

void growTo(pf::SceneObject& object, pf::Vec3 scale, float seconds) {
    object.engine().tweens().scale(object, scale, seconds).ease(pf::Ease::Linear);
}

// An object without a box collider is left alone.
void setColliderOn(pf::SceneObject& object, bool on) {
    if (auto* collider = object.get<pf::BoxCollider>()) collider->setEnabled(on);
}

}  // namespace ft
