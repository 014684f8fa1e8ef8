// A four-year-old plays clumsily: it lets go of a piece again and again before the
// target, grabs a tool the moment it slides in, presses the back key while holding
// something, presses a tray at its very edge and rolls the dough on phones of every
// frame rate. Played through the real pointer and back key; nothing may drift, strand,
// finish behind the exit question or depend on the phone.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "levels/burger/burger_run.h"
#include "levels/pasta/pasta_run.h"
#include "levels/pizza/pizza_tasks.h"
#include "shell/stored_keys.h"
#include "shell/ui_animator.h"
#include "support/test_name.h"
#include "support/touchables.h"

namespace ft::testing {
namespace {

BurgerMakingManager& burger(LevelSession& run) { return run.manager<BurgerMakingManager>(); }
PastaMakingManager& pasta(LevelSession& run) { return run.manager<PastaMakingManager>(); }
PizzaMakingManager& pizza(LevelSession& run) { return run.manager<PizzaMakingManager>(); }
BurgerRun& asBurger(LevelSession& run) { return static_cast<BurgerRun&>(run); }
PastaRun& asPasta(LevelSession& run) { return static_cast<PastaRun&>(run); }
PizzaRun& asPizza(LevelSession& run) { return static_cast<PizzaRun&>(run); }

std::unique_ptr<LevelSession> newBurger() { return std::make_unique<BurgerRun>(); }
std::unique_ptr<LevelSession> newPasta() { return std::make_unique<PastaRun>(); }
std::unique_ptr<LevelSession> newPizza() { return std::make_unique<PizzaRun>(); }

// Picks `piece` up, drags it a good way off towards nowhere and lets go; then waits an
// odd while, so that the next grab catches the tray's pulse at another phase.
void pickUpAndLetGo(LevelSession& level, pf::SceneObject& piece, int time) {
    level.pickUp(piece);
    level.slideFinger(level.screenOf(piece) + pf::Vec2{-160, -90}, 12);
    level.release();
    level.run->seconds(0.13 + 0.07 * (time % 5));
}

// ---- A piece let go again and again goes back onto its tray ----

struct LetGoCase {
    const char* what;
    std::function<std::unique_ptr<LevelSession>()> start;  // the level with the piece waiting
    std::function<pf::SceneObject&(LevelSession&)> piece;
};

const LetGoCase kLetGoCases[] = {
    {"burger lettuce on its pulsing tray",
     [] {
         auto level = std::make_unique<BurgerRun>();
         level->doTasksUpTo(BurgerTask::Ingredients);
         return std::unique_ptr<LevelSession>(std::move(level));
     },
     [](LevelSession& l) -> pf::SceneObject& { return static_cast<BurgerRun&>(l).ingredientOf(2); }},
    {"pizza egg on its pulsing tray",
     [] {
         auto level = std::make_unique<PizzaRun>();
         pourTheFlour(*level);
         return std::unique_ptr<LevelSession>(std::move(level));
     },
     [](LevelSession& l) -> pf::SceneObject& { return *l.manager<PizzaMakingManager>().eggTray->child(0); }},
    {"pizza onion on its pulsing plate",
     [] {
         auto level = std::make_unique<PizzaRun>();
         makeDough(*level);
         rollTheDough(*level);
         sauceTheBase(*level);
         grateTheCheese(*level);
         return std::unique_ptr<LevelSession>(std::move(level));
     },
     [](LevelSession& l) -> pf::SceneObject& { return *l.manager<PizzaMakingManager>().onionPlate->child(1); }},
};

class LetGoAgain : public ::testing::TestWithParam<LetGoCase> {};

TEST_P(LetGoAgain, APieceLetGoFourteenTimesStillSitsWhereItWasOnItsTray) {
    auto level = GetParam().start();
    ASSERT_TRUE(level->loaded);
    pf::SceneObject& piece = GetParam().piece(*level);
    pf::SceneObject& tray = *piece.parent();
    ASSERT_TRUE(level->pulsing(tray)) << "the tray calls for its piece";
    const pf::Vec3 onTray = piece.localPosition();
    for (int time = 0; time < 14; ++time) pickUpAndLetGo(*level, piece, time);
    EXPECT_NEAR(piece.localPosition().x, onTray.x, 1e-4);
    EXPECT_NEAR(piece.localPosition().y, onTray.y, 1e-4);
    EXPECT_TRUE(level->pulsing(tray)) << "and the tray calls again";
    EXPECT_TRUE(level->shown(piece));
}

INSTANTIATE_TEST_SUITE_P(ClumsyChild, LetGoAgain, ::testing::ValuesIn(kLetGoCases),
                         [](const auto& c) { return nameFromWhat(c); });

// ---- A tool grabbed while it slides in still arrives ----

struct SlideInCase {
    const char* what;
    std::unique_ptr<LevelSession> (*make)();
    std::function<void(LevelSession&)> bringIn;  // the task whose end brings the tool in
    std::function<pf::SceneObject&(LevelSession&)> tool;
};

const SlideInCase kSlideInCases[] = {
    {"burger oil bottle", newBurger, [](LevelSession& r) { asBurger(r).drop(*burger(r).stove, asBurger(r).stoveSlot()); },
     [](LevelSession& r) -> pf::SceneObject& { return *burger(r).oilBotel; }},
    {"burger raw patty on its plate", newBurger,
     [](LevelSession& r) {
         asBurger(r).doTasksUpTo(BurgerTask::SwitchOn);
         r.run->tap(*burger(r).stoveOnButton);
     },
     [](LevelSession& r) -> pf::SceneObject& { return *burger(r).meatPlate->child(0); }},
    {"burger spoon", newBurger,
     [](LevelSession& r) {
         asBurger(r).doTasksUpTo(BurgerTask::PattyIntoPan);
         asBurger(r).drop(*burger(r).meatPlate->child(0), *burger(r).petty);
     },
     [](LevelSession& r) -> pf::SceneObject& { return *burger(r).spoonCooking; }},
    {"burger bottom bun on its plate", newBurger,
     [](LevelSession& r) {
         asBurger(r).doTasksUpTo(BurgerTask::PattyOut);
         asBurger(r).drop(*burger(r).backedPetty, asBurger(r).pattyPlate());
     },
     [](LevelSession& r) -> pf::SceneObject& { return *burger(r).bunBottomLayerPlate->child(0); }},
    {"burger fries", newBurger,
     [](LevelSession& r) {
         asBurger(r).doTasksUpTo(BurgerTask::PackBurger);
         asBurger(r).drop(*burger(r).finalBurger, *burger(r).box);
     },
     [](LevelSession& r) -> pf::SceneObject& { return asBurger(r).fries(); }},
    {"pasta water jug", newPasta,
     [](LevelSession& r) {
         asPasta(r).doTasksUpTo(PastaTask::RawPasta);
         asPasta(r).drop(*pasta(r).pastaPlate, asPasta(r).pot());
     },
     [](LevelSession& r) -> pf::SceneObject& { return *pasta(r).waterJug; }},
    {"pasta fries", newPasta,
     [](LevelSession& r) {
         asPasta(r).doTasksUpTo(PastaTask::PackPasta);
         asPasta(r).drop(asPasta(r).servedPasta(), *pasta(r).box);
     },
     [](LevelSession& r) -> pf::SceneObject& { return asPasta(r).fries(); }},
    {"pizza yeast jar", newPizza, [](LevelSession& r) { crackTheEggs(asPizza(r)); },
     [](LevelSession& r) -> pf::SceneObject& { return *pizza(r).yeastJar; }},
    {"pizza water jug", newPizza,
     [](LevelSession& r) {
         crackTheEggs(asPizza(r));
         asPizza(r).run->seconds(0.8);
         asPizza(r).carry(*pizza(r).yeastJar, r.at("Bowl/PourTarget"));
     },
     [](LevelSession& r) -> pf::SceneObject& { return *pizza(r).waterJug; }},
};

// Where the tool and what it sits on rest once everything has settled.
struct Settled {
    pf::Vec3 tool, holder;
    bool pulsing;
};

Settled settleAndLook(LevelSession& level, pf::SceneObject& tool, int frames) {
    level.run->frames(frames);
    const bool pulsing = level.pulsing(tool) || level.pulsing(*tool.parent());
    return {tool.localPosition(), tool.parent()->localPosition(), pulsing};
}

class GrabbedAsItSlidesIn : public ::testing::TestWithParam<SlideInCase> {};

TEST_P(GrabbedAsItSlidesIn, ItStillArrivesAndCallsToBePickedUp) {
    const SlideInCase& c = GetParam();
    // From the task that brings it in: the longest wait for it (a pour comes first), then
    // long enough for any way in and the grab.
    constexpr int kLongestWait = 240, kSettleFrames = 420;
    Settled untouched;
    {
        auto level = c.make();
        ASSERT_TRUE(level->loaded);
        c.bringIn(*level);
        untouched = settleAndLook(*level, c.tool(*level), kSettleFrames);
    }
    auto level = c.make();
    c.bringIn(*level);
    pf::SceneObject& tool = c.tool(*level);
    // The child presses it the first frame it is on screen, on its way in.
    int frames = 0;
    const pf::Vec2 screen = level->engine().screenSize();
    for (; frames < kLongestWait; ++frames) {
        const pf::Vec2 at = level->screenOf(tool);
        if (level->shown(tool) && onItsWay(tool) && at.x > 20 && at.x < screen.x - 20 && at.y > 20 && at.y < screen.y - 20) break;
        level->run->frame();
    }
    ASSERT_LT(frames, kLongestWait) << "it never slid in";
    level->run->pointerDown(level->screenOf(tool));
    level->run->frame();
    level->slideFinger(level->run->pointer() + pf::Vec2{-40, 30}, 10);
    level->release();
    const Settled grabbed = settleAndLook(*level, tool, kSettleFrames - frames - 12);

    EXPECT_NEAR(grabbed.tool.x, untouched.tool.x, 1e-3);
    EXPECT_NEAR(grabbed.tool.y, untouched.tool.y, 1e-3);
    EXPECT_NEAR(grabbed.holder.x, untouched.holder.x, 1e-3);
    EXPECT_NEAR(grabbed.holder.y, untouched.holder.y, 1e-3);
    EXPECT_EQ(grabbed.pulsing, untouched.pulsing);
    EXPECT_TRUE(untouched.pulsing) << "it calls to be picked up";
    const pf::Vec2 at = level->screenOf(tool);
    EXPECT_TRUE(at.x > 0 && at.x < screen.x && at.y > 0 && at.y < screen.y) << "on the screen";
}

INSTANTIATE_TEST_SUITE_P(ClumsyChild, GrabbedAsItSlidesIn, ::testing::ValuesIn(kSlideInCases),
                         [](const auto& c) { return nameFromWhat(c); });

// ---- The back key while a piece is held ----

struct BackKeyCase {
    const char* what;
    std::function<void(BurgerRun&)> upTo;
    std::function<pf::SceneObject&(BurgerRun&)> held;
    std::function<pf::SceneObject&(BurgerRun&)> target;
    std::function<bool(BurgerRun&)> taskDone;
};

const BackKeyCase kBackKeyCases[] = {
    {"oil on its way to the pan", [](BurgerRun& l) { l.doTasksUpTo(BurgerTask::PourOil); },
     [](BurgerRun& l) -> pf::SceneObject& { return *l.level().oilBotel; },
     [](BurgerRun& l) -> pf::SceneObject& { return *l.level().oilPlaceIndicator; },
     [](BurgerRun& l) { return !l.interactable(*l.level().oilBotel); }},
    {"the box on its way to the kid", [](BurgerRun& l) { l.doTasksUpTo(BurgerTask::Deliver); },
     [](BurgerRun& l) -> pf::SceneObject& { return *l.level().tempBox; },
     [](BurgerRun& l) -> pf::SceneObject& { return *l.calledKid(); },
     [](BurgerRun& l) { return l.engine().levelFinished() || l.level().scaletimetoZaro; }},
};

class BackKeyMidDrag : public ::testing::TestWithParam<BackKeyCase> {};

TEST_P(BackKeyMidDrag, TheQuestionComesUpThePieceGoesHomeAndNothingIsDoneBehindIt) {
    const BackKeyCase& c = GetParam();
    BurgerRun level;
    ASSERT_TRUE(level.loaded);
    c.upTo(level);
    pf::SceneObject& held = c.held(level);
    pf::SceneObject& target = c.target(level);
    const pf::Vec3 home = held.localPosition();
    level.pickUp(held);
    const pf::Vec2 halfWay = (level.screenOf(held) + level.screenOf(target)) * 0.5f;
    level.slideFinger(halfWay, 8);
    ASSERT_EQ(level.level().SelectedReference, &held);

    level.run->back(true);
    level.run->frame();
    EXPECT_TRUE(level.shown(*level.level().exitPanel));
    EXPECT_EQ(level.level().SelectedReference, nullptr);
    EXPECT_EQ(level.canvasOrder(held), 1) << "drawn under the question";
    EXPECT_NEAR(held.localPosition().x, home.x, 1e-4);
    EXPECT_NEAR(held.localPosition().y, home.y, 1e-4);

    // The finger goes on to the target and lifts: nothing follows, nothing is done.
    level.slideFinger(level.screenOf(target), 20);
    level.holdAt(level.screenOf(target), 30);
    level.release();
    level.run->back(false);
    EXPECT_FALSE(c.taskDone(level));
    EXPECT_NEAR(held.localPosition().x, home.x, 1e-4);
    EXPECT_NEAR(held.localPosition().y, home.y, 1e-4);

    // "No": back to the kitchen, where the piece waits to be picked up again.
    level.run->tap(level.at("Frame/ExitPanel/Panel/No"));
    level.run->frame();
    EXPECT_FALSE(level.shown(*level.level().exitPanel));
    EXPECT_TRUE(level.pulsing(held) || level.pulsing(*held.parent()));
    level.drop(held, c.target(level));
    level.run->seconds(0.5);
    EXPECT_TRUE(c.taskDone(level));
}

INSTANTIATE_TEST_SUITE_P(ClumsyChild, BackKeyMidDrag, ::testing::ValuesIn(kBackKeyCases),
                         [](const auto& c) { return nameFromWhat(c); });

// The rolling pin follows its own collider, not the level's drag: the question lets it go too.
TEST(ClumsyChild, TheBackKeyWhileRollingTheDoughLetsThePinGoAndTheDoughWaitsBehindTheQuestion) {
    PizzaRun p;
    ASSERT_TRUE(p.loaded);
    makeDough(p);
    M& m = p.level();
    const pf::Vec2 start = p.screenOf(*m.CuttingMachine2);
    int frame = 0;
    auto rollFor = [&](double seconds) {
        for (int i = 0; i < seconds * 60; ++i, ++frame) {
            p.run->pointerMove(start + pf::Vec2{0, 1.2f * p.pixelsPerUnit() * std::sin(3.1416f * frame / 60)});
            p.run->frame();
        }
    };
    p.run->pointerDown(start);
    p.run->frame();
    rollFor(1);
    ASSERT_GT(m.doughSmall->localScale().x, 1) << "rolling";

    p.run->back(true);
    p.run->frame();
    EXPECT_TRUE(p.shown(*m.exitPanel));
    const float rolled = m.doughSmall->localScale().x;  // the pin's own step of this frame came first
    EXPECT_TRUE(p.pulsing(*m.CuttingMachine2)) << "let go, the pin calls again";
    rollFor(10);
    EXPECT_FLOAT_EQ(m.doughSmall->localScale().x, rolled) << "no rolling behind the question";
    EXPECT_TRUE(p.shown(m.doughSmall));
    p.release();
    p.run->back(false);
}

// ---- A tray pressed at its edge at 4:3 ----

TEST(ClumsyChild, TheTopRightTrayPressedAtItsCornerOnATabletGivesItsPieceNotTheSoundButton) {
    BurgerRun level(1024, 768);
    ASSERT_TRUE(level.loaded);
    level.doTasksUpTo(BurgerTask::Ingredients);
    pf::SceneObject& lettuce = level.ingredientOf(2);
    level.waitUntilArrived(lettuce);
    // Its top right corner, nearest the sound button.
    const pf::Rect tray = screenRectOfUi(level.engine(), lettuce);
    level.run->pointerDown({tray.x1 - 4, tray.y1 - 3});
    level.run->frame();
    EXPECT_EQ(level.level().SelectedReference, &lettuce);
    level.release();
    EXPECT_EQ(level.run->settings().getInt(keys::kSoundStatusIsOff), 0) << "the sound stays on";
}

// ---- The dough rolled on phones of every frame rate ----

TEST(ClumsyChild, RollingTheDoughTakesTheSameTimeAtThirtySixtyAndAHundredAndTwentyFramesASecond) {
    double atSixty = 0;
    for (int fps : {60, 30, 120}) {
        SCOPED_TRACE(std::to_string(fps) + " fps");
        PizzaRun p({.fps = fps});
        ASSERT_TRUE(p.loaded);
        makeDough(p);
        M& m = p.level();
        const double took = p.slideUpAndDown(*m.CuttingMachine2, 1.2f, [&] { return !p.shown(m.doughSmall); });
        p.release();
        ASSERT_FALSE(p.shown(m.doughSmall)) << "rolled out";
        if (fps == 60) atSixty = took;
        EXPECT_NEAR(took, atSixty, 0.25) << "seconds of rolling";
    }
    EXPECT_GT(atSixty, 3) << "a few seconds of rolling, not a touch";
}

}  // namespace
}  // namespace ft::testing
