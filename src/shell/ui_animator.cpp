#include "shell/ui_animator.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/scene/registry.h"
#include "platform/time/tween.h"

namespace ft {

void TweenProperties::describe(pf::RecordDecl<TweenProperties>& d) {
    d.field("tweenType", &TweenProperties::tweenType)
        .field("initialVector", &TweenProperties::initialVector)
        .field("finalVector", &TweenProperties::finalVector)
        .field("waitInStart", &TweenProperties::waitInStart)
        .field("time", &TweenProperties::time)
        .field("animationType", &TweenProperties::animationType)
        .field("OnStartPlay", &TweenProperties::OnStartPlay)
        .field("SuddenMove", &TweenProperties::SuddenMove);
}

void UIAnimator::onEnable() {
    for (std::size_t i = 0; i < tweenProperties.size(); ++i)
        if (tweenProperties[i].OnStartPlay) PlayTween(static_cast<int>(i));
}

void UIAnimator::PlayTween(int index) {
    if (index < 0 || index >= static_cast<int>(tweenProperties.size())) {
        engine().log().error("UIAnimator on " + object().describe() + " has no entry " + std::to_string(index));
        return;
    }
    const TweenProperties& entry = tweenProperties[index];
    // Covers the wait and the tween's start a frame after it; the running tween covers its end.
    waitsUntil_ = std::max(waitsUntil_, engine().time() + entry.waitInStart + entry.time);
    startRoutine(play(entry));
}

bool UIAnimator::moving() const {
    return engine().time() <= waitsUntil_ || engine().tweens().isMovingOnce(object());
}

bool onItsWay(const pf::SceneObject& element) {
    for (const pf::SceneObject* o = &element; o; o = o->parent())
        if (const auto* animator = o->get<UIAnimator>(); animator && animator->isActiveAndEnabled() && animator->moving()) return true;
    return false;
}

namespace {
// One eased animation of a vector from `from` to `to`. The start is fixed when the entry
// acts, not on the tween's first step, so a snap to initialVector holds even while an
// earlier play of the same entry is still running (the newer tween writes last).
template <class Apply>
void animate(pf::SceneObject& element, pf::Vec3 from, pf::Vec3 to, const TweenProperties& entry, Apply apply) {
    element.engine().tweens().value(element, 0, 1, entry.time).ease(entry.animationType).onUpdate([&element, from, to, apply](float k) {
        apply(element, pf::lerp(from, to, k));
    });
}
}  // namespace

pf::Routine UIAnimator::play(TweenProperties entry) {
    co_await pf::wait(entry.waitInStart);
    pf::SceneObject& element = object();
    switch (entry.tweenType) {
        case TweenType::position:
            // The jump is in world space; the move drives the anchored position.
            if (entry.SuddenMove) element.setWorldPosition(entry.initialVector);
            animate(element, element.anchoredPosition(), entry.finalVector, entry,
                    [](pf::SceneObject& e, pf::Vec3 v) { e.setAnchoredPosition(v); });
            break;
        case TweenType::rotation:
            if (entry.SuddenMove) element.setLocalEuler(entry.initialVector);
            animate(element, element.localEuler(), entry.finalVector, entry, [](pf::SceneObject& e, pf::Vec3 v) { e.setLocalEuler(v); });
            break;
        case TweenType::scale:
            element.setLocalScale(entry.initialVector);
            animate(element, entry.initialVector, entry.finalVector, entry, [](pf::SceneObject& e, pf::Vec3 v) { e.setLocalScale(v); });
            break;
    }
}

void UIAnimator::describe(pf::Registry& registry) {
    registry.component<UIAnimator>("UIAnimator").field("tweenProperties", &UIAnimator::tweenProperties).op("PlayTween", &UIAnimator::PlayTween);
}

void ScaleObjAnimation::start() { pf::pulse(object(), 1.1f, 0.4f); }

void ScaleObjAnimation::describe(pf::Registry& registry) { registry.component<ScaleObjAnimation>("ScaleObjAnimation"); }

}  // namespace ft
