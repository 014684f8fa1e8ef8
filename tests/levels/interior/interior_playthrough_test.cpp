// The whole interior level played through the real pointer, the way a child follows
// the pulses: put the pulsing items back, tap the pulsing icon, rub every target with
// each tool in turn, and leave through the next button.
#include <gtest/gtest.h>

#include "interior_run.h"
#include "platform/particles/particles.h"

namespace ft::testing {
namespace {

void expectOnlyIconOpen(InteriorRun& level, std::string_view open) {
    level.expectOnlyIconOpen({"0/0/0", "0/1/0", "0/2/0", "1/0/0", "1/1/0"}, open);
}

TEST(InteriorPlayThrough, FromTheLooseItemsToTheDriedFloor) {
    InteriorRun level;
    ASSERT_TRUE(level.loaded);
    GameRun& run = *level.run;
    InteriorManager& m = level.level();

    // At the start the three items pulse, the grid is away; the next button pulses off screen.
    EXPECT_FALSE(level.shown(level.grid()));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(level.pulsing(level.item(i))) << i;
    EXPECT_TRUE(level.pulsing(*m.nextButton));
    EXPECT_LT(level.screenOf(*m.nextButton).y, 0);

    // 1. Items: each goes back to its place; the grid stays away until the third.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(level.shown(level.grid())) << "before item " << i;
        pf::SceneObject& item = level.item(i);
        level.putBack(item);
        EXPECT_FALSE(level.shown(item)) << "item " << i;
        EXPECT_FLOAT_EQ(level.placeOf(item).get<pf::SpriteRenderer>()->color.a, 1) << "item " << i;
        EXPECT_EQ(InteriorManager::itemPlacingCounter, static_cast<int>(i) + 1);
    }
    EXPECT_EQ(run.mixer().timesStarted("CongratsSound1"), 3);
    expectOnlyIconOpen(level, "0/0/0");

    // 2. Spray: the nozzle wets every spot; the wet spots stay for the sponge.
    level.tapIcon("0/0/0");
    EXPECT_FALSE(level.shown(level.grid()));
    level.cleanAll(*m.waterSpray, 2, level.childrenOf(m.dirtParent));
    EXPECT_EQ(InteriorManager::waterSprayCounter, 4);
    for (pf::SceneObject* wet : level.wetLayers()) {
        EXPECT_TRUE(level.shown(*wet));
        EXPECT_FLOAT_EQ(wet->get<pf::SpriteRenderer>()->color.a, 1);
    }
    level.release();
    expectOnlyIconOpen(level, "0/1/0");

    // 3. Sponge: washes the water and the dirt under it away.
    level.tapIcon("0/1/0");
    level.cleanAll(*m.sponge, 0, level.wetLayers());
    EXPECT_EQ(InteriorManager::spongeBubblesCounter, 4);
    for (const auto& spot : m.dirtParent->children()) {
        EXPECT_FALSE(level.shown(*spot->child(0)));
        EXPECT_FLOAT_EQ(spot->get<pf::SpriteRenderer>()->color.a, 0);
    }
    level.release();
    expectOnlyIconOpen(level, "0/2/0");

    // 4. Cobwebs: the brush; then the grid turns to its second page.
    level.tapIcon("0/2/0");
    level.cleanAll(*m.webCleanerTool, 0, level.childrenOf(m.websParent));
    EXPECT_EQ(InteriorManager::webCleanerCounter, 3);
    for (const auto& web : m.websParent->children()) EXPECT_FALSE(level.shown(*web));
    level.release();
    EXPECT_FALSE(level.shown(*level.grid().child(0)));
    expectOnlyIconOpen(level, "1/0/0");

    // 5. Puddles: the wiper.
    level.tapIcon("1/0/0");
    level.cleanAll(*m.waterCleaner, 0, level.childrenOf(m.floorWaterParent));
    EXPECT_EQ(InteriorManager::waterCleanerCounter, 2);
    level.release();
    expectOnlyIconOpen(level, "1/1/0");

    // 6. Towel: dries the floor; the level ends with the finger still down.
    level.tapIcon("1/1/0");
    EXPECT_EQ(run.settings().getInt(keys::levelUnlock(2)), 0);
    level.cleanAll(*m.towelTool, 0, {m.towelTarget});
    // A keen child with a quick scrub is done within about a minute of the title (the
    // run's game time started there), loading overlay included.
    EXPECT_GT(level.engine().time(), 25);
    EXPECT_LT(level.engine().time(), 60);
    EXPECT_EQ(run.settings().getInt(keys::levelUnlock(2)), 1);
    EXPECT_TRUE(level.engine().levelFinished());
    EXPECT_FLOAT_EQ(m.towelTarget->get<pf::SpriteRenderer>()->color.a, 0);
    EXPECT_TRUE(level.shown(m.finalPs->object()));
    EXPECT_FALSE(level.shown(level.grid()));
    EXPECT_EQ(run.mixer().timesStarted("goodJobSound"), 1);
    level.release();

    // The next button comes on screen and leads to the decoration level behind the loading panel.
    run.seconds(1.6);
    ASSERT_NO_FATAL_FAILURE(level.expectNextButtonLeadsOn(*m.nextButton, "buttonClick"));
    run.seconds(2.5);
    // The decoration level is loaded, not merely named: a failed load would name it too.
    EXPECT_EQ(level.engine().sceneName(), "4TruckDecoration") << level.engine().lastLoadError();
}

}  // namespace
}  // namespace ft::testing
