#include "monkey_input.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/ui.h"

namespace monkey {
namespace {

constexpr double kTouchableShare = 0.4;  // of presses and drag steps
constexpr double kBackShare = 0.005;     // of events: the back key about every six seconds

}  // namespace

void MonkeyInput::fill(pf::InputState& state, std::uint64_t, double time, const pf::Engine& engine) {
    const double dt = time - lastTime_;
    lastTime_ = time;
    // The events that fell between the previous frame and this one.
    const int count = std::poisson_distribution<int>(perSecond_ * std::max(dt, 0.0))(random_);
    for (int i = 0; i < count; ++i) oneEvent(engine);
    timeline_.fill(state);
}

void MonkeyInput::oneEvent(const pf::Engine& engine) {
    ++events_;
    const pf::Vec2 screen = engine.screenSize();
    const double r = chance();
    if (back_ ? r < 0.3 : r < kBackShare) {
        back_ = !back_;
        timeline_.back(back_);
    } else if (!held_) {
        finger_ = chance() < kTouchableShare ? somethingTouchable(engine) : anywhere(screen);
        timeline_.down(finger_);
        held_ = true;
    } else if (r < 0.6) {
        // Mostly a short slide from where the finger is, sometimes a jump.
        const float reach = 0.06f * screen.y;
        const double jump = chance();
        finger_ = jump < 0.1 ? anywhere(screen) : jump < 0.2 ? somethingTouchable(engine)
                                                             : pf::Vec2{whole(finger_.x - reach, finger_.x + reach), whole(finger_.y - reach, finger_.y + reach)};
        timeline_.move(finger_);
    } else {
        timeline_.up();
        held_ = false;
    }
}

// Mostly on the screen, some exactly on its edges and corners, some beyond them.
pf::Vec2 MonkeyInput::anywhere(pf::Vec2 screen) {
    const double r = chance();
    if (r < 0.8) return {whole(0, screen.x - 1), whole(0, screen.y - 1)};
    if (r < 0.9) {
        const float edgesX[] = {0, 1, screen.x - 1, screen.x};
        const float edgesY[] = {0, 1, screen.y - 1, screen.y};
        const auto edge = static_cast<std::size_t>(chance() * 4) % 4;
        return chance() < 0.5 ? pf::Vec2{edgesX[edge], whole(0, screen.y)} : pf::Vec2{whole(0, screen.x), edgesY[edge]};
    }
    const float overX = screen.x / 5, overY = screen.y / 5;
    return {whole(-overX, screen.x + overX), chance() < 0.5 ? whole(-overY, -1) : whole(screen.y + 1, screen.y + overY)};
}

// The screen point of a random button or draggable object that is shown.
pf::Vec2 MonkeyInput::somethingTouchable(const pf::Engine& engine) {
    const pf::Camera* camera = engine.mainCamera();
    if (!camera) return anywhere(engine.screenSize());
    std::vector<pf::Vec2> points;
    engine.forEachObject([&](pf::SceneObject& o) {
        if (o.destroyed() || !o.activeInHierarchy()) return;
        if (o.get<pf::Button>() || o.tag() == "SelectAble") points.push_back(camera->worldToScreen(o.worldPosition()));
    });
    if (points.empty()) return anywhere(engine.screenSize());
    const pf::Vec2 p = points[static_cast<std::size_t>(chance() * static_cast<double>(points.size())) % points.size()];
    return {std::round(p.x), std::round(p.y)};
}

}  // namespace monkey
