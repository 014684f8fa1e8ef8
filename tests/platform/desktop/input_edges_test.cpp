/*
 * Checks how pointer and back events are gathered into frames, how a play area is fitted into a
 * screen, and how the content folder and first scene are picked. The pointer tests send events to
 * a PointerTimeline and call fill once per simulated frame, reusing one InputState so that a flag
 * left over from the frame before would show. The screen test is a table of plain calls, and the
 * last test works on a real temporary folder that it builds and removes.
 */
#include <gtest/gtest.h>

#include "platform/desktop/folder_content.h"
#include "platform/desktop/pointer_timeline.h"
#include "platform/desktop/screen_fit.h"
#include "platform/desktop/start_up.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace pf {
namespace {

TEST(PointerTimeline, EdgesBetweenTwoFramesAllReachTheNextFrame) {
    PointerTimeline t;
    InputState s;
    t.down({10, 10});
    t.up();
    t.fill(s);
    EXPECT_TRUE(s.pointerWentDown);
    EXPECT_TRUE(s.pointerWentUp) << "a click inside one frame is still a click";
    EXPECT_FALSE(s.pointerHeld);
    // The second fill gets the same InputState and no new events, so it has to clear both edge
    // flags itself; otherwise one click would count again in every later frame.
    t.fill(s);
    EXPECT_FALSE(s.pointerWentDown);
    EXPECT_FALSE(s.pointerWentUp);

    // Both calls come before the fill. backHeld is a level and not an edge, so without stretching
    // it over one frame the tap would leave no trace.
    t.back(true);
    t.back(false);
    t.fill(s);
    EXPECT_TRUE(s.backHeld) << "a back tap inside one frame is held for that frame";
    t.fill(s);
    EXPECT_FALSE(s.backHeld);

    t.up();  // a release without a press is nothing
    t.fill(s);
    EXPECT_FALSE(s.pointerWentUp);
}

// Both edges in one frame already mean press then release, as in the test above, so a release
// followed by a new press needs two frames. The second touch is held back whole: its press at
// (300, 200) and its move to (310, 200) both appear in the third fill.
TEST(PointerTimeline, ANewTouchAfterAReleaseInOneFrameWaitsForTheNextFrame) {
    PointerTimeline t;
    InputState s;
    t.down({10, 10});
    t.fill(s);
    t.up();
    t.down({300, 200});  // a quick second tap before the frame came
    t.move({310, 200});
    t.fill(s);
    EXPECT_TRUE(s.pointerWentUp);
    EXPECT_FALSE(s.pointerWentDown);
    EXPECT_FALSE(s.pointerHeld);
    EXPECT_EQ(s.pointerPosition, (Vec2{10, 10}));  // the first touch ends where it was
    t.fill(s);
    EXPECT_TRUE(s.pointerWentDown);
    EXPECT_TRUE(s.pointerHeld);
    EXPECT_EQ(s.pointerPosition, (Vec2{310, 200}));
}

TEST(PointerTimeline, APressKeepsWhereItWentDownAndAReleaseWhereItEnded) {
    PointerTimeline t;
    InputState s;
    t.down({10, 10});
    t.move({90, 40});  // a quick grab: moved on before the frame came
    t.fill(s);
    EXPECT_EQ(s.pointerDownPosition, (Vec2{10, 10}));
    EXPECT_EQ(s.pointerPosition, (Vec2{90, 40}));
    t.up();
    t.move({300, 300});  // the mouse hovers on after the release
    t.fill(s);
    EXPECT_TRUE(s.pointerWentUp);
    // The hover to (300, 300) arrived before this fill, so the end position has to be kept from
    // the moment of the release and not taken from the latest move.
    EXPECT_EQ(s.pointerPosition, (Vec2{90, 40}));
}

// A screen narrower than 4:3 keeps its width: 800x800 gives a height of 800 * 3 / 4 = 600 and bars
// of (800 - 600) / 2 = 100. A screen wider than 20:9 keeps its height: 3000x1000 gives a width of
// 1000 * 20 / 9 = 2222, rounded down, and a left edge of (3000 - 2222) / 2 = 389. 1024x768 and
// 2400x1080 sit exactly on the limits and are filled completely.
TEST(ScreenFit, KeepsThePlayAreaBetween4by3And20by9) {
    struct Case {
        int w, h;
        PixelRect area;
    } cases[] = {
        {1280, 720, {0, 0, 1280, 720}},   {1024, 768, {0, 0, 1024, 768}},  {2400, 1080, {0, 0, 2400, 1080}},
        {800, 800, {0, 100, 800, 600}},   {720, 1280, {0, 370, 720, 540}}, {3000, 1000, {389, 0, 2222, 1000}},
    };
    for (const Case& c : cases) EXPECT_EQ(fitPlayArea(c.w, c.h), c.area) << c.w << "x" << c.h;
}

TEST(StartUp, FindsContentAndChoosesTheStartScene) {
    // The process id keeps test runs at the same time out of each other's folder; the remove_all
    // clears what an aborted run with the same id may have left.
    const auto root = std::filesystem::temp_directory_path() / ("foodtruck-startup-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "with" / "scenes");
    std::filesystem::create_directories(root / "without");
    const std::string with = (root / "with").string(), without = (root / "without").string();
    // The two folders differ only in having a "scenes" folder, and that decides. Candidates that
    // fail, the empty string included, are passed over.
    EXPECT_EQ(findContentRoot({without, "", with}), with);
    EXPECT_FALSE(findContentRoot({without}));

    const SceneCatalogue catalogue{{"0Title", "0Title.json"}, {"Showcase", "Showcase.json"}};
    const FolderContent content(with);
    std::string error;
    // Being listed in the catalogue is not enough for the title scene, its file must exist too.
    // The fallback is returned although no Showcase.json has been written either.
    EXPECT_EQ(chooseStartScene("", catalogue, content, "0Title", "Showcase", &error), "Showcase") << "no title file yet";
    std::ofstream(root / "with" / "scenes" / "0Title.json") << "{}";
    EXPECT_EQ(chooseStartScene("", catalogue, content, "0Title", "Showcase", &error), "0Title");
    EXPECT_EQ(chooseStartScene("Showcase", catalogue, content, "0Title", "Showcase", &error), "Showcase");
    // An explicit name that is not in the catalogue does not fall back to another scene: the
    // result is empty and the error quotes the name.
    EXPECT_EQ(chooseStartScene("../etc/passwd", catalogue, content, "0Title", "Showcase", &error), "");
    EXPECT_NE(error.find("\"../etc/passwd\" is not a known scene"), std::string::npos) << error;
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace pf
