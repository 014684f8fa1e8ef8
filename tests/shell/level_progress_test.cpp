// The selection scene points a child at the level to play next: its card pulses, or the
// arrow to its page when that page is not on show.
#include <gtest/gtest.h>

#include "platform/storage/settings_store.h"
#include "platform/time/tween.h"
#include "shell/shell_run.h"

namespace ft::testing {
namespace {

constexpr const char* kCards[] = {"Canvas/Page1/ExteriorCard", "Canvas/Page1/InteriorCard",
                                  "Canvas/Page2/DecorationCard", "Canvas/Page2/CookingCard"};
constexpr const char* kForward = "Canvas/ForwardArrow";
constexpr const char* kBack = "Canvas/BackArrow";

bool pulsing(GameRun& run, const char* path) { return run.engine().tweens().isPulsing(at(run, path)); }

struct GuideCase {
    const char* name;
    std::vector<int> finished;  // unlock keys written by the levels finished so far
    int rotation;
    int pointedCard;            // index into kCards
};

class NextLevelGuide : public ::testing::TestWithParam<GuideCase> {};

TEST_P(NextLevelGuide, TheCardToPlayNextPulsesOnWhicheverPageItStands) {
    const GuideCase& c = GetParam();
    ShellContent content;
    pf::MemorySettings settings;
    for (int key : c.finished) settings.setInt(keys::levelUnlock(key), 1);
    settings.setInt(keys::kCurrentlyLoadedScene, c.rotation);
    GameRun run(content.options(&settings));
    ASSERT_TRUE(run.load("0Title"));
    ASSERT_TRUE(run.load("1Selection"));
    run.seconds(0.5);

    const bool onSecondPage = c.pointedCard >= 2;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(pulsing(run, kCards[i]), i == c.pointedCard && !onSecondPage) << kCards[i];
    EXPECT_EQ(pulsing(run, kForward), onSecondPage);
    EXPECT_FALSE(pulsing(run, kBack));

    // Turning the page moves the pointer with it, both ways.
    press(run, kForward);
    run.seconds(0.5);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(pulsing(run, kCards[i]), i == c.pointedCard && onSecondPage) << kCards[i];
    EXPECT_FALSE(pulsing(run, kForward));
    EXPECT_EQ(pulsing(run, kBack), !onSecondPage);
    EXPECT_FLOAT_EQ(at(run, kForward).localScale().x, 1);  // a stopped pulse leaves the arrow at rest

    press(run, kBack);
    run.seconds(0.5);
    EXPECT_EQ(pulsing(run, kForward), onSecondPage);
    EXPECT_EQ(pulsing(run, kCards[c.pointedCard]), !onSecondPage);
}

INSTANTIATE_TEST_SUITE_P(Selection, NextLevelGuide,
                         ::testing::Values(GuideCase{"FreshInstall", {}, 0, 0},
                                           GuideCase{"ExteriorDone", {1}, 0, 1},
                                           GuideCase{"InteriorDone", {1, 2}, 0, 2},
                                           GuideCase{"DecorationDone", {1, 2, 0}, 0, 3},
                                           GuideCase{"EverythingDone", {1, 2, 0}, 3, 3},
                                           // A key stored out of order never skips an unfinished level.
                                           GuideCase{"InteriorKeyWithoutExterior", {2}, 0, 0}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace ft::testing
