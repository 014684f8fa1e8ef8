#include "platform/time/sequencer.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/scene/registry.h"

namespace pf {
namespace {
// Sums of frame times are not exact; a wait counts as over within this margin.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Sequencer::~Sequencer() {
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
}

RoutineId Sequencer::start(Component& owner, Routine routine) {
    auto handle = routine.release();
    if (!handle) return 0;
    if (owner.object().destroyed()) {  // its object is on its way out: nothing may run for it
        handle.destroy();
        return 0;
    }
    Running r{nextId_++, &owner.object(), handle, engine_.time(), 0};
    // Runs at once up to its first wait, like any other step of the caller; a first step
    // that destroys its own object ends the routine there.
    if (!advance(r) || owner.object().destroyed()) {
        handle.destroy();
        return r.id;
    }
    routines_.push_back(r);
    return r.id;
}

bool Sequencer::advance(Running& r) {
    auto& promise = r.handle.promise();
    promise.waiting = false;
    r.handle.resume();
    if (r.handle.done()) return false;
    // Waits follow each other on the routine's own timeline (from when the previous wait
    // was due, not from the late frame that noticed it), so a chain of waits never drifts.
    r.resumeAt = r.resumeAt + std::max(0.0f, promise.pendingWait);
    r.earliestFrame = engine_.frameCount() + 1;
    return true;
}

void Sequencer::stop(RoutineId id) {
    for (auto& r : routines_)
        if (r.id == id) r.dead = true;
}

bool Sequencer::running(RoutineId id) const {
    for (const auto& r : routines_)
        if (r.id == id && !r.dead) return true;
    return false;
}

void Sequencer::invoke(Component& owner, const OperationInfo& operation, float seconds) {
    if (owner.object().destroyed()) return;
    invokes_.push_back({&owner, &owner.object(), &operation, engine_.time() + std::max(0.0f, seconds), engine_.frameCount() + 1});
}

void Sequencer::update() {
    const double now = engine_.time() + kTimeEpsilon;
    const auto frame = engine_.frameCount();

    // Index loops: resumed steps may start new routines or calls (appended, run next frame).
    const std::size_t routineCount = routines_.size();
    for (std::size_t i = 0; i < routineCount; ++i) {
        if (routines_[i].dead || routines_[i].earliestFrame > frame || routines_[i].resumeAt > now) continue;
        Running current = routines_[i];
        const bool goesOn = advance(current);
        // `routines_` may have grown and moved while the step ran.
        Running& slot = routines_[i];
        if (!goesOn) {
            slot.dead = true;
        } else if (!slot.dead) {
            slot.resumeAt = current.resumeAt;
            slot.earliestFrame = current.earliestFrame;
        }
    }
    for (auto& r : routines_) {
        if (r.dead && r.handle) {
            r.handle.destroy();
            r.handle = {};
        }
    }
    std::erase_if(routines_, [](const Running& r) { return !r.handle; });

    const std::size_t invokeCount = invokes_.size();
    for (std::size_t i = 0; i < invokeCount; ++i) {
        Invoke call = invokes_[i];
        if (call.dead || call.earliestFrame > frame || call.dueAt > now) continue;
        invokes_[i].dead = true;
        call.operation->call(*call.owner, OpArg{});
    }
    std::erase_if(invokes_, [](const Invoke& c) { return c.dead; });
}

void Sequencer::forget(const SceneObject& object) {
    for (auto& r : routines_) {
        if (r.owner == &object) r.dead = true;
    }
    // Only marked: a routine may be running right now; it is freed by the next update.
    for (auto& c : invokes_)
        if (!c.dead && c.ownerObject == &object) c.dead = true;
}

}  // namespace pf
