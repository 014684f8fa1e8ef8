#include "shell/ui_animator.h"

#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/tween.h"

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
    startRoutine(play(tweenProperties[index]));
}

pf::Routine UIAnimator::play(TweenProperties entry) {
    co_await pf::wait(entry.waitInStart);
    pf::SceneObject& element = object();
    pf::Tweens& tweens = engine().tweens();
    switch (entry.tweenType) {
        case TweenType::position:
            // The jump is in world space; the move drives the anchored position.
            if (entry.SuddenMove) element.setWorldPosition(entry.initialVector);
            tweens.moveAnchored(element, 0, entry.finalVector.x, entry.time).ease(entry.animationType);
            tweens.moveAnchored(element, 1, entry.finalVector.y, entry.time).ease(entry.animationType);
            tweens.moveAnchored(element, 2, entry.finalVector.z, entry.time).ease(entry.animationType);
            break;
        case TweenType::rotation:
            if (entry.SuddenMove) element.setLocalEuler(entry.initialVector);
            tweens.rotateLocal(element, entry.finalVector, entry.time).ease(entry.animationType);
            break;
        case TweenType::scale:
            element.setLocalScale(entry.initialVector);
            tweens.scale(element, entry.finalVector, entry.time).ease(entry.animationType);
            break;
    }
}

void UIAnimator::describe(pf::Registry& registry) {
    registry.component<UIAnimator>("UIAnimator").field("tweenProperties", &UIAnimator::tweenProperties).op("PlayTween", &UIAnimator::PlayTween);
}

void ScaleObjAnimation::start() { pf::pulse(object(), 1.1f, 0.4f); }

void ScaleObjAnimation::describe(pf::Registry& registry) { registry.component<ScaleObjAnimation>("ScaleObjAnimation"); }

}  // namespace ft
