// Plays the scene in front of it the way a young child who follows the game's hints
// would, through the same pointer as a finger: it taps what pulses, drags what pulses
// towards what pulses and rubs it until it stops pulsing or disappears. Where nothing
// pulses it tries the buttons that can be picked up and sweeps the screen. It knows
// nothing of any level: it only looks at what is drawn, where, what pulses and what
// takes a press.
#pragma once

#include <cstdint>
#include <map>
#include <random>

#include "platform/core/input.h"
#include "platform/core/math.h"

namespace pf {

class Engine;
class SceneObject;

class AutoplayBot {
public:
    explicit AutoplayBot(std::uint64_t seed = 1);

    // Decides this frame's pointer from what the engine shows now (call before step()).
    void fill(InputState& input, Engine& engine);
    // Between gestures: the finger is up and nothing is planned, so another player
    // (a test's own hand) can take a turn.
    bool resting() const { return phase_ == Phase::Idle && !down_; }

private:
    enum class Phase { Idle, Probing, Dragging, Cooldown };

    void forgetVanished(Engine& engine);
    void idle(InputState& in, Engine& engine);
    void probe(InputState& in, Engine& engine);
    void drag(InputState& in, Engine& engine);
    bool pressOverlay(InputState& in, Engine& engine);
    SceneObject* chooseTarget(Engine& engine) const;
    void moveTowards(Vec2 goal, float maxStep);
    void press(InputState& in, Vec2 at);
    void release(InputState& in);

    std::mt19937_64 random_;
    Phase phase_ = Phase::Idle;
    Vec2 pointer_{0, 0};
    bool down_ = false, pendingDown_ = false, pendingUp_ = false;
    SceneObject* picked_ = nullptr;      // what the finger is on
    bool pickedPulsed_ = false;
    Vec2 pickedStart_;                   // its screen position when pressed
    SceneObject* target_ = nullptr;      // what is being rubbed
    int phaseFrames_ = 0;
    int lostFrames_ = 0;
    std::uint64_t frame_ = 0;
    std::map<const SceneObject*, std::uint64_t> recentlyTried_;  // frame of the last try
};

}  // namespace pf
