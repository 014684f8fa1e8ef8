// A cleaning level as a returning player reaches it (see support/level_session.h), with
// what the cleaning levels share: the tool grid and its icons, and the rubbing of spots
// with a held tool. Everything a test does goes through the real pointer: taps on
// icons, drags of items, rubs with tools.
//
//     LevelRun level("3TruckInterior");
//     level.openTask("0/1/0");                 // the sponge's icon, as if the spraying were done
//     level.cleanAll(tool, 0, {&spot});
#pragma once

#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "framework/tool_grid.h"
#include "framework/tool_icon_look.h"
#include "framework/web_distance.h"
#include "shell/main.h"
#include "support/level_session.h"

namespace ft::testing {

class LevelRun : public LevelSession {
public:
    // `stored`: the stored settings to play with (none: fresh ones).
    explicit LevelRun(std::string_view scene, int width = 1280, int height = 720, pf::Settings* stored = nullptr)
        : LevelSession(scene, {.settings = stored, .width = width, .height = height}) {}

    // The tool grid of the cleaning levels and an icon on it by child path ("0/2/0").
    pf::SceneObject& grid() const { return at("Canvas/Grid"); }
    pf::SceneObject& icon(std::string_view gridPath) const { return *grid().childAtPath(gridPath); }
    WebDistance& progressOf(std::string_view path) const { return *at(path).get<WebDistance>(); }

    using LevelSession::alphaOf;
    float alphaOf(std::string_view path) const { return alphaOf(at(path)); }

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

    // The level over: its next button has come on screen, and a tap on it plays
    // `clickSound` once and brings up the loading panel in front of the next level.
    void expectNextButtonLeadsOn(pf::SceneObject& nextButton, const std::string& clickSound) {
        const pf::Vec2 next = screenOf(nextButton);
        EXPECT_GT(next.y, 0);
        EXPECT_LT(next.y, engine().screenSize().y);
        const int clicks = run->mixer().timesStarted(clickSound);
        run->tap(nextButton);
        EXPECT_EQ(run->mixer().timesStarted(clickSound), clicks + 1);
        ASSERT_NE(Main::loadingPanel, nullptr);
        EXPECT_TRUE(Main::loadingPanel->activeSelf());
    }

    // The bot's play (see LevelSession::playWithTheBot) with the cleaning levels' longer limit.
    double playWithAutoplay(double maxSeconds = 240) { return playWithTheBot(maxSeconds); }
};

}  // namespace ft::testing
