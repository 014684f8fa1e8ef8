// Everything a child must press or grab takes presses over at least the touch size
// (13.5 % of the screen's height: 9 mm on a 6.5" 20:9 phone), in every scene at 4:3,
// 16:9 and 20:9, and in every level all the way through a play by the autoplay. Each
// touchable is measured through the real hit test: presses at half the touch size to
// the left, right, below and above its centre must reach it, unless the place is
// rightly someone else's there (the current cue, another element's own picture, a panel
// drawn above it), off the screen or in the banner's band.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "framework/level_manager.h"
#include "game/scene_catalogue.h"
#include "platform/autoplay/autoplay_bot.h"
#include "platform/physics/physics.h"
#include "platform/render/render_list.h"
#include "platform/time/tween.h"
#include "platform/ui/banner_area.h"
#include "platform/ui/touch_area.h"
#include "platform/ui/ui.h"
#include "shell/stored_keys.h"
#include "support/game_run.h"
#include "support/touchables.h"

namespace ft::testing {
namespace {

struct SizeCase {
    std::string scene;
    std::string file;
    int width, height;
};

std::string caseName(const SizeCase& c) { return "s" + c.scene + "_" + std::to_string(c.width) + "x" + std::to_string(c.height); }
void PrintTo(const SizeCase& c, std::ostream* out) { *out << caseName(c); }

std::vector<SizeCase> everySceneAtEveryAspect() {
    std::vector<SizeCase> cases;
    for (const auto& [scene, file] : sceneCatalogue())
        for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2400, 1080}})
            cases.push_back({scene, file, width, height});
    return cases;
}

bool written(const SizeCase& c) { return std::filesystem::exists(std::filesystem::path(contentRoot()) / "scenes" / c.file); }

bool isCue(pf::Engine& engine, const pf::SceneObject& element) {
    for (const pf::SceneObject* o = &element; o; o = o->parent())
        if (engine.tweens().isPulsing(*o)) return true;
    return false;
}

bool within(const pf::SceneObject& o, const pf::SceneObject& ancestor) {
    for (const pf::SceneObject* p = &o; p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

// Pieces of one tray (the pizza's toppings on their plate) are the same piece to a child:
// a press between two of them may go to either.
bool interchangeable(const pf::SceneObject& a, const pf::SceneObject& b) {
    const auto* imageA = a.get<pf::Image>();
    const auto* imageB = b.get<pf::Image>();
    return a.parent() == b.parent() && a.name() == b.name() && imageA && imageB && imageA->sprite == imageB->sprite;
}

// Whether a press at `p` meant for `button` may rightly go elsewhere or nowhere.
bool rightlyElsewhere(pf::Engine& engine, const pf::Button& button, pf::Vec2 p, const std::map<const pf::SceneObject*, int>& drawIndex) {
    const pf::Vec2 screen = engine.screenSize();
    if (p.x < 0 || p.y < 0 || p.x > screen.x || p.y > screen.y) return true;
    if (p.y > pf::banner::kReserved.y0 * screen.y) return true;
    if (const pf::Button* winner = engine.ui().buttonAt(p); winner && winner != &button) {
        if (isCue(engine, winner->object()) || interchangeable(winner->object(), button.object())) return true;
        const pf::Image* top = engine.ui().pressTargetAt(p);
        if (top && top->object().getInParents<pf::Button>() == winner) return true;  // its own picture
    }
    // A picture drawn above the button (a panel, a tray's rim) shields it there.
    const pf::Image* top = engine.ui().pressTargetAt(p);
    if (!top || top->object().getInParents<pf::Button>() == &button) return false;
    const auto above = drawIndex.find(&top->object()), own = drawIndex.find(&button.object());
    return above != drawIndex.end() && own != drawIndex.end() && above->second > own->second;
}

// Every pressable button on the screen now (the held piece aside) reaches the touch
// size in each direction; returns what fell short.
std::vector<std::string> tooSmall(pf::Engine& engine) {
    const pf::SceneObject* managerObject = engine.findWithTag("Manager");
    const auto* level = managerObject ? managerObject->get<LevelManager>() : nullptr;
    const pf::SceneObject* held = level ? level->SelectedReference : nullptr;

    std::map<const pf::SceneObject*, int> drawIndex;
    int index = 0;
    for (pf::SceneObject* o : pf::uiImagesInDrawOrder(engine)) drawIndex[o] = index++;

    std::map<const pf::Button*, const pf::SceneObject*> measured;  // a button by its own picture, else its first
    engine.forEachObject([&](pf::SceneObject& o) {
        const auto* image = o.get<pf::Image>();
        if (o.destroyed() || !o.activeInHierarchy() || !image || !image->enabled() || !image->raycastTarget || !o.isUi()) return;
        const auto* button = o.getInParents<pf::Button>();
        if (!button || !button->enabled() || !button->interactable || (held && within(o, *held))) return;
        if (!measured.count(button) || &o == &button->object()) measured[button] = &o;
    });

    std::vector<std::string> faults;
    const float reach = 0.49f * pf::minTouchSide(engine);
    for (const auto& [button, picture] : measured) {
        const pf::Rect box = screenRectOfUi(engine, *picture);
        const pf::Vec2 centre{(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2};
        if (engine.ui().buttonAt(centre) != button) continue;  // covered now: not touchable at the moment
        const std::pair<const char*, pf::Vec2> probes[] = {
            {"left", {-reach, 0}}, {"right", {reach, 0}}, {"below", {0, -reach}}, {"above", {0, reach}}};
        for (const auto& [side, offset] : probes) {
            const pf::Vec2 p = centre + offset;
            if (engine.ui().buttonAt(p) == button || rightlyElsewhere(engine, *button, p, drawIndex)) continue;
            const pf::Button* winner = engine.ui().buttonAt(p);
            faults.push_back(pathOf(*picture) + " " + side + " (" + std::to_string(int(box.width())) + "x" +
                             std::to_string(int(box.height())) + " px, goes to " + (winner ? pathOf(winner->object()) : "nothing") + ")");
        }
    }
    // Tools dragged by their own collider take presses on their box.
    for (const Touchable& t : touchables(engine)) {
        if (t.kind != "collider") continue;
        if (t.screen.width() < 2 * reach || t.screen.height() < 2 * reach)
            faults.push_back(t.path + " collider " + std::to_string(int(t.screen.width())) + "x" + std::to_string(int(t.screen.height())) + " px");
    }
    return faults;
}

void expectBigEnough(pf::Engine& engine, const std::string& moment) {
    for (const std::string& fault : tooSmall(engine)) ADD_FAILURE() << moment << ": " << fault;
}

GameRunOptions optionsFor(const SizeCase& c, pf::MemorySettings& settings) {
    settings.setInt(keys::kPrivacyPolicyPanelShownOnce, 1);
    settings.setInt(keys::kConsentSet, 0);
    GameRunOptions options;
    options.settings = &settings;
    options.width = c.width;
    options.height = c.height;
    return options;
}

class TouchSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(TouchSize, EveryTouchableTakesPressesOverTheTouchSize) {
    const SizeCase& c = GetParam();
    if (!written(c)) GTEST_SKIP() << c.file << " is not written yet";
    pf::MemorySettings settings;
    GameRun run(optionsFor(c, settings));
    ASSERT_TRUE(run.load("0Title"));
    ASSERT_TRUE(run.load(c.scene)) << run.engine().lastLoadError();
    run.seconds(3);
    if (run.tapOverlay(run.ads().overlay(), "Close")) run.frame();
    expectBigEnough(run.engine(), "settled");

    pf::SceneObject* settingsButton = run.engine().findByName("SettingsButton");
    if (settingsButton && settingsButton->activeInHierarchy()) {
        run.tap(*settingsButton);
        run.seconds(1);
        expectBigEnough(run.engine(), "settings open");
        run.tap(*settingsButton);
        run.seconds(1);
    }

    // A level, all the way through.
    if (c.scene[0] < '2' || c.scene[0] > '7') return;
    pf::AutoplayBot bot(1);
    constexpr int kCheckEvery = 15, kMostFrames = 400 * 60;
    for (int frame = 0; frame < kMostFrames && !run.engine().levelFinished(); ++frame) {
        bot.fill(run.engine().input(), run.engine());
        run.engine().step(run.frameTime());
        if (frame % kCheckEvery == 0) expectBigEnough(run.engine(), "at frame " + std::to_string(frame));
        if (::testing::Test::HasFailure()) return;  // one moment is enough to tell
    }
    ASSERT_TRUE(run.engine().levelFinished()) << "the autoplay did not finish " << c.scene;
    run.seconds(3);
    expectBigEnough(run.engine(), "finished");
}

INSTANTIATE_TEST_SUITE_P(EveryScene, TouchSize, ::testing::ValuesIn(everySceneAtEveryAspect()),
                         [](const auto& row) { return caseName(row.param); });

}  // namespace
}  // namespace ft::testing
