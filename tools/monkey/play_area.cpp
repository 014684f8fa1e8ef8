#include "play_area.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "framework/level_manager.h"
#include "platform/autoplay/next_touch.h"
#include "platform/core/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/time/tween.h"
#include "platform/ui/ui.h"

namespace monkey {
namespace {

// It may stand still away from the screen this long (a tween's delay, a pause between
// two moves), and be away at all this long.
constexpr double kStillAwaySeconds = 1.0;
constexpr double kAwaySeconds = 8.0;

bool within(const pf::SceneObject& o, const pf::SceneObject* ancestor) {
    for (const pf::SceneObject* p = &o; p; p = p->parent())
        if (p == ancestor) return true;
    return false;
}

// How far the point lies outside the screen, in pixels (0 on it).
float distanceFromScreen(pf::Vec2 p, pf::Vec2 size) {
    const float dx = std::max({0.0f, -p.x, p.x - size.x});
    const float dy = std::max({0.0f, -p.y, p.y - size.y});
    return std::hypot(dx, dy);
}

}  // namespace

std::string PlayAreaWatch::afterFrame(pf::Engine& engine) {
    const auto* manager = engine.findComponent<ft::LevelManager>();
    if (!manager || !engine.mainCamera() || engine.timeScale() <= 0) {
        away_.clear();
        return "";
    }
    // The exit question drops what is held: nothing follows the finger behind it, and no
    // task can finish there.
    if (manager->SelectedReference && manager->exitPanel && manager->exitPanel->activeInHierarchy())
        return manager->SelectedReference->describe() + " is still held while the exit question is up";
    const double dt = engine.unscaledDeltaTime();
    if (manager->SelectedReference) touched_.insert(manager->SelectedReference);
    if (engine.input().pointerWentDown && engine.ui().selected()) touched_.insert(engine.ui().selected());
    std::map<const pf::SceneObject*, Away> now;
    std::string stranded;
    engine.forEachObject([&](pf::SceneObject& o) {
        if (!stranded.empty() || !engine.tweens().isPulsing(o) || !pf::visibleToChild(o)) return;
        if (manager->SelectedReference && within(o, manager->SelectedReference)) return;
        const pf::Vec2 p = pf::screenOf(engine, o);
        const float distance = distanceFromScreen(p, engine.screenSize());
        if (distance <= 0) {
            seenOnScreen_.insert(&o);
            return;
        }
        if (!seenOnScreen_.count(&o) && !touched_.count(&o)) return;  // it waits off the screen for its turn (the next button)
        Away away;
        if (auto before = away_.find(&o); before != away_.end()) away = before->second;
        const bool closer = away.seconds > 0 && distance < away.distance - 0.01f;
        away.notCloser = closer ? 0 : away.notCloser + dt;
        away.seconds += dt;
        away.distance = distance;
        now[&o] = away;
        if (away.notCloser > kStillAwaySeconds || away.seconds > kAwaySeconds) {
            char text[256];
            std::snprintf(text, sizeof text, " pulses for a waiting task at (%.0f, %.0f), %.0f px off the screen, for %.1f s without coming back",
                          p.x, p.y, distance, away.seconds);
            stranded = o.describe() + text;
        }
    });
    away_ = std::move(now);
    return stranded;
}

}  // namespace monkey
