// A tool moved by its own collider (ColliderPointer) instead of the level's drag: the
// rolling pin and the cheese. Told once here:
//
//   press    offset = object - finger (world); ActionDownEvent; the tool's own press.
//   drag     while the task is open: on the first drag frame of a press, the tool's own
//            start; then a two-frame movement check (myPos recorded on one frame,
//            compared on the next) makes a progress step whenever the tool really
//            moved; then the tool slides by at most 1.2 world units a second towards the finger's
//            height, clamped between its two markers, on the reference object's x.
//            Every drag frame, open or not, ends with ActionMoveEvent.
//   release  the tool's own release, then ActionUpEvent.
//   update   once the task's threshold is reached, the tool's finishing, once.
//
// The markers show the way: they pulse while the tool is held and the task is open.
// The notifications can be subscribed to from any thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "framework/own_way.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace ft {

class PizzaMakingManager;

// A list of parameterless callbacks that may be changed from any thread: each change
// swaps in a new list under the lock, and raising calls the list it took, outside the lock
// (so a callback may subscribe or unsubscribe).
class Notification {
public:
    using Handle = std::uint64_t;
    // The handle takes the callback off again.
    Handle subscribe(std::function<void()> callback);
    void unsubscribe(Handle handle);
    // Calls the callbacks subscribed now, in the order they came.
    void raise() const;

private:
    using List = std::vector<std::pair<Handle, std::function<void()>>>;
    void change(const std::function<void(List&)>& edit);
    std::shared_ptr<const List> current() const;
    mutable std::mutex mutex_;
    std::shared_ptr<const List> list_ = std::make_shared<const List>();
    std::atomic<Handle> next_{1};
};

class DragEventTool : public pf::Component, public ShowsItsWay {
public:
    pf::Vec3 screenPoint;  // its depth is the depth of the finger's world point
    pf::Vec3 offset;
    Notification ActionDownEvent, ActionMoveEvent, ActionUpEvent;
    PizzaMakingManager* Manager = nullptr;
    bool mouseIsOnObject = false, mouseIsDown = false;
    pf::Vec3 myPos;
    int flag1 = 0, flag2 = 0;
    float dragCounter = 0;
    bool stopUpdate = false;
    bool soundPlayed = false;

    void start() override;
    void update() final;
    void onColliderPress() final;
    void onColliderDrag() final;
    void onColliderRelease() final;
    // The hint hand rolls it between its two markers.
    Way way() const final;

protected:
    struct Track {
        pf::SceneObject* reference = nullptr;  // the tool slides on its x
        pf::SceneObject* lower = nullptr;
        pf::SceneObject* upper = nullptr;
    };
    virtual Track track() const = 0;
    virtual bool taskOpen() const = 0;
    virtual void pressed() = 0;
    virtual void firstDragFrame() = 0;
    // The movement check has just recorded myPos.
    virtual void recorded() {}
    virtual void progressStep() = 0;
    virtual void released() = 0;
    virtual void finish() = 0;

private:
    pf::Vec3 fingerInWorld() const;
    void showTheWay(bool on);
};

// The rolling pin: rolling the dough ball out until it is 1.4 wide, then the sauce.
class Drag1 : public DragEventTool {
public:
    bool doughsoundPlayed = false;

protected:
    Track track() const override;
    bool taskOpen() const override;
    void pressed() override;
    void firstDragFrame() override;
    void progressStep() override;
    void released() override;
    void finish() override;
};

// The cheese: grated over the grater until 40 % of it is on the pizza, then the toppings.
class CheeseChrushingController : public DragEventTool {
protected:
    Track track() const override;
    bool taskOpen() const override;
    void pressed() override;
    void firstDragFrame() override;
    void recorded() override;
    void progressStep() override;
    void released() override;
    void finish() override;
};

}  // namespace ft
