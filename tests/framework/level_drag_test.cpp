// The drag of the levels: pick-up on "SelectAble" elements only, the trailing follow,
// the release, and the tool controllers that act during the drag (placers with and
// without the picture match, a rub-like tool working at its tip). Played through the
// test level with the real pointer.
#include <gtest/gtest.h>

#include <map>

#include "framework/frame_test_run.h"
#include "platform/particles/particles.h"
#include "platform/render/camera.h"
#include "platform/ui/ui.h"

namespace ft::testing {
namespace {

constexpr const char* kDraggables[] = {"Canvas/Sticker", "Canvas/Box", "Canvas/Sponge", "Canvas/Stray", "Canvas/Icon"};

int canvasOrder(pf::SceneObject& object) { return object.get<pf::Canvas>()->sortingOrder; }
pf::Vec3 flat(pf::Vec3 p) { return {p.x, p.y, 0}; }

struct Rest {
    pf::Vec3 position;
    int canvasOrder;
    friend bool operator==(const Rest&, const Rest&) = default;
};

std::map<std::string, Rest> restOfEveryDraggable(FrameTestRun& level) {
    std::map<std::string, Rest> rest;
    for (const char* path : kDraggables) {
        pf::SceneObject& o = *level.object(path);
        rest[path] = {o.worldPosition(), canvasOrder(o)};
    }
    return rest;
}

TEST(LevelDrag, APressOnAnythingButASelectAbleElementStartsNoDrag) {
    FrameTestRun level;
    ASSERT_TRUE(level.startAndWaitForOverlay());
    GameRun& run = level.run();
    const auto before = restOfEveryDraggable(level);
    const pf::Vec2 icon = run.screenPointOf(*level.object("Canvas/Icon"));
    const pf::Vec2 nothing{640, 60};  // bottom centre: no UI there
    for (pf::Vec2 pressAt : {icon, nothing}) {
        run.dragTo(pressAt, pressAt + pf::Vec2{-300, 150}, 10);
        EXPECT_EQ(level.manager().SelectedReference, nullptr);
        run.pointerUp();
        run.frame();
        EXPECT_EQ(restOfEveryDraggable(level), before);
    }
    // A release with no drag running changes nothing either.
    run.pointerUp();
    run.frame();
    EXPECT_EQ(restOfEveryDraggable(level), before);
}

TEST(LevelDrag, TheElementTrailsTheFingerOnShortFramesAndSitsUnderItFromATenthOfASecond) {
    struct Case {
        int fps;
        float gapLeftAfterOneFrame;  // share of the distance to the finger
    } cases[] = {{60, 5.0f / 6}, {20, 0.5f}, {10, 0}, {4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fps) + " fps");
        FrameTestRun level({.fps = c.fps});
        ASSERT_TRUE(level.startAndWaitForOverlay());
        GameRun& run = level.run();
        // An element no row of the table names: dragged, with no other effect.
        pf::SceneObject& stray = *level.object("Canvas/Stray");
        const pf::Vec3 home = stray.worldPosition();

        run.pointerDown(run.screenPointOf(stray));
        run.frame();
        EXPECT_EQ(level.manager().SelectedReference, &stray);
        EXPECT_EQ(canvasOrder(stray), 101);
        EXPECT_EQ(stray.worldPosition(), home);  // the press itself moves nothing

        const pf::Vec3 finger{home.x + 4, home.y + 2, 0};
        run.pointerMove(run.engine().mainCamera()->worldToScreen(finger));
        run.frame();
        const pf::Vec3 at = stray.worldPosition();
        EXPECT_NEAR(pf::distance(flat(at), finger) / pf::distance(flat(home), finger), c.gapLeftAfterOneFrame, 1e-3);
        EXPECT_EQ(at.z, home.z);

        run.pointerUp();
        run.frame();
        EXPECT_EQ(stray.worldPosition(), home);
        EXPECT_EQ(canvasOrder(stray), 1);
        EXPECT_EQ(level.manager().SelectedReference, nullptr);
        EXPECT_FALSE(run.engine().tweens().isPulsing(stray));
    }
}

TEST(LevelDrag, APlacerPlacesTheMomentItReachesAValidTargetAndOnlyThen) {
    struct Case {
        const char* tool;
        const char* target;
        bool placed;
    } cases[] = {
        {"Sticker", "Targets/Decoy", false},      // its layer, another picture
        {"Sticker", "Targets/StickerSpot", true},  // its layer, its picture
        {"Box", "Targets/BoxSpot", true},          // no picture match asked for
        {"Box", "Targets/StickerSpot", false},     // another layer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tool) + " over " + c.target);
        FrameTestRun level;
        ASSERT_TRUE(level.startAndWaitForOverlay());
        GameRun& run = level.run();
        pf::SceneObject& tool = *level.object(std::string("Canvas/") + c.tool);
        pf::SceneObject& target = *level.object(c.target);
        auto& controller = *tool.get<FrameTestPlacer>();
        const pf::Vec3 home = tool.worldPosition();
        const int workingBefore = run.log().count("Working");

        const int frames = 30;
        run.dragTo(run.screenPointOf(tool), run.screenPointOf(target), frames);
        run.frames(10);  // the finger rests on the target

        EXPECT_EQ(FrameTestManager::placedCounter, c.placed ? 1 : 0);
        EXPECT_FALSE(run.engine().tweens().isPulsing(tool));
        if (c.placed) {
            // Placed during the drag: back home, the drag over, the finger still down.
            EXPECT_EQ(level.manager().SelectedReference, nullptr);
            EXPECT_FALSE(controller.StartWorking);
            EXPECT_EQ(tool.worldPosition(), home);
            EXPECT_EQ(target.get<pf::SpriteRenderer>()->color.a, 1);
            int bursts = 0;
            for (pf::ParticleSystem* burst : level.manager().itemPlacingPs) {
                if (!burst->isPlaying()) continue;
                ++bursts;
                EXPECT_EQ(burst->object().worldPosition(), target.worldPosition());
            }
            EXPECT_EQ(bursts, 1);
            EXPECT_LT(run.log().count("Working") - workingBefore, frames + 11);

            // The finger goes on and lifts: nothing follows, no release actions run.
            run.pointerMove(run.screenPointOf(tool) + pf::Vec2{200, -100});
            run.frames(5);
            run.pointerUp();
            run.frame();
            EXPECT_EQ(tool.worldPosition(), home);
            EXPECT_EQ(canvasOrder(tool), 101);
            EXPECT_FALSE(run.engine().tweens().isPulsing(tool));
        } else {
            // Still dragged, close under the finger, testing every frame.
            EXPECT_EQ(level.manager().SelectedReference, &tool);
            EXPECT_LT(pf::distance(flat(tool.worldPosition()), flat(target.worldPosition())), 0.3f);
            // Every frame from the press on (the press frame too, when the manager's step ran first).
            EXPECT_GE(run.log().count("Working") - workingBefore, frames + 10);
            EXPECT_LE(run.log().count("Working") - workingBefore, frames + 11);

            // Released away from a valid target: home, draw order 1, the pick-up pulse.
            run.pointerUp();
            run.frame();
            EXPECT_EQ(tool.worldPosition(), home);
            EXPECT_EQ(canvasOrder(tool), 1);
            EXPECT_FALSE(controller.StartWorking);
            EXPECT_TRUE(run.engine().tweens().isPulsing(tool));
            EXPECT_EQ(level.manager().SelectedReference, nullptr);
        }
    }
}

TEST(LevelDrag, ARubToolWorksOnlyWhileItsTipIsOnTheTargetAndEndsTheDragWhenDone) {
    FrameTestRun level;
    ASSERT_TRUE(level.startAndWaitForOverlay());
    GameRun& run = level.run();
    pf::SceneObject& sponge = *level.object("Canvas/Sponge");
    pf::SceneObject& mud = *level.object("Targets/Mud");
    const pf::Camera& camera = *run.engine().mainCamera();
    const pf::Vec3 tipOffset = sponge.child(0)->worldPosition() - sponge.worldPosition();

    // The sponge itself over the mud, its tip below it: no contact.
    run.dragTo(run.screenPointOf(sponge), run.screenPointOf(mud), 20);
    run.frames(10);
    EXPECT_EQ(FrameTestManager::rubbedFrames, 0);
    EXPECT_EQ(level.manager().SelectedReference, &sponge);

    // The tip on the mud: every frame of contact counts, the tenth finishes the mud.
    run.pointerMove(camera.worldToScreen(mud.worldPosition() - tipOffset));
    run.frames(30);
    EXPECT_EQ(FrameTestManager::rubbedFrames, 10);
    EXPECT_FALSE(mud.activeSelf());
    EXPECT_EQ(level.manager().SelectedReference, nullptr);
    const pf::Vec3 doneAt = sponge.worldPosition();
    run.pointerUp();
    run.frame();
    EXPECT_EQ(sponge.worldPosition(), doneAt);
    EXPECT_FALSE(run.engine().tweens().isPulsing(sponge));
}

TEST(LevelDrag, ATapShorterThanAFrameLeavesNoDragRunning) {
    FrameTestRun level;
    ASSERT_TRUE(level.startAndWaitForOverlay());
    GameRun& run = level.run();
    pf::SceneObject& sticker = *level.object("Canvas/Sticker");
    const pf::Vec3 home = sticker.worldPosition();

    run.pointerDown(run.screenPointOf(sticker));
    run.pointerUp();  // down and up between two frames
    run.frame();
    EXPECT_EQ(level.manager().SelectedReference, nullptr);
    EXPECT_FALSE(sticker.get<FrameTestPlacer>()->StartWorking);
    EXPECT_EQ(canvasOrder(sticker), 1);
    EXPECT_EQ(sticker.worldPosition(), home);
    EXPECT_TRUE(run.engine().tweens().isPulsing(sticker));  // released like any other drag
}

}  // namespace
}  // namespace ft::testing
