// The monkey's fingers: dense random pointer and back-key events (20 to 50 a second),
// as a child bashing at the screen makes them. Presses land anywhere on the screen,
// on its very edges and corners, beyond them (a finger sliding off the glass), and
// often on something that can be touched (a button, a draggable object), so the runs
// get past the first screen; a press is followed by drags and a release, and the back
// key is pressed now and then. It is the run's input source, so the desktop build
// records what it did as a replay file.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>

#include "platform/core/math.h"
#include "platform/desktop/input_source.h"
#include "platform/desktop/pointer_timeline.h"

namespace monkey {

class MonkeyInput : public pf::InputSource {
public:
    MonkeyInput(std::uint64_t seed, double eventsPerSecond) : random_(seed), perSecond_(eventsPerSecond) {}

    void fill(pf::InputState& state, std::uint64_t frame, double time, const pf::Engine& engine) override;
    long long events() const { return events_; }

private:
    void oneEvent(const pf::Engine& engine);
    pf::Vec2 anywhere(pf::Vec2 screen);
    pf::Vec2 somethingTouchable(const pf::Engine& engine);
    double chance() { return std::uniform_real_distribution<double>(0, 1)(random_); }
    float whole(float lo, float hi) { return std::round(std::uniform_real_distribution<float>(lo, hi)(random_)); }

    std::mt19937_64 random_;
    double perSecond_;
    double lastTime_ = 0;
    long long events_ = 0;
    bool held_ = false, back_ = false;
    pf::Vec2 finger_;
    pf::PointerTimeline timeline_;
};

}  // namespace monkey
