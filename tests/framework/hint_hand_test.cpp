// The hint hand, in every level at a tablet's, a laptop's and a long phone's shape: a
// child who waits is shown the next gesture on the thing the autoplay would press next,
// and a child who does nothing but what the hand shows finishes the level. Everything
// goes through the real pointer.
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "framework/hint_hand.h"
#include "framework/level_manager.h"
#include "platform/autoplay/autoplay_bot.h"
#include "platform/autoplay/next_touch.h"
#include "support/level_session.h"
#include "support/screen_case.h"

namespace ft::testing {
namespace {

constexpr const char* kLevels[] = {"2TruckExterior", "3TruckInterior", "4TruckDecoration", "5BurgarMaking", "6PastaMaking", "7PizzaMaking"};
constexpr ScreenCase kScreens[] = {{1024, 768}, {1280, 720}, {2400, 1080}};

class HintSession : public LevelSession {
public:
    HintSession(std::string_view scene, ScreenCase screen) : LevelSession(scene, {.width = screen.width, .height = screen.height}) {}

    HintHand& hand() const {
        HintHand* found = nullptr;
        engine().forEachObject([&](pf::SceneObject& o) {
            if (auto* h = o.get<HintHand>()) found = h;
        });
        if (!found) throw std::runtime_error("no hint hand");
        return *found;
    }
    // Drawn this frame: its picture enabled and not see-through.
    bool handDrawn() const {
        const auto* image = hand().object().get<pf::Image>();
        return image->enabled() && image->color.a > 0.05f;
    }
    double dt() const { return run->frameTime(); }

    // Runs quiet frames until the hand shows or `limit` seconds have passed; the seconds waited.
    double waitForHand(double limit) {
        double waited = 0;
        while (!hand().shown() && waited < limit && !engine().levelFinished()) {
            run->frame();
            waited += dt();
        }
        return waited;
    }

    // Where a fresh autoplay would press now (it only looks; nothing is stepped).
    pf::Vec2 autoplayPress() {
        pf::AutoplayBot bot(1);
        pf::InputState scratch = engine().input();
        bot.fill(scratch, engine());
        return scratch.pointerWentDown ? scratch.pointerDownPosition : pf::Vec2{-1, -1};
    }

    // The screen point lies on `o` as drawn (a little margin for a finger's width).
    bool lies(pf::Vec2 p, const pf::SceneObject& o) const {
        const pf::Vec2 centre = pf::screenOf(engine(), o), half = pf::halfExtentOnScreen(engine(), o);
        const float margin = 0.25f * pixelsPerUnit();
        return std::abs(p.x - centre.x) <= half.x + margin && std::abs(p.y - centre.y) <= half.y + margin;
    }
};

std::set<const pf::SceneObject*> visibleObjects(pf::Engine& engine) {
    std::set<const pf::SceneObject*> out;
    engine.forEachObject([&](pf::SceneObject& o) {
        if (pf::visibleToChild(o) && (o.get<pf::Image>() || o.get<pf::SpriteRenderer>())) out.insert(&o);
    });
    return out;
}

bool within(const pf::SceneObject& o, const pf::SceneObject& ancestor) {
    for (const pf::SceneObject* p = &o; p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

using LevelOnScreen = std::tuple<const char*, ScreenCase>;

std::string caseName(const ::testing::TestParamInfo<LevelOnScreen>& c) {
    const auto& [level, screen] = c.param;
    return std::string(level) + "_" + std::to_string(screen.width) + "x" + std::to_string(screen.height);
}

class HintHandInLevel : public ::testing::TestWithParam<LevelOnScreen> {};

// A child who waits each time until the hand shows and then does just what it shows:
// presses where it starts, carries the thing along its path and rubs where it ends as
// long as the thing is held, rolls it back and forth along its way, or taps. Each hand lies on what the autoplay
// would press, and its path ends on something the press made call (a pulse, or a
// preview shown).
TEST_P(HintHandInLevel, AChildWhoFollowsOnlyTheHandFinishesTheLevel) {
    const auto& [level, screen] = GetParam();
    HintSession play(level, screen);
    ASSERT_TRUE(play.loaded);
    const float ppu = play.pixelsPerUnit();
    int hands = 0;
    double played = 0;
    while (!play.engine().levelFinished() && played < 900) {
        const double waited = play.waitForHand(30);
        played += waited;
        if (play.engine().levelFinished()) break;
        ASSERT_TRUE(play.hand().shown()) << "no hand after " << waited << " s of waiting, hand " << hands << ", at " << played << " s";
        ++hands;
        HintHand& hand = play.hand();
        pf::SceneObject* object = hand.pointsAt();
        ASSERT_NE(object, nullptr);
        const std::string what = object->name() + " (hand " + std::to_string(hands) + ")";
        if (getenv("HINT_TRACE")) fprintf(stderr, "hand %d: %s gesture %d to %s at %.1f\n", hands, object->name().c_str(), int(hand.gesture()), hand.leadsTo() ? hand.leadsTo()->name().c_str() : "-", played);
        if (hands > 1) EXPECT_GE(waited, HintHand::kQuietSeconds - 1.5 * play.dt()) << what;  // the first: the level's start was quiet too
        EXPECT_TRUE(play.lies(play.autoplayPress(), *object)) << what << ": the autoplay presses elsewhere";
        const pf::Vec2 start = hand.pathStart(), end = hand.pathEnd();
        const HintHand::Gesture gesture = hand.gesture();

        // Let it show its gesture a while, then do it.
        for (int i = 0; i < 90 && hand.shown(); ++i) play.run->frame();
        const auto before = visibleObjects(play.engine());
        play.run->pointerDown(start);
        play.run->frame();
        EXPECT_FALSE(play.handDrawn()) << what << ": the hand stays after the press";
        if (gesture == HintHand::Gesture::Tap) {
            play.release();
            played += 2;
            continue;
        }
        if (gesture == HintHand::Gesture::Roll) {
            // Back and forth along the way the hand rolled it, for a few seconds.
            for (int i = 0; i < 6 * 60; ++i) {
                const float along = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * static_cast<float>(i) / 60);
                play.run->pointerMove(start + (end - start) * along);
                play.run->frame();
            }
            play.release();
            played += 7;
            continue;
        }
        play.run->frames(2);
        bool cued = false;
        for (pf::SceneObject* o : pf::pulsingOnScreen(play.engine()))
            cued = cued || (!within(*o, *object) && play.lies(end, *o));
        for (const pf::SceneObject* o : visibleObjects(play.engine()))
            cued = cued || (!before.count(o) && !within(*o, *object) && play.lies(end, *o));
        EXPECT_TRUE(cued) << what << ": nothing that calls lies where the hand's path ends";

        play.slideFinger(end, 40);
        // Rub (or hold still) where the path ends while the press holds something.
        const LevelManager& manager = *play.engine().findWithTag("Manager")->get<LevelManager>();
        const auto holding = [&] { return manager.SelectedReference != nullptr; };
        for (int i = 0; i < 60 * 25 && holding(); ++i) {
            const float phase = 2 * std::numbers::pi_v<float> * 1.5f * static_cast<float>(i) * static_cast<float>(play.dt());
            const pf::Vec2 stroke = gesture == HintHand::Gesture::Rub ? pf::Vec2{0.6f * ppu * std::sin(phase), 0.3f * ppu * std::sin(1.7f * phase)} : pf::Vec2{0, 0};
            play.run->pointerMove(end + stroke);
            play.run->frame();
        }
        play.release();
        played += 4;
    }
    EXPECT_TRUE(play.engine().levelFinished()) << "after " << hands << " hands";
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, HintHandInLevel, ::testing::Combine(::testing::ValuesIn(kLevels), ::testing::ValuesIn(kScreens)), caseName);

}  // namespace
}  // namespace ft::testing
