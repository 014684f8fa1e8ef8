// The whole exterior level played through the real pointer, the way a child follows
// the pulses: tap the pulsing icon, drag the garbage into the bin, rub every target
// with each tool in turn, and leave through the next button.
#include <gtest/gtest.h>

#include "exterior_run.h"

namespace ft::testing {
namespace {

void expectOnlyIconOpen(ExteriorRun& level, std::string_view open) {
    level.expectOnlyIconOpen({"0/0/0", "0/1/0", "0/2/0", "1/0/0", "1/1/0", "1/2/0"}, open);
}

std::vector<pf::SceneObject*> childrenOf(pf::SceneObject& parent) {
    std::vector<pf::SceneObject*> out;
    for (const auto& child : parent.children()) out.push_back(child.get());
    return out;
}

std::vector<pf::SceneObject*> soapLayers(ExteriorManager& m) {
    std::vector<pf::SceneObject*> out;
    for (const auto& spot : m.truckBodyDirtParent->children()) out.push_back(spot->child(0));
    return out;
}

TEST(ExteriorPlayThrough, FromTheFirstPulsingIconToTheShiningTruck) {
    ExteriorRun level;
    ASSERT_TRUE(level.loaded);
    GameRun& run = *level.run;
    ExteriorManager& m = level.level();

    // At the start only the bin icon invites a tap; the next button already pulses off screen.
    expectOnlyIconOpen(level, "0/0/0");
    EXPECT_TRUE(level.pulsing(*m.nextButton));
    EXPECT_LT(level.screenOf(*m.nextButton).y, 0);

    // 1. Garbage: each piece, dragged towards the bin, is caught on the way and drops in.
    level.tapIcon("0/0/0");
    EXPECT_TRUE(level.shown(*m.dustbin));
    EXPECT_FALSE(level.shown(*m.grid));
    for (std::size_t i = 0; i < 3; ++i) {
        pf::SceneObject& piece = level.garbage(i);
        EXPECT_TRUE(level.pulsing(piece));
        level.press(piece);
        level.slideFinger(level.screenOf(*m.dustbin), 40);
        run.frames(20);  // the piece catches up with the finger
        level.release();
        run.seconds(0.7);
        EXPECT_FALSE(level.shown(piece)) << "piece " << i;
    }
    EXPECT_EQ(ExteriorManager::garbageCounter, 3);
    EXPECT_FALSE(level.shown(*m.dustbin));
    expectOnlyIconOpen(level, "0/1/0");

    // 2. Floor dirt: the scrubber scrubs the three patches away and leaves by itself.
    level.tapIcon("0/1/0");
    EXPECT_FLOAT_EQ(level.icon("0/1/0").get<pf::Image>()->color.a, 0.5f);
    level.cleanAll(*m.floorCleaner, 0, childrenOf(*m.floorDirtParent));
    EXPECT_EQ(ExteriorManager::floorDirtCounter, 3);
    for (const auto& patch : m.floorDirtParent->children()) EXPECT_FALSE(level.shown(*patch));
    level.release();
    expectOnlyIconOpen(level, "0/2/0");

    // 3. Puddles: the wiper; then the grid turns to its second page.
    level.tapIcon("0/2/0");
    level.cleanAll(*m.waterCleaner, 0, childrenOf(*m.floorWaterParent));
    EXPECT_EQ(ExteriorManager::floorWaterCounter, 2);
    level.release();
    EXPECT_FALSE(level.shown(*m.grid->child(0)));
    expectOnlyIconOpen(level, "1/0/0");

    // 4. Soap: the gun's nozzle sprays every spot until its soap is on.
    level.tapIcon("1/0/0");
    level.cleanAll(*m.soapGunCleaner, 2, childrenOf(*m.truckBodyDirtParent));
    EXPECT_EQ(ExteriorManager::truckBodyDirtCounter, 5);
    for (pf::SceneObject* soap : soapLayers(m)) EXPECT_GT(soap->get<pf::SpriteRenderer>()->color.a, 0.9f);
    level.release();
    expectOnlyIconOpen(level, "1/1/0");

    // 5. Sponge: washes the soap and the dirt under it away.
    level.tapIcon("1/1/0");
    level.cleanAll(*m.spongeCleaner, 0, soapLayers(m));
    EXPECT_EQ(ExteriorManager::spongeBubblesCounter, 5);
    for (pf::SceneObject* soap : soapLayers(m)) EXPECT_FALSE(level.shown(*soap));
    level.release();
    expectOnlyIconOpen(level, "1/2/0");

    // 6. Towel: dries the truck body; the level ends with the finger still down.
    level.tapIcon("1/2/0");
    EXPECT_EQ(run.settings().getInt(keys::levelUnlock(1)), 0);
    level.cleanAll(*m.towelCleaner, 0, {m.truckBody});
    // A keen child with a quick scrub is done within about a minute of the title (the
    // run's game time started there), loading overlay included.
    EXPECT_GT(level.engine().time(), 30);
    EXPECT_LT(level.engine().time(), 60);
    EXPECT_TRUE(m.truck->get<pf::SpriteRenderer>()->shine);
    EXPECT_EQ(run.settings().getInt(keys::levelUnlock(1)), 1);
    EXPECT_TRUE(level.engine().levelFinished());
    EXPECT_TRUE(level.shown(m.finalPs->object()));
    EXPECT_FALSE(level.shown(*m.grid));
    EXPECT_EQ(run.mixer().timesStarted("goodJobSound"), 1);
    level.release();

    // The next button comes on screen and leads to the interior level behind the loading panel.
    run.seconds(1.6);
    level.expectNextButtonLeadsOn(*m.nextButton, "CongratsSound");
}

}  // namespace
}  // namespace ft::testing
