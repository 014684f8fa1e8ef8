// Writes what the player did, frame by frame, as a replay file (--record): a line
// for every press, release and back-key change, and one move line for every frame
// in which the held pointer changed position.
#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "platform/core/input.h"
#include "platform/desktop/replay_script.h"

namespace pf {

class InputRecorder {
public:
    // Opens (and empties) the file; ok() tells whether that worked. The run's seed, when
    // given, is written first, so that the replay makes the same random choices.
    explicit InputRecorder(const std::string& path, std::optional<std::uint64_t> seed = std::nullopt);
    bool ok() const { return static_cast<bool>(out_); }

    // The input state of the frame starting at `time`, as the input source set it.
    void capture(const InputState& state, double time);

private:
    void write(const ReplayEvent& event);

    std::ofstream out_;
    Vec2 lastPosition_;
    bool backHeld_ = false;
};

}  // namespace pf
