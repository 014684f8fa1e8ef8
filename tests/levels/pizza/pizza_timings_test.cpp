// The pizza level's waits, each a frame before and a frame after its end (support/timed_waits.h).
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pizza_tasks.h"
#include "support/test_name.h"
#include "support/timed_waits.h"

namespace ft::testing {
namespace {

bool greyed(const pf::SceneObject& object) { return object.get<pf::Image>()->color.r < 0.9f; }

using Wait = TimedWait<PizzaRun>;

// Carries `tool` so that `point` reaches `target` until `happened`; the time of that
// frame. The tool is let go the frame after.
double carryUntil(PizzaRun& p, pf::SceneObject& tool, const pf::SceneObject& point, const pf::SceneObject& target,
                  const std::function<bool()>& happened) {
    p.press(tool);
    p.aim(tool, point, target.worldPosition(), 2, happened);
    EXPECT_TRUE(happened()) << "the cause happened";
    const double at = p.engine().time();
    p.release();
    return at;
}

// A tap; the time of its frame, after which `happened` holds.
double tapWhen(PizzaRun& p, pf::SceneObject& button, const std::function<bool()>& happened) {
    EXPECT_FALSE(happened());
    p.run->tap(button);
    EXPECT_TRUE(happened()) << "the tap's frame did it";
    return p.engine().time();
}

// Plays the whole level up to the pizza in the shut oven.
void shutThePizzaIn(PizzaRun& p) {
    playUpToTheCheese(p);
    grateTheCheese(p);
    topThePizza(p);
    putThePizzaInTheShutOven(p);
}

// Both switches turned, the second in the frame this returns.
void turnBothSwitches(PizzaRun& p) {
    shutThePizzaIn(p);
    p.run->tap(*p.level().ovenOnButton1);
    p.run->seconds(1.1);
    p.run->tap(*p.level().ovenOnButton2);
}

// Pours from `tool` at the bowl until it has started (the tool cannot be taken while it
// pours); the frame it did.
double pourIntoTheBowl(PizzaRun& p, pf::SceneObject& tool) {
    return carryUntil(p, tool, tool, p.at("Bowl/PourTarget"), [&] { return !p.interactable(tool); });
}
// The water pours as long as its sound plays.
double pourTheWater(PizzaRun& p) {
    return carryUntil(p, *p.level().waterJug, *p.level().waterJug, p.at("Bowl/PourTarget"),
                      [&] { return p.loopPlaying() == "waterPouringSound"; });
}
double pourTheSauce(PizzaRun& p) {
    M& m = p.level();
    return carryUntil(p, *m.souseSpoon, *m.souseSpoon->child(0), *m.souseCollider, [] { return M::souseSpoonCounter == 1; });
}
void upToTheSauce(PizzaRun& p) {
    makeDough(p);
    rollTheDough(p);
}
void upToTheYeast(PizzaRun& p) {
    crackTheEggs(p);
    p.run->seconds(0.8);
}
void upToTheWater(PizzaRun& p) {
    upToTheYeast(p);
    pourIntoTheBowl(p, *p.level().yeastJar);
    p.run->seconds(3.3);  // 2.5 s of pouring, then the jug comes in
}

void nothingBefore(PizzaRun&) {}
double pourASpoonfulOfFlour(PizzaRun& p) {
    M& m = p.level();
    return carryUntil(p, *m.floorSpoon, *m.floorSpoon->child(0), p.at("Bowl/FourSpoonPos"), [] { return M::flourSpoonCounter == 1; });
}
double crackTheFirstEgg(PizzaRun& p) {
    M& m = p.level();
    return carryUntil(p, *m.eggTray->child(0), *m.eggTray->child(0), *m.eggPos->child(0), [] { return M::eggCounter == 1; });
}

// Baked, out of the oven and on the counter, next to the open box.
void bakeAndTakeOut(PizzaRun& p) {
    M& m = p.level();
    playUntilTheBake(p);
    p.run->seconds(M::kBakeSeconds + 0.5);
    p.run->tap(*m.ovenCloseDoor);
    p.run->frame();
    p.press(*m.finalPizza);
    p.aim(*m.finalPizza, *m.finalPizza, p.at("PizzaPlace").worldPosition());
    p.release();
}
pf::SceneObject& closedPizzaBox(PizzaRun& p) { return *p.level().finalPackingBox->parent()->child(1); }

std::vector<Wait> waits() {
    return {
        {"the flour spoon comes back 2.5 s after a spoonful", nothingBefore, pourASpoonfulOfFlour,
         2.5, [](PizzaRun& p) { return p.interactable(*p.level().floorSpoon); }},
        {"the flour on the spoon empties in 2 s", nothingBefore, pourASpoonfulOfFlour,
         2, [](PizzaRun& p) { return arrived(p.scaleOf(*p.level().floorSpoon->child(0)), 0); }},
        {"the egg's shell opens 0.5 s after it lands", pourTheFlour, crackTheFirstEgg,
         0.5, [](PizzaRun& p) { return p.level().eggPos->child(0)->get<pf::Image>()->color.a == 0; }},
        {"the broken egg shows in the bowl 1.5 s after it lands", pourTheFlour, crackTheFirstEgg,
         1.5, [](PizzaRun& p) { return p.shown(p.level().eggPos->child(0)->child(2)); }},
        {"the second egg slot shows 1.8 s after the first egg lands", pourTheFlour, crackTheFirstEgg,
         1.8, [](PizzaRun& p) { return p.shown(p.level().eggPos->child(1)); }},
        {"the second oven switch takes its colours 1 s after the first is turned", shutThePizzaIn,
         [](PizzaRun& p) {
             M& m = p.level();
             return tapWhen(p, *m.ovenOnButton1, [&] { return greyed(*m.ovenOnButton1); });
         },
         1, [](PizzaRun& p) { return !greyed(*p.level().ovenOnButton2); }},
        {"the oven's light comes on 1 s after the second switch",
         [](PizzaRun& p) {
             shutThePizzaIn(p);
             p.run->tap(*p.level().ovenOnButton1);
             p.run->seconds(1.1);
         },
         [](PizzaRun& p) {
             M& m = p.level();
             return tapWhen(p, *m.ovenOnButton2, [&] { return greyed(*m.ovenOnButton2); });
         },
         1, [](PizzaRun& p) { return p.shown(p.level().ovenLight); }},
        {"the pizza bakes for 13 s", turnBothSwitches,
         [](PizzaRun& p) { return frameWhen(p, [&] { return p.shown(p.level().ovenLight); }); },
         13, [](PizzaRun& p) { return p.shown(p.level().finalPizza->childAtPath("0/3")); }},
        {"the water jug comes 2.5 s after the yeast starts pouring", upToTheYeast,
         [](PizzaRun& p) { return pourIntoTheBowl(p, *p.level().yeastJar); },
         2.5, [](PizzaRun& p) { return p.pulsing(*p.level().waterJug); }},
        {"the whisk comes 3 s after the water starts pouring", upToTheWater,
         pourTheWater,
         3, [](PizzaRun& p) { return p.pulsing(*p.level().doughMixer); }},
        {"the water layer grows to its full size in 3 s", upToTheWater,
         pourTheWater,
         3, [](PizzaRun& p) { return arrived(p.level().bowl->child(2)->localScale().x, 1); }},
        {"the sauce spoon comes back 2.5 s after a spoonful", upToTheSauce, pourTheSauce,
         2.5, [](PizzaRun& p) { return p.interactable(*p.level().souseSpoon); }},
        {"the first spoonful of sauce spreads in 2 s", upToTheSauce, pourTheSauce,
         2, [](PizzaRun& p) { return arrived(p.scaleOf(*p.level().souseTempLayer), 1); }},
        {"the pizza box closes 2 s after the pizza is in it", bakeAndTakeOut,
         [](PizzaRun& p) {
             pf::SceneObject& boxed = *p.at("PizzaPlace").child(0);
             return carryUntil(p, boxed, boxed, p.at("BoxHolder/OpenBox/PizzaInBox"), [&] { return !p.shown(&p.at("PizzaPlace")); });
         },
         2, [](PizzaRun& p) { return p.shown(&closedPizzaBox(p)); }},
    };
}

class PizzaWaits : public ::testing::TestWithParam<Wait> {};

TEST_P(PizzaWaits, HoldBackUntilTheirEndAndNoLonger) { expectEndsOnTime(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Level, PizzaWaits, ::testing::ValuesIn(waits()), ft::testing::nameFromWhat<Wait>);

}  // namespace
}  // namespace ft::testing
