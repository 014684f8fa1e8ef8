// Quick hands on a touch screen that samples faster than the frame rate: a finger that
// lands and moves, or lifts and hovers on, before the next frame. A press counts where
// the finger went down, a release where it ended, and the dragged piece follows the
// latest position. Played through the desktop backend's two real input paths: SDL
// events from the window, and a replay file.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "exterior_run.h"
#include "platform/desktop/replay_input.h"
#include "platform/sdl/live_input.h"

namespace ft::testing {
namespace {

// What the hand does between two frames, in the order it happens.
struct Edge {
    enum class Kind { Down, Move, Up } kind;
    pf::Vec2 at;  // screen pixels, origin bottom-left
};

using Frames = std::vector<std::vector<Edge>>;  // the edges before each frame; empty: the hand keeps still

// One of the backend's input paths: plays the frames into the game's input state,
// running the game one frame after each.
class InputPath {
public:
    virtual ~InputPath() = default;
    virtual void play(const Frames& frames, GameRun& run) = 0;

protected:
    static void step(GameRun& run) { run.engine().step(run.frameTime()); }
};

// Real SDL mouse events pushed onto SDL's queue and read back the way the window does.
class SdlEvents : public InputPath {
public:
    SdlEvents() { started_ = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0; }
    ~SdlEvents() override {
        if (started_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }

    void play(const Frames& frames, GameRun& run) override {
        ASSERT_TRUE(started_) << SDL_GetError();
        pf::Engine& engine = run.engine();
        pf::LiveInput live(engine.input());
        pf::LiveInput::Mapping mapping;
        mapping.drawableWidth = static_cast<int>(engine.screenSize().x);
        mapping.drawableHeight = static_cast<int>(engine.screenSize().y);
        mapping.area = {0, 0, mapping.drawableWidth, mapping.drawableHeight};
        for (const auto& edges : frames) {
            for (const Edge& edge : edges) push(edge, engine.screenSize().y);
            SDL_Event e;
            while (SDL_PollEvent(&e)) live.handle(e, mapping);
            live.fill(engine.input(), 0, 0, engine);
            step(run);
        }
    }

private:
    static void push(const Edge& edge, float screenHeight) {
        SDL_Event e{};
        // The window's y runs down from its top.
        const int x = static_cast<int>(edge.at.x), y = static_cast<int>(screenHeight - edge.at.y);
        if (edge.kind == Edge::Kind::Move) {
            e.type = SDL_MOUSEMOTION;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.type = edge.kind == Edge::Kind::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

    bool started_ = false;
};

// The same edges as the lines of a replay file, each frame's timed just before it.
class ReplayFile : public InputPath {
public:
    void play(const Frames& frames, GameRun& run) override {
        std::string script;
        for (std::size_t n = 0; n < frames.size(); ++n) {
            for (std::size_t i = 0; i < frames[n].size(); ++i) {
                const Edge& edge = frames[n][i];
                const double at = (static_cast<double>(n) + 0.1 + 0.1 * static_cast<double>(i)) / 60;
                char line[80];
                if (edge.kind == Edge::Kind::Up) std::snprintf(line, sizeof line, "%.4f up\n", at);
                else std::snprintf(line, sizeof line, "%.4f %s %.0f %.0f\n", at, edge.kind == Edge::Kind::Down ? "down" : "move", edge.at.x, edge.at.y);
                script += line;
            }
        }
        const pf::ReplayParse parsed = pf::parseReplay(script, "quick.txt");
        ASSERT_EQ(parsed.error, "");
        pf::ReplayInput replay(parsed.events);
        // Frame n + 1 starts at (n + 1) / 60 and takes the events timed since frame n.
        for (std::size_t n = 0; n < frames.size(); ++n) {
            replay.fill(run.engine().input(), n + 1, static_cast<double>(n + 1) / 60, run.engine());
            step(run);
        }
    }
};

enum class PathKind { Sdl, Replay };
void PrintTo(PathKind kind, std::ostream* os) { *os << (kind == PathKind::Sdl ? "SDL events" : "replay file"); }

class QuickHands : public ::testing::TestWithParam<PathKind> {
protected:
    ExteriorRun level;

    void SetUp() override { ASSERT_TRUE(level.loaded); }

    void play(const Frames& frames) {
        std::unique_ptr<InputPath> path;
        if (GetParam() == PathKind::Sdl) path = std::make_unique<SdlEvents>();
        else path = std::make_unique<ReplayFile>();
        path->play(frames, *level.run);
    }
    pf::Vec2 at(const pf::SceneObject& object) const { return level.screenOf(object); }
};

TEST_P(QuickHands, AGrabThatMovesWithinItsFramePicksUpWhatWasUnderTheFinger) {
    level.tapIcon("0/0/0");
    pf::SceneObject& can = level.garbage(1);
    const pf::Vec2 on = at(can);
    const pf::Vec2 away = on + pf::Vec2{180, 40};  // off the can before the frame came
    Frames frames{{{Edge::Kind::Down, on}, {Edge::Kind::Move, away}}};
    frames.resize(41);  // then the finger keeps still while the can catches up
    play(frames);
    ASSERT_EQ(level.level().SelectedReference, &can);
    // The can has followed the finger's latest position.
    EXPECT_NEAR(at(can).x, away.x, 2);
    EXPECT_NEAR(at(can).y, away.y, 2);
}

TEST_P(QuickHands, APressThatLandedBesideAnIconDoesNotTapItWhenTheFingerSlidesOn) {
    pf::SceneObject& icon = level.icon("0/0/0");
    play({{{Edge::Kind::Down, at(icon) + pf::Vec2{0, -200}}, {Edge::Kind::Move, at(icon)}}, {{Edge::Kind::Up, at(icon)}}, {}});
    EXPECT_FALSE(level.shown(*level.level().dustbin));
    EXPECT_TRUE(icon.get<pf::Button>()->interactable);
}

TEST_P(QuickHands, AReleaseOnAnIconTapsItEvenIfTheMouseHoversOffBeforeTheFrame) {
    pf::SceneObject& icon = level.icon("0/0/0");
    play({{{Edge::Kind::Down, at(icon)}}, {{Edge::Kind::Up, at(icon)}, {Edge::Kind::Move, at(icon) + pf::Vec2{0, -200}}}, {}});
    EXPECT_TRUE(level.shown(*level.level().dustbin));
    EXPECT_FALSE(icon.get<pf::Button>()->interactable);
}

INSTANTIATE_TEST_SUITE_P(Exterior, QuickHands, ::testing::Values(PathKind::Sdl, PathKind::Replay),
                         [](const auto& c) { return std::string(c.param == PathKind::Sdl ? "SdlEvents" : "ReplayFile"); });

}  // namespace
}  // namespace ft::testing
