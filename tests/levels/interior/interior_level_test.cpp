// The interior level around its tools: icons are taps that bring their tool in; the
// counters start from 0 on every visit; the cobweb brush has its own sizes; the towel's
// wet floor pulses until the towel is let go; finishing stores the unlock key every
// time; nothing to touch lies under the banner; and the built-in player, following
// nothing but the pulses, finishes the level on every screen shape.
#include <gtest/gtest.h>

#include "framework/rub_tool.h"
#include "framework/tool_effects.h"
#include "interior_run.h"
#include "platform/particles/particles.h"
#include "platform/physics/physics.h"
#include "support/counting_settings.h"
#include "support/screen_case.h"

namespace ft::testing {
namespace {

// Tests here drive a real run of the interior level by finger actions and then read what a player
// would notice: scales, pulses, looping sounds, alpha values and stored keys. The usual order is
// openTask to bring a tool in, press to pick it up, rub to move it over a target until a lambda
// returns true, and release to let go. Progress is read from each target's WebDistance, and
// finished targets from counters that are static in InteriorManager and so outlive a single run.
// The later tests repeat their checks on several screen shapes, comparing edges in screen pixels
// measured from the bottom left.
struct IconCase {
    const char* path;
    const char* tool;
    float restScale;
    float comesInPulse;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// IconCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const IconCase& c, std::ostream* os) { *os << c.tool; }

class TappingAnIcon : public ::testing::TestWithParam<IconCase> {};

TEST_P(TappingAnIcon, HidesTheGridAndBringsItsToolInPulsing) {
    const IconCase& c = GetParam();
    InteriorRun level;
    ASSERT_TRUE(level.loaded);
    pf::SceneObject& tool = level.at(c.tool);
    // Taken before the tap: the tool has to start beyond the right edge, or finding it on the
    // screen later would not show that the tap brought it in.
    const float offScreen = level.screenOf(tool).x;
    ASSERT_GT(offScreen, level.engine().screenSize().x);
    // A baseline rather than an expected total, so clicks counted during loading do not matter.
    const int clicks = level.run->mixer().timesStarted("buttonClick");

    level.openTask(c.path);
    pf::SceneObject& icon = level.icon(c.path);
    EXPECT_EQ(level.run->mixer().timesStarted("buttonClick"), clicks + 1);
    EXPECT_FALSE(icon.get<pf::Button>()->interactable);
    EXPECT_FALSE(level.pulsing(icon));
    EXPECT_FLOAT_EQ(level.scaleOf(icon), 1);
    EXPECT_FALSE(level.shown(level.grid()));
    EXPECT_EQ(level.level().SelectedReference, nullptr);  // a tap, not a drag

    const pf::Vec2 in = level.screenOf(tool);
    EXPECT_GT(in.x, 0);
    EXPECT_LT(in.x, level.engine().screenSize().x);
    EXPECT_TRUE(level.pulsing(tool));
    // It pulses between its rest size and the factor it comes in with.
    level.run->frames(12);
    // Ordering the two sizes lets a case pulse either above or below its rest size. For the cobweb
    // brush, 2 and 1.8 give the range 1.8 to 2. The comparisons are strict, so a tool still
    // standing at its rest size fails.
    const float low = std::min(c.restScale, c.comesInPulse), high = std::max(c.restScale, c.comesInPulse);
    EXPECT_GT(level.scaleOf(tool), low);
    EXPECT_LT(level.scaleOf(tool), high);
}

INSTANTIATE_TEST_SUITE_P(Interior, TappingAnIcon,
                         ::testing::Values(IconCase{"0/0/0", "Canvas/WaterSpray", 1, 0.9f}, IconCase{"0/1/0", "Canvas/sponge", 1, 0.9f},
                                           IconCase{"0/2/0", "Canvas/WebCleaner", 2, 1.8f}, IconCase{"1/0/0", "Canvas/WaterCleaner", 1, 0.9f},
                                           IconCase{"1/1/0", "Canvas/Towel", 1, 0.9f}),
                         [](const auto& c) { return std::string(c.param.tool).substr(7); });

TEST(InteriorLevel, TheCobwebBrushRestsAtTwiceItsSizeShrinksWhenHeldAndPulsesTowards1Point8) {
    InteriorRun level;
    ASSERT_TRUE(level.loaded);
    pf::SceneObject& brush = *level.level().webCleanerTool;
    EXPECT_FLOAT_EQ(level.scaleOf(brush), 2);
    level.openTask("0/2/0");
    level.press(brush);
    EXPECT_FLOAT_EQ(level.scaleOf(brush), 1.3f);
    for (const auto& web : level.level().websParent->children()) EXPECT_TRUE(level.pulsing(*web));
    level.slideFinger(level.screenOf(pf::Vec3{6, -4.3f, 0}), 10);
    level.release();
    // Letting go has to undo both effects of the press: the brush returns from 1.3 to 2, and the
    // webs stop pulsing at their exact rest size instead of wherever the pulse had taken them.
    EXPECT_FLOAT_EQ(level.scaleOf(brush), 2);
    for (const auto& web : level.level().websParent->children()) {
        EXPECT_FALSE(level.pulsing(*web));
        EXPECT_FLOAT_EQ(level.scaleOf(*web), InteriorManager::kTargetRest);
    }
    // After the release the brush invites the finger again. Twelve frames later its scale must
    // have left 2 without having reached 1.8.
    level.run->frames(12);
    EXPECT_LT(level.scaleOf(brush), 2);
    EXPECT_GT(level.scaleOf(brush), 1.8f);
}

TEST(InteriorLevel, TheWetFloorPulsesWhileTheTowelRubsItAndVanishesWhenDry) {
    InteriorRun level;
    ASSERT_TRUE(level.loaded);
    InteriorManager& m = level.level();
    level.openTask("1/1/0");
    pf::SceneObject& towel = *m.towelTool;
    auto* progress = m.towelTarget->get<WebDistance>();
    level.press(towel);
    // Stops partway, once more than 0.6 of the travel is done, because the running sound, the
    // pulse and the partial fade can only be seen before the floor is dry. The towel stays held,
    // and the second rub continues from this progress.
    level.rub(towel, *towel.child(0), *m.towelTarget, [&] { return progress->ratio() > 0.6f; });
    EXPECT_TRUE(towel.get<RubTool>()->soundStarted);
    EXPECT_TRUE(level.pulsing(*m.towelTarget));
    EXPECT_LT(m.towelTarget->get<pf::SpriteRenderer>()->color.a, 1);

    level.rub(towel, *towel.child(0), *m.towelTarget, [&] { return progress->finished(); });
    // These checks come before the release on purpose: finishing the floor must itself disable the
    // collider, stop the loop and hide the water, with the finger still down.
    EXPECT_FLOAT_EQ(m.towelTarget->get<pf::SpriteRenderer>()->color.a, 0);
    EXPECT_FALSE(m.towelTarget->get<pf::BoxCollider>()->enabled());
    EXPECT_EQ(level.loopPlaying(), "");
    EXPECT_FALSE(level.shown(m.waterPs->object()));
    level.release();
}

TEST(InteriorLevel, TheSpongeFallsSilentAtEverySpot) {
    InteriorRun level;
    ASSERT_TRUE(level.loaded);
    // Sets up the state the sponge task starts from without playing the spray task first.
    for (pf::SceneObject* wet : level.wetLayers()) setAlpha(*wet, 1);  // sprayed
    level.openTask("0/1/0");
    pf::SceneObject& sponge = *level.level().sponge;
    level.press(sponge);
    for (std::size_t i = 0; i < 4; ++i) {
        auto* progress = level.wetLayer(i).get<WebDistance>();
        bool heard = false;
        // The stop condition also serves as a probe. By the time rub returns, the loop should
        // already be silent, so the sound has to be noted while rubbing goes on. The flag is
        // declared inside the loop, so sound heard at one spot cannot count for the next.
        level.rub(sponge, *sponge.child(0), level.wetLayer(i), [&] {
            heard = heard || level.loopPlaying() == "spongeCleaningSound";
            return progress->finished();
        });
        EXPECT_TRUE(heard) << "spot " << i;
        EXPECT_EQ(level.loopPlaying(), "") << "after spot " << i;
    }
    EXPECT_EQ(InteriorManager::spongeBubblesCounter, 4);
}

// The counters are static, so a value set here stays until something resets them, even with no run
// alive.
void setCounters(std::int32_t value) {
    InteriorManager::itemPlacingCounter = InteriorManager::waterSprayCounter = InteriorManager::spongeBubblesCounter =
        InteriorManager::webCleanerCounter = InteriorManager::waterCleanerCounter = value;
}
void expectCountersAtZero() {
    EXPECT_EQ(InteriorManager::itemPlacingCounter, 0);
    EXPECT_EQ(InteriorManager::waterSprayCounter, 0);
    EXPECT_EQ(InteriorManager::spongeBubblesCounter, 0);
    EXPECT_EQ(InteriorManager::webCleanerCounter, 0);
    EXPECT_EQ(InteriorManager::waterCleanerCounter, 0);
}

// Two separate resets are tested. Loading the scene again within a run must clear the 2s, and
// merely constructing a GameRun must clear the 3s. The inner braces destroy the first run before
// the second is built.
TEST(InteriorLevel, TheCountersStartFromZeroOnEveryVisitAndInEveryRun) {
    {
        InteriorRun level;
        setCounters(2);  // left over from an earlier visit
        ASSERT_TRUE(level.run->load("3TruckInterior"));
        expectCountersAtZero();
    }
    setCounters(3);
    GameRun fresh;  // a new run, before any level starts
    expectCountersAtZero();
}


TEST(InteriorLevel, FinishingStoresTheUnlockKeyEveryTimeAlsoWhenItIsAlreadySet) {
    // Declared outside the loop so it outlives both runs, which receive its address. The second
    // visit therefore begins with the key already stored as 1.
    CountingSettings stored;
    const std::string key = keys::levelUnlock(2);
    // The literal pins the exact key, because progress saved under one spelling would not be found
    // under another.
    ASSERT_EQ(key, "LevelLoacked2");
    for (int visit = 1; visit <= 2; ++visit) {
        InteriorRun level(1280, 720, &stored);
        ASSERT_TRUE(level.loaded);
        EXPECT_FALSE(level.engine().levelFinished());
        // Goes straight to the towel: drying the wet floor is expected to finish the level without
        // the other tasks being played.
        level.openTask("1/1/0");
        InteriorManager& m = level.level();
        level.cleanAll(*m.towelTool, 0, {m.towelTarget});
        level.release();
        EXPECT_TRUE(level.engine().levelFinished());
        EXPECT_EQ(stored.getInt(key), 1);
        // The stored value is 1 after either visit, so only the number of writes, 1 and then 2,
        // shows that the second visit stored it again.
        EXPECT_EQ(stored.writes[key], visit);
    }
}

// From narrow to wide: 4:3, 16:9 and 20:9.
const auto kScreens = ::testing::Values(ScreenCase{1024, 768}, ScreenCase{1280, 720}, ScreenCase{2400, 1080});

// Every element that would take a press right now, wherever it is drawn.
std::vector<const pf::SceneObject*> touchables(pf::Engine& engine) {
    std::vector<const pf::SceneObject*> out;
    engine.forEachObject([&](pf::SceneObject& o) {
        const auto* image = o.get<pf::Image>();
        // The button may sit on a parent, so an image inside a button counts as touchable too.
        const auto* button = o.getInParents<pf::Button>();
        if (image && image->raycastTarget && button && button->interactable && o.activeInHierarchy()) out.push_back(&o);
    });
    return out;
}

class InteriorOnEveryScreen : public ::testing::TestWithParam<ScreenCase> {};

// The banner's strip is the top centre of the screen; the level keeps its own touchable
// things out of the whole top 12 %, at every moment a task can be started from.
TEST_P(InteriorOnEveryScreen, NothingToTouchLiesUnderTheBanner) {
    InteriorRun level(GetParam().width, GetParam().height);
    ASSERT_TRUE(level.loaded);
    const pf::Vec2 screen = level.engine().screenSize();
    const pf::SceneObject& frame = level.at("Frame");
    // The list is gathered afresh at each moment, since icons and tools become active or
    // interactable as the level moves on.
    auto check = [&](const char* moment) {
        const auto now = touchables(level.engine());
        EXPECT_GT(now.size(), 2u) << moment << ": more than the frame's two corner buttons take presses";
        for (const pf::SceneObject* o : now) {
            const pf::Vec2 centre = level.screenOf(*o);
            // Rect size times world scale gives world units, and pixelsPerUnit turns those into
            // pixels. The centre plus this half height is the element's top edge.
            const float halfHeight = o->rectSize().y * o->lossyScale().y * level.pixelsPerUnit() / 2;
            const float halfWidth = o->rectSize().x * o->lossyScale().x * level.pixelsPerUnit() / 2;
            // True when any part of the width falls between 20 % and 80 % of the screen. On a
            // 1280-pixel screen that means a right edge beyond 256 and a left edge before 1024.
            const bool inCentreStrip = centre.x + halfWidth > 0.2f * screen.x && centre.x - halfWidth < 0.8f * screen.x;
            // The frame's own corner buttons sit beside the strip; every other element keeps below 88 %.
            bool ofFrame = false;
            // Walks from the element itself up to the root, so images nested inside a frame button
            // are judged by the frame's rule.
            for (const pf::SceneObject* p = o; p; p = p->parent()) ofFrame = ofFrame || p == &frame;
            if (ofFrame) EXPECT_FALSE(inCentreStrip && centre.y + halfHeight > 0.9f * screen.y) << moment << ": " << o->describe();
            else EXPECT_LT(centre.y + halfHeight, 0.88f * screen.y) << moment << ": " << o->describe();
        }
    };
    check("start");
    revealGridIcon(&level.grid(), "0/0/0");
    check("grid, first page");
    for (const char* path : {"0/0/0", "0/1/0", "0/2/0"}) {
        level.openTask(path);  // the tool in, resting where it is picked up
        check(path);
    }
    // Icons whose path starts with 1 belong to the second page, so the page is turned before one
    // of them is revealed.
    turnGridPage(&level.grid());
    revealGridIcon(&level.grid(), "1/0/0");
    check("grid, second page");
    for (const char* path : {"1/0/0", "1/1/0"}) {
        level.openTask(path);
        check(path);
    }
}

// A child reaches for what pulses. No place or target of a task may lie under the frame's
// corner buttons, where touching it would open the settings or switch the sound off.
TEST_P(InteriorOnEveryScreen, NoTaskTargetLiesUnderTheCornerButtons) {
    InteriorRun level(GetParam().width, GetParam().height);
    ASSERT_TRUE(level.loaded);
    struct Box {
        pf::Vec2 low, high;
        // Boxes overlap only if their ranges cross on both axes. Sharing just an edge does not
        // count: 0 to 10 and 10 to 20 are apart.
        bool overlaps(const Box& o) const { return low.x < o.high.x && o.low.x < high.x && low.y < o.high.y && o.low.y < high.y; }
    };
    const float ppu = level.pixelsPerUnit();
    auto boxAround = [](pf::Vec2 centre, pf::Vec2 half) { return Box{centre - half, centre + half}; };
    auto buttonBox = [&](const pf::SceneObject& button) {
        const pf::Vec2 size = button.rectSize();
        const pf::Vec3 scale = button.lossyScale();
        return boxAround(level.screenOf(button), pf::Vec2{size.x * scale.x, size.y * scale.y} * (ppu / 2));
    };
    auto targetBox = [&](const pf::SceneObject& target) {
        const auto& collider = *target.get<pf::BoxCollider>();
        const pf::Vec3 scale = target.lossyScale();
        // The collider's offset is in the target's own units, so it is scaled before being added.
        // The box then covers the area that reacts to touch, which need not be centred on the
        // object.
        const pf::Vec3 centre = target.worldPosition() + pf::Vec3{collider.offset.x * scale.x, collider.offset.y * scale.y, 0};
        return boxAround(level.screenOf(centre), pf::Vec2{collider.size.x * scale.x, collider.size.y * scale.y} * (ppu / 2));
    };

    std::vector<const pf::SceneObject*> targets;
    for (const char* parent : {"Places", "WallDirt", "Cobwebs", "FloorWater"})
        for (const auto& target : level.at(parent).children()) {
            targets.push_back(target.get());
            // A wall spot carries its wet layer as first child, a target with a collider of its
            // own, so both are collected.
            if (const pf::SceneObject* wet = target->child(0); wet && wet->get<pf::BoxCollider>()) targets.push_back(wet);
        }
    targets.push_back(&level.at("WetFloor"));
    // Comes to 17: three places, four wall spots with a wet layer each, three cobwebs, two puddles
    // and the wet floor. A target left out of the list would otherwise go unchecked without
    // notice.
    ASSERT_EQ(targets.size(), 3u + 4u * 2 + 3u + 2u + 1u);

    for (const char* corner : {"Frame/SettingsButton", "Frame/SoundButton"}) {
        const Box button = buttonBox(level.at(corner));
        for (const pf::SceneObject* target : targets)
            EXPECT_FALSE(targetBox(*target).overlaps(button)) << target->describe() << " lies under " << corner;
    }
}

TEST_P(InteriorOnEveryScreen, TheAutoplayFinishesTheLevelByFollowingThePulses) {
    InteriorRun level(GetParam().width, GetParam().height);
    ASSERT_TRUE(level.loaded);
    const double played = level.playWithAutoplay();
    EXPECT_TRUE(level.engine().levelFinished()) << "after " << played << " s";
    // The final counts match the number of targets per task. The towel has no counter here; its
    // task is covered by the level being finished.
    EXPECT_EQ(InteriorManager::itemPlacingCounter, 3);
    EXPECT_EQ(InteriorManager::waterSprayCounter, 4);
    EXPECT_EQ(InteriorManager::spongeBubblesCounter, 4);
    EXPECT_EQ(InteriorManager::webCleanerCounter, 3);
    EXPECT_EQ(InteriorManager::waterCleanerCounter, 2);
}

INSTANTIATE_TEST_SUITE_P(Interior, InteriorOnEveryScreen, kScreens, screenName);

}  // namespace
}  // namespace ft::testing
