// Many young children drag fast and lift the finger the moment it is on the target. In
// every level, at every aspect, a quick child plays alongside the built-in player: each
// time a piece that is placed on a target pulses, the quick child picks it up, takes it
// to its target along a straight path in 0.3 s and lets go in the frame the finger gets
// there, long before the piece has caught up with the finger. Every such drop must land,
// and the level must still be finished. Tapping, rubbing and everything else is left to
// the built-in player. Everything goes through the real pointer input of the engine.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/level_manager.h"
#include "framework/tool_controller.h"
#include "platform/autoplay/autoplay_bot.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/time/tween.h"
#include "platform/ui/ui.h"
#include "support/level_session.h"
#include "support/touchables.h"

namespace ft::testing {
namespace {

constexpr double kQuickPathSeconds = 0.3;

struct QuickCase {
    std::string scene;
    int width, height;
};

std::string nameOf(const QuickCase& c) { return "s" + c.scene + "_" + std::to_string(c.width) + "x" + std::to_string(c.height); }
void PrintTo(const QuickCase& c, std::ostream* out) { *out << nameOf(c); }

std::vector<QuickCase> everyLevelAtEveryAspect() {
    std::vector<QuickCase> cases;
    for (const char* scene : {"2TruckExterior", "3TruckInterior", "4TruckDecoration", "5BurgarMaking", "6PastaMaking", "7PizzaMaking"})
        for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2400, 1080}})
            cases.push_back({scene, width, height});
    return cases;
}

// A quick child's hand on the engine's input, one frame at a time.
class QuickHand {
public:
    explicit QuickHand(pf::Engine& engine, double frameTime) : engine_(engine), frameTime_(frameTime) {}

    void frame(bool down, bool up, pf::Vec2 at) {
        pf::InputState& in = engine_.input();
        in.pointerWentDown = down;
        in.pointerWentUp = up;
        in.pointerHeld = !up;
        in.pointerPosition = at;
        if (down) in.pointerDownPosition = at;
        engine_.step(frameTime_);
        in.pointerWentDown = in.pointerWentUp = false;
        in.pointerHeld = false;
    }

    // After a press at `from`: straight to `to` within the path's time, and up in the
    // frame the finger arrives.
    void flickAfterPress(pf::Vec2 from, pf::Vec2 to) {
        const int steps = static_cast<int>(std::lround(kQuickPathSeconds / frameTime_));
        for (int i = 1; i <= steps; ++i) frame(false, i == steps, from + (to - from) * (static_cast<float>(i) / steps));
    }

private:
    pf::Engine& engine_;
    double frameTime_;
};

pf::Vec2 screenOf(const pf::Engine& engine, pf::Vec3 world) { return engine.mainCamera()->worldToScreen(world); }

// A piece the level shows as the next thing to do: pulsing itself or in a pulsing group,
// taking a press where it is drawn, and placed by a placer.
bool pressableAt(pf::Engine& engine, const pf::SceneObject& o) {
    const auto* button = o.get<pf::Button>();
    if (!button || !button->interactable || !button->isActiveAndEnabled() || o.tag() != "SelectAble") return false;
    const pf::Image* top = engine.ui().pressTargetAt(screenOf(engine, o.worldPosition()));
    return top && top->object().getInParents<pf::Button>() == button;
}

pf::SceneObject* nextPiece(pf::Engine& engine) {
    pf::SceneObject* found = nullptr;
    engine.forEachObject([&](pf::SceneObject& o) {
        if (found || !o.activeInHierarchy() || !engine.tweens().isPulsing(o)) return;
        auto isPiece = [&](pf::SceneObject& p) { return p.get<PlacerController>() && pressableAt(engine, p); };
        if (isPiece(o)) found = &o;
        for (const auto& child : o.children())
            if (!found && child->activeInHierarchy() && isPiece(*child)) found = child.get();
    });
    return found;
}

// Where the held piece's placer would take it: an enabled target on its layer showing
// the piece's picture where that matters, pulsing ones first, then the nearest.
std::optional<pf::Vec3> targetOf(pf::Engine& engine, const pf::SceneObject& piece, const PlacerController& placer) {
    std::optional<pf::Vec3> best;
    float bestRank = 0;
    engine.forEachObject([&](pf::SceneObject& o) {
        const auto* box = o.get<pf::BoxCollider>();
        if (!box || !box->enabled() || !o.activeInHierarchy() || !placer.CurrentlySelectedLayer.contains(o.layer())) return;
        if (placer.matchesByPicture() && !samePicture(piece, o)) return;
        const pf::Vec3 centre = o.worldMatrix().apply({box->offset.x, box->offset.y, 0});
        const pf::Vec2 a = screenOf(engine, centre), b = screenOf(engine, piece.worldPosition());
        const float rank = std::hypot(a.x - b.x, a.y - b.y) + (engine.tweens().isPulsing(o) ? 0 : 1e6f);
        if (!best || rank < bestRank) {
            best = centre;
            bestRank = rank;
        }
    });
    return best;
}

// After a drop that missed, the piece is back where it was picked up, pulsing to be
// picked up again; any other outcome (hidden, flying into the bin, pouring, fitted and
// no longer taking presses) is a landing.
bool wentHome(pf::Engine& engine, const pf::SceneObject& piece, pf::Vec3 home) {
    const pf::Vec2 now = screenOf(engine, piece.worldPosition()), was = screenOf(engine, home);
    const auto* button = piece.get<pf::Button>();
    return piece.activeInHierarchy() && std::hypot(now.x - was.x, now.y - was.y) < 1 && engine.tweens().isPulsing(piece) &&
           button && button->interactable;
}

class QuickDrop : public ::testing::TestWithParam<QuickCase> {};

TEST_P(QuickDrop, EveryPieceFlickedOntoItsTargetLands) {
    const QuickCase& c = GetParam();
    LevelSession level(c.scene, {.width = c.width, .height = c.height});
    ASSERT_TRUE(level.loaded);
    pf::Engine& engine = level.engine();
    QuickHand hand(engine, level.run->frameTime());
    pf::AutoplayBot bot(1);

    std::vector<std::string> flicked, missed;
    constexpr int kMostFrames = 400 * 60;
    int waitUntil = 0;  // a piece pulsed before its target was open: let the bot play a while
    for (int frame = 0; frame < kMostFrames && !engine.levelFinished(); ++frame) {
        pf::SceneObject* piece = bot.resting() && frame >= waitUntil ? nextPiece(engine) : nullptr;
        auto* placer = piece ? piece->get<PlacerController>() : nullptr;
        if (!placer) {
            bot.fill(engine.input(), engine);
            engine.step(level.run->frameTime());
            continue;
        }
        const pf::Vec3 home = piece->worldPosition();
        const pf::Vec2 from = screenOf(engine, home);
        hand.frame(true, false, from);  // picked up: its placer is on, its targets show
        const pf::SceneObject* point = placer->workingPointOf(*piece);
        const auto target = point ? targetOf(engine, *piece, *placer) : std::nullopt;
        if (!target) {  // nowhere to go yet (the slot comes up after the last piece's effect)
            hand.frame(false, true, from);
            waitUntil = frame + 30;
            continue;
        }
        // The finger goes where it puts the piece's working point on the target.
        const pf::Vec2 to = screenOf(engine, *target) + (from - screenOf(engine, point->worldPosition()));
        hand.flickAfterPress(from, to);
        flicked.push_back(pathOf(*piece));
        if (wentHome(engine, *piece, home)) missed.push_back(pathOf(*piece));
        if (missed.size() > 10) break;  // it will not get better: a child would give up here
    }
    EXPECT_TRUE(engine.levelFinished()) << "the level was not finished";
    EXPECT_FALSE(flicked.empty()) << "no piece to flick";
    EXPECT_TRUE(missed.empty()) << missed.size() << " of " << flicked.size() << " quick drops went home, the first "
                                << (missed.empty() ? "" : missed.front());
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, QuickDrop, ::testing::ValuesIn(everyLevelAtEveryAspect()),
                         [](const auto& row) { return nameOf(row.param); });

}  // namespace
}  // namespace ft::testing
