// A child who stops and looks must see what to do next. The autoplay plays every level
// through the real pointer at 4:3, 16:9 and 20:9; at each moment it waits with its
// finger up, the test lets the child wait instead and watches everything that takes a
// touch: within a short look something of it must change visibly, in its size on the
// screen (by 8 % at least: the pulse of a tray, a tool, a door), its brightness or its
// place (a tool sliding in). A pour or a bake that the child only watches may come first,
// as long as the cue comes when it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "framework/level_manager.h"
#include "platform/autoplay/autoplay_bot.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/settings_store.h"
#include "platform/time/tween.h"
#include "platform/ui/overlay.h"
#include "platform/ui/ui.h"
#include "shell/stored_keys.h"
#include "support/game_run.h"
#include "support/touchables.h"

namespace ft::testing {
namespace {

constexpr float kVisibleShare = 0.08f;  // of its size: a change a child sees from arm's length
constexpr double kLongestWatch = 16;    // the bake (13 s) and what follows it

// How one touchable thing looks in one frame.
struct Look {
    float width = 0, height = 0;
    pf::Vec2 centre;
    float brightness = 0;
};

float brightnessOf(const pf::SceneObject* object) {
    if (!object) return 0;
    pf::Color c = pf::Color::white();
    if (const auto* image = object->get<pf::Image>()) c = image->color;
    else if (const auto* sprite = object->get<pf::SpriteRenderer>()) c = sprite->color;
    return (c.r + c.g + c.b) / 3 * c.a;
}

// The range each touchable has covered while the child looked.
struct Watched {
    Look first, least, most;
    void see(const Look& now) {
        least = {std::min(least.width, now.width), std::min(least.height, now.height),
                 {std::min(least.centre.x, now.centre.x), std::min(least.centre.y, now.centre.y)}, std::min(least.brightness, now.brightness)};
        most = {std::max(most.width, now.width), std::max(most.height, now.height),
                {std::max(most.centre.x, now.centre.x), std::max(most.centre.y, now.centre.y)}, std::max(most.brightness, now.brightness)};
    }
    // Grown or shrunk, moved by a share of its size, or brighter or darker, by the visible share.
    bool changedVisibly() const {
        const float size = std::max(least.width, least.height);
        if (size < 1) return false;
        const bool resized = most.width > least.width * (1 + kVisibleShare) || most.height > least.height * (1 + kVisibleShare);
        const bool moved = std::max(most.centre.x - least.centre.x, most.centre.y - least.centre.y) > size * kVisibleShare;
        const bool lit = most.brightness - least.brightness > kVisibleShare * std::max(most.brightness, 0.1f);
        return resized || moved || lit;
    }
};

// Keyed by the object and the kind of its touch area (a piece has its picture and its collider).
using Key = std::pair<const pf::SceneObject*, std::string>;

std::map<Key, Look> looksNow(GameRun& run) {
    std::map<Key, Look> looks;
    for (const Touchable& t : touchables(run.engine())) {
        const pf::Rect& r = t.screen;
        looks[{t.object, t.kind}] = {r.width(), r.height(), {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2}, brightnessOf(t.object)};
    }
    return looks;
}

bool overlayUp(GameRun& run) {
    for (const pf::Overlay* overlay : run.engine().overlays())
        if (overlay->visible() && overlay->modal()) return true;
    return false;
}

// The bot has its finger up and nothing is carried, in the play itself (not in the
// settings, which stand time still, or under a grown-up's panel): a moment a child may
// stop at.
bool waitingMoment(GameRun& run) {
    const pf::InputState& in = run.engine().input();
    if (in.pointerHeld || in.pointerWentDown || in.pointerWentUp || overlayUp(run)) return false;
    if (run.engine().timeScale() == 0) return false;
    const pf::SceneObject* manager = run.engine().findWithTag("Manager");
    const auto* level = manager ? manager->get<LevelManager>() : nullptr;
    return level && !level->SelectedReference;
}

// The child waits, finger up, until something it can touch changes visibly; false when
// nothing did within kLongestWatch.
bool watchForACue(GameRun& run) {
    pf::InputState& in = run.engine().input();
    std::map<Key, Watched> watched;
    const int most = static_cast<int>(kLongestWatch / run.frameTime());
    for (int frame = 0; frame < most; ++frame) {
        for (const auto& [key, look] : looksNow(run)) {
            auto [it, fresh] = watched.try_emplace(key, Watched{look, look, look});
            if (!fresh) it->second.see(look);
            if (it->second.changedVisibly()) return true;
        }
        in.pointerWentDown = in.pointerWentUp = in.pointerHeld = false;
        run.engine().step(run.frameTime());
    }
    return false;
}

std::string touchablesNow(GameRun& run) {
    std::ostringstream out;
    for (const Touchable& t : touchables(run.engine())) {
        out << "\n  " << describe(t, run.engine().screenSize());
        for (const pf::SceneObject* o = t.object; o; o = o->parent())
            if (run.engine().tweens().isPulsing(*o)) out << " (" << o->name() << " pulses)";
    }
    return out.str();
}

struct CueCase {
    const char* scene;
    int width, height;
};

class VisibleCue : public ::testing::TestWithParam<CueCase> {};

TEST_P(VisibleCue, AtEveryMomentTheChildWaitsSomethingItCanTouchChangesVisibly) {
    const CueCase& c = GetParam();
    pf::MemorySettings settings;
    settings.setInt(keys::kPrivacyPolicyPanelShownOnce, 1);
    settings.setInt(keys::kConsentSet, 1);
    GameRunOptions options;
    options.settings = &settings;
    options.width = c.width;
    options.height = c.height;
    GameRun run(options);
    ASSERT_TRUE(run.load("0Title"));
    ASSERT_TRUE(run.load(c.scene)) << run.engine().lastLoadError();

    pf::AutoplayBot bot(1);
    constexpr int kLookEvery = 20, kMostFrames = 600 * 60;
    int moments = 0, sinceLook = 0;
    for (int frame = 0; frame < kMostFrames && !run.engine().levelFinished(); ++frame) {
        bot.fill(run.engine().input(), run.engine());
        run.engine().step(run.frameTime());
        if (++sinceLook < kLookEvery || !waitingMoment(run) || run.engine().levelFinished()) continue;
        sinceLook = 0;
        ++moments;
        const double after = run.engine().time();
        if (!watchForACue(run)) {
            FAIL() << c.scene << " at " << after << " s of play: for " << kLongestWatch
                   << " s nothing a child can touch changed visibly; touchable then:" << touchablesNow(run);
        }
    }
    EXPECT_TRUE(run.engine().levelFinished()) << "the autoplay did not finish " << c.scene;
    EXPECT_GT(moments, 3);  // the child did stop and look
}

std::vector<CueCase> everyLevelAtEveryAspect() {
    std::vector<CueCase> cases;
    for (const char* scene : {"2TruckExterior", "3TruckInterior", "4TruckDecoration", "5BurgarMaking", "6PastaMaking", "7PizzaMaking"})
        for (auto [w, h] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2400, 1080}}) cases.push_back({scene, w, h});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, VisibleCue, ::testing::ValuesIn(everyLevelAtEveryAspect()), [](const auto& row) {
    return std::string("s") + row.param.scene + "_" + std::to_string(row.param.width) + "x" + std::to_string(row.param.height);
});

}  // namespace
}  // namespace ft::testing
