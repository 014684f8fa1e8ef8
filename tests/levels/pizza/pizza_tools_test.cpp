// The rules of the pizza tools that the play-through does not reach: tools let go
// away from their target, a spoon pressed while it pours, the collider-dragged tools
// held still, pushed past their markers or only tapped, the baked pizza dropped outside
// its place, what waits greyed for its turn, an egg slot's size, the oven opened again after the bake, the counters of an earlier visit, and
// the drag notifications' subscribers.
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "pizza_tasks.h"

namespace ft::testing {
namespace {

TEST(PizzaTools, AToolLetGoAwayFromItsTargetGoesBackAndPulses) {
    PizzaRun p;
    ASSERT_TRUE(p.loaded);
    M& m = p.level();
    const pf::Vec3 home = m.floorSpoon->worldPosition();
    p.press(*m.floorSpoon);
    EXPECT_EQ(m.SelectedReference, m.floorSpoon);
    EXPECT_TRUE(p.pulsing(*m.bowl)) << "the bowl calls while the spoon is held";
    p.aim(*m.floorSpoon, *m.floorSpoon, {3, 2, 0}, 0.5);
    p.release();
    EXPECT_EQ(m.SelectedReference, nullptr);
    EXPECT_EQ(m.floorSpoon->worldPosition(), home);
    EXPECT_FLOAT_EQ(p.scaleOf(*m.bowl), 100);
    EXPECT_FALSE(p.pulsing(*m.bowl));
    EXPECT_TRUE(p.pulsing(*m.floorSpoon));
    EXPECT_EQ(M::flourSpoonCounter, 0);
}

TEST(PizzaTools, TheSpoonCannotBeTakenWhileItPoursAndStaysAwayAfterTheFourth) {
    PizzaRun p;
    ASSERT_TRUE(p.loaded);
    M& m = p.level();
    pf::SceneObject& target = p.at("Bowl/FourSpoonPos");
    p.carry(*m.floorSpoon, *m.floorSpoon->child(0), target);
    const pf::Vec3 pouring = m.floorSpoon->worldPosition();
    p.run->seconds(1);
    p.press(*m.floorSpoon);
    EXPECT_EQ(m.SelectedReference, nullptr) << "no second spoonful while one pours";
    p.release();
    EXPECT_EQ(m.floorSpoon->worldPosition(), pouring);
    p.run->seconds(1.6);
    EXPECT_TRUE(p.interactable(*m.floorSpoon));
    for (int spoonful = 2; spoonful <= 4; ++spoonful) {
        p.carry(*m.floorSpoon, *m.floorSpoon->child(0), target);
        p.run->seconds(2.6);
    }
    EXPECT_FALSE(p.shown(m.floorSpoon));
    EXPECT_FALSE(m.flourPs->isPlaying()) << "the flour stops falling after the last spoonful too";
    EXPECT_TRUE(p.pulsing(*m.eggTray));
}

TEST(PizzaTools, CountersOfAnEarlierVisitStartAgainAtZero) {
    PizzaRun p;
    ASSERT_TRUE(p.loaded);
    M& m = p.level();
    p.carry(*m.floorSpoon, *m.floorSpoon->child(0), p.at("Bowl/FourSpoonPos"));
    EXPECT_EQ(M::flourSpoonCounter, 1);
    ASSERT_TRUE(p.run->load("7PizzaMaking"));
    EXPECT_EQ(M::flourSpoonCounter, 0);
    EXPECT_TRUE(p.pulsing(*p.level().floorSpoon));
}

// The rolling pin and the cheese, the two tools moved by their own collider.
struct DragEventCase {
    const char* name;
    pf::SceneObject* M::*tool;
    pf::SceneObject* M::*lower;
    pf::SceneObject* M::*upper;
    float restScale;   // the pulse stops here while the tool is held
    float pulseScale;  // and starts again towards this when it is let go
    void (*openTask)(PizzaRun&);
    float (*progress)(const M&);
};

void openRolling(PizzaRun& p) { makeDough(p); }
void openGrating(PizzaRun& p) { playUpToTheCheese(p); }
float doughWidth(const M& m) { return m.doughSmall->localScale().x; }
float cheeseLeft(const M& m) { return m.cheese->get<pf::Image>()->fillAmount; }

class DragEventTools : public ::testing::TestWithParam<DragEventCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(p.loaded);
        GetParam().openTask(p);
        tool = p.level().*GetParam().tool;
        ASSERT_TRUE(p.shown(tool));
    }
    float progress() const { return GetParam().progress(p.level()); }
    PizzaRun p;
    pf::SceneObject* tool = nullptr;
};

TEST_P(DragEventTools, HoldingStillMakesNoProgress) {
    p.press(*tool);
    p.run->frame();  // the first drag frame of all makes its step
    const float afterFirst = progress();
    p.run->frames(60);
    EXPECT_FLOAT_EQ(progress(), afterFirst);
    p.release();
}

TEST_P(DragEventTools, MovingMakesProgressOnEverySecondFrame) {
    const float before = progress();
    const double took = p.slideUpAndDown(*tool, 1.2f, [] { return false; }, 1.0);
    p.release();
    EXPECT_NE(progress(), before);
    EXPECT_NEAR(took, 1.0, 0.02);
    EXPECT_GT(tool->get<DragEventTool>()->dragCounter, 0);
}

TEST_P(DragEventTools, TheToolStaysOnItsLineBetweenTheMarkers) {
    const M& m = p.level();
    const float x = tool->worldPosition().x;
    const float top = (m.*GetParam().upper)->worldPosition().y;
    p.press(*tool);
    for (int i = 0; i < 600; ++i) {  // far above the upper marker and off to the side
        p.run->pointerMove(p.screenOf(pf::Vec3{x + 4, top + 6, 0}));
        p.run->frame();
    }
    EXPECT_FLOAT_EQ(tool->worldPosition().x, x);
    EXPECT_NEAR(tool->worldPosition().y, top, 1e-4f);
    p.release();
}

TEST_P(DragEventTools, ATapWithoutMovingInvitesAgain) {
    p.press(*tool);
    EXPECT_FALSE(p.pulsing(*tool));
    EXPECT_FLOAT_EQ(p.scaleOf(*tool), GetParam().restScale);
    EXPECT_TRUE(p.pulsing(*(p.level().*GetParam().lower))) << "the markers show the way while the tool is held";
    p.release();
    EXPECT_TRUE(p.pulsing(*tool));
    EXPECT_FALSE(p.pulsing(*(p.level().*GetParam().lower)));
    p.run->seconds(0.4);
    EXPECT_NEAR(p.scaleOf(*tool), GetParam().pulseScale, 0.02f * GetParam().pulseScale);
}

TEST_P(DragEventTools, EveryDragFrameIsAnnouncedAndTheReleaseToo) {
    auto* events = tool->get<DragEventTool>();
    int downs = 0, moves = 0, ups = 0;
    events->ActionDownEvent.subscribe([&] { ++downs; });
    const auto moveHandle = events->ActionMoveEvent.subscribe([&] { ++moves; });
    events->ActionUpEvent.subscribe([&] { ++ups; });
    p.press(*tool);
    p.run->frames(10);
    events->ActionMoveEvent.unsubscribe(moveHandle);
    p.run->frames(5);
    p.release();
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(moves, 10);
    EXPECT_EQ(ups, 1);
}

INSTANTIATE_TEST_SUITE_P(PinAndCheese, DragEventTools,
                         ::testing::Values(DragEventCase{"RollingPin", &M::CuttingMachine2, &M::mini1, &M::max1, 100, 110, openRolling, doughWidth},
                                           DragEventCase{"Cheese", &M::cheese, &M::mini1Cheese, &M::max1Cheese, 1, 1.1f, openGrating, cheeseLeft}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(PizzaTools, NotificationsTakeSubscribersFromManyThreadsAtOnce) {
    Notification notification;
    std::atomic<int> calls{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 50; ++i) notification.subscribe([&] { ++calls; });
        });
    for (auto& thread : threads) thread.join();
    notification.raise();
    EXPECT_EQ(calls.load(), 400) << "no subscription is lost to another thread's";
}

TEST(PizzaTools, TheBakedPizzaLetGoOutsideGoesBackIntoTheOvenTilted) {
    PizzaRun p;
    ASSERT_TRUE(p.loaded);
    playUntilTheBake(p);
    p.run->seconds(13.1);
    M& m = p.level();
    p.run->tap(*m.ovenCloseDoor);
    p.run->frame();
    const pf::Vec3 inOven = m.finalPizza->worldPosition();
    p.press(*m.finalPizza);
    EXPECT_FLOAT_EQ(m.finalPizza->localEuler().x, 0) << "carried upright";
    EXPECT_FALSE(p.pulsing(*m.ovenEnv->child(0))) << "the oven calls only for the raw pizza";
    p.aim(*m.finalPizza, *m.finalPizza, {0, 2, 0}, 0.5);
    p.release();
    EXPECT_EQ(m.finalPizza->worldPosition(), inOven);
    EXPECT_FLOAT_EQ(m.finalPizza->localEuler().x, -38);
    EXPECT_FLOAT_EQ(p.spriteAlpha(p.at("PizzaPlace")), 0);
    EXPECT_FALSE(p.at("PizzaPlace").get<pf::BoxCollider>()->enabled());
    // It calls to be taken out again where a child can see it: back at full size, it
    // shrinks by a fifth and grows again.
    EXPECT_TRUE(p.pulsing(*m.finalPizza));
    float least = p.scaleOf(*m.finalPizza), most = least;
    for (int i = 0; i < 60; ++i) {
        p.run->frame();
        least = std::min(least, p.scaleOf(*m.finalPizza));
        most = std::max(most, p.scaleOf(*m.finalPizza));
    }
    EXPECT_NEAR(most, 1, 0.02f);
    EXPECT_NEAR(least, 0.8f, 0.02f);
    p.carry(*m.finalPizza, p.at("PizzaPlace"));  // and it can still be taken out
    EXPECT_FALSE(p.shown(m.ovenEnv));
    EXPECT_TRUE(p.shown(m.finalPackingBox));
}


// What is on show but cannot be used yet looks greyed, and takes its own colours the
// moment its turn comes: the eggs while the flour goes in, each oven switch until the
// oven is shut or the switch before it has been turned.
bool greyed(const pf::SceneObject& object) { return object.get<pf::Image>()->color.r < 0.9f; }

TEST(PizzaTools, TheEggsLookGreyedUntilTheFlourIsIn) {
    PizzaRun p;
    ASSERT_TRUE(p.loaded);
    M& m = p.level();
    pf::SceneObject& firstEgg = *m.eggTray->child(0);
    pf::SceneObject& secondEgg = *m.eggTray->child(1);
    EXPECT_TRUE(greyed(firstEgg) && greyed(secondEgg)) << "the eggs wait for the flour";
    pourTheFlour(p);
    EXPECT_FALSE(greyed(firstEgg) || greyed(secondEgg)) << "the flour is in: the eggs can be taken";
}

TEST(PizzaTools, EachOvenSwitchLooksGreyedUntilItsTurn) {
    PizzaRun p;
    ASSERT_TRUE(p.loaded);
    M& m = p.level();
    playUpToTheCheese(p);
    grateTheCheese(p);
    topThePizza(p);
    p.run->frame();
    EXPECT_TRUE(greyed(*m.ovenOnButton1) && greyed(*m.ovenOnButton2)) << "the switches wait for the pizza in the shut oven";
    putThePizzaInTheShutOven(p);
    EXPECT_FALSE(greyed(*m.ovenOnButton1)) << "the oven is shut: the first switch's turn";
    EXPECT_TRUE(greyed(*m.ovenOnButton2));
    p.run->tap(*m.ovenOnButton1);
    p.run->seconds(1.1);
    EXPECT_FALSE(greyed(*m.ovenOnButton2)) << "then the second's";
}

// The grating ends in the very frame the cheese is grated down to six tenths of its
// picture: up to that frame the cheese stays and the toppings wait, from it on the
// toppings come, frame by frame on both sides of the end.
TEST(PizzaTools, GratingEndsInTheFrameTheCheeseIsDownToSixTenths) {
    PizzaRun p;
    ASSERT_TRUE(p.loaded);
    M& m = p.level();
    playUpToTheCheese(p);
    struct Seen {
        float fill;
        bool cheese, toppings;
    };
    std::vector<Seen> frames;
    int after = 0;
    p.slideUpAndDown(*m.cheese, 1.2f, [&] {
        frames.push_back({m.cheese->get<pf::Image>()->fillAmount, p.shown(m.cheese), p.shown(m.meatPlate)});
        return frames.back().toppings && ++after > 3;
    });
    p.release();
    ASSERT_GT(frames.size(), 10u);
    int before = 0, past = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Seen& f = frames[i];
        const bool grated = f.fill <= 0.6f;
        EXPECT_EQ(f.toppings, grated) << "frame " << i << " at " << f.fill;
        EXPECT_EQ(f.cheese, !grated) << "frame " << i << " at " << f.fill;
        (grated ? past : before) += 1;
    }
    EXPECT_GT(before, 0);
    EXPECT_GT(past, 0);
    EXPECT_GT(frames[frames.size() - after - 1].fill, 0.6f - 0.05f * 2 * static_cast<float>(p.run->frameTime()))
        << "it ended at its first frame past six tenths";
}

// An egg slot waits at the size the broken egg keeps: the egg landing on it does not
// make it jump, and it calls for the egg a little above that size.
TEST(PizzaTools, AnEggSlotKeepsItsSizeWhenTheEggBreaksOnIt) {
    PizzaRun p;
    ASSERT_TRUE(p.loaded);
    M& m = p.level();
    pf::SceneObject& slot = *m.eggPos->child(0);
    const float waiting = p.scaleOf(slot);
    pourTheFlour(p);
    ASSERT_TRUE(p.pulsing(slot));
    float largest = 0;
    for (int frame = 0; frame < 60; ++frame) {  // a whole pulse, out and back
        p.run->frame();
        largest = std::max(largest, p.scaleOf(slot));
    }
    EXPECT_NEAR(largest, waiting * 1.1f, 0.01f * waiting) << "the call is a little above its size";
    p.carry(*m.eggTray->child(0), slot);
    ASSERT_EQ(M::eggCounter, 1);
    EXPECT_FLOAT_EQ(p.scaleOf(slot), waiting) << "the broken egg keeps the size the slot waited at";
}

// Once the pizza is baked the oven's work is done: opened again to take the pizza out,
// its open door takes no tap, so the oven cannot be shut on the baked pizza and the
// switches are not offered for a second bake.
TEST(PizzaTools, TheOvenOpenedAfterTheBakeCannotBeShutForAnotherBake) {
    PizzaRun p;
    ASSERT_TRUE(p.loaded);
    playUntilTheBake(p);
    p.run->seconds(13.1);
    M& m = p.level();
    ASSERT_TRUE(m.pizzaCooked);
    p.run->tap(*m.ovenCloseDoor);
    p.run->frame();
    ASSERT_TRUE(p.shown(m.ovenOpenDoor));
    EXPECT_FALSE(p.interactable(*m.ovenOpenDoor)) << "the open door is done with";
    p.run->tap(*m.ovenOpenDoor);
    p.run->frame();
    EXPECT_TRUE(p.shown(m.ovenOpenDoor)) << "the oven stays open for the pizza to be taken out";
    EXPECT_FALSE(p.interactable(*m.ovenOnButton1));
    EXPECT_FALSE(p.pulsing(*m.ovenOnButton1)) << "no switch calls for a second bake";
    EXPECT_TRUE(p.pulsing(*m.finalPizza));
    p.carry(*m.finalPizza, p.at("PizzaPlace"));
    EXPECT_TRUE(p.shown(m.finalPackingBox));
}

}  // namespace
}  // namespace ft::testing
