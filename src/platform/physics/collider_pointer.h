// Presses, drags and releases on world objects' colliders, for objects that are moved
// by their own collider rather than picked up as UI. A press hits the nearest enabled
// collider under the finger (any layer); while that press lasts, every later frame is
// a drag frame of that object, and the release ends it. The events go to every enabled
// component of the pressed object (Component::onColliderPress, onColliderDrag,
// onColliderRelease). As with the UI, a touch that begins and ends within one frame
// still reports its press and then its release. A press on UI drawn over the object
// (a panel, a mask) belongs to the UI, not to the collider.
#pragma once

#include "platform/core/math.h"

namespace pf {

class Engine;
class SceneObject;

class ColliderPointer {
public:
    explicit ColliderPointer(Engine& engine) : engine_(engine) {}

    // Step 2 of the frame, after the UI has seen the same pointer.
    void handlePointer(bool wentDown, bool held, bool wentUp, Vec2 pressPoint);
    // The object pressed now, or null.
    SceneObject* pressed() const { return pressed_; }
    // A destroyed object gets no more events; its press simply ends.
    void forget(const SceneObject& object);
    void clear() { pressed_ = nullptr; }
    // Ends the running press as if the finger had lifted (a panel came up over the play).
    void release();

private:
    enum class Event { Press, Drag, Release };
    void deliver(Event event);
    bool coveredByUi(const SceneObject& object, Vec2 pressPoint) const;

    Engine& engine_;
    SceneObject* pressed_ = nullptr;
};

}  // namespace pf
