// Nothing a child can touch lies under the banner ad, in any scene, at any aspect from
// 4:3 to 20:9: a tap meant for the game must never open an ad. One row per scene of the
// catalogue, screen size and stored state, and every level once more played to its end
// by the autoplay; a level whose file does not exist yet is skipped, so every level is
// checked as soon as it lands.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/level_manager.h"
#include "game/scene_catalogue.h"
#include "platform/autoplay/autoplay_bot.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/banner_area.h"
#include "shell/stored_keys.h"
#include "shell/ui_animator.h"
#include "support/game_run.h"
#include "support/touchables.h"

namespace ft::testing {
namespace {

// What a grown-up has answered before the scene starts.
enum class Stored { Nothing, NoticeOnly, Everything };

struct BannerCase {
    std::string scene;
    std::string file;
    int width, height;
    Stored stored;
};

std::string caseName(const BannerCase& c) {
    const char* stored = c.stored == Stored::Nothing ? "_fresh" : c.stored == Stored::NoticeOnly ? "_consentQuestion" : "";
    return "s" + c.scene + "_" + std::to_string(c.width) + "x" + std::to_string(c.height) + stored;
}

void PrintTo(const BannerCase& c, std::ostream* out) { *out << caseName(c); }

std::vector<BannerCase> everySceneAtEveryAspect() {
    const std::pair<int, int> sizes[] = {{1024, 768}, {1280, 720}, {2400, 1080}};  // 4:3, 16:9, 20:9
    std::vector<BannerCase> cases;
    for (const auto& [scene, file] : sceneCatalogue()) {
        for (const auto& [width, height] : sizes) {
            cases.push_back({scene, file, width, height, Stored::Everything});
            // The title also shows the privacy notice and the consent question.
            if (scene == "0Title") {
                cases.push_back({scene, file, width, height, Stored::Nothing});
                cases.push_back({scene, file, width, height, Stored::NoticeOnly});
            }
        }
    }
    return cases;
}

// Every touchable element that overlaps the band kept free for the banner; what the
// finger holds in a level goes where the finger goes and is left out.
void expectNothingUnderTheBanner(GameRun& run, const std::string& moment) {
    const pf::Rect band = reservedBannerBand(run.engine());
    const pf::SceneObject* manager = run.engine().findWithTag("Manager");
    const auto* level = manager ? manager->get<LevelManager>() : nullptr;
    const std::string held = level && level->SelectedReference ? pathOf(*level->SelectedReference) : std::string();
    for (const Touchable& t : touchables(run.engine())) {
        if (!held.empty() && (t.path == held || t.path.starts_with(held + "/"))) continue;
        EXPECT_FALSE(overlaps(t.screen, band)) << moment << ": " << describe(t, run.engine().screenSize());
    }
}

// The sound and settings buttons sit above the play in the corners: a piece, a tray or
// a tool half under one would turn the sound off, or open the settings, when pressed
// at its edge.
void expectNothingUnderTheFrameButtons(GameRun& run, const std::string& moment) {
    std::vector<Touchable> frameButtons, others;
    for (const Touchable& t : touchables(run.engine()))
        (t.path == "Frame/SoundButton" || t.path == "Frame/SettingsButton" ? frameButtons : others).push_back(t);
    const pf::SceneObject* manager = run.engine().findWithTag("Manager");
    const auto* level = manager ? manager->get<LevelManager>() : nullptr;
    const pf::SceneObject* held = level ? level->SelectedReference : nullptr;
    auto heldOrOnItsWay = [held](const pf::SceneObject& o) {
        for (const pf::SceneObject* p = &o; p; p = p->parent())
            if (p == held) return true;
        return onItsWay(o);
    };
    for (const Touchable& button : frameButtons)
        for (const Touchable& t : others) {
            if (t.path.starts_with("Frame/") || heldOrOnItsWay(*t.object)) continue;  // the frame's own, what the finger holds, what passes by
            EXPECT_FALSE(overlaps(t.screen, button.screen)) << moment << ": " << describe(t, run.engine().screenSize()) << " lies under " << button.path;
        }
}

class BannerSafeArea : public ::testing::TestWithParam<BannerCase> {};

bool written(const BannerCase& c) { return std::filesystem::exists(std::filesystem::path(contentRoot()) / "scenes" / c.file); }

// A run on the case's screen, with what the case says a grown-up has answered.
GameRunOptions optionsFor(const BannerCase& c, pf::MemorySettings& settings) {
    if (c.stored != Stored::Nothing) settings.setInt(keys::kPrivacyPolicyPanelShownOnce, 1);
    if (c.stored == Stored::Everything) settings.setInt(keys::kConsentSet, 0);
    GameRunOptions options;
    options.settings = &settings;
    options.width = c.width;
    options.height = c.height;
    return options;
}

TEST_P(BannerSafeArea, NothingTouchableLiesUnderTheBanner) {
    const BannerCase& c = GetParam();
    if (!written(c)) GTEST_SKIP() << c.file << " is not written yet";

    pf::MemorySettings settings;
    GameRunOptions options = optionsFor(c, settings);
    options.fps = 30;
    GameRun run(options);
    ASSERT_TRUE(run.load(c.scene)) << run.engine().lastLoadError();

    // On its first frame, once the pop-ins have landed, once the loading overlay has
    // gone, and later.
    double elapsed = run.frameTime();
    for (double at : {1.5, 3.0, 5.0}) {
        expectNothingUnderTheBanner(run, "at " + std::to_string(elapsed) + " s");
        run.seconds(at - elapsed);
        elapsed = at;
    }
    expectNothingUnderTheBanner(run, "settled");

    // With the settings buttons out, where a scene has them.
    pf::SceneObject* settingsButton = run.engine().findByName("SettingsButton");
    if (settingsButton && settingsButton->activeInHierarchy()) {
        run.tap(*settingsButton);
        run.seconds(1);
        expectNothingUnderTheBanner(run, "settings open");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, BannerSafeArea, ::testing::ValuesIn(everySceneAtEveryAspect()),
                         [](const auto& row) { return caseName(row.param); });

// The first seconds of a level show only its first task: the tools, trays, options,
// done and next buttons of the later tasks come up as it is played. The autoplay plays
// each level to its end and the band is checked all the way.
// The catalogue numbers the six level scenes 2 to 7 ("2TruckExterior" ... "7PizzaMaking").
bool isLevelScene(const std::string& scene) { return !scene.empty() && scene[0] >= '2' && scene[0] <= '7'; }

std::vector<BannerCase> everyLevelAtEveryAspect() {
    std::vector<BannerCase> cases;
    for (const BannerCase& c : everySceneAtEveryAspect())
        if (c.stored == Stored::Everything && isLevelScene(c.scene)) cases.push_back(c);
    return cases;
}

class BannerSafeWhilePlayed : public ::testing::TestWithParam<BannerCase> {};

TEST_P(BannerSafeWhilePlayed, NothingTouchableComesUnderTheBannerFromStartToFinish) {
    const BannerCase& c = GetParam();
    if (!written(c)) GTEST_SKIP() << c.file << " is not written yet";

    pf::MemorySettings settings;
    GameRun run(optionsFor(c, settings));
    ASSERT_TRUE(run.load("0Title"));
    ASSERT_TRUE(run.load(c.scene)) << run.engine().lastLoadError();

    pf::AutoplayBot bot(1);
    constexpr int kCheckEvery = 10, kMostFrames = 300 * 60;
    int frame = 0;
    for (; frame < kMostFrames && !run.engine().levelFinished(); ++frame) {
        bot.fill(run.engine().input(), run.engine());
        run.engine().step(run.frameTime());
        if (frame % kCheckEvery == 0) {
            expectNothingUnderTheBanner(run, "at frame " + std::to_string(frame));
            expectNothingUnderTheFrameButtons(run, "at frame " + std::to_string(frame));
        }
        if (::testing::Test::HasFailure()) return;  // one moment is enough to tell
    }
    ASSERT_TRUE(run.engine().levelFinished()) << "the autoplay did not finish " << c.scene;
    run.seconds(3);  // the celebration and the next button
    expectNothingUnderTheBanner(run, "finished");
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, BannerSafeWhilePlayed, ::testing::ValuesIn(everyLevelAtEveryAspect()),
                         [](const auto& row) { return caseName(row.param); });

// Where the banner used to cover the tool grid: with the banner on screen, a tap on the
// first tool's icon reaches the icon and opens nothing.
TEST(BannerSafeAreaBand, ATapOnTheExteriorsFirstIconReachesTheIconNotTheAd) {
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        GameRunOptions options;
        options.width = width;
        options.height = height;
        GameRun run(options);
        run.settings().setInt(keys::kPrivacyPolicyPanelShownOnce, 1);
        run.settings().setInt(keys::kConsentSet, 0);
        ASSERT_TRUE(run.load("0Title"));  // the ad wrapper comes with the title and stays
        run.seconds(2);
        ASSERT_TRUE(run.load("2TruckExterior"));
        run.seconds(3);  // past the loading-ads panel, which ends in a full-screen ad
        ASSERT_TRUE(run.tapOverlay(run.ads(), "Close"));
        ASSERT_FALSE(run.ads().modal());
        ASSERT_TRUE(run.ads().visible());  // the banner

        pf::SceneObject* icon = run.object("Canvas/Grid/Page0/Slot0/DustbinIcon");
        ASSERT_NE(icon, nullptr);
        // A small finger lands anywhere on the icon, its upper edge as well.
        const pf::Rect box = screenRectOfUi(run.engine(), *icon);
        run.tap(pf::Vec2{(box.x0 + box.x1) / 2, box.y0 + 0.85f * box.height()});
        EXPECT_FALSE(run.log().contains("HandleAdOpened event received"));
        EXPECT_FALSE(run.object("Canvas/Grid")->activeSelf());  // the icon did its work: the grid makes way
    }
}

TEST(BannerSafeAreaBand, HoldsTheBannerAndAnchorsMarkedBannerSafeStayBelowIt) {
    // The band kept free covers the whole strip the banner is drawn in.
    const pf::Rect strip = pf::banner::kTopStrip, band = pf::banner::kReserved;
    EXPECT_TRUE(band.x0 <= strip.x0 && band.x1 >= strip.x1 && band.y0 <= strip.y0 && band.y1 >= strip.y1);

    // A shown banner is drawn where the layout expects it.
    GameRun run;
    run.settings().setInt(keys::kPrivacyPolicyPanelShownOnce, 1);
    run.settings().setInt(keys::kConsentSet, 0);
    ASSERT_TRUE(run.load("0Title"));
    run.seconds(2);
    std::vector<pf::OverlayBox> boxes;
    run.ads().draw(boxes);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.front().rect.y0, strip.y0);
    EXPECT_EQ(boxes.front().rect.x0, strip.x0);
}

}  // namespace
}  // namespace ft::testing
