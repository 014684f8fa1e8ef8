// The rub tools of every level, one table of the rules they share, a row a member, each
// played in its own level: the finger's travel is what rubs, a target shows its progress
// by its transparency, a finished target is out of play, a keen scrub takes about two
// seconds, and a released tool goes back and pulses again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <memory>

#include "framework/level_manager.h"
#include "framework/tool_effects.h"
#include "framework/web_distance.h"
#include "levels/exterior/exterior_manager.h"
#include "levels/exterior/exterior_rub_tools.h"
#include "levels/interior/interior_manager.h"
#include "levels/interior/interior_rub_tools.h"
#include "platform/particles/particles.h"
#include "platform/physics/physics.h"
#include "platform/time/animation.h"
#include "shell/ui_animator.h"
#include "support/level_run.h"
#include "support/screen_case.h"

namespace ft::testing {
namespace {

float fadesOut(float ratio) { return 1.3f - ratio; }
float washesOff(float ratio) { return 1 - ratio; }
float fadesIn(float ratio) { return ratio; }
float staysOpaque(float) { return 1; }
// Fades out as it is rubbed and is gone once finished (the interior's wet floor).
float dries(float ratio) { return ratio >= 1 ? 0 : 1.3f - ratio; }

// An object whose transparency shows the rubbed target's progress.
struct Shown {
    const char* path;
    float (*alpha)(float ratio);  // of the ratio before the frame's travel
};

// How the level looks when the member's task opens: what the tasks before it left.
using Before = void (*)(LevelRun&);
void nothingBefore(LevelRun&) {}
void spotsSoaped(LevelRun& level) {
    for (const auto& spot : level.at("TruckBodyDirt").children()) setAlpha(*spot->child(0), 1);
}
void itemsPutAway(LevelRun& level) {
    for (const auto& item : level.at("Canvas/PlaceAbleItems").children()) item->setActive(false);
}
void spotsSprayed(LevelRun& level) {
    itemsPutAway(level);
    for (const auto& spot : level.at("WallDirt").children()) setAlpha(*spot->child(0), 1);
}

struct RubCase {
    const char* name;
    const char* scene;
    Before before;
    const char* icon;
    const char* tool;
    int workingChild;
    const char* target;
    const char* pulsed;      // pulses while the tool is held: the target or the spot it lies on
    const char* loop;        // the looping sound while in contact
    const char* effect;      // shown while in contact (none: the tool's sound and animation only)
    bool animatesOnContact;  // the tool's own scrubbing animation
    bool hiddenWhenDone;     // or left in place for the next tool
    std::int32_t* counter;   // none: finishing the target finishes the level
    std::int32_t threshold;  // the count that completes the task
    std::vector<Shown> shows;
    float buildUpPerSecond = 0;  // a spray's share of the required travel per second of contact
    float restScale = 1;         // the tool's scale when it is not held
    float pickUpPulse = 0.9f;    // it pulses towards this when it is let go
};

void PrintTo(const RubCase& c, std::ostream* os) { *os << c.name; }

constexpr const char* kExterior = "2TruckExterior";
constexpr const char* kInterior = "3TruckInterior";

const RubCase kCases[] = {
    {"FloorDirtCleaner", kExterior, nothingBefore, "0/1/0", "Canvas/floorCleaner", 0, "FloorDirt/Patch0", "FloorDirt/Patch0", "floorDirtAndWaterCleanerSound", "DustPs", true, true, &ExteriorManager::floorDirtCounter, 3,
     {{"FloorDirt/Patch0", fadesOut}}},
    {"FloorWaterCleaner", kExterior, nothingBefore, "0/2/0", "Canvas/WaterCleaner", 0, "FloorWater/Puddle0", "FloorWater/Puddle0", "floorDirtAndWaterCleanerSound", "WaterPs", true, true, &ExteriorManager::floorWaterCounter, 2,
     {{"FloorWater/Puddle0", fadesOut}}},
    {"soapGunController", kExterior, nothingBefore, "1/0/0", "Canvas/SoapGun", 2, "TruckBodyDirt/Spot0", "TruckBodyDirt/Spot0", "waterSpraySound", "Canvas/SoapGun/Spray", false, false, &ExteriorManager::truckBodyDirtCounter, 5,
     {{"TruckBodyDirt/Spot0/Soap", fadesIn}}, kSoapBuildUpPerSecond},
    {"spongeController", kExterior, spotsSoaped, "1/1/0", "Canvas/sponge", 0, "TruckBodyDirt/Spot0/Soap", "TruckBodyDirt/Spot0", "spongeCleaningSound", "WaterPs", true, true, &ExteriorManager::spongeBubblesCounter, 5,
     {{"TruckBodyDirt/Spot0/Soap", fadesOut}, {"TruckBodyDirt/Spot0", washesOff}}},
    {"TowelController", kExterior, nothingBefore, "1/2/0", "Canvas/Towel", 0, "Truck", "Truck", "spongeCleaningSound", "WaterPs", true, false, nullptr, 0,
     {{"Truck", staysOpaque}}},
    // The interior's spray picks up pulsing towards 1.1, and its cobweb brush rests at
    // twice its size and pulses towards 1.8.
    {"WaterSprayController", kInterior, itemsPutAway, "0/0/0", "Canvas/WaterSpray", 2, "WallDirt/Spot0", "WallDirt/Spot0", "waterSpraySound", "Canvas/WaterSpray/Spray", false, false, &InteriorManager::waterSprayCounter, 4,
     {{"WallDirt/Spot0/Wet", fadesIn}}, kWaterBuildUpPerSecond, 1, 1.1f},
    {"SpongeControllerInterior", kInterior, spotsSprayed, "0/1/0", "Canvas/sponge", 0, "WallDirt/Spot0/Wet", "WallDirt/Spot0", "spongeCleaningSound", "WaterPs", true, true, &InteriorManager::spongeBubblesCounter, 4,
     {{"WallDirt/Spot0/Wet", fadesOut}, {"WallDirt/Spot0", washesOff}}},
    {"webCleaner", kInterior, itemsPutAway, "0/2/0", "Canvas/WebCleaner", 0, "Cobwebs/Web0", "Cobwebs/Web0", "webCleanerSound", nullptr, true, true, &InteriorManager::webCleanerCounter, 3,
     {{"Cobwebs/Web0", fadesOut}}, 0, InteriorManager::kBrushRest, InteriorManager::kBrushPickUpPulse},
    {"FloorWaterCleanerInterior", kInterior, itemsPutAway, "1/0/0", "Canvas/WaterCleaner", 0, "FloorWater/Puddle0", "FloorWater/Puddle0", "floorDirtAndWaterCleanerSound", "WaterPs", true, true, &InteriorManager::waterCleanerCounter, 2,
     {{"FloorWater/Puddle0", fadesOut}}},
    {"TowelControllerInterior", kInterior, itemsPutAway, "1/1/0", "Canvas/Towel", 0, "WetFloor", "WetFloor", "floorDirtAndWaterCleanerSound", "WaterPs", true, false, nullptr, 0,
     {{"WetFloor", dries}}},
};

// Where the working point goes when it leaves the targets: the empty kerb of the street,
// the empty floor of the truck, bottom right.
constexpr pf::Vec3 kNowhere{6.0f, -4.3f, 0};

// The paths of every target of the row's kind: "FloorDirt/Patch0" stands for Patch0,
// Patch1, ... as far as they go; a path without a number is the one target.
std::vector<std::string> everyTargetLike(const LevelRun& level, const std::string& first) {
    const std::size_t digit = first.find('0');
    if (digit == std::string::npos) return {first};
    std::vector<std::string> paths;
    for (int i = 0;; ++i) {
        std::string path = first;
        path.replace(digit, 1, std::to_string(i));
        if (!level.run->object(path)) return paths;
        paths.push_back(path);
    }
}

class RubTool : public ::testing::TestWithParam<RubCase> {
protected:
    std::unique_ptr<LevelRun> run;
    pf::SceneObject* tool = nullptr;
    pf::SceneObject* point = nullptr;
    pf::SceneObject* target = nullptr;
    WebDistance* progress = nullptr;

    void SetUp() override {
        run = std::make_unique<LevelRun>(GetParam().scene);
        ASSERT_TRUE(run->loaded);
        GetParam().before(*run);
        run->openTask(GetParam().icon);
        tool = &run->at(GetParam().tool);
        point = tool->child(static_cast<std::size_t>(GetParam().workingChild));
        target = &run->at(GetParam().target);
        progress = target->get<WebDistance>();
    }

    ft::RubTool& controller() const { return *tool->get<ft::RubTool>(); }
    // The finger, held still, that puts the working point at `world` once the tool has caught up.
    pf::Vec2 fingerFor(pf::Vec3 world) const { return level().fingerFor(*tool, *point, world); }
    // Holds the finger at `finger`; returns the frames the tool was on the target.
    int holdAt(pf::Vec2 finger, int frames) {
        int onTarget = 0;
        for (int i = 0; i < frames; ++i) {
            level().run->pointerMove(finger);
            level().run->frame();
            if (controller().hit && controller().hit->object == target) ++onTarget;
        }
        return onTarget;
    }
    // What a spray builds up on the target in `frames` frames of contact.
    float builtUp(int frames) const {
        return GetParam().buildUpPerSecond * progress->requiredDist * static_cast<float>(frames) / 60;
    }
    // Picks the tool up and holds the finger where the working point lies on the target;
    // `contactFrames` gets the frames it was in contact.
    pf::Vec2 pickUpAndAim(int* contactFrames = nullptr) {
        const pf::Vec2 finger = fingerFor(target->worldPosition());
        level().press(*tool);
        const int frames = holdAt(finger, 40);
        if (contactFrames) *contactFrames = frames;
        return finger;
    }
    bool effectShown() const { return GetParam().effect && level().shown(level().at(GetParam().effect)); }
    // The effect's particles, when it is a particle effect (the sprays are pictures).
    const pf::ParticleSystem* particles() const {
        return GetParam().effect ? level().at(GetParam().effect).get<pf::ParticleSystem>() : nullptr;
    }
    LevelRun& level() const { return *run; }
    LevelManager& manager() const { return run->manager<LevelManager>(); }
    bool animating() const { return tool->get<pf::AnimationPlayer>() && tool->get<pf::AnimationPlayer>()->enabled(); }
};

// A touch is not a rub: wherever the finger was before (the screen's corner, another
// target, the kerb), the first frame of a contact counts no travel.
TEST_P(RubTool, HoldingStillAddsOnlyWhatASprayBuildsUpFromTheFirstFrameOfContactOn) {
    int contact = 0;
    const pf::Vec2 finger = pickUpAndAim(&contact);
    ASSERT_TRUE(controller().soundStarted);
    EXPECT_NEAR(progress->currentDist, builtUp(contact), 0.05f);
    contact += holdAt(finger, 30);
    EXPECT_NEAR(progress->currentDist, builtUp(contact), 0.05f);
    EXPECT_EQ(controller().tempdist, 0);
}

TEST_P(RubTool, ComingBackAfterAMissCountsNoJumpOnlyTheTravelFromThere) {
    pickUpAndAim();
    holdAt(fingerFor(kNowhere), 40);
    ASSERT_FALSE(controller().soundStarted);
    const float before = progress->currentDist;

    const pf::Vec2 back = fingerFor(target->worldPosition() + pf::Vec3{0.35f, 0.2f, 0});
    int contact = holdAt(back, 40);
    ASSERT_GT(contact, 0);
    EXPECT_NEAR(progress->currentDist, before + builtUp(contact), 0.05f);
    // From there on the finger's travel counts, frame by frame.
    const pf::Vec2 on = back + pf::Vec2{6, 8};
    level().run->pointerMove(on);
    level().run->frame();
    ++contact;
    EXPECT_NEAR(progress->currentDist, before + 10 + builtUp(contact), 0.05f);
}

TEST_P(RubTool, ContactStartsAndStopsTheToolsEffects) {
    const RubCase& c = GetParam();
    EXPECT_EQ(level().loopPlaying(), "");
    pickUpAndAim();
    EXPECT_EQ(level().loopPlaying(), c.loop);
    EXPECT_EQ(effectShown(), c.effect != nullptr);
    EXPECT_EQ(animating(), c.animatesOnContact);

    holdAt(fingerFor(kNowhere), 40);
    EXPECT_FALSE(controller().soundStarted);
    EXPECT_EQ(level().loopPlaying(), "");
    EXPECT_FALSE(effectShown());
    EXPECT_FALSE(animating());
}

TEST_P(RubTool, TheTargetShowsTheProgressItHadBeforeEachFrame) {
    level().press(*tool);
    int checked = 0;
    for (int frame = 0; frame < 240 && !progress->finished(); ++frame) {
        const float ratioBefore = progress->ratio();
        const float distBefore = progress->currentDist;
        const float swing = 0.5f * std::sin(static_cast<float>(frame) * 0.3f);
        level().run->pointerMove(fingerFor(target->worldPosition() + pf::Vec3{swing, 0, 0}));
        level().run->frame();
        if (progress->currentDist == distBefore || progress->finished()) continue;  // no travel: not in contact
        for (const Shown& shown : GetParam().shows) EXPECT_NEAR(level().alphaOf(shown.path), shown.alpha(ratioBefore), 1e-4f) << shown.path;
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

TEST_P(RubTool, AFinishedTargetIsOutOfPlay) {
    const RubCase& c = GetParam();
    level().press(*tool);
    level().rub(*tool, *point, *target, [&] { return progress->finished(); });
    ASSERT_TRUE(progress->finished());
    EXPECT_FALSE(target->get<pf::BoxCollider>()->enabled());
    EXPECT_EQ(level().shown(*target), !c.hiddenWhenDone);
    // It looks finished, not one frame short of it: no faint mud left under the sponge.
    for (const Shown& shown : c.shows) EXPECT_FLOAT_EQ(level().alphaOf(shown.path), shown.alpha(1)) << shown.path;

    if (c.counter) {
        EXPECT_EQ(*c.counter, 1);
    }

    // Rubbing on where it was changes nothing any more.
    const float finishedAt = progress->currentDist;
    level().rub(*tool, *point, *target, [] { return false; }, 1.0);
    EXPECT_EQ(progress->currentDist, finishedAt);
    if (c.counter) {
        EXPECT_EQ(*c.counter, 1);
    }
    EXPECT_EQ(level().run->mixer().timesStarted("goodJobSound"), c.counter ? 0 : 1);
}

// The effort the level asks: a keen child's steady quick scrub (three strokes a second,
// a stroke a little over a tenth of the screen's height) cleans a target in about two
// seconds from the first touch, on every screen.
TEST_P(RubTool, AKeenScrubCleansATargetInAboutTwoSeconds) {
    pickUpAndAim();
    ASSERT_TRUE(controller().hit && controller().hit->object == target);
    const int frames = level().rub(*tool, *point, *target, [&] { return progress->finished(); });
    ASSERT_TRUE(progress->finished());
    EXPECT_GT(frames / 60.0, 0.6);
    EXPECT_LT(frames / 60.0, 2.8);
}

// Every target of the tool, rubbed in turn with the same keen scrub, takes the time its
// travel asks, wherever it lies and on every screen shape: none is half done by the
// first touch. Prints the seconds the tool's whole task takes.
TEST_P(RubTool, EveryTargetTakesTheSameKeenScrubWhereverItLiesOnEveryScreen) {
    const RubCase& c = GetParam();
    run.reset();  // one run at a time: each screen gets its own
    for (const ScreenCase& screen : {ScreenCase{1024, 768}, ScreenCase{1280, 720}, ScreenCase{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        LevelRun level(c.scene, screen.width, screen.height);
        ASSERT_TRUE(level.loaded);
        c.before(level);
        level.openTask(c.icon);
        pf::SceneObject& held = level.at(c.tool);
        pf::SceneObject& workingPoint = *held.child(static_cast<std::size_t>(c.workingChild));
        level.press(held);
        int totalFrames = 0;
        float shortest = 1e9f, longest = 0;
        for (const std::string& path : everyTargetLike(level, c.target)) {
            pf::SceneObject& each = level.at(path);
            auto* travel = each.get<WebDistance>();
            const int frames = level.rub(held, workingPoint, each, [&] { return travel->finished(); });
            ASSERT_TRUE(travel->finished()) << path;
            totalFrames += frames;
            // Seconds per reference screen's worth of travel: the same effort for each.
            const float perTravel = static_cast<float>(frames) / (travel->requiredDist / static_cast<float>(screen.height));
            shortest = std::min(shortest, perTravel);
            longest = std::max(longest, perTravel);
        }
        EXPECT_LT(longest, shortest * 1.15f);
        std::printf("[ keen rub ] %s %s %dx%d: %.2f s\n", c.scene, c.name, screen.width, screen.height, totalFrames / 60.0);
    }
}

TEST_P(RubTool, ReleasedAwayFromItsTargetsItGoesBackAndPulsesAgain) {
    const pf::Vec3 home = tool->worldPosition();
    level().press(*tool);
    pf::SceneObject& pulsed = level().at(GetParam().pulsed);
    EXPECT_FALSE(level().pulsing(*tool));
    EXPECT_TRUE(level().pulsing(pulsed));
    EXPECT_EQ(level().canvasOrder(*tool), 101);
    level().slideFinger(level().screenOf(kNowhere), 20);
    level().release();

    EXPECT_EQ(tool->worldPosition(), home);
    EXPECT_EQ(level().canvasOrder(*tool), 1);
    EXPECT_TRUE(level().pulsing(*tool));
    EXPECT_FALSE(controller().StartWorking);
    EXPECT_FALSE(controller().soundStarted);
    EXPECT_EQ(tool->localEuler().z, 0);
    EXPECT_FALSE(effectShown());
    // The targets stop pulsing at their rest scale; the tool pulses from its rest towards
    // its pick-up factor.
    EXPECT_FALSE(level().pulsing(pulsed));
    EXPECT_FLOAT_EQ(level().scaleOf(pulsed), ExteriorManager::kTargetRest);
    level().run->frames(12);
    const float rest = GetParam().restScale, towards = GetParam().pickUpPulse;
    EXPECT_GT(level().scaleOf(*tool), std::min(rest, towards));
    EXPECT_LT(level().scaleOf(*tool), std::max(rest, towards));
}

TEST_P(RubTool, AnEffectShownAgainHasNoParticlesLeftFromBefore) {
    if (!particles()) GTEST_SKIP() << "its effect is a picture, or it has none";
    pickUpAndAim();
    level().run->frames(20);
    ASSERT_FALSE(particles()->particles().empty());
    holdAt(fingerFor(kNowhere), 40);
    ASSERT_FALSE(effectShown());
    EXPECT_TRUE(particles()->particles().empty());

    // Back in contact: every particle in the air was made since.
    const int framesBack = 40;
    holdAt(fingerFor(target->worldPosition()), framesBack);
    ASSERT_TRUE(effectShown());
    for (const auto& p : particles()->particles()) EXPECT_LE(p.age, framesBack / 60.0f);
}

// The child finishes the task and, finger lifted, presses the tool again as it leaves:
// it goes all the same, and nothing picks it up.
TEST_P(RubTool, AToolWhoseTaskIsDoneLeavesEvenWhenPressedAsItGoes) {
    const RubCase& c = GetParam();
    if (c.counter) *c.counter = c.threshold - 1;  // the task's other targets are done
    level().press(*tool);
    level().rub(*tool, *point, *target, [&] { return progress->finished(); });
    ASSERT_TRUE(progress->finished());
    level().release();
    level().press(*tool);  // within a frame of the task's end, where the tool still is
    EXPECT_EQ(manager().SelectedReference, nullptr);
    EXPECT_FALSE(controller().StartWorking);
    level().run->seconds(1);
    EXPECT_GT(level().screenOf(*tool).x, level().engine().screenSize().x) << "the tool has left the screen";
    EXPECT_FALSE(level().pulsing(*tool));
    level().release();
    EXPECT_GT(level().screenOf(*tool).x, level().engine().screenSize().x);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, RubTool, ::testing::ValuesIn(kCases), [](const auto& c) { return std::string(c.param.name); });

// A quick child taps the icon and grabs the tool as it slides in from the edge. A press
// stops every tween on the pressed tool, its way in too, and the release puts it back
// where it was pressed: half off the screen, where neither a child nor the autoplay
// finds it. The tool takes presses only once it is in.
class ToolComingIn : public ::testing::TestWithParam<RubCase> {};

TEST_P(ToolComingIn, APressAsItSlidesInNeitherStopsNorStrandsIt) {
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const RubCase& c = GetParam();
        LevelRun level(c.scene, width, height);
        ASSERT_TRUE(level.loaded);
        c.before(level);
        if (c.icon[0] == '1') turnGridPage(&level.grid());
        revealGridIcon(&level.grid(), c.icon);
        level.run->tap(level.icon(c.icon));
        pf::SceneObject& tool = level.at(c.tool);
        const pf::Vec3 comesTo = tool.get<UIAnimator>()->tweenProperties[0].finalVector;

        // The first frame its middle is on the screen.
        const float screenWidth = level.engine().screenSize().x;
        for (int frame = 0; frame < 60 && level.screenOf(tool).x > screenWidth - 10; ++frame) level.run->frame();
        ASSERT_LT(level.screenOf(tool).x, screenWidth - 10);
        level.press(tool);
        EXPECT_EQ(level.manager<LevelManager>().SelectedReference, nullptr);
        level.release();

        // It takes presses from the frame it is in: in its place, pulsing.
        for (int frame = 0; frame < 120 && !tool.get<pf::Button>()->interactable; ++frame) level.run->frame();
        EXPECT_NEAR(tool.anchoredPosition().x, comesTo.x, 1e-3f);
        EXPECT_NEAR(tool.anchoredPosition().y, comesTo.y, 1e-3f);
        EXPECT_TRUE(level.pulsing(tool));
        level.press(tool);
        EXPECT_EQ(level.manager<LevelManager>().SelectedReference, &tool);
        level.release();
        level.run->seconds(1);
        EXPECT_NEAR(tool.anchoredPosition().x, comesTo.x, 1e-3f);
        EXPECT_NEAR(tool.anchoredPosition().y, comesTo.y, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, ToolComingIn, ::testing::ValuesIn(kCases), [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace ft::testing
