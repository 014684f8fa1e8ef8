// Rules of single exterior tools, beside the family's shared table (tests/framework/
// rub_tools_test.cpp): the soap gun's spray after a finished spot and held still, soaped
// spots out of the gun's pulses, and the exterior sponge's sound from spot to spot.
#include <gtest/gtest.h>

#include "exterior_run.h"
#include "framework/tool_effects.h"

namespace ft::testing {
namespace {

// Where the working point goes when it leaves the targets: the empty kerb, bottom right.
constexpr pf::Vec3 kNowhere{6.0f, -4.3f, 0};

struct ExteriorToolRule : ::testing::Test {
    ExteriorRun level;
    ExteriorManager& m() { return level.level(); }
    pf::SceneObject& spot(int i) { return *m().truckBodyDirtParent->child(static_cast<std::size_t>(i)); }
    void rubClean(pf::SceneObject& tool, int workingChild, pf::SceneObject& target) {
        auto* progress = target.get<WebDistance>();
        level.rub(tool, *tool.child(static_cast<std::size_t>(workingChild)), target, [&] { return progress->finished(); });
        ASSERT_TRUE(progress->finished());
    }
};

TEST_F(ExteriorToolRule, AfterASoapedSpotTheSprayStaysOffUntilTheNozzleHasLeftEverySpot) {
    level.openTask("1/0/0");
    pf::SceneObject& gun = *m().soapGunCleaner;
    pf::SceneObject& nozzle = *gun.child(2);
    pf::SceneObject& spray = *gun.child(1);
    // A second spot right under the first: when the first is done the nozzle is on it at once.
    spot(4).setWorldPosition(spot(3).worldPosition());
    level.press(gun);
    rubClean(gun, 2, spot(3));
    EXPECT_FALSE(level.shown(spray));
    EXPECT_EQ(level.loopPlaying(), "");

    auto* under = spot(4).get<WebDistance>();
    level.rub(gun, nozzle, spot(4), [] { return false; }, 0.5);
    EXPECT_GT(under->currentDist, 0);  // soaping on, without spray or sound
    EXPECT_FALSE(level.shown(spray));
    EXPECT_EQ(level.loopPlaying(), "");

    level.aimAt(gun, nozzle, kNowhere);
    level.aimAt(gun, nozzle, spot(4).worldPosition());
    EXPECT_TRUE(level.shown(spray));
    EXPECT_EQ(level.loopPlaying(), "waterSpraySound");
}

// A child points a spray and holds it there: the soap builds up on the spot all the same.
TEST_F(ExteriorToolRule, TheSoapGunHeldStillOverASpotSoapsIt) {
    level.openTask("1/0/0");
    pf::SceneObject& gun = *m().soapGunCleaner;
    pf::SceneObject& target = spot(2);
    level.press(gun);
    level.aimAt(gun, *gun.child(2), target.worldPosition());
    const float soapAfterAiming = level.alphaOf("TruckBodyDirt/Spot2/Soap");
    int frames = 0;
    for (; frames < 5 * 60 && !target.get<WebDistance>()->finished(); ++frames) level.run->frame();
    EXPECT_TRUE(target.get<WebDistance>()->finished());
    EXPECT_GT(frames / 60.0, 0.5);
    EXPECT_LT(frames / 60.0, 2.5);
    EXPECT_GT(level.alphaOf("TruckBodyDirt/Spot2/Soap"), soapAfterAiming);
    EXPECT_EQ(ExteriorManager::truckBodyDirtCounter, 1);
}

TEST_F(ExteriorToolRule, ASoapedSpotNoLongerPulsesWhenTheGunIsPickedUpAgain) {
    level.openTask("1/0/0");
    pf::SceneObject& gun = *m().soapGunCleaner;
    level.press(gun);
    rubClean(gun, 2, spot(0));
    EXPECT_FALSE(level.pulsing(spot(0)));
    level.release();
    level.press(gun);
    EXPECT_FALSE(level.pulsing(spot(0)));
    EXPECT_FLOAT_EQ(level.scaleOf(spot(0)), ExteriorManager::kTargetRest);
    for (int i = 1; i < 5; ++i) EXPECT_TRUE(level.pulsing(spot(i))) << i;
}

TEST_F(ExteriorToolRule, TheSpongeKeepsWashingFromSpotToSpotAndFallsSilentAfterTheLast) {
    for (const auto& s : m().truckBodyDirtParent->children()) setAlpha(*s->child(0), 1);  // soaped
    level.openTask("1/1/0");
    pf::SceneObject& sponge = *m().spongeCleaner;
    level.press(sponge);
    for (int i = 0; i < 4; ++i) {
        rubClean(sponge, 0, *spot(i).child(0));
        EXPECT_EQ(level.loopPlaying(), "spongeCleaningSound") << "after spot " << i;
    }
    rubClean(sponge, 0, *spot(4).child(0));
    EXPECT_EQ(level.loopPlaying(), "");
    EXPECT_EQ(ExteriorManager::spongeBubblesCounter, 5);
}

}  // namespace
}  // namespace ft::testing
