// The tasks of the pizza level played in order through the real pointer, each checking
// what a child sees on the way; play-through and edge-case tests start from them.
#pragma once

#include "pizza_run.h"

namespace ft::testing {

using M = PizzaMakingManager;

// Plays task 1: four spoonfuls of flour, each poured before the next.
inline void pourTheFlour(PizzaRun& p) {
    // The counters are static members of the manager and the loop compares them with its own
    // index, so the flour count must still be 0 on entry.
    M& m = p.level();
    pf::SceneObject& target = p.at("Bowl/FourSpoonPos");
    for (int spoonful = 1; spoonful <= 4; ++spoonful) {
        EXPECT_TRUE(p.pulsing(*m.floorSpoon)) << spoonful;
        // The spoon's first child, not the spoon's own origin, is brought over the target. The
        // count goes up as the spoon is placed, before the pour is over, so it is checked straight
        // after the carry.
        p.carry(*m.floorSpoon, *m.floorSpoon->child(0), target);
        EXPECT_EQ(M::flourSpoonCounter, spoonful);
        EXPECT_FALSE(p.interactable(*m.floorSpoon)) << "no spoonful while one pours";
        // The wait has to outlast the pour, because the next pass expects the spoon to pulse again
        // and picks it up at once.
        p.run->seconds(2.6);
    }
}

// Plays tasks 1 and 2: the flour, then both eggs; the last egg's sequence has just ended
// (the yeast is about to come in).
inline void crackTheEggs(PizzaRun& p) {
    GameRun& run = *p.run;
    M& m = p.level();
    pourTheFlour(p);
    EXPECT_NEAR(m.flourLayerInBowl->localScale().y, 1.0f, 1e-4f);
    EXPECT_FALSE(p.shown(m.floorSpoon));
    EXPECT_FALSE(p.shown(m.flourBuket));
    EXPECT_TRUE(p.pulsing(*m.eggTray));

    for (std::size_t i = 0; i < 2; ++i) {
        pf::SceneObject& egg = *m.eggTray->child(i);
        pf::SceneObject& slot = *m.eggPos->child(i);
        EXPECT_TRUE(p.interactable(egg));
        EXPECT_TRUE(p.pulsing(slot)) << "the open slot calls for the egg";
        p.carry(egg, slot);
        EXPECT_FALSE(p.shown(&egg)) << "an egg leaves the hand at once";
        EXPECT_EQ(M::eggCounter, static_cast<int>(i) + 1);
        run.seconds(1.7);
        EXPECT_FALSE(p.shown(m.eggPos->child(1)) && i == 0) << "the second slot waits for the first egg's sequence";
        run.seconds(0.2);
    }
    EXPECT_FALSE(p.shown(m.eggTray));
}

// Plays tasks 1 to 5: the dough, from the first spoonful to the whisk leaving.
inline void makeDough(PizzaRun& p) {
    GameRun& run = *p.run;
    M& m = p.level();
    crackTheEggs(p);
    run.seconds(0.8);  // the yeast comes in

    EXPECT_TRUE(p.pulsing(*m.yeastJar));
    p.carry(*m.yeastJar, p.at("Bowl/PourTarget"));
    run.seconds(3.3);  // 2.5 s of pouring, then the jug comes in
    EXPECT_TRUE(p.pulsing(*m.waterJug));

    p.carry(*m.waterJug, p.at("Bowl/PourTarget"));
    EXPECT_EQ(p.loopPlaying(), "waterPouringSound");
    run.seconds(2.95);
    EXPECT_NEAR(m.bowl->child(2)->localScale().x, 1.0f, 0.02f) << "the water is full when its sound ends";
    run.seconds(0.8);
    EXPECT_TRUE(p.pulsing(*m.doughMixer));
    EXPECT_TRUE(p.shown(m.progressBar));

    pf::SceneObject& mixture = p.at("Bowl/Mixture");
    p.press(*m.doughMixer);
    p.rub(*m.doughMixer, *m.doughMixer->child(0), mixture, [&] { return !p.shown(m.bowl); });
    EXPECT_TRUE(m.changewiskSP);
    p.release();
    EXPECT_TRUE(p.shown(m.toppingEnv));
    EXPECT_FALSE(p.shown(m.progressBar));
    EXPECT_TRUE(p.pulsing(*m.CuttingMachine2));
    run.seconds(0.6);
}

// Task 6: the rolling pin, dragged up and down by its collider.
inline void rollTheDough(PizzaRun& p) {
    M& m = p.level();
    // The slide presses the pin itself but never lets go, hence the release after it. The finger
    // follows a sine of one cycle in 2 s, so it is 1.2 world units above its start at 0.5 s and as
    // far below at 1.5 s.
    p.slideUpAndDown(*m.CuttingMachine2, 1.2f, [&] { return !p.shown(m.doughSmall); });
    p.release();
    // The small dough is hidden by now but keeps its last scale, which shows how far it had been
    // rolled when the base took its place.
    EXPECT_GE(m.doughSmall->localScale().x, 1.4f);
    EXPECT_TRUE(p.shown(m.doughSmall->parent()->child(1))) << "the rolled base";
    EXPECT_FALSE(p.shown(m.CuttingMachine2));
    EXPECT_FALSE(p.shown(m.mini1)) << "the way is no longer shown";
    EXPECT_TRUE(p.pulsing(*m.souseSpoon));
}

// Tasks 7 and 8: two spoonfuls of sauce, spread over the base.
inline void sauceTheBase(PizzaRun& p) {
    GameRun& run = *p.run;
    M& m = p.level();
    for (int spoonful = 1; spoonful <= 2; ++spoonful) {
        p.carry(*m.souseSpoon, *m.souseSpoon->child(0), *m.souseCollider);
        EXPECT_EQ(M::souseSpoonCounter, spoonful);
        run.seconds(2.6);
        EXPECT_NEAR(p.scaleOf(*m.souseTempLayer), spoonful == 1 ? 1.0f : 1.5f, 1e-3f);
        // The collider is the target both spoonfuls are carried to, so it has to stay enabled
        // after the first and may go only after the second.
        EXPECT_EQ(m.souseCollider->get<pf::BoxCollider>()->enabled(), spoonful == 1) << "only the second spoonful closes the base";
    }
    EXPECT_FALSE(p.shown(m.souseSpoon));
    EXPECT_TRUE(p.pulsing(*m.souseSpreadingSpoon));

    p.press(*m.souseSpreadingSpoon);
    // The cheese coming in marks the end of the spreading. The unspread layer has faded out by
    // then, while its parent, which carries the spread sauce, has reached full alpha.
    p.rub(*m.souseSpreadingSpoon, *m.souseSpreadingSpoon->child(0), *m.souseTempLayer, [&] { return p.shown(m.cheese); });
    p.release();
    EXPECT_FALSE(p.shown(m.souseSpreadingSpoon));
    EXPECT_LE(p.spriteAlpha(*m.souseTempLayer), 0.0f) << "the unspread sauce is gone";
    const float spread = p.spriteAlpha(*m.souseTempLayer->parent());
    EXPECT_FLOAT_EQ(spread, 1.0f) << "a finished spread shows all of the sauce";
    EXPECT_TRUE(p.pulsing(*m.cheese));
}

// Tasks 1 to 8: everything before the cheese.
inline void playUpToTheCheese(PizzaRun& p) {
    makeDough(p);
    rollTheDough(p);
    sauceTheBase(p);
}

// Task 9: the cheese, dragged up and down over the grater by its collider.
inline void grateTheCheese(PizzaRun& p) {
    M& m = p.level();
    p.slideUpAndDown(*m.cheese, 1.2f, [&] { return p.shown(m.meatPlate); });
    p.release();
    EXPECT_FALSE(p.shown(m.cheese));
    // A fill of 0.6 left is the 40 % grated at which the meat plate appears and the slide ends.
    EXPECT_LE(m.cheese->get<pf::Image>()->fillAmount, 0.6f);
    EXPECT_NEAR(p.spriteAlpha(*m.cheeseLayer), 1.0f, 0.01f) << "the grated layer is full when 40 % is grated";
    EXPECT_FALSE(p.shown(m.progressBar));
    for (pf::SceneObject* plate : {m.meatPlate, m.tomatoPlate, m.onionPlate}) EXPECT_TRUE(p.pulsing(*plate));
}

// Task 10: every piece onto its own place.
inline void topThePizza(PizzaRun& p) {
    M& m = p.level();
    for (pf::SceneObject* plate : {m.meatPlate, m.tomatoPlate, m.onionPlate}) {
        const std::size_t pieces = plate->childCount();
        // Counting up with child(i) relies on placed pieces staying children of their plate,
        // merely hidden. Were they detached, the later indices would shift and pieces would be
        // skipped.
        for (std::size_t i = 0; i < pieces; ++i) {
            EXPECT_GT(plate->get<pf::Image>()->color.a, 0.5f) << plate->name() << " empties only at its own count";
            // Checked before each piece is placed, so the last time is with 6 + 6 + 3 = 15
            // toppings down and the door still quiet.
            EXPECT_FALSE(p.pulsing(*m.ovenCloseDoor)) << "the oven waits for all sixteen";
            pf::SceneObject& piece = *plate->child(i);
            auto* placer = piece.get<PlacerController>();
            pf::SceneObject& slot = placer->respectiveObjShadow->object();
            // Press, aim and release are separate here because carry would do all three in one
            // call, leaving no moment to check the slot's pulse while the piece is held. With no
            // end condition, aim holds the piece over its slot for the whole second.
            p.press(piece);
            EXPECT_TRUE(p.pulsing(slot));
            p.aim(piece, piece, slot.worldPosition());
            p.release();
            EXPECT_FALSE(p.shown(&piece));
            EXPECT_FLOAT_EQ(p.spriteAlpha(slot), 1.0f);
        }
        EXPECT_FLOAT_EQ(plate->get<pf::Image>()->color.a, 0.0f) << plate->name();
    }
    EXPECT_EQ(M::meatCounter, 6);
    EXPECT_EQ(M::tomatoCounter, 6);
    EXPECT_EQ(M::onionCounter, 4);
    EXPECT_TRUE(p.shown(m.ovenEnv));
    EXPECT_FLOAT_EQ(m.finalPizza->localPosition().x, 315);
    EXPECT_TRUE(p.pulsing(*m.ovenCloseDoor));
}

// The topped pizza carried into the open oven and the door shut, without looking on the way.
inline void putThePizzaInTheShutOven(PizzaRun& p) {
    M& m = p.level();
    p.run->tap(*m.ovenCloseDoor);
    p.run->frame();
    p.press(*m.finalPizza);
    p.aim(*m.finalPizza, *m.finalPizza, p.at("Canvas/OvenEnv/Oven/OvenSlot").worldPosition());
    p.release();
    p.run->tap(*m.ovenOpenDoor);
    p.run->frame();
}

// Tasks 11 and 12: into the oven, the door shut, both switches.
inline void startTheOven(PizzaRun& p) {
    GameRun& run = *p.run;
    M& m = p.level();
    run.tap(*m.ovenCloseDoor);
    run.frame();
    EXPECT_TRUE(p.shown(m.ovenOpenDoor));
    EXPECT_TRUE(p.pulsing(*m.finalPizza));
    p.press(*m.finalPizza);
    EXPECT_TRUE(p.pulsing(*m.ovenEnv->child(0)));
    p.aim(*m.finalPizza, *m.finalPizza, p.at("Canvas/OvenEnv/Oven/OvenSlot").worldPosition());
    p.release();
    EXPECT_FLOAT_EQ(p.scaleOf(*m.finalPizza), 0.7f);
    EXPECT_FLOAT_EQ(m.finalPizza->localEuler().x, -38);
    EXPECT_TRUE(p.pulsing(*m.ovenOpenDoor));

    run.tap(*m.ovenOpenDoor);
    run.frame();
    EXPECT_TRUE(p.shown(m.ovenCloseDoor));
    EXPECT_TRUE(p.pulsing(*m.ovenOnButton1));
    // Each switch takes effect 1 s after its press, to within one frame.
    auto secondsUntil = [&](const std::function<bool()>& done) {
        double waited = 0;
        // The 5 s cap keeps a switch that never responds from hanging the test; the time returned
        // then fails the comparison with 1 s.
        while (!done() && waited < 5) {
            run.frame();
            waited += run.frameTime();
        }
        return waited;
    };
    // Pressed by hand so that exactly one frame runs before the counting starts. That frame is not
    // in the measured time, and the tolerance of one frame leaves room for it.
    run.pointerDown(p.screenOf(*m.ovenOnButton1));
    run.frame();
    run.pointerUp();
    EXPECT_FALSE(p.interactable(*m.ovenOnButton2));
    EXPECT_NEAR(secondsUntil([&] { return p.interactable(*m.ovenOnButton2); }), 1.0, run.frameTime() + 1e-6);
    EXPECT_TRUE(p.pulsing(*m.ovenOnButton2));
    EXPECT_FALSE(p.pulsing(*m.ovenOnButton1));
    run.pointerDown(p.screenOf(*m.ovenOnButton2));
    run.frame();
    run.pointerUp();
    // The light marks the start of the bake, and the play-through starts its own 13 s count as
    // soon as this function returns. Frames added after this line would make the measured bake too
    // short.
    EXPECT_NEAR(secondsUntil([&] { return p.shown(m.ovenLight); }), 1.0, run.frameTime() + 1e-6);
    EXPECT_TRUE(p.shown(m.progressBar));
}

// Tasks 14 to 17: out of the oven, into the box, the box to the kid.
inline void deliver(PizzaRun& p) {
    GameRun& run = *p.run;
    M& m = p.level();
    // The bake must be over before this is called, since the door is tapped straight away and the
    // pizza is expected to come free.
    EXPECT_FALSE(p.interactable(*m.finalPizza)) << "the pizza stays in the shut oven";
    run.tap(*m.ovenCloseDoor);
    run.frame();
    EXPECT_TRUE(p.pulsing(*m.finalPizza));
    EXPECT_TRUE(p.interactable(*m.finalPizza)) << "opened after the bake, the pizza can be taken";
    pf::SceneObject& place = p.at("PizzaPlace");
    p.press(*m.finalPizza);
    EXPECT_FLOAT_EQ(p.spriteAlpha(place), 0.5f) << "its place outside shows half";
    p.aim(*m.finalPizza, *m.finalPizza, place.worldPosition());
    p.release();
    EXPECT_FALSE(p.shown(m.ovenEnv));
    EXPECT_TRUE(p.shown(m.finalPackingBox));
    pf::SceneObject& boxed = *place.child(0);
    EXPECT_TRUE(p.pulsing(boxed));

    p.carry(boxed, p.at("BoxHolder/OpenBox/PizzaInBox"));
    EXPECT_FALSE(p.shown(&place));
    run.seconds(2.1);
    pf::SceneObject& closedBox = *m.finalPackingBox->parent()->child(1);
    EXPECT_TRUE(p.shown(&closedBox));
    EXPECT_FALSE(p.shown(m.finalPackingBox));
    run.seconds(1.0);  // the kid comes in
    pf::SceneObject* called = nullptr;
    // Either kid may be the one called, so the test looks for the one whose first child has its
    // collider enabled instead of naming one.
    for (pf::SceneObject* kid : {m.boy, m.girl})
        if (kid->child(0)->get<pf::BoxCollider>()->enabled()) called = kid;
    // A failure here returns from this function only; the calling test goes on to its own checks.
    ASSERT_NE(called, nullptr);
    p.carry(closedBox, *called->child(0));
    EXPECT_FALSE(p.shown(&closedBox));
    // The flag is set on delivery, yet the play-through expects a time scale of 1 a second later,
    // so it must not be read as a stopped clock.
    EXPECT_TRUE(m.scaletimetoZaro);
}

// Tasks 1 to 12: from the first spoonful until the oven bakes.
inline void playUntilTheBake(PizzaRun& p) {
    // Each task starts from the state the one before leaves behind, so the order is fixed. Their
    // checks do not stop the run, so one early failure can bring on many later ones, and the first
    // reported is the one to look at.
    makeDough(p);
    rollTheDough(p);
    sauceTheBase(p);
    grateTheCheese(p);
    topThePizza(p);
    startTheOven(p);
}

}  // namespace ft::testing
