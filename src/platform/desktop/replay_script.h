// The replay file format of the desktop build: one timed pointer or back-key event
// per line, e.g. "1.250 down 640 360", "1.300 move 700 360", "1.900 up",
// "3.000 back down", "3.100 back up". Times are seconds since the start of the run,
// positions pixels from the bottom-left corner. Blank lines and lines starting
// with '#' are ignored, except "# seed N": the seed of the recorded run's random
// choices, so that a replay makes the same ones.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace pf {

struct ReplayEvent {
    enum class Kind { Down, Move, Up, BackDown, BackUp };
    double time = 0;
    Kind kind = Kind::Down;
    Vec2 position;  // Down and Move only
    friend bool operator==(const ReplayEvent&, const ReplayEvent&) = default;
};

// Times are written with millisecond resolution, so a replayed event belongs to
// the first frame whose start time is at most this much earlier than the event.
inline constexpr double kReplayTimeTolerance = 0.0005;

struct ReplayParse {
    std::vector<ReplayEvent> events;
    std::string error;  // "<file>:<line>: <what>", empty on success
    std::optional<std::uint64_t> seed;  // from a "# seed N" line
};

ReplayParse parseReplay(std::string_view text, std::string_view fileName);
// Reads and parses a file; a missing file is an error naming it.
ReplayParse loadReplayFile(const std::string& path);

// One line, without the line break.
std::string formatReplayEvent(const ReplayEvent& event);

}  // namespace pf
