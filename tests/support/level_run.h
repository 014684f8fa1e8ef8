// A level as a returning player reaches it: the title scene has made the run-long
// services (sound, loading panel, ad wrapper), the level has been loaded, and its 2.4 s
// loading overlay and the advertisement after it are over. Everything a test does goes
// through the real pointer: taps on icons, drags of items, rubs with tools.
//
//     LevelRun level("3TruckInterior");
//     level.openTask("0/1/0");                 // the sponge's icon, as if the spraying were done
//     level.cleanAll(tool, 0, {&spot});
#pragma once

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "framework/tool_grid.h"
#include "framework/tool_icon_look.h"
#include "framework/web_distance.h"
#include "platform/autoplay/autoplay_bot.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/settings_store.h"
#include "platform/sprite_renderer.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "shell/sound_manager.h"
#include "shell/stored_keys.h"
#include "support/game_run.h"

namespace ft::testing {

class LevelRun {
public:
    // `stored`: the stored settings to play with (none: fresh ones).
    explicit LevelRun(std::string_view scene, int width = 1280, int height = 720, pf::Settings* stored = nullptr) {
        pf::Settings& used = stored ? *stored : settings;
        used.setInt(keys::kPrivacyPolicyPanelShownOnce, 1);
        GameRunOptions options;
        options.settings = &used;
        options.width = width;
        options.height = height;
        run = std::make_unique<GameRun>(options);
        loaded = run->load("0Title") && run->load(scene);
        if (!loaded) ADD_FAILURE() << run->engine().lastLoadError();
        run->seconds(2.5);
        // The advertisement shown at the end of the overlay is closed, as a grown-up would.
        if (run->tapOverlay(run->ads().overlay(), "Close")) run->frame();
    }

    pf::MemorySettings settings;
    std::unique_ptr<GameRun> run;
    bool loaded = false;

    template <class M>
    M& manager() const {
        return *run->engine().findWithTag("Manager")->get<M>();
    }
    pf::Engine& engine() const { return run->engine(); }

    // An object by a path of names from the scene roots; fails the test when missing.
    pf::SceneObject& at(std::string_view path) const {
        pf::SceneObject* object = run->object(path);
        if (!object) {
            ADD_FAILURE() << "no object at " << path;
            throw std::runtime_error("missing object");
        }
        return *object;
    }
    // The tool grid of the cleaning levels and an icon on it by child path ("0/2/0").
    pf::SceneObject& grid() const { return at("Canvas/Grid"); }
    pf::SceneObject& icon(std::string_view gridPath) const { return *grid().childAtPath(gridPath); }
    WebDistance& progressOf(std::string_view path) const { return *at(path).get<WebDistance>(); }

    bool pulsing(const pf::SceneObject& object) const { return engine().tweens().isPulsing(object); }
    float scaleOf(const pf::SceneObject& object) const { return object.localScale().x; }
    float alphaOf(std::string_view path) const { return at(path).get<pf::SpriteRenderer>()->color.a; }
    int canvasOrder(const pf::SceneObject& object) const { return object.get<pf::Canvas>()->sortingOrder; }
    bool shown(const pf::SceneObject& object) const { return object.activeInHierarchy(); }
    std::string loopPlaying() const {
        return run->mixer().playingClip(SoundManager::instance->effectloopSource->channel());
    }

    pf::Vec2 screenOf(const pf::SceneObject& object) const { return run->screenPointOf(object); }
    pf::Vec2 screenOf(pf::Vec3 world) const { return engine().mainCamera()->worldToScreen(world); }
    float pixelsPerUnit() const { return engine().mainCamera()->pixelsPerUnit(); }

    // The grid is up and `open` is the one icon of `icons` (in the order their tasks come)
    // that pulses and takes a tap: the used ones are no longer interactable, the later
    // ones not yet pointer targets. Each looks it: the open one in full colour, the used
    // ones dimmed with a tick, the later ones greyed.
    void expectOnlyIconOpen(std::initializer_list<const char*> icons, std::string_view open) const {
        using State = ToolIconLook::State;
        State expected = State::Done;
        for (const char* path : icons) {
            if (path == open) expected = State::Live;
            const pf::SceneObject& icon = this->icon(path);
            const bool takesTap = icon.get<pf::Image>()->raycastTarget && icon.get<pf::Button>()->interactable;
            EXPECT_EQ(pulsing(icon), path == open) << path;
            EXPECT_EQ(takesTap, path == open) << path;

            const auto& look = *icon.get<ToolIconLook>();
            EXPECT_EQ(look.state(), expected) << path;
            if (path == open) expected = State::NotYet;
            if (!shown(icon)) continue;  // on the other page of the grid
            const State now = look.state();
            EXPECT_EQ(look.tick->activeSelf(), now == State::Done) << path;
            const pf::Color wanted = now == State::Live ? pf::Color::white() : now == State::Done ? look.doneTint : look.notYetTint;
            EXPECT_EQ(icon.get<pf::Image>()->color, wanted) << path;
        }
        EXPECT_TRUE(shown(grid()));
    }

    // Taps a grid icon and waits until the tool has come in.
    void tapIcon(std::string_view gridPath) {
        run->tap(icon(gridPath));
        run->seconds(0.8);
    }

    // Opens a task as if the tasks before it were done (the grid on the icon's page,
    // the icon pulsing and taking taps), then taps the icon for its tool.
    void openTask(std::string_view gridPath) {
        if (gridPath.front() == '1') turnGridPage(&grid());
        revealGridIcon(&grid(), gridPath);
        tapIcon(gridPath);
    }

    // Moves the held finger to `to` in a straight line over `frames` frames.
    void slideFinger(pf::Vec2 to, int frames) {
        const pf::Vec2 from = run->pointer();
        for (int i = 1; i <= frames; ++i) {
            run->pointerMove(from + (to - from) * (static_cast<float>(i) / frames));
            run->frame();
        }
    }

    // Presses `object` where it is on the screen and runs the frame that sees the press.
    void press(const pf::SceneObject& object) {
        run->pointerDown(screenOf(object));
        run->frame();
    }

    // Where the finger must be for `point`, a part of the held `tool`, to lie over `world`.
    pf::Vec2 fingerFor(const pf::SceneObject& tool, const pf::SceneObject& point, pf::Vec3 world) const {
        return screenOf(world) + (screenOf(tool) - screenOf(point));
    }

    // Holds the finger with the tool's working point aimed at `world` until the tool
    // has caught up with it.
    void aimAt(const pf::SceneObject& tool, const pf::SceneObject& point, pf::Vec3 world, int frames = 40) {
        for (int i = 0; i < frames; ++i) {
            run->pointerMove(fingerFor(tool, point, world));
            run->frame();
        }
    }

    // Rubs back and forth over `target` with the held tool's working point, a child's
    // quick scrub, until `done` or `maxSeconds` of play. Returns the frames it took.
    int rub(const pf::SceneObject& tool, const pf::SceneObject& point, const pf::SceneObject& target,
            const std::function<bool()>& done, double maxSeconds = 20) {
        const float reach = 0.6f * pixelsPerUnit();
        const int maxFrames = static_cast<int>(maxSeconds * 60);
        int frame = 0;
        for (; frame < maxFrames && !done(); ++frame) {
            const float phase = 2 * std::numbers::pi_v<float> * 3 * static_cast<float>(frame) / 60;  // three strokes a second
            const pf::Vec2 stroke{reach * std::sin(phase), 0.25f * reach * std::sin(1.5f * phase)};
            run->pointerMove(fingerFor(tool, point, target.worldPosition()) + stroke);
            run->frame();
        }
        return frame;
    }

    // Picks the tool up and rubs each target clean in turn; the finger stays down.
    void cleanAll(pf::SceneObject& tool, int workingChild, const std::vector<pf::SceneObject*>& targets) {
        press(tool);
        pf::SceneObject& point = *tool.child(static_cast<std::size_t>(workingChild));
        for (pf::SceneObject* target : targets) {
            auto* progress = target->get<WebDistance>();
            rub(tool, point, *target, [&] { return progress->finished(); });
        }
    }

    void release() {
        run->pointerUp();
        run->frame();
    }

    // Lets the built-in player, which follows nothing but the pulses, play until the
    // level is finished or `maxSeconds` have passed; returns the seconds it played.
    double playWithAutoplay(double maxSeconds = 240) {
        pf::AutoplayBot bot(1);
        const int maxFrames = static_cast<int>(maxSeconds * 60);
        int frame = 0;
        for (; frame < maxFrames && !engine().levelFinished(); ++frame) {
            bot.fill(engine().input(), engine());
            engine().step(run->frameTime());
        }
        return frame / 60.0;
    }
};

}  // namespace ft::testing
