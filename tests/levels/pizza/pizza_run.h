// The pizza level as a returning player reaches it (see support/level_session.h). Everything
// a test does goes through the real pointer: drags of tools through the level's drag,
// drags of the rolling pin and the cheese by their colliders, taps on the oven.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

#include "framework/tool_controller.h"
#include "framework/web_distance.h"
#include "levels/pizza/drag_event_tool.h"
#include "levels/pizza/pizza_manager.h"
#include "platform/particles/particles.h"
#include "support/level_session.h"

namespace ft::testing {

class PizzaRun : public LevelSession {
public:
    struct Options {
        int width = 1280, height = 720, fps = 60;
        pf::Settings* stored = nullptr;  // none: fresh settings
        std::uint64_t seed = 1;
    };

    PizzaRun() : PizzaRun(Options{}) {}
    explicit PizzaRun(Options o)
        : LevelSession("7PizzaMaking", {.settings = o.stored, .width = o.width, .height = o.height, .fps = o.fps, .seed = o.seed}) {}

    PizzaMakingManager& level() const { return manager<PizzaMakingManager>(); }

    using LevelSession::shown;
    bool shown(const pf::SceneObject* object) const { return object && object->activeInHierarchy(); }
    float progress() const { return level().progressBar->child(0)->get<pf::Image>()->fillAmount; }
    float spriteAlpha(const pf::SceneObject& object) const { return alphaOf(object); }

    // Holds the finger so that `point` of the held `tool` (the tool itself, or a child)
    // lies over `world`, frame after frame, until `done` or `frames` have passed.
    void aim(const pf::SceneObject& tool, const pf::SceneObject& point, pf::Vec3 world, double seconds = 1,
             const std::function<bool()>& done = {}) {
        const int frames = static_cast<int>(seconds / run->frameTime());
        for (int i = 0; i < frames && !(done && done()); ++i) {
            run->pointerMove(fingerFor(tool, point, world));
            run->frame();
        }
    }

    // Picks the tool up, carries it so that `point` reaches `target` and lets go the
    // moment the tool is placed (the drag has ended), or after a second.
    void carry(pf::SceneObject& tool, const pf::SceneObject& point, const pf::SceneObject& target) {
        press(tool);
        aim(tool, point, target.worldPosition(), 1, [this] { return !level().SelectedReference; });
        release();
    }
    void carry(pf::SceneObject& tool, const pf::SceneObject& target) { carry(tool, tool, target); }

    // Rubs the held tool's `point` back and forth over `target` until `done`.
    int rub(const pf::SceneObject& tool, const pf::SceneObject& point, const pf::SceneObject& target,
            const std::function<bool()>& done, double maxSeconds = 30) {
        const float reach = 0.5f * pixelsPerUnit();
        const int maxFrames = static_cast<int>(maxSeconds / run->frameTime());
        int frame = 0;
        for (; frame < maxFrames && !done(); ++frame) {
            const float phase = 2 * std::numbers::pi_v<float> * 3 * static_cast<float>(frame * run->frameTime());
            const pf::Vec2 stroke{reach * std::sin(phase), 0.2f * reach * std::sin(1.5f * phase)};
            run->pointerMove(fingerFor(tool, point, target.worldPosition()) + stroke);
            run->frame();
        }
        return frame;
    }

    // Presses a collider-dragged tool and moves the finger up and down over `span` world
    // units until `done`; returns the seconds it took.
    double slideUpAndDown(const pf::SceneObject& tool, float span, const std::function<bool()>& done, double maxSeconds = 60) {
        const pf::Vec2 start = screenOf(tool);
        run->pointerDown(start);
        run->frame();
        const int maxFrames = static_cast<int>(maxSeconds / run->frameTime());
        int frame = 0;
        for (; frame < maxFrames && !done(); ++frame) {
            const float t = static_cast<float>(frame * run->frameTime());
            run->pointerMove(start + pf::Vec2{0, span * pixelsPerUnit() * std::sin(2 * std::numbers::pi_v<float> * 0.5f * t)});
            run->frame();
        }
        return frame * run->frameTime();
    }
};

}  // namespace ft::testing
