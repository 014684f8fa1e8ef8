// The pizza level as a returning player reaches it: the title scene has made the run-long
// services, the level has been loaded and its 2.4 s loading overlay is over. Everything
// a test does goes through the real pointer: drags of tools through the level's drag,
// drags of the rolling pin and the cheese by their colliders, taps on the oven.
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "framework/tool_controller.h"
#include "framework/web_distance.h"
#include "levels/pizza/drag_event_tool.h"
#include "levels/pizza/pizza_manager.h"
#include "platform/camera.h"
#include "platform/particles.h"
#include "platform/engine.h"
#include "platform/settings_store.h"
#include "platform/sprite_renderer.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "shell/sound_manager.h"
#include "shell/stored_keys.h"
#include "support/game_run.h"

namespace ft::testing {

class PizzaRun {
public:
    struct Options {
        int width = 1280, height = 720, fps = 60;
        pf::Settings* stored = nullptr;  // none: fresh settings
        std::uint64_t seed = 1;
    };

    PizzaRun() : PizzaRun(Options{}) {}
    explicit PizzaRun(Options o) {
        pf::Settings& used = o.stored ? *o.stored : settings;
        used.setInt(keys::kPrivacyPolicyPanelShownOnce, 1);
        GameRunOptions options;
        options.settings = &used;
        options.width = o.width;
        options.height = o.height;
        options.fps = o.fps;
        options.seed = o.seed;
        run = std::make_unique<GameRun>(options);
        loaded = run->load("0Title") && run->load("7PizzaMaking");
        if (!loaded) ADD_FAILURE() << run->engine().lastLoadError();
        run->seconds(2.5);
        if (run->tapOverlay(run->ads().overlay(), "Close")) run->frame();
    }

    pf::MemorySettings settings;
    std::unique_ptr<GameRun> run;
    bool loaded = false;

    PizzaMakingManager& level() const { return *run->engine().findWithTag("Manager")->get<PizzaMakingManager>(); }
    pf::Engine& engine() const { return run->engine(); }

    pf::SceneObject& at(std::string_view path) const {
        pf::SceneObject* object = run->object(path);
        if (!object) {
            ADD_FAILURE() << "no object at " << path;
            throw std::runtime_error("missing object");
        }
        return *object;
    }

    bool pulsing(const pf::SceneObject& object) const { return engine().tweens().isPulsing(object); }
    bool shown(const pf::SceneObject* object) const { return object && object->activeInHierarchy(); }
    float scaleOf(const pf::SceneObject& object) const { return object.localScale().x; }
    bool interactable(const pf::SceneObject& object) const { return object.get<pf::Button>()->interactable; }
    float progress() const { return level().progressBar->child(0)->get<pf::Image>()->fillAmount; }
    float spriteAlpha(const pf::SceneObject& object) const { return object.get<pf::SpriteRenderer>()->color.a; }
    std::string loopPlaying() const { return run->mixer().playingClip(SoundManager::instance->effectloopSource->channel()); }

    pf::Vec2 screenOf(const pf::SceneObject& object) const { return run->screenPointOf(object); }
    pf::Vec2 screenOf(pf::Vec3 world) const { return engine().mainCamera()->worldToScreen(world); }
    float pixelsPerUnit() const { return engine().mainCamera()->pixelsPerUnit(); }

    void press(const pf::SceneObject& object) {
        run->pointerDown(screenOf(object));
        run->frame();
    }
    void release() {
        run->pointerUp();
        run->frame();
    }

    // Holds the finger so that `point` of the held `tool` (the tool itself, or a child)
    // lies over `world`, frame after frame, until `done` or `frames` have passed.
    void aim(const pf::SceneObject& tool, const pf::SceneObject& point, pf::Vec3 world, double seconds = 1,
             const std::function<bool()>& done = {}) {
        const int frames = static_cast<int>(seconds / run->frameTime());
        for (int i = 0; i < frames && !(done && done()); ++i) {
            run->pointerMove(screenOf(world) + (screenOf(tool) - screenOf(point)));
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
            run->pointerMove(screenOf(target.worldPosition()) + (screenOf(tool) - screenOf(point)) + stroke);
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
