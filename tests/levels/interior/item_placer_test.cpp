// Putting the loose items back: an item goes only onto the place that shows its
// picture, the moment its working point is over it and with the finger still down; a
// used place takes nothing more; the third item opens the tool grid.
#include <gtest/gtest.h>

#include "interior_run.h"
#include "platform/particles/particles.h"
#include "platform/physics/physics.h"

namespace ft::testing {
namespace {

struct ItemPlacer : ::testing::Test {
    InteriorRun level;
    pf::SceneObject& pot() { return level.item(0); }
    pf::SceneObject& bottle() { return level.item(1); }
    pf::SceneObject& cup() { return level.item(2); }
    float placeAlpha(const pf::SceneObject& item) { return level.placeOf(item).get<pf::SpriteRenderer>()->color.a; }
    pf::SceneObject& outlineOf(const pf::SceneObject& item) { return *level.placeOf(item).child(0); }
    // The placement bursts that went off at `where` (moved there, their particles flying).
    int burstsAt(pf::Vec3 where) {
        int bursts = 0;
        for (pf::ParticleSystem* burst : level.level().itemPlacingPs)
            bursts += burst->object().worldPosition() == where && !burst->particles().empty() ? 1 : 0;
        return bursts;
    }
    void SetUp() override { ASSERT_TRUE(level.loaded); }
};

TEST_F(ItemPlacer, HeldItsPlacePreviewsItAndItsOutlinePulses) {
    const pf::Vec3 home = pot().worldPosition();
    level.press(pot());
    EXPECT_EQ(level.level().SelectedReference, &pot());
    EXPECT_FALSE(level.pulsing(pot()));
    EXPECT_FLOAT_EQ(level.scaleOf(pot()), 1);
    EXPECT_FLOAT_EQ(placeAlpha(pot()), 0.5f);
    EXPECT_TRUE(level.pulsing(outlineOf(pot())));
    EXPECT_FALSE(level.pulsing(outlineOf(cup())));

    // Let go on the empty floor: back home, pulsing to be picked up again, no preview.
    level.slideFinger(level.screenOf(pf::Vec3{6, -4.3f, 0}), 20);
    level.release();
    EXPECT_EQ(pot().worldPosition(), home);
    EXPECT_EQ(level.canvasOrder(pot()), 1);
    EXPECT_TRUE(level.pulsing(pot()));
    EXPECT_FLOAT_EQ(placeAlpha(pot()), 0);
    EXPECT_FALSE(level.pulsing(outlineOf(pot())));
    EXPECT_TRUE(level.shown(outlineOf(pot())));
    EXPECT_EQ(InteriorManager::itemPlacingCounter, 0);
    level.run->frames(12);
    EXPECT_GT(level.scaleOf(pot()), 1.0f);
    EXPECT_LT(level.scaleOf(pot()), 1.1f);
}

TEST_F(ItemPlacer, OverAnotherItemsPlaceTheDragGoesOn) {
    level.press(pot());
    level.carryItemTo(pot(), level.placeOf(cup()).worldPosition());
    EXPECT_EQ(level.level().SelectedReference, &pot());
    EXPECT_TRUE(level.shown(pot()));
    EXPECT_EQ(InteriorManager::itemPlacingCounter, 0);
    EXPECT_FLOAT_EQ(placeAlpha(cup()), 0);
    EXPECT_TRUE(level.placeOf(cup()).get<pf::BoxCollider>()->enabled());
    EXPECT_TRUE(level.run->log().contains("Working"));

    // On from there to its own place, the same drag puts it back.
    level.carryItemTo(pot(), level.placeOf(pot()).worldPosition());
    EXPECT_EQ(InteriorManager::itemPlacingCounter, 1);
    EXPECT_FALSE(level.shown(pot()));
}

TEST_F(ItemPlacer, OverItsPlaceItIsPutThereWithTheFingerStillDown) {
    const int congrats = level.run->mixer().timesStarted("CongratsSound1");
    level.press(cup());
    level.carryItemTo(cup(), level.placeOf(cup()).worldPosition());
    ASSERT_TRUE(level.engine().input().pointerHeld);

    EXPECT_EQ(level.level().SelectedReference, nullptr);
    EXPECT_FALSE(cup().get<PlacerController>()->StartWorking);
    EXPECT_FALSE(level.shown(cup()));
    EXPECT_FLOAT_EQ(placeAlpha(cup()), 1);
    EXPECT_FALSE(level.placeOf(cup()).get<pf::BoxCollider>()->enabled());
    EXPECT_FALSE(level.shown(outlineOf(cup())));
    EXPECT_EQ(level.run->mixer().timesStarted("CongratsSound1"), congrats + 1);
    EXPECT_EQ(burstsAt(level.placeOf(cup()).worldPosition()), 1);
    EXPECT_EQ(InteriorManager::itemPlacingCounter, 1);

    // Lifting the finger afterwards changes nothing.
    level.release();
    EXPECT_FALSE(level.shown(cup()));
    EXPECT_FLOAT_EQ(placeAlpha(cup()), 1);
}

// Two items with one picture: the place taken by the first has nothing for the second.
TEST_F(ItemPlacer, AUsedPlaceTakesNothingMore) {
    level.putBack(cup());
    ASSERT_EQ(InteriorManager::itemPlacingCounter, 1);
    pot().get<pf::Image>()->sprite = cup().get<pf::Image>()->sprite;  // a second cup

    level.press(pot());
    level.carryItemTo(pot(), level.placeOf(cup()).worldPosition());
    EXPECT_EQ(level.level().SelectedReference, &pot());
    EXPECT_TRUE(level.shown(pot()));
    EXPECT_EQ(InteriorManager::itemPlacingCounter, 1);
    level.release();
}

TEST_F(ItemPlacer, TheThirdItemOpensTheGridInTheSameFrame) {
    level.putBack(pot());
    level.putBack(bottle());
    ASSERT_EQ(InteriorManager::itemPlacingCounter, 2);
    EXPECT_FALSE(level.shown(level.grid()));
    pf::SceneObject& sprayIcon = level.icon("0/0/0");
    EXPECT_FALSE(sprayIcon.get<pf::Image>()->raycastTarget);

    level.press(cup());
    const pf::Vec2 finger = level.screenOf(level.placeOf(cup()).worldPosition());
    int frames = 0;
    for (; frames < 60 && InteriorManager::itemPlacingCounter < 3; ++frames) {
        EXPECT_FALSE(level.shown(level.grid())) << "frame " << frames;
        level.run->pointerMove(finger);
        level.run->frame();
    }
    ASSERT_EQ(InteriorManager::itemPlacingCounter, 3);
    EXPECT_TRUE(level.shown(level.grid()));
    EXPECT_TRUE(level.pulsing(sprayIcon));
    EXPECT_TRUE(sprayIcon.get<pf::Image>()->raycastTarget);
    // Only the spray's icon: the sponge's waits for the spraying.
    EXPECT_FALSE(level.pulsing(level.icon("0/1/0")));
    EXPECT_FALSE(level.icon("0/1/0").get<pf::Image>()->raycastTarget);
    level.release();
}

}  // namespace
}  // namespace ft::testing
