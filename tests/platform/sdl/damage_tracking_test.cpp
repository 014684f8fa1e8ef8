// A frame drawn with damage tracking (only what changed since the last frame drawn
// again) is, pixel for pixel, the frame drawn whole by a second renderer: in every
// scene played by the autoplay, and in a small fixture where one thing changes at a
// time.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "platform/autoplay/autoplay_bot.h"
#include "platform/core/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/picture_compare.h"
#include "platform/sdl/scenes_with_files.h"
#include "platform/ui/ui.h"
#include "support/game_run.h"
#include "support/scene_fixture.h"
#include "support/test_name.h"

namespace pf {
namespace {

using testing::Offscreen;

// A renderer that tracks damage, and after each frame draws the same frame again
// whole, from the same commands and textures, to compare. (Two renderers would not
// do: the SVG rasteriser reads memory it has not written for dashed strokes, so two
// rasters of the same picture can differ by a few pixels.) The tracked picture is put
// back afterwards, so that the next frame builds on it.
class CheckedScreen {
public:
    CheckedScreen(int width, int height, double rasterisingMs = testing::kUnboundedRasterising) : screen_(width, height, rasterisingMs) {
        if (screen_.ok()) screen_.renderer().afterEachFrame([this] { compare(); });
    }
    ~CheckedScreen() {
        if (tracked_) SDL_FreeSurface(tracked_);
    }
    bool ok() const { return screen_.ok(); }

    // Draws the frame; empty when the tracked and the whole drawing agree, else what differs.
    std::string drawAndCompare(const Engine& engine, const std::string& moment) {
        moment_ = moment;
        differs_.clear();
        screen_.render(engine);
        if (!screen_.renderer().lastDamage().everything) ++partialFrames_;
        return differs_;
    }
    // What the target shows.
    SDL_Surface* picture() const { return screen_.surface(); }
    int partialFrames() const { return partialFrames_; }
    const FrameDamage& damage() { return screen_.renderer().lastDamage(); }

private:
    static void copyPixels(SDL_Surface* from, SDL_Surface* to) {
        for (int y = 0; y < from->h; ++y)
            std::memcpy(static_cast<Uint8*>(to->pixels) + y * to->pitch, static_cast<const Uint8*>(from->pixels) + y * from->pitch,
                        static_cast<std::size_t>(from->w) * 4);
    }

    void compare() {
        screen_.flush();
        SDL_Surface* target = screen_.surface();
        if (!tracked_) tracked_ = SDL_CreateRGBSurfaceWithFormat(0, target->w, target->h, 32, target->format->format);
        copyPixels(target, tracked_);
        screen_.renderer().drawLastFrameWhole();
        screen_.flush();
        const testing::ExactDifference d = testing::exactDifference(tracked_, target);
        if (d.pixels) {
            const auto stem = (std::filesystem::temp_directory_path() / ("damage-" + moment_)).string();
            screen_.savePng(stem + "-whole.png");
            SDL_SaveBMP(tracked_, (stem + "-tracked.bmp").c_str());
            differs_ = moment_ + ": " + std::to_string(d.pixels) + " pixels differ in (" + std::to_string(d.box.x) + ", " +
                       std::to_string(d.box.y) + ") " + std::to_string(d.box.w) + "x" + std::to_string(d.box.h) + "; see " + stem +
                       "-whole.png and -tracked.bmp";
        }
        copyPixels(tracked_, target);
    }

    Offscreen screen_;
    SDL_Surface* tracked_ = nullptr;
    std::string moment_, differs_;
    int partialFrames_ = 0;
};

// --- Every scene, autoplayed -------------------------------------------------------

constexpr int kFps = 60;
constexpr int kStartFrames = 4 * kFps;       // drawn from the start: pulses, the first drags, the notice
constexpr int kLongestPlay = 200 * kFps;     // searched for the level's end
constexpr int kBeforeEnd = 1 * kFps, kAfterEnd = 3 * kFps;  // drawn around it: the celebration

struct SceneCase {
    std::string scene;
    int width = 1280, height = 720;
    // As the game draws: a frame rasterises for a millisecond or so, so that large
    // pictures first show coarse and are sharpened over the next frames.
    bool gameRasterisingTime = false;
};

std::string nameOf(const SceneCase& c) {
    return c.scene + "_" + std::to_string(c.width) + "x" + std::to_string(c.height) + (c.gameRasterisingTime ? "_timed" : "");
}
std::string caseName(const ::testing::TestParamInfo<SceneCase>& info) { return nameOf(info.param); }
void PrintTo(const SceneCase& c, std::ostream* os) { *os << nameOf(c); }

// The bot's play of `scene` frame by frame; `each(frame)` after each.
void playWithTheBot(ft::testing::GameRun& run, int frames, const std::function<bool(int)>& each) {
    AutoplayBot bot(1);
    for (int frame = 0; frame < frames; ++frame) {
        bot.fill(run.engine().input(), run.engine());
        run.engine().step(run.frameTime());
        if (!each(frame)) return;
    }
}

// The frame at which the bot finishes the level (-1: not within kLongestPlay).
int finishingFrame(const SceneCase& c) {
    ft::testing::GameRun run({.width = c.width, .height = c.height});
    if (!run.load(c.scene)) return -1;
    int finished = -1;
    playWithTheBot(run, kLongestPlay, [&](int frame) {
        if (run.engine().levelFinished()) finished = frame;
        return finished < 0;
    });
    return finished;
}

class DamageTracking : public ::testing::TestWithParam<SceneCase> {};

TEST_P(DamageTracking, EveryFrameIsTheSameAsAWholeRedraw) {
    const SceneCase& c = GetParam();
    const int finished = finishingFrame(c);
    ft::testing::GameRun run({.width = c.width, .height = c.height});
    ASSERT_TRUE(run.load(c.scene));
    CheckedScreen screens(c.width, c.height, c.gameRasterisingTime ? TextureCache::kRasterisingMsPerFrame : testing::kUnboundedRasterising);
    ASSERT_TRUE(screens.ok());
    auto drawn = [&](int frame) { return frame < kStartFrames || (finished >= 0 && frame >= finished - kBeforeEnd); };
    const int last = finished >= 0 ? finished + kAfterEnd : kStartFrames;
    playWithTheBot(run, last, [&](int frame) {
        if (!drawn(frame)) return true;
        const std::string differs = screens.drawAndCompare(run.engine(), nameOf(c) + "-frame-" + std::to_string(frame));
        EXPECT_EQ(differs, "");
        return differs.empty();
    });
    EXPECT_GT(screens.partialFrames(), kStartFrames / 2) << "most frames draw only what changed";
}

std::vector<SceneCase> sceneCases() {
    std::vector<SceneCase> out;
    for (const std::string& scene : testing::scenesWithFiles()) {
        out.push_back({scene});
        out.push_back({scene, 1280, 720, true});
    }
    // Black bars beside a play area narrower than the screen, and above a wider one.
    out.push_back({"1Selection", 1000, 1000});
    out.push_back({"2TruckExterior", 1800, 700});
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryScene, DamageTracking, ::testing::ValuesIn(sceneCases()), caseName);

// --- One change at a time ------------------------------------------------------------

constexpr int kWidth = 800, kHeight = 600;

// Pictures on a plain background: two overlapping in the middle, one alone in a
// corner that never changes, a label; and a hidden one.
constexpr const char* kFixture = R"({"objects": [
  {"name": "Camera", "components": [{"type": "Camera", "orthoSize": 5, "background": "#30507a"}]},
  {"name": "Canvas", "ui": {}, "components": [{"type": "Canvas", "screen": true}], "children": [
    {"name": "Still", "ui": {"position": [-5.5, 3.5], "size": [1.5, 1.5]}, "components": [{"type": "Image", "sprite": "ui/ok.svg"}]},
    {"name": "Pair", "ui": {}, "children": [
      {"name": "Under", "ui": {"position": [-0.4, 0], "size": [2, 2]}, "components": [{"type": "Image", "sprite": "ui/no.svg"}]},
      {"name": "Over", "ui": {"position": [0.4, 0.3], "size": [2, 2]}, "components": [{"type": "Image", "sprite": "ui/yes.svg"}]}]},
    {"name": "Hidden", "active": false, "ui": {"position": [3, -2], "size": [1.5, 1.5]}, "components": [{"type": "Image", "sprite": "ui/tick.svg"}]},
    {"name": "Label", "ui": {"position": [0, -3.5], "size": [6, 1]}, "components": [{"type": "Text", "text": "Hello", "fontSize": 0.6}]}]}]})";

struct ChangeCase {
    const char* what;
    std::function<void(testing::SceneFixture&)> change;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.what; }

class OneChange : public ::testing::TestWithParam<ChangeCase> {};

bool intersects(const SDL_Rect& a, const SDL_Rect& b) { return SDL_HasIntersection(&a, &b) == SDL_TRUE; }

TEST_P(OneChange, DrawsAgainOnlyAroundItAndTheSamePixelsAsAWholeRedraw) {
    testing::SceneFixture f;
    f.writeScene("Pictures", kFixture);
    f.engine().setScreenSize(kWidth, kHeight);
    ASSERT_TRUE(f.start("Pictures")) << f.engine().lastLoadError();
    CheckedScreen screens(kWidth, kHeight);
    ASSERT_TRUE(screens.ok());
    // A few frames as they are (the first ones choose their rasters): the last draws nothing again.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(screens.drawAndCompare(f.engine(), "fixture-before"), "");
    EXPECT_FALSE(screens.damage().everything);
    EXPECT_TRUE(screens.damage().rects.empty()) << "nothing changed, nothing drawn";

    SDL_Surface* before = SDL_DuplicateSurface(screens.picture());
    GetParam().change(f);
    f.run().frame();
    EXPECT_EQ(screens.drawAndCompare(f.engine(), std::string("fixture-") + GetParam().what), "");
    const FrameDamage& damage = screens.damage();
    ASSERT_FALSE(damage.everything);
    ASSERT_FALSE(damage.rects.empty());
    // Every pixel that changed lies in the damage, and the corner picture does not.
    const testing::ExactDifference changed = testing::exactDifference(before, screens.picture());
    SDL_FreeSurface(before);
    ASSERT_GT(changed.pixels, 0) << "the change shows";
    SDL_Rect around = damage.rects[0];
    for (const SDL_Rect& r : damage.rects) SDL_UnionRect(&around, &r, &around);
    EXPECT_TRUE(SDL_HasIntersection(&around, &changed.box)) << "the damage lies where the picture changed";
    const SDL_Rect corner{0, 0, 160, 160};
    for (const SDL_Rect& r : damage.rects) EXPECT_FALSE(intersects(r, corner)) << "the corner picture is not drawn again";
}

SceneObject& object(testing::SceneFixture& f, const char* name) { return *f.find(name); }

INSTANTIATE_TEST_SUITE_P(
    Fixture, OneChange,
    ::testing::Values(
        ChangeCase{"moved",
                   [](testing::SceneFixture& f) {
                       SceneObject& o = object(f, "Over");
                       o.setAnchoredPosition(o.anchoredPosition() + Vec3{1.5f, -0.5f, 0});
                   }},
        ChangeCase{"removed", [](testing::SceneFixture& f) { object(f, "Over").setActive(false); }},
        ChangeCase{"added", [](testing::SceneFixture& f) { object(f, "Hidden").setActive(true); }},
        ChangeCase{"overlapping pair swapped",
                   [](testing::SceneFixture& f) { object(f, "Under").moveUnderKeepingPlace(object(f, "Pair")); }},
        ChangeCase{"another picture at the same size",
                   [](testing::SceneFixture& f) { object(f, "Under").get<Image>()->sprite = f.engine().assets().sprite("ui/cross.svg"); }},
        ChangeCase{"text changed", [](testing::SceneFixture& f) { object(f, "Label").get<Text>()->text = "Hellu"; }},
        ChangeCase{"faded", [](testing::SceneFixture& f) { object(f, "Over").get<Image>()->color.a = 0.5f; }},
        ChangeCase{"turned",
                   [](testing::SceneFixture& f) { object(f, "Over").setLocalEuler({0, 0, 17}); }}),
    ft::testing::nameFromWhat<ChangeCase>);

}  // namespace
}  // namespace pf
