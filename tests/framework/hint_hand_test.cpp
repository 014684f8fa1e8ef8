// The hint hand, in every level at a tablet's, a laptop's and a long phone's shape: a
// child who waits is shown the next gesture on the thing the autoplay would press next,
// and a child who does nothing but what the hand shows finishes the level. Everything
// goes through the real pointer.
#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "framework/hint_hand.h"
#include "framework/level_manager.h"
#include "platform/autoplay/autoplay_bot.h"
#include "platform/autoplay/next_touch.h"
#include "shell/main.h"
#include "support/level_session.h"
#include "support/screen_case.h"

namespace ft::testing {
namespace {

constexpr const char* kLevels[] = {"2TruckExterior", "3TruckInterior", "4TruckDecoration", "5BurgarMaking", "6PastaMaking", "7PizzaMaking"};
constexpr ScreenCase kScreens[] = {{1024, 768}, {1280, 720}, {2400, 1080}};

class HintSession : public LevelSession {
public:
    HintSession(std::string_view scene, ScreenCase screen, LevelStart start = LevelStart::OverlayAndAdOver)
        : LevelSession(scene, {.width = screen.width, .height = screen.height}, start) {}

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
        return image->enabled() && image->color.a > 0;
    }
    double dt() const { return run->frameTime(); }

    // Runs quiet frames until the hand shows or `limit` seconds have passed; the seconds
    // waited. Whatever the hand is drawn on in any of them takes a press then: it never
    // shows the way to something the child cannot act on (a pour, a bake).
    double waitForHand(double limit) {
        double waited = 0;
        while (!hand().shown() && waited < limit && !engine().levelFinished()) {
            frameWatchingTheHand();
            waited += dt();
        }
        return waited;
    }
    void frameWatchingTheHand() {
        run->frame();
        if (handDrawn()) {
            EXPECT_TRUE(pf::pressable(engine(), *hand().pointsAt())) << hand().pointsAt()->describe();
        }
    }

    // Where a fresh autoplay would press now (it only looks; nothing is stepped).
    pf::Vec2 autoplayPress() {
        pf::AutoplayBot bot(1);
        pf::InputState scratch = engine().input();
        bot.fill(scratch, engine());
        return scratch.pointerWentDown ? scratch.pointerDownPosition : pf::Vec2{-1, -1};
    }

    // A point of the play area where a press lands on nothing (no picture takes it) and
    // that lies away from everything that pulses.
    pf::Vec2 quietSpot() const {
        const pf::Vec2 size = engine().screenSize();
        for (float fy = 0.5f; fy > 0.05f; fy -= 0.05f)
            for (float fx = 0.1f; fx < 0.95f; fx += 0.05f) {
                const pf::Vec2 p{fx * size.x, fy * size.y};
                bool clear = !engine().ui().pressTargetAt(p);
                for (pf::SceneObject* o : pf::pulsingOnScreen(engine())) clear = clear && !lies(p, *o);
                if (clear) return p;
            }
        throw std::runtime_error("no quiet spot");
    }
    void tapQuietSpot() {
        run->pointerDown(quietSpot());
        run->frame();
        release();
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
    constexpr int kMostHands = 200;  // the pizza needs about fifty
    while (!play.engine().levelFinished() && hands < kMostHands) {
        const double waited = play.waitForHand(30);
        if (play.engine().levelFinished()) break;
        ASSERT_TRUE(play.hand().shown()) << "no hand after " << waited << " s of waiting, after hand " << hands;
        ++hands;
        HintHand& hand = play.hand();
        pf::SceneObject* object = hand.pointsAt();
        ASSERT_NE(object, nullptr);
        const std::string what = object->name() + " (hand " + std::to_string(hands) + ")";
        if (hands > 1) {  // before the first, the level's start was quiet too
            EXPECT_GE(waited, HintHand::kQuietSeconds - 1.5 * play.dt()) << what;
        }
        EXPECT_TRUE(play.lies(play.autoplayPress(), *object)) << what << ": the autoplay presses elsewhere";
        const pf::Vec2 start = hand.pathStart(), end = hand.pathEnd();
        const HintHand::Gesture gesture = hand.gesture();

        // Let it show its gesture a while, then do it.
        for (int i = 0; i < 90 && hand.shown(); ++i) play.frameWatchingTheHand();
        const auto before = visibleObjects(play.engine());
        play.run->pointerDown(start);
        play.run->frame();
        EXPECT_FALSE(play.handDrawn()) << what << ": the hand stays after the press";
        if (gesture == HintHand::Gesture::Tap) {
            play.release();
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
    }
    EXPECT_TRUE(play.engine().levelFinished()) << "after " << hands << " hands";
}

// Quiet for 5 s, then the hand: looked at one frame before and one frame after.
TEST_P(HintHandInLevel, ComesAfterFiveQuietSecondsShowsTwiceFadesAndComesBack) {
    const auto& [level, screen] = GetParam();
    HintSession play(level, screen);
    ASSERT_TRUE(play.loaded);
    play.waitForHand(30);
    ASSERT_TRUE(play.hand().shown());
    play.tapQuietSpot();
    EXPECT_FALSE(play.handDrawn());
    const int quietFrames = static_cast<int>(std::lround(HintHand::kQuietSeconds / play.dt()));
    play.run->frames(quietFrames - 2);
    EXPECT_FALSE(play.hand().shown()) << "one frame before 5 s";
    EXPECT_FALSE(play.handDrawn());
    play.run->frames(2);
    ASSERT_TRUE(play.hand().shown()) << "one frame after 5 s";
    EXPECT_TRUE(play.handDrawn());

    // It shows its gesture slowly and visibly: it moves along its path or presses, and
    // it stays for the whole showing, then fades out.
    HintHand& hand = play.hand();
    const int showFrames = static_cast<int>(hand.showingSeconds() / play.dt());
    const pf::Vec2 start = hand.pathStart(), end = hand.pathEnd();
    const int sounds = static_cast<int>(play.run->mixer().events().size());
    float farthest = 0, smallest = 1;
    const float restSize = hand.object().localScale().x;
    for (int i = 0; i < showFrames - 2; ++i) {
        play.run->frame();
        ASSERT_TRUE(hand.shown()) << "gone after " << i << " frames of " << showFrames;
        const pf::Vec2 d = hand.fingertip() - start;
        farthest = std::max(farthest, std::hypot(d.x, d.y));
        smallest = std::min(smallest, hand.object().localScale().x / restSize);
    }
    const pf::Vec2 way = end - start;
    EXPECT_GE(farthest, 0.95f * std::hypot(way.x, way.y)) << "the fingertip never reached the path's end";
    EXPECT_LE(smallest, 0.9f) << "the hand never pressed";
    EXPECT_EQ(static_cast<int>(play.run->mixer().events().size()), sounds) << "the hand made a sound";
    int after = 0;
    for (; after < 4 && hand.shown(); ++after) play.run->frame();
    EXPECT_FALSE(hand.shown()) << "still there after its two showings of " << hand.showingSeconds() << " s";
    EXPECT_FALSE(play.handDrawn());

    // And back after the next 5 s without a touch.
    play.run->frames(quietFrames - 2);
    EXPECT_FALSE(hand.shown());
    play.run->frames(3);
    EXPECT_TRUE(hand.shown());
}

// The first touch hides the hand in the frame it lands, and the press goes through the
// hand to what lies under it.
TEST_P(HintHandInLevel, TheFirstTouchHidesItAndItTakesNoPress) {
    const auto& [level, screen] = GetParam();
    HintSession play(level, screen);
    ASSERT_TRUE(play.loaded);
    play.waitForHand(30);
    ASSERT_TRUE(play.hand().shown());
    play.run->frames(30);  // faded in, its fingertip on the thing it shows
    pf::SceneObject* shown = play.hand().pointsAt();
    ASSERT_TRUE(play.handDrawn());
    EXPECT_NE(&play.engine().ui().pressTargetAt(play.hand().fingertip())->object(), &play.hand().object());
    play.run->pointerDown(play.hand().fingertip());
    play.run->frame();
    EXPECT_FALSE(play.handDrawn());
    EXPECT_FALSE(play.hand().shown());
    const pf::SceneObject* selected = play.engine().ui().selected();
    EXPECT_TRUE(selected && (selected == shown || within(*shown, *selected) || within(*selected, *shown)))
        << "the press went to " << (selected ? selected->name() : "nothing") << ", not to " << shown->name();
    // Held down, it stays away however long the finger rests.
    play.run->seconds(HintHand::kQuietSeconds + 1);
    EXPECT_FALSE(play.hand().shown());
}

// The hand never shows over what a grown-up or the game puts in front of the level:
// opened while the hand waits to come, each keeps it away for as long as it is up.
struct Layer {
    const char* name;
    std::function<void(HintSession&)> open;
};

const Layer kLayers[] = {
    {"ExitQuestion",
     [](HintSession& play) {
         play.run->back(true);
         play.run->frame();
         play.run->back(false);
     }},
    {"Settings", [](HintSession& play) { play.run->tap(*play.engine().findWithTag("Manager")->get<LevelManager>()->settingPanel); }},
    {"ParentalGate", [](HintSession& play) { play.run->gate().ask([] {}); }},
};

TEST_P(HintHandInLevel, NeverShowsOverTheExitQuestionTheSettingsOrTheGate) {
    const auto& [level, screen] = GetParam();
    for (const Layer& layer : kLayers) {
        SCOPED_TRACE(layer.name);
        HintSession play(level, screen);
        ASSERT_TRUE(play.loaded);
        play.waitForHand(30);
        ASSERT_TRUE(play.hand().shown());
        layer.open(play);
        for (int i = 0; i < 60 * 12; ++i) {
            play.run->frame();
            ASSERT_FALSE(play.handDrawn()) << "after " << i << " frames";
        }
    }
}

// Nor over the loading panel, the loading-ads panel or the full-screen advertisement after it: the
// hand comes 5 s after the last of them has gone.
TEST_P(HintHandInLevel, NeverShowsOverTheLoadingPanelOrTheAdvertisement) {
    const auto& [level, screen] = GetParam();
    HintSession play(level, screen, LevelStart::JustLoaded);
    ASSERT_TRUE(play.loaded);
    const LevelManager& manager = *play.engine().findWithTag("Manager")->get<LevelManager>();
    const auto up = [](const pf::SceneObject* o) { return o && o->activeInHierarchy(); };
    double clearFor = 0;
    int blockedFrames = 0;
    for (int i = 0; i < 60 * 40 && !play.hand().shown(); ++i) {
        play.run->frame();
        const bool blocked = up(Main::loadingPanel) || up(manager.LoadingAd) || (play.run->ads().overlay().visible() && play.run->ads().overlay().modal());
        if (!blocked) {
            clearFor += play.dt();
            continue;
        }
        ++blockedFrames;
        clearFor = 0;
        ASSERT_FALSE(play.handDrawn()) << "after " << i << " frames";
    }
    ASSERT_TRUE(play.hand().shown());
    EXPECT_NEAR(clearFor, HintHand::kQuietSeconds, 1.5 * play.dt()) << "after " << blockedFrames << " frames behind a panel";
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, HintHandInLevel, ::testing::Combine(::testing::ValuesIn(kLevels), ::testing::ValuesIn(kScreens)), caseName);

}  // namespace
}  // namespace ft::testing
