#include "clumsy_input.h"

#include <cmath>
#include <vector>

#include "framework/level_manager.h"
#include "platform/autoplay/next_touch.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/overlay.h"
#include "platform/ui/ui.h"
#include "shell/main.h"

namespace monkey {
namespace {

constexpr double kStepSeconds = 1.0 / 30;  // how often a moving finger reports
constexpr double kLongestSeconds = 40;      // in all, a loading and an advertisement included

bool within(const pf::SceneObject& o, const pf::SceneObject* ancestor) {
    for (const pf::SceneObject* p = &o; p; p = p->parent())
        if (p == ancestor) return true;
    return false;
}

bool up(const pf::SceneObject* o) { return o && o->activeInHierarchy(); }

const ft::LevelManager* managerOf(pf::Engine& engine) { return engine.findComponent<ft::LevelManager>(); }

// The exit question's button that closes it.
pf::SceneObject* noButton(pf::Engine& engine) {
    const ft::LevelManager* manager = managerOf(engine);
    if (!manager || !up(manager->exitPanel)) return nullptr;
    pf::SceneObject* found = nullptr;
    engine.forEachObject([&](pf::SceneObject& o) {
        const auto* button = o.get<pf::Button>();
        if (!button || !o.activeInHierarchy() || !within(o, manager->exitPanel)) return;
        for (const pf::Binding& binding : button->onClick)
            if (binding.operation && binding.operation->name == "CloseExitPanel") found = &o;
    });
    return found;
}

}  // namespace

// The level is in front of the child: no loading panel, advertisement or other layer.
bool ClumsyInput::levelUp() {
    const ft::LevelManager* manager = managerOf(engine_);
    if (!manager || up(ft::Main::loadingPanel) || up(manager->LoadingAd)) return false;
    for (const pf::Overlay* overlay : engine_.overlays())
        if (overlay->visible() && overlay->modal()) return false;
    return true;
}

void ClumsyInput::fill(pf::InputState& state, std::uint64_t, double time, const pf::Engine&) {
    watchMovement();
    // Its seconds count while it can play the level (up to a limit, should the level never come up).
    if (!startedAt_) startedAt_ = lastTime_ = time;
    if (levelUp()) played_ += time - lastTime_;
    lastTime_ = time;
    if (script_.empty() && !done_) {
        if (played_ < seconds_ && time - *startedAt_ < kLongestSeconds) {
            if (levelUp()) plan(time);  // it waits for the level to be in front of it
        }
        else if (timeline_.held() || noButton(engine_)) tidyUp(time);
        else done_ = true;
    }
    while (!script_.empty() && script_.front().at <= time) {
        run(script_.front());
        script_.pop_front();
    }
    timeline_.fill(state);
}

void ClumsyInput::run(const Step& step) {
    switch (step.kind) {
        case Step::Down:
            // Planned a moment ago: what lies there now may be a way out (the loading
            // panel that covered the settings button has gone). An up without a press does nothing.
            if (step.answer || !isWayOut(step.where)) timeline_.down(step.where);
            break;
        case Step::Move: timeline_.move(step.where); break;
        case Step::Up: timeline_.up(); break;
        case Step::BackDown: timeline_.back(true); break;
        case Step::BackUp: timeline_.back(false); break;
        case Step::Pause: break;
        case Step::AnswerNo:
            if (pf::SceneObject* no = noButton(engine_)) {
                if (timeline_.held()) timeline_.up();
                script_.insert(script_.begin() + 1, {Step::Down, step.at, pointOf(*no), true});
                script_.insert(script_.begin() + 2, {Step::Up, step.at + 0.1, {}});
            }
            break;
    }
}

// What moves on the screen since the frame before: things sliding in or out.
void ClumsyInput::watchMovement() {
    if (!engine_.mainCamera()) return;
    std::map<const pf::SceneObject*, pf::Vec2> seen;
    moving_.clear();
    engine_.forEachObject([&](pf::SceneObject& o) {
        if (!o.get<pf::Button>() || !pf::visibleToChild(o)) return;
        const pf::Vec2 p = pointOf(o);
        seen[&o] = p;
        auto before = lastSeen_.find(&o);
        if (before != lastSeen_.end() && std::hypot(p.x - before->second.x, p.y - before->second.y) > 0.5f) moving_[&o] = true;
    });
    lastSeen_ = std::move(seen);
}

void ClumsyInput::plan(double now) {
    if (!engine_.mainCamera()) {
        script_.push_back({Step::Pause, now + 0.2});
        return;
    }
    const double pick = between(0, 1);
    if (pick < 0.12) earlyLetGo(now);
    else if (pick < 0.25) letGoAgainAndAgain(now);
    else if (pick < 0.45) tapSomethingMoving(now);
    else if (pick < 0.6) dragOffScreen(now);
    else if (pick < 0.72) backKeyMidDrag(now);
    else if (pick < 0.9) quickTaps(now);
    else script_.push_back({Step::Pause, now + between(0.2, 1.5)});  // a moment's stillness
}

// Picks the thing up and lets it go on the way, before it reaches anything.
void ClumsyInput::earlyLetGo(double now) {
    pf::SceneObject* piece = somethingToPickUp();
    if (!piece) return quickTaps(now);
    const pf::Vec2 from = pointOf(*piece);
    const float ppu = engine_.mainCamera()->pixelsPerUnit();
    const double angle = between(0, 2 * 3.14159265);
    const pf::Vec2 to = from + pf::Vec2{static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))} * (static_cast<float>(between(0.3, 3)) * ppu);
    double t = now;
    script_.push_back({Step::Down, t, from});
    slide(t, from, to, between(0.05, 0.7));
    script_.push_back({Step::Up, t, {}});
}

// The same piece picked up and let go early many times over, as a child who has not
// understood where it goes tries again and again.
void ClumsyInput::letGoAgainAndAgain(double now) {
    pf::SceneObject* piece = somethingToPickUp();
    if (!piece) return quickTaps(now);
    const pf::Vec2 from = pointOf(*piece);
    const float ppu = engine_.mainCamera()->pixelsPerUnit();
    const int times = static_cast<int>(between(4, 15));
    double t = now;
    for (int i = 0; i < times; ++i) {
        const pf::Vec2 to = from + pf::Vec2{static_cast<float>(between(-1.5, 1.5)), static_cast<float>(between(-1.5, 1.5))} * ppu;
        script_.push_back({Step::Down, t, from});
        slide(t, from, to, between(0.1, 0.4));
        script_.push_back({Step::Up, t, {}});
        t += between(0.1, 0.4);
    }
}

// Presses what is moving (a tool or plate sliding in) and holds it a moment.
void ClumsyInput::tapSomethingMoving(double now) {
    pf::SceneObject* mover = somethingMoving();
    if (!mover) return earlyLetGo(now);
    const pf::Vec2 at = pointOf(*mover);
    script_.push_back({Step::Down, now, at});
    script_.push_back({Step::Up, now + between(0.03, 0.8), {}});
}

// Drags the thing beyond an edge of the screen and lets it go there.
void ClumsyInput::dragOffScreen(double now) {
    pf::SceneObject* piece = somethingToPickUp();
    if (!piece) return tapSomethingMoving(now);
    const pf::Vec2 size = engine_.screenSize();
    const pf::Vec2 from = pointOf(*piece);
    const int edge = static_cast<int>(between(0, 4)) % 4;
    const float beyond = 0.08f * size.y;
    const pf::Vec2 to = edge == 0 ? pf::Vec2{-beyond, from.y} : edge == 1 ? pf::Vec2{size.x + beyond, from.y}
                      : edge == 2 ? pf::Vec2{from.x, -beyond}  : pf::Vec2{from.x, size.y + beyond};
    double t = now;
    script_.push_back({Step::Down, t, from});
    slide(t, from, to, between(0.2, 0.8));
    t += between(0, 0.5);
    script_.push_back({Step::Up, t, {}});
}

// Holds a thing, presses the back key while it moves, lets go, and the grown-up answers
// the exit question with "no".
void ClumsyInput::backKeyMidDrag(double now) {
    pf::SceneObject* piece = somethingToPickUp();
    if (!piece) return quickTaps(now);
    const pf::Vec2 from = pointOf(*piece);
    const float ppu = engine_.mainCamera()->pixelsPerUnit();
    const pf::Vec2 middle = from + pf::Vec2{static_cast<float>(between(-2, 2)), static_cast<float>(between(-2, 2))} * ppu;
    const pf::Vec2 to = middle + pf::Vec2{static_cast<float>(between(-2, 2)), static_cast<float>(between(-2, 2))} * ppu;
    double t = now;
    script_.push_back({Step::Down, t, from});
    slide(t, from, middle, between(0.1, 0.4));
    script_.push_back({Step::BackDown, t, {}});
    script_.push_back({Step::BackUp, t + between(0.02, 0.3), {}});
    slide(t, middle, to, between(0.1, 0.6));
    script_.push_back({Step::Up, t, {}});
    script_.push_back({Step::AnswerNo, t + between(0.3, 1.5), {}});
}

// Many quick taps on what pulses, what moves and anywhere in the level.
void ClumsyInput::quickTaps(double now) {
    const int taps = static_cast<int>(between(3, 11));
    double t = now;
    for (int i = 0; i < taps; ++i) {
        const double r = between(0, 1);
        pf::SceneObject* thing = r < 0.4 ? pf::nextToTouch(engine_) : r < 0.6 ? somethingMoving() : nullptr;
        const pf::Vec2 at = thing && !isWayOut(pointOf(*thing)) ? pointOf(*thing) : somewhereSafe();
        script_.push_back({Step::Down, t, at});
        t += between(0.02, 0.08);
        script_.push_back({Step::Up, t, {}});
        t += between(0.04, 0.12);
    }
}

// Time is up: the finger lifts, and the exit question, if it is up, is answered "no".
void ClumsyInput::tidyUp(double now) {
    if (timeline_.held()) script_.push_back({Step::Up, now, {}});
    if (noButton(engine_)) script_.push_back({Step::AnswerNo, now + 0.3, {}});
    script_.push_back({Step::Pause, now + 0.5});
}

void ClumsyInput::slide(double& t, pf::Vec2 from, pf::Vec2 to, double seconds) {
    const int steps = std::max(1, static_cast<int>(seconds / kStepSeconds));
    for (int i = 1; i <= steps; ++i) {
        t += kStepSeconds;
        script_.push_back({Step::Move, t, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps))});
    }
}

// What pulses and can be pressed, or else any shown thing that can be picked up.
pf::SceneObject* ClumsyInput::somethingToPickUp() {
    pf::SceneObject* next = pf::nextToTouch(engine_);
    if (next && isWayOut(pointOf(*next))) next = nullptr;
    if (next && between(0, 1) < 0.7) return next;
    std::vector<pf::SceneObject*> pieces;
    engine_.forEachObject([&](pf::SceneObject& o) {
        if (o.tag() == "SelectAble" && pf::visibleToChild(o) && pf::onScreen(engine_, pointOf(o)) && pf::pressable(engine_, o)) pieces.push_back(&o);
    });
    if (pieces.empty()) return next;
    return pieces[static_cast<std::size_t>(between(0, static_cast<double>(pieces.size()))) % pieces.size()];
}

pf::SceneObject* ClumsyInput::somethingMoving() {
    std::vector<pf::SceneObject*> movers;
    engine_.forEachObject([&](pf::SceneObject& o) {
        if (moving_.count(&o) && pf::onScreen(engine_, pointOf(o)) && !isWayOut(pointOf(o))) movers.push_back(&o);
    });
    if (movers.empty()) return nullptr;
    return movers[static_cast<std::size_t>(between(0, static_cast<double>(movers.size()))) % movers.size()];
}

// A point of the screen whose press does not lead out of the level.
pf::Vec2 ClumsyInput::somewhereSafe() {
    const pf::Vec2 size = engine_.screenSize();
    for (int tries = 0; tries < 20; ++tries) {
        const pf::Vec2 p{static_cast<float>(between(0, size.x)), static_cast<float>(between(0, size.y))};
        if (!isWayOut(p)) return p;
    }
    return size * 0.5f;
}

// The settings button and its sub-buttons (home, restart, levels) and the exit
// question's "yes" lead out of the level: a test of recovery keeps off them.
bool ClumsyInput::isWayOut(pf::Vec2 point) {
    const ft::LevelManager* manager = managerOf(engine_);
    pf::Image* target = engine_.ui().pressTargetAt(point);
    if (!manager || !target) return false;
    const pf::SceneObject& pressed = target->object();
    return within(pressed, manager->settingPanel) || within(pressed, manager->maskingImage) || within(pressed, manager->exitPanel);
}

pf::Vec2 ClumsyInput::pointOf(const pf::SceneObject& object) {
    const pf::Vec2 p = pf::screenOf(engine_, object);
    return {std::round(p.x), std::round(p.y)};
}

}  // namespace monkey
