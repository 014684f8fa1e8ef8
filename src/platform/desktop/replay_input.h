// Plays the events of a replay file back as the run's input.
#pragma once

#include <vector>

#include "platform/desktop/input_source.h"
#include "platform/desktop/pointer_timeline.h"
#include "platform/desktop/replay_script.h"

namespace pf {

class ReplayInput : public InputSource {
public:
    explicit ReplayInput(std::vector<ReplayEvent> events) : events_(std::move(events)) {}

    void fill(InputState& state, std::uint64_t frame, double time, const Engine& engine) override;
    bool finished() const { return next_ >= events_.size(); }

private:
    std::vector<ReplayEvent> events_;
    std::size_t next_ = 0;
    PointerTimeline timeline_;
};

}  // namespace pf
