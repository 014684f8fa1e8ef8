// Base of every component: engine parts (sprites, images, colliders, ...) and the
// game's own controllers. The engine calls the hooks below; a component never calls
// them itself.
#pragma once

#include <string>
#include <string_view>

#include "platform/time/routine.h"

namespace pf {

class Engine;
class SceneObject;

using RoutineId = unsigned long;

class Component {
public:
    virtual ~Component() = default;

    // Once, when the object is created and every reference in its content is resolved.
    virtual void awake() {}
    // Every time the component becomes active and enabled (also right after awake).
    virtual void onEnable() {}
    // Every time it stops being active and enabled.
    virtual void onDisable() {}
    // On its first frame as active and enabled, before its first update.
    virtual void start() {}
    // Every frame while active and enabled.
    virtual void update() {}
    // When its object is destroyed (scene change, or an explicit destroy).
    virtual void onDestroy() {}
    // Pointer on the object's own collider (ColliderPointer), before the per-frame steps:
    // the press that hit it, every later frame while that press lasts, and its release.
    virtual void onColliderPress() {}
    virtual void onColliderDrag() {}
    virtual void onColliderRelease() {}

    SceneObject& object() const { return *object_; }
    Engine& engine() const;
    const std::string& typeName() const { return typeName_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Timed sequence owned by this component's object.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    // Calls this component's registered operation `operation` after `seconds` of game time.
    void invoke(std::string_view operation, float seconds);

private:
    friend class Engine;
    friend class SceneObject;
    friend class ContentLoader;
    SceneObject* object_ = nullptr;
    std::string typeName_;
    bool enabled_ = true;
    bool started_ = false;
    bool awoken_ = false;
    bool destroyNotified_ = false;
    bool wasLive_ = false;  // last activation state announced through onEnable/onDisable
};

}  // namespace pf
