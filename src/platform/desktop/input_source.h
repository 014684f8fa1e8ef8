// Where a desktop run's pointer and back key come from: the live window, a replay
// file or the autoplay bot. The run asks its source once per frame, before the
// engine steps, to fill the pointer and back-key fields of the input state.
#pragma once

#include <cstdint>

#include "platform/core/input.h"

namespace pf {

class Engine;

class InputSource {
public:
    virtual ~InputSource() = default;
    // `frame` counts from 0; `time` is the run's frame time before this frame, in
    // seconds (frame n of a fixed-rate run is at n / fps). Sets pointerWentDown,
    // pointerHeld, pointerWentUp, pointerPosition and backHeld; leaves the fields
    // the game owns (multiTouch, pointerVisible) alone.
    virtual void fill(InputState& state, std::uint64_t frame, double time, const Engine& engine) = 0;
};

}  // namespace pf
