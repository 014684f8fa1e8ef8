// The pasta's tools at the edges of their tasks, through the real pointer: what a
// missed drop leaves, what pulses while something is carried, the first pulse of the
// stove, the water's timing, the spoons' fading and the pieces they move, and the
// ingredients' lock and draw order.
#include <functional>

#include <gtest/gtest.h>

#include "pasta_run.h"
#include "support/cooking_checks.h"

namespace ft::testing {
namespace {

using Pick = std::function<pf::SceneObject&(PastaRun&)>;

PastaMakingManager& m(PastaRun& level) { return level.level(); }

const pf::Vec3 kAway{5.0f, 2.8f, 0};  // a point of the kitchen where nothing takes anything

struct MissedDrop {
    const char* name;
    PastaTask task;
    Pick object;
    float restWhileCarried;
    float pickUpPulse;
    pf::Vec3 missAt = kAway;
};

void PrintTo(const MissedDrop& c, std::ostream* os) { *os << c.name; }

class PastaMissedDrop : public ::testing::TestWithParam<MissedDrop> {};

TEST_P(PastaMissedDrop, ReturnsWhereItWasAndPulsesToBePickedUpAgain) {
    const MissedDrop& c = GetParam();
    PastaRun level;
    ASSERT_TRUE(level.loaded);
    level.doTasksUpTo(c.task);
    level.run->seconds(1.0);  // what comes in has arrived
    expectMissedDropPutsBack(level, c.object(level), c.object(level), c.restWhileCarried, c.pickUpPulse, c.missAt);
}

INSTANTIATE_TEST_SUITE_P(
    Pasta, PastaMissedDrop,
    ::testing::Values(
        MissedDrop{"stove", PastaTask::PlaceStove, [](PastaRun& l) -> pf::SceneObject& { return *m(l).stove; }, 0.01f, 0.012f},
        MissedDrop{"raw pasta", PastaTask::RawPasta, [](PastaRun& l) -> pf::SceneObject& { return *m(l).pastaPlate; }, 1, 1.1f},
        MissedDrop{"jug", PastaTask::Water, [](PastaRun& l) -> pf::SceneObject& { return *m(l).waterJug; }, 1, 1.1f},
        MissedDrop{"boiling spoon", PastaTask::Stir, [](PastaRun& l) -> pf::SceneObject& { return *m(l).spoonPastaWaterMixing; }, 1, 1.1f},
        MissedDrop{"oil", PastaTask::Oil, [](PastaRun& l) -> pf::SceneObject& { return *m(l).oilBottle; }, 1, 0.9f},
        MissedDrop{"ingredient", PastaTask::Ingredients, [](PastaRun& l) -> pf::SceneObject& { return l.ingredient(2); }, 1, 0.9f},
        MissedDrop{"mixing spoon", PastaTask::Mix, [](PastaRun& l) -> pf::SceneObject& { return *m(l).spoonForPastaMixing; }, 1, 1.1f},
        MissedDrop{"pan", PastaTask::Serve, [](PastaRun& l) -> pf::SceneObject& { return *m(l).finalPasta; }, 1, 0.9f, {-5.0f, 2.8f, 0}},
        MissedDrop{"served pasta", PastaTask::PackPasta, [](PastaRun& l) -> pf::SceneObject& { return l.servedPasta(); }, 1, 1.1f},
        MissedDrop{"fries", PastaTask::PackFries, [](PastaRun& l) -> pf::SceneObject& { return l.fries(); }, 1, 1.1f},
        MissedDrop{"closed box", PastaTask::Deliver, [](PastaRun& l) -> pf::SceneObject& { return *m(l).closeBox; }, 0.5f, 1.1f,
                   {0, 2.8f, 0}}),
    [](const auto& c) { return caseName(c.param.name); });

// What a carried thing makes pulse, and what goes back to rest when it is let go.
struct Receiver {
    const char* name;
    PastaTask task;
    Pick carried;
    std::function<std::vector<pf::SceneObject*>(PastaRun&)> receivers;
    float pulse, rest;
    pf::Vec3 missAt = kAway;
};

void PrintTo(const Receiver& c, std::ostream* os) { *os << c.name; }

class PastaReceivers : public ::testing::TestWithParam<Receiver> {};

TEST_P(PastaReceivers, PulseWhileSomethingIsCarriedToThem) {
    const Receiver& c = GetParam();
    PastaRun level;
    ASSERT_TRUE(level.loaded);
    level.doTasksUpTo(c.task);
    level.run->seconds(1.0);
    expectReceiversPulseWhileCarried(level, c.carried(level), [&] { return c.receivers(level); }, c.pulse, c.rest, c.missAt);
}

std::vector<pf::SceneObject*> thePot(PastaRun& l) { return {&l.pot()}; }
std::vector<pf::SceneObject*> theBox(PastaRun& l) { return {m(l).box}; }

INSTANTIATE_TEST_SUITE_P(
    Pasta, PastaReceivers,
    ::testing::Values(
        Receiver{"pot for the raw pasta", PastaTask::RawPasta, [](PastaRun& l) -> pf::SceneObject& { return *m(l).pastaPlate; }, thePot, 1.1f, 1},
        Receiver{"pot for the jug", PastaTask::Water, [](PastaRun& l) -> pf::SceneObject& { return *m(l).waterJug; }, thePot, 1.1f, 1},
        Receiver{"pot for the boiling spoon", PastaTask::Stir,
                 [](PastaRun& l) -> pf::SceneObject& { return *m(l).spoonPastaWaterMixing; }, thePot, 1.1f, 1},
        Receiver{"pot for the oil", PastaTask::Oil, [](PastaRun& l) -> pf::SceneObject& { return *m(l).oilBottle; }, thePot, 0.9f, 1},
        Receiver{"pot for an ingredient", PastaTask::Ingredients, [](PastaRun& l) -> pf::SceneObject& { return l.ingredient(3); },
                 thePot, 1.1f, 1},
        Receiver{"pot for the mixing spoon", PastaTask::Mix,
                 [](PastaRun& l) -> pf::SceneObject& { return *m(l).spoonForPastaMixing; }, thePot, 1.1f, 1},
        Receiver{"box for the pasta", PastaTask::PackPasta, [](PastaRun& l) -> pf::SceneObject& { return l.servedPasta(); }, theBox, 110, 100},
        Receiver{"box for the fries", PastaTask::PackFries, [](PastaRun& l) -> pf::SceneObject& { return l.fries(); }, theBox, 110, 100},
        Receiver{"both kids", PastaTask::Deliver, [](PastaRun& l) -> pf::SceneObject& { return *m(l).closeBox; },
                 [](PastaRun& l) { return std::vector{m(l).boy, m(l).girl}; }, 110, 100, {0, 2.8f, 0}}),
    [](const auto& c) { return caseName(c.param.name); });

// After a missed drop it pulses at 0.012 (the missed-drop table).
TEST(PastaTools, TheStoveFirstPulsesAt0011) {
    PastaRun level;
    ASSERT_TRUE(level.loaded);
    EXPECT_NEAR(level.pulseTurn(*m(level).stove), 0.011f, 0.0002f);
}

// The jug's follow-up comes exactly 3 s after the pour starts, the moment the water
// layer's 3 s growth has ended; the boiling goes on.
TEST(PastaTools, TheJugLeavesTheMomentTheWaterIsFull) {
    PastaRun level;
    ASSERT_TRUE(level.loaded);
    PastaMakingManager& mm = m(level);
    level.doTasksUpTo(PastaTask::Water);
    level.press(*mm.waterJug);
    for (int i = 0; i < 60 && mm.SelectedReference; ++i) {
        level.run->pointerMove(level.screenOf(level.pot()));
        level.run->frame();
    }
    const double poured = level.engine().time();
    level.release();
    level.runUntil(poured + 2.95);
    EXPECT_LT(level.scaleOf(level.waterLayer()), 1);
    EXPECT_FALSE(level.interactable(*mm.stoveOnButton));
    level.runUntil(poured + 3.0);
    EXPECT_FLOAT_EQ(level.scaleOf(level.waterLayer()), 1);
    EXPECT_TRUE(level.interactable(*mm.stoveOnButton));
    EXPECT_FLOAT_EQ(mm.waterJug->localEuler().z, 0);
    EXPECT_EQ(level.playing(&SoundManager::loopSource1), "waterBoilingSound");
}

// The boiling spoon's foam stays whole for the first 30 % of the stirring, fades
// linearly to 0.3 just before the end, and is gone at the end. Let go, the spoon
// leaves the pieces where they are; back in the pot they bob on.
TEST(PastaTools, TheBoilingSpoonFadesTheFoamAndFreezesThePiecesWhenLetGo) {
    PastaRun level;
    ASSERT_TRUE(level.loaded);
    PastaMakingManager& mm = m(level);
    level.doTasksUpTo(PastaTask::Stir);
    level.run->seconds(1.0);
    WebDistance& foam = level.boiling();

    level.press(*mm.spoonPastaWaterMixing);
    level.stir([&] { return foam.ratio() > 0.2f; });
    EXPECT_FLOAT_EQ(level.alphaOf(level.foam()), 1);
    level.stir([&] { return foam.ratio() > 0.6f; });
    const float shown = level.alphaOf(level.foam());
    EXPECT_GT(shown, 0.6f);
    EXPECT_LT(shown, 1.0f);

    // Let go: the pieces stand still; picked up again and back in the pot, they move.
    pf::SceneObject& piece = *mm.pastaPieces()->child(0);
    level.release();
    const float stillAt = piece.worldPosition().y;
    level.run->seconds(0.5);
    EXPECT_FLOAT_EQ(piece.worldPosition().y, stillAt);
    level.press(*mm.spoonPastaWaterMixing);
    level.stir([&] { return foam.ratio() > 0.9f; });
    EXPECT_NE(piece.worldPosition().y, stillAt);
    EXPECT_GT(level.alphaOf(level.foam()), 0.3f);
    EXPECT_LT(level.alphaOf(level.foam()), 0.45f);

    level.stir([&] { return foam.finished(); });
    EXPECT_EQ(level.alphaOf(level.foam()), 0);
    EXPECT_EQ(mm.SelectedReference, nullptr);
}

TEST(PastaTools, ACarriedIngredientDrawsAboveEverythingAndDropsBackWhenLetGo) {
    PastaRun level;
    ASSERT_TRUE(level.loaded);
    level.doTasksUpTo(PastaTask::Ingredients);
    pf::SceneObject& bowl = level.ingredient(1);
    auto pieceOrder = [&] { return bowl.child(0)->child(0)->get<pf::SpriteRenderer>()->sortingOrder; };
    EXPECT_EQ(pieceOrder(), 2);
    EXPECT_EQ(level.canvasOrder(*bowl.child(1)), 4);
    level.press(bowl);
    EXPECT_EQ(level.canvasOrder(bowl), 101);
    EXPECT_EQ(pieceOrder(), 102);
    EXPECT_EQ(level.canvasOrder(*bowl.child(1)), 104);
    level.holdAt(level.screenOf(kAway));
    level.release();
    EXPECT_EQ(level.canvasOrder(bowl), 1);
    EXPECT_EQ(pieceOrder(), 2);
    EXPECT_EQ(level.canvasOrder(*bowl.child(1)), 4);
}

// While one ingredient pours the others are locked; 0.3 s later only the bowls still
// full take presses again. The fourth starts the sizzling at once, and the mixing spoon
// comes 0.3 s later.
TEST(PastaTools, IngredientsLockEachOtherWhilePouringAndThePouredStayLocked) {
    PastaRun level;
    ASSERT_TRUE(level.loaded);
    PastaMakingManager& mm = m(level);
    level.doTasksUpTo(PastaTask::Ingredients);
    for (int k = 1; k <= 4; ++k) {
        level.press(level.ingredient(k));
        for (int i = 0; i < 60 && mm.SelectedReference; ++i) {
            level.run->pointerMove(level.screenOf(level.pot()));
            level.run->frame();
        }
        level.release();
        for (int other = 1; other <= 4; ++other) EXPECT_FALSE(level.interactable(level.ingredient(other))) << k << other;
        if (k == 4) {
            EXPECT_EQ(level.playing(&SoundManager::loopSource1), "pettyBackingSound");
            EXPECT_FALSE(level.pulsing(*mm.spoonForPastaMixing));
        }
        level.run->seconds(0.3);
        EXPECT_EQ(level.imageAlphaOf(level.ingredient(k)), 0);
        for (int other = 1; other <= 4; ++other) EXPECT_EQ(level.interactable(level.ingredient(other)), other > k) << k << other;
    }
    EXPECT_TRUE(level.pulsing(*mm.spoonForPastaMixing));
}

// What pours is in use, not unavailable: the bowl tipped into the pot and the pan
// pouring onto the plate keep their own colours while they are locked, and only the
// bowls that have to wait are greyed.
TEST(PastaTools, WhatPoursKeepsItsColoursWhileTheWaitingBowlsAreGreyed) {
    PastaRun level;
    ASSERT_TRUE(level.loaded);
    PastaMakingManager& mm = m(level);
    auto red = [&](const pf::SceneObject& o) { return o.get<pf::Image>()->color.r; };
    level.doTasksUpTo(PastaTask::Ingredients);
    pf::SceneObject& poured = level.ingredient(1);
    level.press(poured);
    for (int i = 0; i < 60 && mm.SelectedReference; ++i) {
        level.run->pointerMove(level.screenOf(level.pot()));
        level.run->frame();
    }
    level.release();
    level.run->seconds(0.1);  // still pouring, the others still locked
    ASSERT_FALSE(level.interactable(poured));
    EXPECT_FLOAT_EQ(red(poured), 1);
    EXPECT_FLOAT_EQ(red(*poured.child(1)), 1);
    EXPECT_LT(red(level.ingredient(2)), 1);  // waits, greyed

    level.run->seconds(0.5);
    for (int k = 2; k <= 4; ++k) {
        level.drop(level.ingredient(k), level.pot());
        level.run->seconds(0.5);
    }
    level.run->seconds(0.5);
    level.doTask(PastaTask::Mix);
    level.doTask(PastaTask::SwitchOff);
    level.carry(*mm.finalPasta, *mm.finalPastaPlate);
    level.release();
    level.run->seconds(0.5);
    ASSERT_FALSE(level.interactable(*mm.finalPasta));
    EXPECT_FLOAT_EQ(red(*mm.finalPasta), 1);
    EXPECT_FLOAT_EQ(red(*mm.finalPasta->child(0)), 1);
}

// The mixing spoon moves the pasta and every ingredient's pieces while it touches the
// pot, and freezes them all when let go; it stays oily once it has been in the pot.
TEST(PastaTools, TheMixingSpoonMovesEveryPieceOnlyWhileItTouchesThePot) {
    PastaRun level;
    ASSERT_TRUE(level.loaded);
    PastaMakingManager& mm = m(level);
    level.doTasksUpTo(PastaTask::Mix);
    level.run->seconds(1.0);
    auto heights = [&] {
        std::vector<std::pair<pf::SceneObject*, float>> pieces;
        for (const auto& p : mm.pastaPieces()->children()) pieces.push_back({p.get(), p->worldPosition().y});
        for (int k = 1; k <= 4; ++k)
            for (const auto& p : mm.ingredientPieces(k)->children()) pieces.push_back({p.get(), p->worldPosition().y});
        return pieces;
    };

    // In the pot for a while: every piece, the pasta's and each ingredient's, bobs.
    const auto before = heights();
    level.press(*mm.spoonForPastaMixing);
    int frames = 0;
    level.stir([&] { return level.mixing().ratio() > 0.3f && ++frames > 40; });
    ASSERT_FALSE(level.mixing().finished());
    for (const auto& [piece, y] : before) EXPECT_NE(piece->worldPosition().y, y) << piece->describe();

    // Let go: they all stand still where they are.
    level.release();
    EXPECT_EQ(level.picture(*mm.spoonForPastaMixing), mm.spoonWithOilSp);
    const auto stillAt = heights();
    level.run->seconds(0.5);
    for (const auto& [piece, y] : stillAt) EXPECT_FLOAT_EQ(piece->worldPosition().y, y) << piece->describe();
}

// A child who grabs the closed box the moment it appears, while the kid is still on
// the way in, and lets it go: the kid still comes all the way in and takes the box.
TEST(PastaTools, TheBoxGrabbedAsItAppearsStillFindsTheKid) {
    // Where the kid stands when nobody hurries it (the same seed calls the same kid).
    PastaRun calm(1024, 768);
    ASSERT_TRUE(calm.loaded);
    calm.doTasksUpTo(PastaTask::Deliver);
    ASSERT_NE(calm.calledKid(), nullptr);
    const pf::Vec2 standsAt = calm.screenOf(*calm.calledKid());

    PastaRun level(1024, 768);
    ASSERT_TRUE(level.loaded);
    PastaMakingManager& mm = m(level);
    level.doTasksUpTo(PastaTask::PackFries);
    level.drop(level.fries(), *mm.box);
    for (int i = 0; i < 300 && !level.shown(*mm.closeBox); ++i) level.run->frame();
    ASSERT_TRUE(level.shown(*mm.closeBox));
    level.run->frame();
    level.press(*mm.closeBox);
    level.holdAt(level.screenOf(kAway), 3);
    level.release();
    level.run->seconds(2.2);

    pf::SceneObject* kid = level.calledKid();
    ASSERT_NE(kid, nullptr);
    EXPECT_NEAR(level.screenOf(*kid).x, standsAt.x, 1);
    EXPECT_NEAR(level.screenOf(*kid).y, standsAt.y, 1);
    level.doTask(PastaTask::Deliver);
    EXPECT_TRUE(level.engine().levelFinished());
}

// The served pasta lands in the box at 0.8 of its size and stays there, drawn where it
// landed, when it changes parent.
TEST(PastaTools, TheServedPastaKeepsItsPlaceWhenItGoesIntoTheBox) {
    PastaRun level;
    ASSERT_TRUE(level.loaded);
    PastaMakingManager& mm = m(level);
    level.doTasksUpTo(PastaTask::PackPasta);
    pf::SceneObject& served = level.servedPasta();
    level.drop(served, *mm.box);
    level.run->seconds(0.7);
    ASSERT_EQ(served.parent(), mm.box);
    EXPECT_NEAR(level.screenOf(served).x, level.screenOf(*mm.box).x, 1.0f);
    EXPECT_NEAR(level.screenOf(served).y, level.screenOf(*mm.box).y, 1.0f);
    EXPECT_NEAR(served.lossyScale().x, 0.8f, 1e-3);
}

}  // namespace
}  // namespace ft::testing
