// The level around the tools: icons are taps, never drags; the counters start from 0
// on every visit; finishing stores the unlock key every time; and the built-in player,
// following nothing but the pulses, finishes the level on every screen shape.
#include <gtest/gtest.h>

#include "exterior_run.h"
#include "support/counting_settings.h"
#include "support/screen_case.h"

namespace ft::testing {
namespace {

// The finger moves while down, so this covers the gap between a clean tap and a drag: the press
// must neither select the icon nor move it, and the release must still open the task.
TEST(ExteriorLevel, AnIconIsTappedNotDragged) {
    ExteriorRun level;
    ASSERT_TRUE(level.loaded);
    pf::SceneObject& icon = level.icon("0/0/0");
    const pf::Vec3 at = icon.worldPosition();
    level.press(icon);
    // The offset (4, 3) is a slide of length 5, short enough to end on the icon; a longer one
    // could leave it, and the release would no longer count as a tap.
    level.slideFinger(level.screenOf(at) + pf::Vec2{4, 3}, 5);
    EXPECT_EQ(level.level().SelectedReference, nullptr);
    EXPECT_EQ(icon.worldPosition(), at);
    level.release();  // still over the icon: a tap

    EXPECT_TRUE(level.shown(*level.level().dustbin));
    EXPECT_FALSE(icon.get<pf::Button>()->interactable);
    EXPECT_FALSE(level.pulsing(icon));
    EXPECT_FLOAT_EQ(level.scaleOf(icon), 1);
    EXPECT_EQ(level.run->mixer().timesStarted("CongratsSound"), 1);
}

// The largest scale `object` reaches over the next `seconds` (the held finger kept still).
float largestScaleOver(ExteriorRun& level, const pf::SceneObject& object, double seconds) {
    float largest = level.scaleOf(object);
    for (int frame = 0; frame < seconds * 60; ++frame) {
        level.run->frame();
        largest = std::max(largest, level.scaleOf(object));
    }
    return largest;
}

// Washed, the truck is wet all over: the towel's task shows a wet sheen on the body,
// which pulses while the towel is held away from the truck, holds still and dries while
// it wipes, and is gone with the last wipe.
TEST(ExteriorLevel, TheWashedTruckShowsWhereTheTowelMustGoAndDriesAsItIsWiped) {
    ExteriorRun level;
    ASSERT_TRUE(level.loaded);
    ExteriorManager& m = level.level();
    ASSERT_NE(m.truckWetSheen, nullptr);
    pf::SceneObject& sheen = *m.truckWetSheen;
    EXPECT_FALSE(level.shown(sheen)) << "the truck is not wet before it is washed";

    level.openTask("1/2/0");
    EXPECT_TRUE(level.shown(sheen));
    EXPECT_FLOAT_EQ(level.alphaOf(sheen), 1);
    EXPECT_FALSE(level.pulsing(sheen)) << "the towel itself calls to be picked up";

    pf::SceneObject& towel = *m.towelCleaner;
    level.press(towel);
    EXPECT_GE(largestScaleOver(level, sheen, 0.45), 1.08f) << "held off the truck, the sheen calls the towel";

    // Wiping: the sheen stands still and dries.
    const pf::SceneObject& cloth = *towel.child(0);
    WebDistance& progress = *m.truckBody->get<WebDistance>();
    level.rub(towel, cloth, *m.truckBody, [&] { return progress.currentDist > 0.4f * progress.requiredDist; });
    EXPECT_FALSE(level.pulsing(sheen));
    EXPECT_FLOAT_EQ(level.scaleOf(sheen), 1);
    EXPECT_LT(level.alphaOf(sheen), 0.9f);
    EXPECT_GT(level.alphaOf(sheen), 0.1f);

    // Off the truck it calls again; let go, it rests with the progress kept.
    level.slideFinger(level.screenOf(towel) + pf::Vec2{0, -400}, 10);
    EXPECT_TRUE(level.pulsing(sheen));
    const float wiped = level.alphaOf(sheen);
    level.release();
    EXPECT_FALSE(level.pulsing(sheen));
    EXPECT_FLOAT_EQ(level.scaleOf(sheen), 1);
    EXPECT_FLOAT_EQ(level.alphaOf(sheen), wiped);

    // The last wipe takes it away, in the frame the truck is dry.
    level.press(towel);
    level.rub(towel, cloth, *m.truckBody, [&] {
        if (!progress.finished()) EXPECT_TRUE(level.shown(sheen));
        return progress.finished();
    });
    EXPECT_FALSE(level.shown(sheen));
    level.release();
}

// The counters are static members of ExteriorManager, so a value set here outlives the level
// object and reaches the next load or run.
void setCounters(std::int32_t value) {
    ExteriorManager::garbageCounter = ExteriorManager::floorDirtCounter = ExteriorManager::floorWaterCounter =
        ExteriorManager::truckBodyDirtCounter = ExteriorManager::spongeBubblesCounter = value;
}
void expectCountersAtZero() {
    EXPECT_EQ(ExteriorManager::garbageCounter, 0);
    EXPECT_EQ(ExteriorManager::floorDirtCounter, 0);
    EXPECT_EQ(ExteriorManager::floorWaterCounter, 0);
    EXPECT_EQ(ExteriorManager::truckBodyDirtCounter, 0);
    EXPECT_EQ(ExteriorManager::spongeBubblesCounter, 0);
}

TEST(ExteriorLevel, TheCountersStartFromZeroOnEveryVisitAndInEveryRun) {
    {
        ExteriorRun level;
        setCounters(2);  // left over from an earlier visit
        ASSERT_TRUE(level.run->load("2TruckExterior"));
        expectCountersAtZero();
    }
    // The level above has been destroyed by the end of its block, so only constructing GameRun can
    // clear these threes.
    setCounters(3);
    GameRun fresh;  // a new run, before any level starts
    expectCountersAtZero();
}


// Opens the towel task directly, skipping the five before it; drying the truck body alone is
// enough to finish the level.
void dryTheTruck(ExteriorRun& level) {
    level.openTask("1/2/0");
    ExteriorManager& m = level.level();
    level.cleanAll(*m.towelCleaner, 0, {m.truckBody});
    level.release();
}

TEST(ExteriorLevel, FinishingStoresTheUnlockKeyEveryTimeAlsoWhenItIsAlreadySet) {
    // Declared outside the loop so that the second visit starts with the key already at 1.
    CountingSettings stored;
    const std::string key = keys::levelUnlock(1);
    ASSERT_EQ(key, "LevelLoacked1");
    for (int visit = 1; visit <= 2; ++visit) {
        ExteriorRun level(1280, 720, &stored);
        ASSERT_TRUE(level.loaded);
        EXPECT_FALSE(level.engine().levelFinished());
        dryTheTruck(level);
        EXPECT_TRUE(level.engine().levelFinished());
        EXPECT_EQ(stored.getInt(key), 1);
        // The value reads 1 after either visit, so only the write count, 1 and then 2, shows that
        // the second finish stored it again.
        EXPECT_EQ(stored.writes[key], visit);
    }
}

class AutoplayFinishes : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(AutoplayFinishes, TheLevelOnThisScreenByFollowingThePulses) {
    ExteriorRun level(GetParam().width, GetParam().height);
    ASSERT_TRUE(level.loaded);
    const double played = level.playWithAutoplay();
    EXPECT_TRUE(level.engine().levelFinished()) << "after " << played << " s";
    // Each total equals the number of that task's targets, so a skipped or doubly counted target
    // fails here even if the level finishes.
    EXPECT_EQ(ExteriorManager::garbageCounter, 3);
    EXPECT_EQ(ExteriorManager::floorDirtCounter, 3);
    EXPECT_EQ(ExteriorManager::floorWaterCounter, 2);
    EXPECT_EQ(ExteriorManager::truckBodyDirtCounter, 5);
    EXPECT_EQ(ExteriorManager::spongeBubblesCounter, 5);
}

// The shapes are 16:9, 4:3 and 20:9, from nearly square to very wide.
INSTANTIATE_TEST_SUITE_P(Exterior, AutoplayFinishes,
                         ::testing::Values(ScreenCase{1920, 1080}, ScreenCase{2048, 1536}, ScreenCase{2400, 1080}),
                         screenName);

}  // namespace
}  // namespace ft::testing
