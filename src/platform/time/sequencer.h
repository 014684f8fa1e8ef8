// Runs timed sequences (coroutines) and delayed calls on game time. Both belong to an
// object and end with it.
#pragma once

#include <coroutine>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/time/routine.h"

namespace pf {

struct OperationInfo;

class Sequencer {
public:
    explicit Sequencer(Engine& engine) : engine_(engine) {}
    ~Sequencer();

    RoutineId start(Component& owner, Routine routine);
    void stop(RoutineId id);
    bool running(RoutineId id) const;
    void invoke(Component& owner, const OperationInfo& operation, float seconds);
    std::size_t pendingInvokes() const { return invokes_.size(); }
    std::size_t runningRoutines() const { return routines_.size(); }

    // Resumes what is due at this frame's game time.
    void update();
    // Drops everything owned by an object that is being destroyed.
    void forget(const SceneObject& object);

private:
    struct Running {
        RoutineId id;
        SceneObject* owner;
        std::coroutine_handle<Routine::promise_type> handle;
        double resumeAt;  // when the current wait is due (the start time before the first)
        std::uint64_t earliestFrame;
        bool dead = false;
    };
    // A dead entry's owner may already be freed (a scene unload frees at once): only
    // live entries are ever followed to their owner.
    struct Invoke {
        Component* owner;
        const SceneObject* ownerObject;
        const OperationInfo* operation;
        double dueAt;
        std::uint64_t earliestFrame;
        bool dead = false;
    };
    // Runs the routine until its next wait or its end; false when it ended.
    bool advance(Running& r);

    Engine& engine_;
    std::vector<Running> routines_;
    std::vector<Invoke> invokes_;
    RoutineId nextId_ = 1;
};

}  // namespace pf
