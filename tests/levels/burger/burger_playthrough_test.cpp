// The whole burger level played through the real pointer, task after task in the order
// its pulses suggest, checking what each task leaves behind, what it opens next, the
// three counters, the sounds on their channels and the cooking rotation at the end.
#include <gtest/gtest.h>

#include "burger_run.h"

namespace ft::testing {
namespace {

using Clips = std::vector<std::string>;

TEST(BurgerPlayThrough, EveryTaskInOrderFromTheStoveToTheKid) {
    BurgerRun level;
    ASSERT_TRUE(level.loaded);
    GameRun& run = *level.run;
    BurgerMakingManager& m = level.level();
    auto& mixer = run.mixer();

    // The start: counters at 0, only the stove pulses, the switch waits greyed.
    EXPECT_EQ(BurgerMakingManager::burgerIngredientsCounter, 0);
    EXPECT_EQ(BurgerMakingManager::boxPartsCounter, 0);
    EXPECT_EQ(BurgerMakingManager::finalBurgerCounter, 0);
    EXPECT_TRUE(level.pulsing(*m.stove));
    EXPECT_FALSE(level.interactable(*m.stoveOnButton));
    EXPECT_FALSE(level.shown(*m.stoveOffButton));
    EXPECT_FALSE(level.shown(*m.burgerEnv));
    EXPECT_FALSE(level.shown(*m.burgerPackingEnv));

    // 1. The stove onto its slot: it shows there, the oil comes in.
    mixer.clearEvents();
    level.doTask(BurgerTask::PlaceStove);
    EXPECT_FALSE(level.shown(*m.stove));
    EXPECT_EQ(level.alphaOf(level.stoveSlot()), 1);
    EXPECT_TRUE(level.shown(*level.stoveSlot().child(0)));
    EXPECT_FALSE(level.colliderOn(level.stoveSlot()));
    EXPECT_EQ(level.oneShots(), Clips{"CongratsSound"});
    EXPECT_TRUE(level.pulsing(*m.oilBotel));

    // 2. Oil: the pouring loop on the effect-loop channel, the layer full, the bottle gone,
    // the switch-on button offered.
    level.carry(*m.oilBotel, *m.oilPlaceIndicator);
    EXPECT_EQ(level.playing(&SoundManager::effectloopSource), "oilPouringSound");
    level.release();
    run.seconds(3.3);
    EXPECT_EQ(level.scaleOf(*m.oilPlaceIndicator->child(1)), 1);
    EXPECT_EQ(level.playing(&SoundManager::effectloopSource), "");
    EXPECT_FALSE(m.oilPs->object().activeSelf());
    EXPECT_TRUE(level.interactable(*m.stoveOnButton));
    EXPECT_TRUE(level.pulsing(*m.stoveOnButton));

    // 3. Switch on: a click, the green look, the fire loop on loop channel 2, the flames,
    // the raw patty comes in pulsing.
    mixer.clearEvents();
    level.doTask(BurgerTask::SwitchOn);
    EXPECT_EQ(level.oneShots(), Clips{"buttonClick"});
    EXPECT_EQ(level.picture(*m.stoveOnButton), m.greenButtonSp);
    EXPECT_FALSE(level.interactable(*m.stoveOnButton));
    EXPECT_FLOAT_EQ(level.scaleOf(*m.stoveOnButton), 0.01f);
    EXPECT_EQ(level.playing(&SoundManager::loopSource2), "stoveFireSound");
    EXPECT_NE(m.fire1->activeSelf(), m.fire2->activeSelf());
    EXPECT_TRUE(level.pulsing(*m.meatPlate->child(0)));

    // 4. The patty into the pan: it shows there and sizzles on loop channel 1; the spoon comes.
    level.doTask(BurgerTask::PattyIntoPan);
    EXPECT_EQ(level.alphaOf(*m.petty), 1);
    EXPECT_FALSE(level.shown(*m.meatPlate->child(0)));
    EXPECT_EQ(level.playing(&SoundManager::loopSource1), "pettyBackingSound");
    EXPECT_TRUE(m.steamSp->object().activeSelf());
    EXPECT_TRUE(level.pulsing(*m.spoonCooking));

    // 5. Cooking with the spoon: the cooked patty fades in; cooked, the pan makes way for
    // the cooked patty (not yet to be taken) and the switch-off button pulses.
    level.press(*m.spoonCooking);
    level.stir([&] { return level.cooking().ratio() > 0.5f; });
    EXPECT_EQ(level.picture(*m.spoonCooking), m.trasperentSpoonSp);
    EXPECT_GT(level.alphaOf(level.cookedPatty()), 0.2f);
    EXPECT_LT(level.alphaOf(level.cookedPatty()), 1);
    level.stir([&] { return level.cooking().finished(); });
    level.release();
    run.seconds(0.6);
    EXPECT_FALSE(level.shown(*m.petty->parent()));
    EXPECT_TRUE(level.shown(*m.backedPetty));
    EXPECT_FALSE(level.interactable(*m.backedPetty));
    EXPECT_TRUE(level.shown(*m.stoveOffButton));
    EXPECT_TRUE(level.pulsing(*m.stoveOffButton));
    EXPECT_TRUE(m.changewSpoonSP);

    // 6. Switch off, without a click: flames and both cooking loops stop, the red look,
    // the cooked patty pulses to be taken.
    mixer.clearEvents();
    level.doTask(BurgerTask::SwitchOff);
    EXPECT_EQ(level.oneShots(), Clips{});
    EXPECT_EQ(level.picture(*m.stoveOffButton), m.redButtonSp);
    EXPECT_FALSE(m.fire1->activeSelf());
    EXPECT_FALSE(m.fire2->activeSelf());
    EXPECT_EQ(level.playing(&SoundManager::loopSource1), "");
    EXPECT_EQ(level.playing(&SoundManager::loopSource2), "");
    EXPECT_TRUE(level.interactable(*m.backedPetty));
    EXPECT_TRUE(level.pulsing(*m.backedPetty));

    // 7. The patty out: the kitchen clears, the burger board comes with the bottom bun.
    level.doTask(BurgerTask::PattyOut);
    EXPECT_FALSE(level.shown(*m.stoveOnButton->parent()));
    EXPECT_TRUE(level.shown(*m.burgerEnv));
    EXPECT_FALSE(m.steamSp->object().activeSelf());
    EXPECT_TRUE(level.pulsing(*m.bunBottomLayerPlate->child(0)));

    // 8. The bottom bun: the trays come, the lettuce's group pulses and takes presses.
    mixer.clearEvents();
    level.doTask(BurgerTask::BottomBun);
    EXPECT_EQ(level.oneShots(), Clips{"CongratsSound"});
    EXPECT_EQ(level.alphaOf(level.bunBase()), 1);
    for (std::size_t g = 0; g < 5; ++g) {
        EXPECT_TRUE(level.shown(level.group(g))) << g;
        EXPECT_EQ(level.pulsing(level.group(g)), g == 2) << g;
        EXPECT_EQ(level.interactable(level.ingredientOf(g)), g == 2) << g;
    }

    // 9. Five ingredients, group by group as the pulses lead.
    const std::size_t order[] = {2, 4, 3, 1, 0};
    for (std::size_t i = 0; i < 5; ++i) {
        pf::SceneObject& item = level.ingredientOf(order[i]);
        pf::SceneObject& place = level.placeFor(item);
        level.drop(item, place);
        run.seconds(0.5);
        EXPECT_EQ(BurgerMakingManager::burgerIngredientsCounter, static_cast<int>(i) + 1);
        EXPECT_EQ(level.alphaOf(place), 1);
        EXPECT_FALSE(level.shown(item));
        if (i < 4) {
            EXPECT_TRUE(level.pulsing(level.group(order[i + 1])));
            EXPECT_TRUE(level.interactable(level.ingredientOf(order[i + 1])));
        }
    }
    EXPECT_TRUE(level.pulsing(*m.buggerUpperLayerPlate->child(0)));

    // 10. The top bun: the board makes way for packing; the burger pulses.
    mixer.clearEvents();
    level.doTask(BurgerTask::TopBun);
    EXPECT_EQ(level.oneShots(), Clips{"CongratsSound"});
    EXPECT_FALSE(level.shown(*m.burgerEnv));
    EXPECT_TRUE(level.shown(*m.burgerPackingEnv));
    EXPECT_TRUE(level.pulsing(*m.finalBurger));

    // 11. The burger, then the fries, into the box; the box closes and slides to the middle.
    mixer.clearEvents();
    level.doTask(BurgerTask::PackBurger);
    EXPECT_EQ(BurgerMakingManager::finalBurgerCounter, 1);
    EXPECT_EQ(m.finalBurger->parent(), m.box);
    EXPECT_TRUE(level.pulsing(level.fries()));
    level.doTask(BurgerTask::PackFries);
    EXPECT_EQ(BurgerMakingManager::finalBurgerCounter, 2);
    EXPECT_EQ(level.oneShots(), (Clips{"CongratsSound1", "CongratsSound1"}));
    EXPECT_FALSE(level.shown(*m.box));
    EXPECT_FALSE(level.shown(*m.tempBox2));
    EXPECT_TRUE(level.shown(*m.tempBox));
    EXPECT_TRUE(level.pulsing(*m.tempBox));
    EXPECT_NEAR(m.tempBox->worldPosition().x, 0, 1e-3);
    ASSERT_NE(level.calledKid(), nullptr);

    // 12. The box to the kid: both leave, good job, celebration, the ways out, rotation 1.
    mixer.clearEvents();
    level.doTask(BurgerTask::Deliver);
    EXPECT_EQ(level.oneShots().front(), "goodJobSound");
    EXPECT_FALSE(level.shown(*m.tempBox));
    EXPECT_TRUE(m.finaPs->object().activeSelf());
    EXPECT_TRUE(m.scaletimetoZaro);
    EXPECT_EQ(level.engine().timeScale(), 1);
    EXPECT_EQ(level.settings.getInt(keys::kCurrentlyLoadedScene), 1);
    EXPECT_TRUE(level.engine().levelFinished());
    run.seconds(1.0);
    EXPECT_LT(level.screenOf(*m.boy).x, 0);
    EXPECT_GT(level.screenOf(*m.girl).x, level.engine().screenSize().x);
    EXPECT_EQ(level.engine().timeScale(), 1);  // the sub-buttons are out with time running

    // The way on pulses: the levels sub-button, which leads back to the selection.
    pf::SceneObject& levels = *m.settingPanel->child(2);
    EXPECT_TRUE(level.pulsing(levels));
    EXPECT_FALSE(level.pulsing(*m.settingPanel->child(0)));
    run.tap(levels);
    run.seconds(3.0);
    EXPECT_EQ(level.engine().sceneName(), "1Selection");
}

// The burger moves the cooking rotation on only from its own state.
class BurgerRotation : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(BurgerRotation, AfterDelivery) {
    pf::MemorySettings stored;
    stored.setInt(keys::kCurrentlyLoadedScene, GetParam().first);
    BurgerRun level(1280, 720, &stored);
    ASSERT_TRUE(level.loaded);
    level.doTasksUpTo(BurgerTask::Deliver);
    level.doTask(BurgerTask::Deliver);
    EXPECT_TRUE(level.engine().levelFinished());
    EXPECT_EQ(stored.getInt(keys::kCurrentlyLoadedScene), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Burger, BurgerRotation,
                         ::testing::Values(std::pair{0, 1}, std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 3}),
                         [](const auto& c) { return "from" + std::to_string(c.param.first); });

}  // namespace
}  // namespace ft::testing
