// The clumsy child's fingers for the monkey's recovery runs: not random bashing but what
// a young child does to a level: lets a piece go before its target, taps things while
// they slide in, drags a tool off the screen, presses the back key mid-drag (and then
// answers the exit question with "no", as the grown-up beside it would), and taps many
// times quickly. It plays from what the engine shows (what pulses, what can be picked
// up, what moves) and keeps off the ways out of the level (the settings and their
// sub-buttons), so that after it the autoplay can take over. Its time counts while the
// level is in front of it (not the loading panel or an advertisement). When it is over it
// finishes its prank, lifts the finger and closes the exit question if it is up.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <random>

#include "platform/core/math.h"
#include "platform/desktop/input_source.h"
#include "platform/desktop/pointer_timeline.h"

namespace pf {
class SceneObject;
}  // namespace pf

namespace monkey {

class ClumsyInput : public pf::InputSource {
public:
    ClumsyInput(pf::Engine& engine, std::uint64_t seed, double seconds) : engine_(engine), random_(seed), seconds_(seconds) {}

    void fill(pf::InputState& state, std::uint64_t frame, double time, const pf::Engine& engine) override;
    // Its time is over, the finger is up and nothing it opened is still up.
    bool done() const { return done_; }

private:
    struct Step {
        enum Kind { Down, Move, Up, BackDown, BackUp, AnswerNo, Pause } kind;
        double at;
        pf::Vec2 where{0, 0};
        bool answer = false;  // the press that answers the exit question, the one way out it may take
    };

    bool levelUp();
    void plan(double now);
    void earlyLetGo(double now);
    void letGoAgainAndAgain(double now);
    void tapSomethingMoving(double now);
    void dragOffScreen(double now);
    void backKeyMidDrag(double now);
    void quickTaps(double now);
    void tidyUp(double now);
    void run(const Step& step);
    void watchMovement();

    pf::SceneObject* somethingToPickUp();
    pf::SceneObject* somethingMoving();
    pf::Vec2 somewhereSafe();
    bool isWayOut(pf::Vec2 point);
    pf::Vec2 pointOf(const pf::SceneObject& object);
    double between(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random_); }
    void slide(double& t, pf::Vec2 from, pf::Vec2 to, double seconds);

    pf::Engine& engine_;
    std::mt19937_64 random_;
    double seconds_;          // of play in the level
    double played_ = 0, lastTime_ = 0;
    std::optional<double> startedAt_;
    std::deque<Step> script_;
    std::map<const pf::SceneObject*, pf::Vec2> lastSeen_;  // screen points of the frame before
    std::map<const pf::SceneObject*, bool> moving_;
    bool done_ = false;
    pf::PointerTimeline timeline_;
};

}  // namespace monkey
