#include "platform/desktop/input_recorder.h"

namespace pf {

InputRecorder::InputRecorder(const std::string& path, std::optional<std::uint64_t> seed)
    : out_(path, std::ios::binary | std::ios::trunc) {
    if (seed) out_ << "# seed " << *seed << '\n';
}

void InputRecorder::write(const ReplayEvent& event) {
    out_ << formatReplayEvent(event) << '\n';
    out_.flush();  // a run that ends badly still leaves what led there
}

void InputRecorder::capture(const InputState& state, double time) {
    using Kind = ReplayEvent::Kind;
    if (state.pointerWentDown) {
        write({time, Kind::Down, state.pointerDownPosition});
        lastPosition_ = state.pointerDownPosition;
    }
    if ((state.pointerHeld || state.pointerWentUp) && state.pointerPosition != lastPosition_) {
        // Also before a release, so that the replayed release happens where this one did.
        write({time, Kind::Move, state.pointerPosition});
        lastPosition_ = state.pointerPosition;
    }
    if (state.pointerWentUp) write({time, Kind::Up, {}});
    if (state.backHeld != backHeld_) {
        backHeld_ = state.backHeld;
        write({time, backHeld_ ? Kind::BackDown : Kind::BackUp, {}});
    }
}

}  // namespace pf
