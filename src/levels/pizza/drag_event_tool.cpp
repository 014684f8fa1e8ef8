#include "levels/pizza/drag_event_tool.h"

#include <algorithm>
#include <cmath>

#include "levels/pizza/pizza_manager.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/time/tween.h"

namespace ft {

namespace {
// The tool's slide towards the finger: world units per second (0.02 a frame at 60 fps).
constexpr float kSlidePerSecond = 0.02f * 60;
constexpr float kToolDepth = -1;
constexpr float kMarkerPulse = 1.25f;

// Lands exactly on the goal when it is within reach; otherwise, 0.05 away with a step of 0.02, it
// covers 0.4 of the distance.
pf::Vec3 moveTowards(pf::Vec3 from, pf::Vec3 to, float maxStep) {
    const pf::Vec3 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    return length <= maxStep || length == 0 ? to : from + d * (maxStep / length);
}
}  // namespace

// ---- Notification ----

Notification::Handle Notification::subscribe(std::function<void()> callback) {
    const Handle handle = next_++;
    // The callback is copied, not moved, because change may run this edit more than once.
    change([&](List& list) { list.emplace_back(handle, callback); });
    return handle;
}

void Notification::unsubscribe(Handle handle) {
    change([handle](List& list) { std::erase_if(list, [handle](const auto& entry) { return entry.first == handle; }); });
}

void Notification::change(const std::function<void(List&)>& edit) {
    const std::lock_guard lock(mutex_);
    auto edited = std::make_shared<List>(*list_);
    edit(*edited);
    list_ = std::move(edited);
}

auto Notification::current() const -> std::shared_ptr<const List> {
    const std::lock_guard lock(mutex_);
    return list_;
}

void Notification::raise() const {
    const std::shared_ptr<const List> now = current();
    for (const auto& [handle, callback] : *now) callback();
}

// ---- The drag of the tool ----

void DragEventTool::start() {
    pf::SceneObject* managerObject = engine().findWithTag("Manager");
    Manager = managerObject ? managerObject->get<PizzaMakingManager>() : nullptr;
}

pf::Vec3 DragEventTool::fingerInWorld() const {
    const pf::Camera* camera = engine().mainCamera();
    if (!camera) return {};
    const pf::Vec3 world = camera->screenToWorld(engine().input().pointerPosition);
    return {world.x, world.y, screenPoint.z};
}

void DragEventTool::onColliderPress() {
    offset = object().worldPosition() - fingerInWorld();
    ActionDownEvent.raise();
    mouseIsOnObject = mouseIsDown = true;
    if (!Manager) return;
    pressed();
    if (taskOpen()) showTheWay(true);
}

void DragEventTool::onColliderDrag() {
    if (Manager && taskOpen()) {
        if (!soundPlayed) {
            soundPlayed = true;
            firstDragFrame();
        }
        const float wantedY = (fingerInWorld() + offset).y;
        if (flag1 == 0) {
            myPos = object().localPosition();
            flag1 = 1;
            recorded();
        }
        const bool moved = myPos != object().localPosition();
        if (moved) flag1 = flag2 = 0;
        if (moved || flag2 == 0) {
            progressStep();
            flag2 = 1;
        }
        const Track line = track();
        if (line.reference && line.lower && line.upper) {
            const float low = line.lower->worldPosition().y, high = line.upper->worldPosition().y;
            const pf::Vec3 goal{line.reference->worldPosition().x, std::clamp(wantedY, std::min(low, high), std::max(low, high)), kToolDepth};
            object().setWorldPosition(moveTowards(object().worldPosition(), goal, kSlidePerSecond * engine().deltaTime()));
        }
    }
    ActionMoveEvent.raise();
}

void DragEventTool::onColliderRelease() {
    mouseIsDown = false;
    soundPlayed = false;
    engine().input().pointerVisible = true;
    if (Manager) {
        released();
        showTheWay(false);
    }
    ActionUpEvent.raise();
}

void DragEventTool::update() {
    if (!Manager || stopUpdate || taskOpen()) return;
    // Set before finish, so later frames return early and the ending runs once.
    stopUpdate = true;
    soundPlayed = false;
    // The way is no longer needed.
    const Track line = track();
    for (pf::SceneObject* marker : {line.lower, line.upper})
        if (marker) marker->setActive(false);
    finish();
}

ShowsItsWay::Way DragEventTool::way() const {
    if (!Manager) return {};
    const Track line = track();
    return {line.lower, line.upper};
}

void DragEventTool::showTheWay(bool on) {
    const Track line = track();
    for (pf::SceneObject* marker : {line.lower, line.upper}) {
        if (!marker) continue;
        if (on) pf::pulse(*marker, kMarkerPulse);
        else pf::stopPulse(*marker, 1);
    }
}

}  // namespace ft
