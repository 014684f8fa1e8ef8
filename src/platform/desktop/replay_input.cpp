/*
 * Feeds the recorded events that are due into a pointer timeline, which then writes the frame's
 * input state.
 */
#include "platform/desktop/replay_input.h"

namespace pf {

void ReplayInput::fill(InputState& state, std::uint64_t, double time, const Engine&) {
    // With the tolerance, an event at 0.017 still belongs to the frame at 0.01667, since 0.017 <=
    // 0.01717.
    for (; next_ < events_.size() && events_[next_].time <= time + kReplayTimeTolerance; ++next_) {
        const ReplayEvent& e = events_[next_];
        switch (e.kind) {
            case ReplayEvent::Kind::Down: timeline_.down(e.position); break;
            case ReplayEvent::Kind::Move: timeline_.move(e.position); break;
            case ReplayEvent::Kind::Up: timeline_.up(); break;
            case ReplayEvent::Kind::BackDown: timeline_.back(true); break;
            case ReplayEvent::Kind::BackUp: timeline_.back(false); break;
        }
    }
    timeline_.fill(state);
}

}  // namespace pf
