// The settings button of a level: its sub-buttons slide out and the level freezes;
// closing it lets the level move on, and leaving through a sub-button never leaves the
// next scene frozen. Played through the test level with real taps.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "framework/frame_test_run.h"
#include "platform/particles/particles.h"
#include "platform/ui/ui.h"
#include "shell/loading_panel.h"
#include "shell/main.h"

namespace ft::testing {
namespace {

constexpr const char* kSubButtons[] = {"Home", "Restart", "Levels"};
constexpr double kOpeningSeconds = 0.5;  // the 0.3 s moves and the 0.4 s wait from the tap

// Everything in the test level that runs on game time.
struct Motion {
    pf::Vec3 balloonScale;  // a pulse tween
    std::size_t bubbles = 0;  // a looping particle effect
    pf::Vec3 firstBubble;
    int ticks = 0;  // a timed sequence of the level
    friend bool operator==(const Motion&, const Motion&) = default;
};

Motion motionOf(FrameTestRun& level) {
    Motion m;
    m.balloonScale = level.object("Ambience/Balloon")->localScale();
    const auto& particles = level.object("Ambience/Bubbles")->get<pf::ParticleSystem>()->particles();
    m.bubbles = particles.size();
    if (!particles.empty()) m.firstBubble = particles.front().position;
    m.ticks = FrameTestManager::ticks;
    return m;
}

bool interactable(pf::SceneObject& object) { return object.get<pf::Button>()->interactable; }
std::string spriteOf(pf::SceneObject& object) { return object.get<pf::Image>()->sprite->name; }

TEST(LevelSettings, OpeningFreezesEveryGameTimeAnimationUntilTheButtonsClose) {
    struct Case {
        const char* tapAt;  // what is under the finger when the buttons close
        int clicks;         // the settings button clicks, the masking image does not
    } cases[] = {{"Canvas/Sticker", 0}, {"Frame/SettingsButton", 1}};  // the sticker lies under the masking image
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapAt);
        FrameTestRun level;
        ASSERT_TRUE(level.startAndWaitForOverlay());
        GameRun& run = level.run();
        pf::SceneObject& settings = *level.object("Frame/SettingsButton");
        pf::SceneObject& mask = *level.object("Frame/MaskingImage");

        run.tap(settings);
        run.seconds(kOpeningSeconds);
        EXPECT_EQ(run.engine().timeScale(), 0);
        EXPECT_TRUE(mask.activeSelf());
        EXPECT_EQ(spriteOf(settings), "cross");
        for (const char* name : kSubButtons) EXPECT_TRUE(interactable(*settings.findChild(name))) << name;
        // Each sub-button sits on its marker: children 0, 1, 2 on markers 5, 4, 3.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(settings.child(i)->worldPosition(), settings.child(5 - i)->worldPosition());

        const Motion frozen = motionOf(level);
        run.seconds(1.0);
        EXPECT_EQ(motionOf(level), frozen);

        const int clicksBefore = level.timesPlayed(&SoundManager::buttonClick);
        run.pointerDown(run.screenPointOf(*level.object(c.tapAt)));
        run.frame();
        EXPECT_EQ(level.manager().SelectedReference, nullptr);  // no drag starts under the masking image
        run.pointerUp();
        run.frame();
        EXPECT_EQ(level.timesPlayed(&SoundManager::buttonClick) - clicksBefore, c.clicks);
        EXPECT_EQ(run.engine().timeScale(), 1);
        EXPECT_FALSE(mask.activeSelf());
        EXPECT_EQ(spriteOf(settings), "setting");
        for (const char* name : kSubButtons) EXPECT_FALSE(interactable(*settings.findChild(name))) << name;
        EXPECT_FALSE(interactable(settings));  // until the sub-buttons are back

        run.seconds(kOpeningSeconds);
        const Motion moving = motionOf(level);
        EXPECT_NE(moving.balloonScale, frozen.balloonScale);
        EXPECT_NE(moving.firstBubble, frozen.firstBubble);
        EXPECT_GE(moving.ticks, frozen.ticks + 4);
        EXPECT_TRUE(interactable(settings));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(settings.child(i)->worldPosition(), settings.worldPosition());
    }
}

// Opening and closing each take the 0.4 s wait that follows the tap (the 0.3 s moves run
// within it): a frame before its end the level still moves (or the button still waits),
// a frame after it is frozen (or the button takes taps again).
TEST(LevelSettings, OpeningAndClosingEndFourTenthsOfASecondAfterTheTap) {
    FrameTestRun level;
    ASSERT_TRUE(level.startAndWaitForOverlay());
    GameRun& run = level.run();
    pf::SceneObject& settings = *level.object("Frame/SettingsButton");
    pf::SceneObject& mask = *level.object("Frame/MaskingImage");
    struct Step {
        const char* what;
        pf::SceneObject* tapped;
        std::function<bool()> ended;
    };
    const Step steps[] = {
        {"opening", &settings, [&] { return mask.activeSelf() && run.engine().timeScale() == 0; }},
        {"closing", &mask, [&] { return interactable(settings); }},
    };
    const double frame = run.frameTime();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        run.tap(*step.tapped);
        const int frames = static_cast<int>(std::lround(0.4 / frame));
        run.frames(frames - 1);
        EXPECT_FALSE(step.ended()) << "a frame before 0.4 s";
        run.frames(2);
        EXPECT_TRUE(step.ended()) << "a frame after";
        run.seconds(0.5);
    }
}

TEST(LevelSettings, LeavingThroughASubButtonWhileFrozenRunsTheNextSceneAtTimeScaleOne) {
    struct Case {
        const char* subButton;
        const char* arrivesIn;
    } cases[] = {{"Home", "0Title"}, {"Restart", kFrameTestLevel}, {"Levels", "1Selection"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subButton);
        FrameTestRun level;
        ASSERT_TRUE(level.startAndWaitForOverlay());
        GameRun& run = level.run();
        run.tap(*level.object("Frame/SettingsButton"));
        run.seconds(kOpeningSeconds);
        ASSERT_EQ(run.engine().timeScale(), 0);

        run.tap(*level.object(std::string("Frame/SettingsButton/") + c.subButton));
        EXPECT_EQ(run.engine().timeScale(), 1);
        EXPECT_TRUE(Main::loadingPanel->activeSelf());
        run.seconds(kOverlaySeconds - 0.1);
        EXPECT_EQ(run.engine().sceneName(), kFrameTestLevel);  // the bar is still filling
        run.seconds(0.2);
        EXPECT_EQ(run.engine().sceneName(), c.arrivesIn);

        EXPECT_EQ(run.engine().timeScale(), 1);
        pf::SceneObject& balloon = *run.engine().findByName("Balloon");
        const pf::Vec3 before = balloon.localScale();
        run.seconds(0.2);
        EXPECT_NE(balloon.localScale(), before);
    }
}

// A child taps the settings button and, before it has opened, leaves through the exit
// panel: the freeze that lands during the loading panel must not hold the scene change.
TEST(LevelSettings, LeavingWhileTheSettingsOpenStillArrivesInTheNextScene) {
    FrameTestRun level;
    ASSERT_TRUE(level.startAndWaitForOverlay());
    GameRun& run = level.run();
    const double tapped = run.engine().time();
    run.tap(*level.object("Frame/SettingsButton"));
    run.back(true);
    run.frame();
    run.back(false);
    run.frame();
    ASSERT_TRUE(level.object("Frame/ExitPanel")->activeSelf());
    run.tap(*level.object("Frame/ExitPanel/Panel/Yes"));
    ASSERT_LT(run.engine().time() - tapped, 0.4);  // still before the settings settle
    run.seconds(kOverlaySeconds + 0.2);
    EXPECT_EQ(run.engine().sceneName(), "1Selection");
    EXPECT_EQ(run.engine().timeScale(), 1);
}

TEST(LevelSettings, TheRestartedLevelStartsWithTheLoadingPanelPutAway) {
    FrameTestRun level;
    ASSERT_TRUE(level.startAndWaitForOverlay());
    GameRun& run = level.run();
    run.tap(*level.object("Frame/SettingsButton"));
    run.seconds(kOpeningSeconds);
    run.tap(*level.object("Frame/SettingsButton/Restart"));
    run.seconds(kOverlaySeconds + 0.05);
    ASSERT_EQ(run.engine().sceneName(), kFrameTestLevel);

    // The arriving level put away the full panel and shows its own overlay instead.
    EXPECT_FALSE(Main::loadingPanel->activeSelf());
    EXPECT_LT(Main::fillImage->fillAmount, 0.05f);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Main::loadingPanel->childAtPath("0/1/" + std::to_string(i))->activeSelf());
    EXPECT_TRUE(level.object("Frame/LoadingAd")->activeSelf());
}

TEST(LevelSettings, AfterTheDeliveryTheSubButtonsComeOutAndTheLevelKeepsMoving) {
    FrameTestRun level({.row = kBurgerFrame});
    ASSERT_TRUE(level.startAndWaitForOverlay());
    GameRun& run = level.run();
    pf::SceneObject& settings = *level.object("Frame/SettingsButton");

    // What the cooking levels' delivery does at the end.
    level.manager().scaletimetoZaro = true;
    level.manager().showSettingsPanel1();
    const Motion delivered = motionOf(level);
    run.seconds(kOpeningSeconds);

    EXPECT_EQ(run.engine().timeScale(), 1);
    EXPECT_EQ(spriteOf(settings), "cross");
    for (const char* name : kSubButtons) EXPECT_TRUE(interactable(*settings.findChild(name))) << name;
    const Motion later = motionOf(level);
    EXPECT_NE(later.balloonScale, delivered.balloonScale);
    EXPECT_GT(later.ticks, delivered.ticks);

    // And the way out works from there.
    run.tap(*settings.findChild("Levels"));
    run.seconds(kOverlaySeconds + 0.05);
    EXPECT_EQ(run.engine().sceneName(), "1Selection");
}

}  // namespace
}  // namespace ft::testing
