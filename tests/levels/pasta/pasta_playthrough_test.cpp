// The whole pasta level played through the real pointer, task after task in the order
// its pulses suggest, checking what each task leaves behind, what it opens next, the
// two counters, the sounds on their channels and the cooking rotation at the end.
#include <gtest/gtest.h>

#include "pasta_run.h"
#include "platform/particles/particles.h"
#include "platform/time/animation.h"

namespace ft::testing {
namespace {

using Clips = std::vector<std::string>;

bool effectShown(const pf::ParticleSystem* effect) { return effect->object().activeInHierarchy(); }

TEST(PastaPlayThrough, EveryTaskInOrderFromTheStoveToTheKid) {
    PastaRun level;
    ASSERT_TRUE(level.loaded);
    GameRun& run = *level.run;
    PastaMakingManager& m = level.level();
    auto& mixer = run.mixer();

    // The start: counters at 0, only the stove pulses, the switch waits greyed.
    EXPECT_EQ(PastaMakingManager::ingredientsCounter, 0);
    EXPECT_EQ(PastaMakingManager::finalPastaCounter, 0);
    EXPECT_TRUE(level.pulsing(*m.stove));
    EXPECT_FALSE(level.interactable(*m.stoveOnButton));
    for (pf::SceneObject* hidden : {m.switchoffButton, m.finalPasta, m.box, m.closeBox, m.fire1, m.fire2})
        EXPECT_FALSE(level.shown(*hidden)) << hidden->name();
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(level.shown(level.ingredient(k)));

    // 1. The stove onto its slot: the cooking corner shows, the raw pasta comes in.
    mixer.clearEvents();
    level.doTask(PastaTask::PlaceStove);
    EXPECT_FALSE(level.shown(*m.stove));
    EXPECT_EQ(level.alphaOf(level.stoveSlot()), 1);
    EXPECT_TRUE(level.shown(*m.stoveEnv));
    EXPECT_EQ(level.oneShots(), Clips{"CongratsSound1"});
    EXPECT_TRUE(level.pulsing(*m.pastaPlate));

    // 2. The raw pasta tipped into the pot at 60 degrees; half a second later the plate is
    // see-through, its pieces sit in the pot and the jug comes.
    level.carry(*m.pastaPlate, level.pot());
    EXPECT_FLOAT_EQ(m.pastaPlate->localEuler().z, 60);
    EXPECT_FALSE(level.interactable(*m.pastaPlate));
    EXPECT_FALSE(level.pulsing(level.pot()));
    level.release();
    run.seconds(0.6);
    EXPECT_EQ(level.imageAlphaOf(*m.pastaPlate), 0);
    for (const auto& piece : m.pastaPieces()->children()) EXPECT_EQ(piece->get<pf::SpriteRenderer>()->sortingOrder, 2);
    EXPECT_TRUE(level.pulsing(*m.waterJug));

    // 3. Water: the jug at 97 degrees with its pouring look, the pouring and the boiling
    // loops; 3 s later the jug leaves upright, the boiling goes on, the switch is offered.
    level.carry(*m.waterJug, level.pot());
    EXPECT_FLOAT_EQ(m.waterJug->localEuler().z, 97);
    EXPECT_EQ(level.picture(*m.waterJug), m.waterJugSp);
    EXPECT_EQ(level.playing(&SoundManager::effectloopSource), "waterPouringSound");
    EXPECT_EQ(level.playing(&SoundManager::loopSource1), "waterBoilingSound");
    EXPECT_TRUE(effectShown(m.waterPs));
    level.release();
    run.seconds(3.2);
    EXPECT_EQ(level.scaleOf(level.waterLayer()), 1);
    EXPECT_EQ(level.playing(&SoundManager::effectloopSource), "");
    EXPECT_EQ(level.playing(&SoundManager::loopSource1), "waterBoilingSound");
    EXPECT_FALSE(effectShown(m.waterPs));
    EXPECT_FLOAT_EQ(m.waterJug->localEuler().z, 0);
    EXPECT_TRUE(level.interactable(*m.stoveOnButton));
    EXPECT_TRUE(level.pulsing(*m.stoveOnButton));

    // 4. Switch on, without a click or a new look: the fire loop on loop channel 2, flames,
    // steam, the boiling spoon comes in.
    const pf::Sprite* switchLook = level.picture(*m.stoveOnButton);
    mixer.clearEvents();
    level.doTask(PastaTask::SwitchOn);
    EXPECT_EQ(level.oneShots(), Clips{});
    EXPECT_EQ(level.picture(*m.stoveOnButton), switchLook);
    EXPECT_FALSE(level.interactable(*m.stoveOnButton));
    EXPECT_FLOAT_EQ(level.scaleOf(*m.stoveOnButton), 0.01f);
    EXPECT_EQ(level.playing(&SoundManager::loopSource2), "stoveFireSound");
    EXPECT_NE(m.fire1->activeSelf(), m.fire2->activeSelf());
    EXPECT_TRUE(effectShown(m.steamSp));
    EXPECT_TRUE(level.pulsing(*m.spoonPastaWaterMixing));

    // 5. Stirring: the foam fades, the pieces bob; stirred, the boiling stops and the oil comes.
    level.pickUp(*m.spoonPastaWaterMixing);
    level.stir([&] { return level.boiling().ratio() > 0.5f; });
    EXPECT_EQ(level.picture(*m.spoonPastaWaterMixing), m.trasperentSpoonSp);
    EXPECT_LT(level.alphaOf(level.foam()), 1);
    EXPECT_TRUE(run.log().contains("PsPlayed"));
    EXPECT_TRUE(run.log().contains("Started"));
    level.stir([&] { return level.boiling().finished(); });
    level.release();
    run.seconds(0.8);
    EXPECT_EQ(level.alphaOf(level.foam()), 0);
    EXPECT_FALSE(level.colliderOn(level.foam()));
    EXPECT_EQ(level.playing(&SoundManager::loopSource1), "");
    EXPECT_EQ(level.playing(&SoundManager::loopSource2), "stoveFireSound");
    EXPECT_TRUE(level.pulsing(*m.oilBottle));

    // 6. Oil: the layer full, the bottle gone, the four ingredients shown and pulsing.
    level.carry(*m.oilBottle, level.pot());
    EXPECT_EQ(level.playing(&SoundManager::effectloopSource), "oilPouringSound");
    level.release();
    run.seconds(3.3);
    EXPECT_EQ(level.scaleOf(level.oilLayer()), 1);
    EXPECT_EQ(level.playing(&SoundManager::effectloopSource), "");
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(level.shown(level.ingredient(k))) << k;
        EXPECT_TRUE(level.pulsing(level.ingredient(k))) << k;
    }

    // 7. Four ingredients: each counts and leaves its pieces in the pot; the fourth starts
    // the sizzling at once and the mixing spoon comes.
    for (int k = 1; k <= 4; ++k) {
        level.drop(level.ingredient(k), level.pot());
        EXPECT_EQ(PastaMakingManager::ingredientsCounter, k);
        run.seconds(0.4);
        EXPECT_EQ(level.imageAlphaOf(level.ingredient(k)), 0) << k;
        EXPECT_TRUE(level.shown(*level.ingredient(k).child(0)->child(0))) << k;
    }
    EXPECT_EQ(level.playing(&SoundManager::loopSource1), "pettyBackingSound");
    EXPECT_FALSE(level.colliderOn(level.ingredientTarget()));
    EXPECT_TRUE(level.pulsing(*m.spoonForPastaMixing));

    // 8. Mixing: done, the pot makes way for the pan of cooked pasta; the sizzling stops,
    // the switch-off button pulses.
    level.doTask(PastaTask::Mix);
    EXPECT_TRUE(m.changewSpoonSP);
    EXPECT_FALSE(level.shown(level.pot()));
    EXPECT_FALSE(level.shown(*m.pastaPlate));
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(level.shown(level.ingredient(k)));
    EXPECT_TRUE(level.shown(*m.finalPasta));
    EXPECT_EQ(level.imageAlphaOf(*m.finalPasta), 1);
    EXPECT_FALSE(level.interactable(*m.finalPasta));
    EXPECT_TRUE(level.shown(*m.switchoffButton));
    EXPECT_TRUE(level.pulsing(*m.switchoffButton));
    EXPECT_EQ(level.playing(&SoundManager::loopSource1), "");

    // 9. Switch off: the fire stops, the pan pulses to be taken, the serving plate comes.
    level.doTask(PastaTask::SwitchOff);
    EXPECT_EQ(level.playing(&SoundManager::loopSource2), "");
    EXPECT_FALSE(m.fire1->activeSelf());
    EXPECT_FALSE(m.fire2->activeSelf());
    EXPECT_FALSE(level.shown(*m.switchoffButton));
    EXPECT_TRUE(level.interactable(*m.finalPasta));
    EXPECT_TRUE(level.pulsing(*m.finalPasta));

    // 10. Serving: while the pan pours the served picture is hidden and the heap grows;
    // at the end the plate shows the pasta, the corner closes, the plate moves aside.
    pf::SceneObject& plate = *m.finalPastaPlate;
    mixer.clearEvents();
    level.carry(*m.finalPasta, plate);
    EXPECT_EQ(level.oneShots(), Clips{"CongratsSound"});
    EXPECT_TRUE(effectShown(m.pastaSousePs));
    EXPECT_FLOAT_EQ(m.finalPasta->worldRotationZ(), m.finalPanPos->worldRotationZ());
    level.release();
    run.seconds(0.4);
    EXPECT_EQ(level.imageAlphaOf(*plate.child(0)), 0);
    EXPECT_TRUE(level.shown(*plate.child(1)));
    EXPECT_GT(level.scaleOf(*plate.child(1)), 0.3f);
    run.seconds(0.6);
    EXPECT_FALSE(effectShown(m.pastaSousePs));
    EXPECT_TRUE(level.shown(*m.finalPasta->child(1)));
    EXPECT_FALSE(level.shown(*m.finalPasta->child(0)));
    run.seconds(2.0);
    EXPECT_EQ(level.imageAlphaOf(*plate.child(0)), 1);
    EXPECT_FALSE(level.shown(*plate.child(1)));
    EXPECT_TRUE(effectShown(m.steam1));
    EXPECT_FALSE(level.shown(*m.finalPasta));
    EXPECT_FALSE(level.shown(*m.stoveEnv));
    run.seconds(1.2);
    EXPECT_NEAR(plate.worldPosition().x, m.finalPastaPlatePos->worldPosition().x, 1e-3);
    EXPECT_TRUE(level.pulsing(level.servedPasta()));
    EXPECT_TRUE(level.shown(*m.box));

    // 11. The served pasta, then the fries, into the box; a second later the closed box
    // slides in and one kid comes; once the kid is there the box can be taken.
    mixer.clearEvents();
    pf::SceneObject& served = level.servedPasta();
    const pf::Vec2 servedOnScreen = level.screenOf(served);
    level.doTask(PastaTask::PackPasta);
    EXPECT_EQ(PastaMakingManager::finalPastaCounter, 1);
    EXPECT_EQ(served.parent(), m.box);
    EXPECT_NE(level.screenOf(served).y, servedOnScreen.y);
    EXPECT_EQ(level.imageAlphaOf(plate), 0);
    EXPECT_TRUE(level.pulsing(level.fries()));
    level.drop(level.fries(), *m.box);
    run.seconds(0.7);
    EXPECT_EQ(PastaMakingManager::finalPastaCounter, 2);
    EXPECT_EQ(level.fries().parent(), m.box);
    EXPECT_EQ(level.calledKid(), nullptr);  // not before the box closes
    run.seconds(1.0);
    EXPECT_EQ(level.oneShots(), (Clips{"CongratsSound1", "CongratsSound1"}));
    EXPECT_FALSE(level.shown(*m.box));
    EXPECT_TRUE(level.shown(*m.closeBox));
    EXPECT_FALSE(effectShown(m.steam1));
    EXPECT_FALSE(effectShown(m.steam2));
    ASSERT_NE(level.calledKid(), nullptr);
    EXPECT_FALSE(level.interactable(*m.closeBox));  // the kid is still on the way
    EXPECT_FALSE(level.pulsing(*m.closeBox));
    run.seconds(1.3);
    EXPECT_NEAR(m.closeBox->worldPosition().x, 0, 1e-3);
    EXPECT_TRUE(level.interactable(*m.closeBox));
    EXPECT_TRUE(level.pulsing(*m.closeBox));

    // 12. The box to the kid: both leave, good job, celebration, the ways out, rotation 2.
    level.settings.setInt(keys::kCurrentlyLoadedScene, 1);
    mixer.clearEvents();
    level.doTask(PastaTask::Deliver);
    EXPECT_EQ(level.oneShots().front(), "goodJobSound");
    EXPECT_FALSE(level.shown(*m.closeBox));
    EXPECT_TRUE(m.finaPs->object().activeSelf());
    EXPECT_TRUE(m.scaletimetoZaro);
    EXPECT_EQ(level.settings.getInt(keys::kCurrentlyLoadedScene), 2);
    EXPECT_TRUE(level.engine().levelFinished());
    run.seconds(1.0);
    EXPECT_LT(level.screenOf(*m.boy).x, 0);
    EXPECT_GT(level.screenOf(*m.girl).x, level.engine().screenSize().x);
    EXPECT_EQ(level.engine().timeScale(), 1);  // the sub-buttons are out with time running
}

// The pasta moves the cooking rotation on only from its own state.
class PastaRotation : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(PastaRotation, AfterDelivery) {
    pf::MemorySettings stored;
    stored.setInt(keys::kCurrentlyLoadedScene, GetParam().first);
    PastaRun level(1280, 720, &stored);
    ASSERT_TRUE(level.loaded);
    level.doTasksUpTo(PastaTask::Deliver);
    level.doTask(PastaTask::Deliver);
    EXPECT_TRUE(level.engine().levelFinished());
    EXPECT_EQ(stored.getInt(keys::kCurrentlyLoadedScene), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Pasta, PastaRotation,
                         ::testing::Values(std::pair{0, 0}, std::pair{1, 2}, std::pair{2, 2}, std::pair{3, 3}),
                         [](const auto& c) { return "from" + std::to_string(c.param.first); });

}  // namespace
}  // namespace ft::testing
