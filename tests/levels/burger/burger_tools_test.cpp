// The burger's tools at the edges of their tasks, through the real pointer: what a
// missed drop leaves, what the sprite match refuses, when the switch can be pressed,
// the spoon leaving the patty and coming back, the box and the kids while something is
// carried to them, and the level's two endless sequences.
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "burger_run.h"
#include "framework/tool_controller.h"
#include "platform/time/animation.h"
#include "support/cooking_checks.h"

namespace ft::testing {
namespace {

using Pick = std::function<pf::SceneObject&(BurgerRun&)>;

// A point of the kitchen where nothing takes anything, reached without passing a target.
pf::Vec2 away(BurgerRun& level, pf::Vec3 world) { return level.screenOf(world); }

struct MissedDrop {
    const char* name;
    BurgerTask task;
    Pick object;
    Pick pulsed;       // what pulses to be picked up again (the object, or its group)
    float restWhileCarried;
    float pickUpPulse;
    pf::Vec3 missAt;  // where the finger lets go
};

void PrintTo(const MissedDrop& c, std::ostream* os) { *os << c.name; }

class BurgerMissedDrop : public ::testing::TestWithParam<MissedDrop> {};

TEST_P(BurgerMissedDrop, ReturnsWhereItWasAndPulsesToBePickedUpAgain) {
    const MissedDrop& c = GetParam();
    BurgerRun level;
    ASSERT_TRUE(level.loaded);
    level.doTasksUpTo(c.task);
    level.run->seconds(1.0);  // what comes in has arrived
    expectMissedDropPutsBack(level, c.object(level), c.pulsed(level), c.restWhileCarried, c.pickUpPulse, c.missAt);
}

BurgerMakingManager& m(BurgerRun& level) { return level.level(); }

INSTANTIATE_TEST_SUITE_P(
    Burger, BurgerMissedDrop,
    ::testing::Values(
        MissedDrop{"stove", BurgerTask::PlaceStove, [](BurgerRun& l) -> pf::SceneObject& { return *m(l).stove; },
                   [](BurgerRun& l) -> pf::SceneObject& { return *m(l).stove; }, 0.01f, 0.012f, {4.3f, 2.8f, 0}},
        MissedDrop{"oil", BurgerTask::PourOil, [](BurgerRun& l) -> pf::SceneObject& { return *m(l).oilBotel; },
                   [](BurgerRun& l) -> pf::SceneObject& { return *m(l).oilBotel; }, 1, 0.9f, {4.2f, 3.0f, 0}},
        MissedDrop{"meat", BurgerTask::PattyIntoPan, [](BurgerRun& l) -> pf::SceneObject& { return *m(l).meatPlate->child(0); },
                   [](BurgerRun& l) -> pf::SceneObject& { return *m(l).meatPlate->child(0); }, 1, 1.1f, {5.5f, 1.5f, 0}},
        MissedDrop{"spoon", BurgerTask::Cook, [](BurgerRun& l) -> pf::SceneObject& { return *m(l).spoonCooking; },
                   [](BurgerRun& l) -> pf::SceneObject& { return *m(l).spoonCooking; }, 1, 0.9f, {4.2f, 3.2f, 0}},
        MissedDrop{"cooked patty", BurgerTask::PattyOut, [](BurgerRun& l) -> pf::SceneObject& { return *m(l).backedPetty; },
                   [](BurgerRun& l) -> pf::SceneObject& { return *m(l).backedPetty; }, 0.01f, 0.012f, {-5.5f, 2.5f, 0}},
        MissedDrop{"bottom bun", BurgerTask::BottomBun, [](BurgerRun& l) -> pf::SceneObject& { return *m(l).bunBottomLayerPlate->child(0); },
                   [](BurgerRun& l) -> pf::SceneObject& { return *m(l).bunBottomLayerPlate->child(0); }, 1, 1.1f, {-6, 2.5f, 0}},
        MissedDrop{"ingredient", BurgerTask::Ingredients, [](BurgerRun& l) -> pf::SceneObject& { return l.ingredientOf(2); },
                   [](BurgerRun& l) -> pf::SceneObject& { return l.group(2); }, 1, 0.9f, {6.5f, 3.3f, 0}},
        MissedDrop{"top bun", BurgerTask::TopBun, [](BurgerRun& l) -> pf::SceneObject& { return *m(l).buggerUpperLayerPlate->child(0); },
                   [](BurgerRun& l) -> pf::SceneObject& { return *m(l).buggerUpperLayerPlate->child(0); }, 1, 1.1f, {-6.5f, 2.5f, 0}},
        MissedDrop{"burger", BurgerTask::PackBurger, [](BurgerRun& l) -> pf::SceneObject& { return *m(l).finalBurger; },
                   [](BurgerRun& l) -> pf::SceneObject& { return *m(l).finalBurger; }, 0.01f, 0.011f, {5.5f, 2.5f, 0}},
        MissedDrop{"fries", BurgerTask::PackFries, [](BurgerRun& l) -> pf::SceneObject& { return l.fries(); },
                   [](BurgerRun& l) -> pf::SceneObject& { return l.fries(); }, 1, 1.1f, {5.5f, 2.5f, 0}},
        MissedDrop{"closed box", BurgerTask::Deliver, [](BurgerRun& l) -> pf::SceneObject& { return *m(l).tempBox; },
                   [](BurgerRun& l) -> pf::SceneObject& { return *m(l).tempBox; }, 0.5f, 1.1f, {0, 3.2f, 0}}),
    [](const auto& c) { return caseName(c.param.name); });

// What a carried thing makes pulse, and what goes back to rest when it is let go.
struct Receiver {
    const char* name;
    BurgerTask task;
    Pick carried;
    std::function<std::vector<pf::SceneObject*>(BurgerRun&)> receivers;
    float pulse, rest;
    pf::Vec3 missAt;
};

void PrintTo(const Receiver& c, std::ostream* os) { *os << c.name; }

class BurgerReceivers : public ::testing::TestWithParam<Receiver> {};

TEST_P(BurgerReceivers, PulseWhileSomethingIsCarriedToThem) {
    const Receiver& c = GetParam();
    BurgerRun level;
    ASSERT_TRUE(level.loaded);
    level.doTasksUpTo(c.task);
    level.run->seconds(1.0);
    expectReceiversPulseWhileCarried(level, c.carried(level), [&] { return c.receivers(level); }, c.pulse, c.rest, c.missAt);
}

INSTANTIATE_TEST_SUITE_P(
    Burger, BurgerReceivers,
    ::testing::Values(
        Receiver{"pan for the oil", BurgerTask::PourOil, [](BurgerRun& l) -> pf::SceneObject& { return *m(l).oilBotel; },
                 [](BurgerRun& l) { return std::vector{m(l).oilPlaceIndicator}; }, 0.9f, 1, {4.2f, 3.0f, 0}},
        Receiver{"pan for the spoon", BurgerTask::Cook, [](BurgerRun& l) -> pf::SceneObject& { return *m(l).spoonCooking; },
                 [](BurgerRun& l) { return std::vector{m(l).oilPlaceIndicator}; }, 0.9f, 1, {4.2f, 3.2f, 0}},
        Receiver{"box for the burger", BurgerTask::PackBurger, [](BurgerRun& l) -> pf::SceneObject& { return *m(l).finalBurger; },
                 [](BurgerRun& l) { return std::vector{m(l).box}; }, 110, 100, {5.5f, 2.5f, 0}},
        Receiver{"box for the fries", BurgerTask::PackFries, [](BurgerRun& l) -> pf::SceneObject& { return l.fries(); },
                 [](BurgerRun& l) { return std::vector{m(l).box}; }, 110, 100, {5.5f, 2.5f, 0}},
        Receiver{"both kids", BurgerTask::Deliver, [](BurgerRun& l) -> pf::SceneObject& { return *m(l).tempBox; },
                 [](BurgerRun& l) { return std::vector{m(l).boy, m(l).girl}; }, 110, 100, {0, 3.2f, 0}}),
    [](const auto& c) { return caseName(c.param.name); });

TEST(BurgerTools, TheBoxIsBackAtRestTheMomentTheBurgerIsDroppedIn) {
    BurgerRun level;
    ASSERT_TRUE(level.loaded);
    level.doTasksUpTo(BurgerTask::PackBurger);
    BurgerMakingManager& mm = level.level();
    level.press(*mm.finalBurger);
    for (int i = 0; i < 60 && BurgerMakingManager::finalBurgerCounter == 0; ++i) {
        level.run->pointerMove(level.screenOf(*mm.box));
        level.run->frame();
    }
    ASSERT_EQ(BurgerMakingManager::finalBurgerCounter, 1);
    EXPECT_FALSE(level.pulsing(*mm.box));
    EXPECT_EQ(level.scaleOf(*mm.box), 100);
    EXPECT_FALSE(level.interactable(*mm.finalBurger));
    // The finger still down and moving does not take the burger back out.
    level.holdAt(away(level, {5.5f, 2.5f, 0}), 20);
    level.release();
    level.run->seconds(0.8);
    EXPECT_NEAR(mm.finalBurger->worldPosition().x, mm.box->worldPosition().x, 1e-3);
    EXPECT_NEAR(mm.finalBurger->worldPosition().y, mm.box->worldPosition().y, 1e-3);
    // After both items no pulse is restarted on a miss.
    level.doTask(BurgerTask::PackFries);
    EXPECT_FALSE(level.pulsing(*mm.finalBurger));
    EXPECT_FALSE(level.pulsing(level.fries()));
}

TEST(BurgerTools, TheStovePlacedOnASlotShowingAnotherPictureIsRefused) {
    BurgerRun level;
    ASSERT_TRUE(level.loaded);
    pf::SceneObject& slot = level.stoveSlot();
    auto* sprite = slot.get<pf::SpriteRenderer>();
    const pf::Sprite* own = sprite->sprite;
    sprite->sprite = level.level().redButtonSp;
    level.carry(*level.level().stove, slot);
    EXPECT_TRUE(level.shown(*level.level().stove));
    EXPECT_EQ(level.level().SelectedReference, level.level().stove);
    sprite->sprite = own;  // the right picture: taken on the next frame of the same drag
    level.run->frame();
    EXPECT_FALSE(level.shown(*level.level().stove));
    EXPECT_EQ(level.level().SelectedReference, nullptr);
}

// Each ingredient is refused by every other ingredient's place and taken by its own;
// with every tray open, any order fills the burger and the fifth opens the top bun.
TEST(BurgerTools, IngredientsGoOnlyOnTheirOwnPlacesInAnyOrder) {
    BurgerRun level;
    ASSERT_TRUE(level.loaded);
    level.doTasksUpTo(BurgerTask::Ingredients);
    for (std::size_t g = 0; g < 5; ++g) level.ingredientOf(g).get<pf::Button>()->interactable = true;
    std::vector<pf::SceneObject*> places;
    for (std::size_t g = 0; g < 5; ++g) places.push_back(&level.placeFor(level.ingredientOf(g)));
    // Frames of 0.1 s put the item right under the finger: it jumps from place to place
    // instead of sliding over the places between.
    level.run->setFps(10);

    for (std::size_t g = 0; g < 5; ++g) {
        pf::SceneObject& item = level.ingredientOf(g);
        level.press(item);
        for (std::size_t other = 0; other < 5; ++other) {
            if (places[other] == places[g] || !level.colliderOn(*places[other])) continue;
            level.holdAt(level.screenOf(*places[other]), 2);
            EXPECT_TRUE(level.shown(item)) << item.name() << " on " << places[other]->name();
            EXPECT_EQ(level.alphaOf(*places[other]), 0) << places[other]->name();
        }
        level.holdAt(level.screenOf(*places[g]), 2);
        level.release();
        EXPECT_FALSE(level.shown(item)) << item.name();
        EXPECT_EQ(BurgerMakingManager::burgerIngredientsCounter, static_cast<int>(g) + 1);
        EXPECT_EQ(level.pulsing(*level.level().buggerUpperLayerPlate->child(0)), g == 4);
    }
}

TEST(BurgerTools, TheSwitchTakesNoPressUntilTheOilIsPoured) {
    BurgerRun level;
    ASSERT_TRUE(level.loaded);
    BurgerMakingManager& mm = level.level();
    level.doTasksUpTo(BurgerTask::PourOil);
    level.run->tap(*mm.stoveOnButton);
    EXPECT_FALSE(mm.fire1->activeSelf());

    // The bottle snaps to its pose over the pan while the finger is still down and no
    // longer follows it.
    level.press(*mm.oilBotel);
    for (int i = 0; i < 60 && level.level().SelectedReference; ++i) {
        level.run->pointerMove(level.screenOf(*mm.oilPlaceIndicator));
        level.run->frame();
    }
    const double poured = level.engine().time();
    const pf::Vec3 pose = level.at("CookingStation/StoveSlot/OilPourPose").worldPosition();
    EXPECT_NEAR(mm.oilBotel->worldPosition().x, pose.x, 1e-3);
    EXPECT_NEAR(mm.oilBotel->worldPosition().y, pose.y, 1e-3);
    EXPECT_FALSE(level.interactable(*mm.oilBotel));
    level.holdAt(away(level, {4.2f, 3.0f, 0}), 10);
    EXPECT_NEAR(mm.oilBotel->worldPosition().x, pose.x, 1e-3);
    level.release();

    for (double after : {1.0, 2.0, 3.0}) {
        level.runUntil(poured + after);
        level.run->tap(*mm.stoveOnButton);
        EXPECT_FALSE(mm.fire1->activeSelf()) << after;
        EXPECT_FALSE(level.interactable(*mm.stoveOnButton)) << after;
    }
    level.runUntil(poured + 3.12);
    EXPECT_TRUE(level.interactable(*mm.stoveOnButton));
    level.run->tap(*mm.stoveOnButton);
    EXPECT_TRUE(mm.fire1->activeSelf() || mm.fire2->activeSelf());
}

TEST(BurgerTools, TheSpoonLeavingThePattyAndComingBackGoesOnWhereItStopped) {
    BurgerRun level;
    ASSERT_TRUE(level.loaded);
    BurgerMakingManager& mm = level.level();
    level.doTasksUpTo(BurgerTask::Cook);
    level.run->seconds(1.0);
    pf::SceneObject& pan = *mm.petty->parent();
    EXPECT_EQ(level.alphaOf(level.cookedPatty()), 0);

    level.press(*mm.spoonCooking);
    level.stir([&] { return level.cooking().ratio() > 0.4f; });
    EXPECT_TRUE(mm.spoonCooking->get<pf::AnimationPlayer>()->enabled());
    EXPECT_TRUE(pan.get<pf::AnimationPlayer>()->enabled());
    EXPECT_FALSE(level.pulsing(*mm.oilPlaceIndicator));

    // Away from the patty: the sizzle and the spoon stop, the pan calls the spoon back,
    // the spoon looks oily; the sizzling sound goes on.
    level.holdAt(away(level, {4.2f, 3.2f, 0}), 20);
    const float kept = level.cooking().currentDist;
    EXPECT_FALSE(mm.spoonCooking->get<pf::AnimationPlayer>()->enabled());
    EXPECT_FALSE(pan.get<pf::AnimationPlayer>()->enabled());
    EXPECT_TRUE(level.pulsing(*mm.oilPlaceIndicator));
    EXPECT_EQ(level.picture(*mm.spoonCooking), mm.spoonWithOilSp);
    EXPECT_EQ(level.playing(&SoundManager::loopSource1), "pettyBackingSound");

    // Let go and picked up again: the progress is where it was; the spoon stays oily.
    level.release();
    EXPECT_EQ(level.picture(*mm.spoonCooking), mm.spoonWithOilSp);
    EXPECT_EQ(level.cooking().currentDist, kept);
    level.press(*mm.spoonCooking);
    const int frames = level.stir([&] { return level.cooking().finished(); });
    EXPECT_GT(frames, 0);
    EXPECT_TRUE(level.shown(*mm.backedPetty));
    EXPECT_FALSE(level.shown(pan));
    EXPECT_EQ(level.level().SelectedReference, nullptr);
}

// Whichever kid comes, both pulse while the box is carried; only the one who came takes it.
class BurgerKids : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(BurgerKids, OnlyTheKidWhoCameTakesTheBox) {
    BurgerRun level(1280, 720, nullptr, GetParam());
    ASSERT_TRUE(level.loaded);
    BurgerMakingManager& mm = level.level();
    level.doTasksUpTo(BurgerTask::Deliver);
    pf::SceneObject* called = level.calledKid();
    ASSERT_NE(called, nullptr);
    pf::SceneObject* other = called == mm.boy ? mm.girl : mm.boy;
    EXPECT_FALSE(level.colliderOn(*other->child(0)));
    EXPECT_GT(level.screenOf(*called).x, 0);
    EXPECT_LT(level.screenOf(*called).x, level.engine().screenSize().x);

    // Carried to where the other kid would stand: refused.
    level.press(*mm.tempBox);
    level.holdAt(level.screenOf(pf::Vec3{-called->worldPosition().x, called->worldPosition().y, 0}));
    EXPECT_TRUE(level.shown(*mm.tempBox));
    level.holdAt(level.screenOf(*called));
    EXPECT_FALSE(level.shown(*mm.tempBox));
    level.release();
    EXPECT_FALSE(level.pulsing(*called));
    EXPECT_EQ(level.scaleOf(*called), 100);
    level.run->seconds(1.0);
    EXPECT_FALSE(level.colliderOn(*called->child(0)));
    for (pf::SceneObject* kid : {mm.boy, mm.girl}) {
        const float x = level.screenOf(*kid).x;
        EXPECT_TRUE(x < 0 || x > level.engine().screenSize().x) << kid->name();
    }
}

INSTANTIATE_TEST_SUITE_P(Burger, BurgerKids, ::testing::Values(1, 2, 3, 4));

TEST(BurgerTools, EitherKidMayComeForTheBox) {
    std::set<std::string> came;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        BurgerRun level(1280, 720, nullptr, seed);
        ASSERT_TRUE(level.loaded);
        level.doTasksUpTo(BurgerTask::Deliver);
        ASSERT_NE(level.calledKid(), nullptr);
        came.insert(level.calledKid()->name());
    }
    EXPECT_EQ(came, (std::set<std::string>{"Boy", "Girl"}));
}

TEST(BurgerTools, FlamesFlickerWhileTheStoveBurnsAndTheKidsBlinkAllTheTime) {
    BurgerRun level;
    ASSERT_TRUE(level.loaded);
    BurgerMakingManager& mm = level.level();
    pf::SceneObject& boyEyes = *mm.boy->child(1);
    pf::SceneObject& girlEyes = *mm.girl->child(1);
    // The blink: closed 0.3 s in every 3.3 s, both kids together.
    int closedFrames = 0;
    for (int i = 0; i < 2 * 198; ++i) {
        level.run->frame();
        EXPECT_EQ(boyEyes.activeSelf(), girlEyes.activeSelf());
        closedFrames += boyEyes.activeSelf();
    }
    EXPECT_NEAR(closedFrames, 2 * 18, 2);

    level.doTasksUpTo(BurgerTask::SwitchOn);
    level.run->tap(*mm.stoveOnButton);
    int changes = 0;
    bool last = mm.fire1->activeSelf();
    for (int i = 0; i < 120; ++i) {  // 2 s: a change every 0.2 s
        level.run->frame();
        EXPECT_NE(mm.fire1->activeSelf(), mm.fire2->activeSelf());
        changes += mm.fire1->activeSelf() != last;
        last = mm.fire1->activeSelf();
    }
    EXPECT_NEAR(changes, 10, 1);
    EXPECT_TRUE(level.level().stoveBurning());
}

TEST(BurgerTools, TheCountersStartAtZeroWhateverAnEarlierVisitLeft) {
    BurgerMakingManager::burgerIngredientsCounter = 4;
    BurgerMakingManager::boxPartsCounter = 1;
    BurgerMakingManager::finalBurgerCounter = 2;
    BurgerRun level;
    ASSERT_TRUE(level.loaded);
    EXPECT_EQ(BurgerMakingManager::burgerIngredientsCounter, 0);
    EXPECT_EQ(BurgerMakingManager::boxPartsCounter, 0);
    EXPECT_EQ(BurgerMakingManager::finalBurgerCounter, 0);
}

}  // namespace
}  // namespace ft::testing
