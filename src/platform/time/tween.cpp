#include "platform/time/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"

namespace pf {
namespace {

std::function<void()> callOperation(Component* component, std::string_view operation, float* argument) {
    if (!component) return {};
    const ComponentInfo* info = component->engine().registry().infoOf(*component);
    const OperationInfo* op = info ? info->findOperation(operation) : nullptr;
    if (!op) {
        component->engine().log().error("Tween callback \"" + std::string(operation) + "\" is not an operation of " +
                                        (info ? info->name : std::string("this component")));
        return {};
    }
    return [component, op, argument] { op->call(*component, argument ? OpArg{*argument} : OpArg{}); };
}

}  // namespace

Tween& Tween::onUpdate(Component* component, std::string_view operation) {
    if (component) callbackOwner_ = &component->object();
    auto value = std::make_shared<float>(0.0f);
    auto call = callOperation(component, operation, value.get());
    if (call)
        onUpdate_ = [value, call](float v) {
            *value = v;
            call();
        };
    return *this;
}

Tween& Tween::onComplete(Component* component, std::string_view operation) {
    if (component) callbackOwner_ = &component->object();
    auto call = callOperation(component, operation, nullptr);
    if (call) onComplete_ = std::move(call);
    return *this;
}

void Tween::captureStart() {
    SceneObject& t = *target_;
    switch (kind_) {
        case TweenKind::Scale: from_ = t.localScale(); break;
        case TweenKind::WorldPosition: from_ = t.worldPosition(); break;
        case TweenKind::LocalRotation: from_ = t.localEuler(); break;
        case TweenKind::AnchoredX: fromValue_ = t.anchoredPosition().x; break;
        case TweenKind::AnchoredY: fromValue_ = t.anchoredPosition().y; break;
        case TweenKind::AnchoredZ: fromValue_ = t.anchoredPosition().z; break;
        case TweenKind::Value: break;
    }
}

void Tween::applyProgress(float eased) {
    SceneObject& t = *target_;
    const float value = lerp(fromValue_, toValue_, eased);
    switch (kind_) {
        case TweenKind::Scale: t.setLocalScale(lerp(from_, to_, eased)); break;
        case TweenKind::WorldPosition: t.setWorldPosition(lerp(from_, to_, eased)); break;
        case TweenKind::LocalRotation: t.setLocalEuler(lerp(from_, to_, eased)); break;
        case TweenKind::AnchoredX: { Vec3 p = t.anchoredPosition(); p.x = value; t.setAnchoredPosition(p); break; }
        case TweenKind::AnchoredY: { Vec3 p = t.anchoredPosition(); p.y = value; t.setAnchoredPosition(p); break; }
        case TweenKind::AnchoredZ: { Vec3 p = t.anchoredPosition(); p.z = value; t.setAnchoredPosition(p); break; }
        case TweenKind::Value: break;
    }
    if (onUpdate_) onUpdate_(value);
}

void Tween::step(double dt) {
    elapsed_ += dt;
    const double active = elapsed_ - delay_;
    if (active < 0) return;
    if (!started_) {
        started_ = true;
        captureStart();
    }
    if (duration_ <= 0) {
        applyProgress(evaluateEase(ease_, 1));
        if (!pingPong_) dead_ = true;
        if (dead_ && onComplete_) onComplete_();
        return;
    }
    if (pingPong_) {
        // Computed from the total time, never from the last frame, so no drift builds up.
        const double legs = active / duration_;
        const double whole = std::floor(legs);
        float t = static_cast<float>(legs - whole);
        if (static_cast<long long>(whole) % 2 == 1) t = 1 - t;
        applyProgress(evaluateEase(ease_, t));
        return;
    }
    const float t = static_cast<float>(std::min(1.0, active / duration_));
    applyProgress(evaluateEase(ease_, t));
    if (t >= 1) {
        dead_ = true;
        if (onComplete_) onComplete_();
    }
}

Tween& Tweens::add(TweenKind kind, SceneObject& target, float seconds) {
    auto tween = std::make_unique<Tween>();
    tween->kind_ = kind;
    tween->target_ = &target;
    tween->duration_ = seconds;
    tween->createdFrame_ = engine_.frameCount();
    Tween& ref = *tween;
    (updating_ ? added_ : tweens_).push_back(std::move(tween));
    return ref;
}

Tween& Tweens::scale(SceneObject& target, Vec3 to, float seconds) {
    Tween& t = add(TweenKind::Scale, target, seconds);
    t.to_ = to;
    return t;
}

Tween& Tweens::move(SceneObject& target, Vec3 worldTo, float seconds) {
    Tween& t = add(TweenKind::WorldPosition, target, seconds);
    t.to_ = worldTo;
    return t;
}

Tween& Tweens::rotateLocal(SceneObject& target, Vec3 eulerTo, float seconds) {
    Tween& t = add(TweenKind::LocalRotation, target, seconds);
    t.to_ = eulerTo;
    return t;
}

Tween& Tweens::moveAnchored(SceneObject& target, int axis, float to, float seconds) {
    const TweenKind kind = axis == 0 ? TweenKind::AnchoredX : axis == 1 ? TweenKind::AnchoredY : TweenKind::AnchoredZ;
    Tween& t = add(kind, target, seconds);
    t.toValue_ = to;
    return t;
}

Tween& Tweens::value(SceneObject& owner, float from, float to, float seconds) {
    Tween& t = add(TweenKind::Value, owner, seconds);
    t.fromValue_ = from;
    t.toValue_ = to;
    return t;
}

void Tweens::forEach(const std::function<void(Tween&)>& fn) const {
    for (const auto* list : {&tweens_, &added_})
        for (const auto& t : *list) fn(*t);
}

void Tweens::cancelAll(const SceneObject& target) {
    forEach([&](Tween& t) {
        if (t.target_ == &target || t.callbackOwner_ == &target) t.dead_ = true;
    });
}

void Tweens::pause(const SceneObject& target, bool paused) {
    forEach([&](Tween& t) {
        if (t.target_ == &target) t.paused_ = paused;
    });
}

bool Tweens::isTweening(const SceneObject& target) const {
    bool found = false;
    forEach([&](Tween& t) { found = found || (t.target_ == &target && !t.dead_); });
    return found;
}

bool Tweens::isPulsing(const SceneObject& target) const {
    bool found = false;
    forEach([&](Tween& t) { found = found || (t.target_ == &target && !t.dead_ && t.pingPong_ && t.kind_ == TweenKind::Scale); });
    return found;
}

bool Tweens::isMovingOnce(const SceneObject& target) const {
    bool found = false;
    forEach([&](Tween& t) { found = found || (t.target_ == &target && !t.dead_ && !t.pingPong_); });
    return found;
}

std::size_t Tweens::count() const {
    std::size_t n = 0;
    forEach([&](Tween& t) { n += !t.dead_; });
    return n;
}

void Tweens::update(double dt) {
    if (dt <= 0) return;  // time stands still: not even a zero-length tween completes
    updating_ = true;
    const auto frame = engine_.frameCount();
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = *tweens_[i];
        // A tween counts its time from the frame after the one that created it.
        if (t.dead_ || t.paused_ || t.createdFrame_ >= frame) continue;
        t.step(dt);
    }
    updating_ = false;
    std::erase_if(tweens_, [](const auto& t) { return t->dead_; });
    for (auto& t : added_) tweens_.push_back(std::move(t));
    added_.clear();
}

void pulse(SceneObject& target, float k, float legSeconds) {
    target.engine().tweens().scale(target, Vec3::uniform(k), legSeconds).ease(Ease::Linear).pingPong();
}

void stopPulse(SceneObject& target, float rest) {
    target.engine().tweens().cancelAll(target);
    target.setLocalScale(Vec3::uniform(rest));
}

}  // namespace pf
