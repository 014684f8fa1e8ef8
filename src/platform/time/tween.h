// The tweening service: moves positions, angles, scales and plain values over game
// time with an easing curve. A tween belongs to a target object and ends with it.
//
//     engine.tweens().scale(obj, Vec3::uniform(1.1f), 0.4f).pingPong();
//     engine.tweens().value(obj, 0, 1, 2.4f).onUpdate(this, "tweenOnUpdateCallBack");
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/time/easing.h"

namespace pf {

class Component;
class Engine;
class SceneObject;

enum class TweenKind { Scale, WorldPosition, LocalRotation, AnchoredX, AnchoredY, AnchoredZ, Value };

class Tween {
public:
    Tween& ease(Ease e) { ease_ = e; return *this; }
    Tween& delay(float seconds) { delay_ = seconds; return *this; }
    // Endless there-and-back: each leg lasts the duration.
    Tween& pingPong() { pingPong_ = true; return *this; }
    Tween& onUpdate(std::function<void(float)> fn) { onUpdate_ = std::move(fn); return *this; }
    Tween& onComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }
    // The same, calling a registered operation of `component` by name.
    Tween& onUpdate(Component* component, std::string_view operation);
    Tween& onComplete(Component* component, std::string_view operation);

    SceneObject* target() const { return target_; }
    TweenKind kind() const { return kind_; }
    bool finished() const { return dead_; }

private:
    friend class Tweens;
    void step(double dt);
    void applyProgress(float eased);
    void captureStart();

    TweenKind kind_ = TweenKind::Value;
    SceneObject* target_ = nullptr;
    SceneObject* callbackOwner_ = nullptr;  // the object of a named-operation callback
    Vec3 from_, to_;
    float fromValue_ = 0, toValue_ = 1;
    float duration_ = 1, delay_ = 0;
    Ease ease_ = Ease::Linear;
    bool pingPong_ = false;
    bool started_ = false;
    bool dead_ = false;
    bool paused_ = false;
    std::uint64_t createdFrame_ = 0;
    double elapsed_ = 0;
    std::function<void(float)> onUpdate_;
    std::function<void()> onComplete_;
};

class Tweens {
public:
    explicit Tweens(Engine& engine) : engine_(engine) {}

    Tween& scale(SceneObject& target, Vec3 to, float seconds);
    Tween& move(SceneObject& target, Vec3 worldTo, float seconds);
    Tween& rotateLocal(SceneObject& target, Vec3 eulerTo, float seconds);
    Tween& moveAnchored(SceneObject& target, int axis, float to, float seconds);  // axis 0 x, 1 y, 2 z
    Tween& value(SceneObject& owner, float from, float to, float seconds);

    // Ends every tween of the object, and every tween whose named callback is on it.
    void cancelAll(const SceneObject& target);
    void pause(const SceneObject& target, bool paused);
    bool isTweening(const SceneObject& target) const;
    // Whether the object is pulsing: an endless ping-pong scale tween is running on it.
    bool isPulsing(const SceneObject& target) const;
    // Whether a tween that ends by itself (a move, a turn, a scale-in) is running on it.
    bool isMovingOnce(const SceneObject& target) const;
    std::size_t count() const;

    // Advances every tween by the frame's game time.
    void update(double dt);

private:
    Tween& add(TweenKind kind, SceneObject& target, float seconds);
    void forEach(const std::function<void(Tween&)>& fn) const;
    Engine& engine_;
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::vector<std::unique_ptr<Tween>> added_;  // tweens created while updating
    bool updating_ = false;
};

// Endless linear ping-pong of the scale to k x unit scale, `legSeconds` per leg.
void pulse(SceneObject& target, float k, float legSeconds = 0.4f);
// Removes every tween of the object and sets its scale to `rest` x unit scale.
void stopPulse(SceneObject& target, float rest = 1);

}  // namespace pf
