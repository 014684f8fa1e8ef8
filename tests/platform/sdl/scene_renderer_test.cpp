#include <gtest/gtest.h>

#include <set>

#include "platform/camera.h"
#include "platform/sprite_renderer.h"
#include "platform/sdl/quad_shapes.h"
#include "platform/sdl/offscreen.h"
#include "support/game_run.h"
#include "support/scene_fixture.h"

namespace pf {
namespace {

using testing::Offscreen;
using testing::Rgb;
using testing::rgbOf;

Vec2 screenOf(const Engine& engine, Vec2 world) { return engine.mainCamera()->worldToScreen({world.x, world.y, 0}); }

Color colourOf(const SceneObject& o) {
    if (const auto* s = o.get<SpriteRenderer>()) return s->color;
    return o.get<Image>()->color;
}

// The showcase draws world sprites by sorting order (not by their place in the
// file: the higher one comes first there) and the screen canvas above them all.
TEST(SceneRenderer, ShowcaseLayersDrawInOrder) {
    ft::testing::GameRun run;
    ASSERT_TRUE(run.load("Showcase"));
    Offscreen screen(1280, 720);
    ASSERT_TRUE(screen.ok());
    screen.render(run.engine());
    const Engine& e = run.engine();
    const SceneObject& red = *run.object("RedBlock");
    const SceneObject& blue = *run.object("BlueBlock");
    const SceneObject& green = *run.object("Canvas/UiOverWorld");
    ASSERT_LT(red.get<SpriteRenderer>()->sortingOrder, blue.get<SpriteRenderer>()->sortingOrder);

    struct Probe {
        const char* what;
        Vec2 world;
        const SceneObject& expected;
    } probes[] = {
        {"red alone", {-5.6f, 2.2f}, red},
        {"blue over red", {-4.5f, 1.25f}, blue},
        {"blue alone", {-3.7f, 0.8f}, blue},
        {"the canvas over the highest world sprite", {-3.25f, 0.25f}, green},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(testing::near(screen.at(screenOf(e, p.world)), rgbOf(colourOf(p.expected))))
            << p.what << ": " << screen.at(screenOf(e, p.world));

    std::set<std::tuple<int, int, int>> colours;
    for (int y = 0; y < 720; y += 24)
        for (int x = 0; x < 1280; x += 24) {
            const Rgb c = screen.at(static_cast<float>(x), static_cast<float>(y));
            colours.insert({c.r, c.g, c.b});
        }
    EXPECT_GT(colours.size(), 40u) << "the picture is nearly blank";
    EXPECT_FALSE(screen.log().contains("Cannot")) << "every picture of the showcase can be drawn";
}

// A white square on black, 240 px wide in an 800x600 screen, filled in every way.
struct FillCase {
    const char* what;
    const char* image;       // the Image component's fill fields
    const char* transform;   // extra object fields
    std::vector<std::pair<UV, bool>> samples;  // screen-aligned uv of the square -> lit?
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.what; }

class FillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillTest, DrawsOnlyTheFilledPart) {
    const FillCase& c = GetParam();
    pf::testing::SceneFixture f;
    f.writeScene("Fill", std::string(R"({"objects": [
      {"name": "Camera", "components": [{"type": "Camera", "orthoSize": 5, "background": "#000000"}]},
      {"name": "Canvas", "ui": {}, "components": [{"type": "Canvas", "screen": true}], "children": [
        {"name": "Probe", "ui": {"size": [4, 4]})") + c.transform + R"(, "components": [
          {"type": "Image", )" + c.image + R"(}]}]}]})");
    f.engine().setScreenSize(800, 600);
    ASSERT_TRUE(f.start("Fill")) << f.engine().lastLoadError();
    Offscreen screen(800, 600);
    ASSERT_TRUE(screen.ok());
    screen.render(f.engine());
    for (const auto& [uv, lit] : c.samples) {
        const Rgb got = screen.at(400 + (uv.u - 0.5f) * 240, 300 + (uv.v - 0.5f) * 240);
        EXPECT_TRUE(testing::near(got, lit ? Rgb{255, 255, 255} : Rgb{0, 0, 0}))
            << c.what << " at (" << uv.u << ", " << uv.v << "): " << got;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryFill, FillTest,
    ::testing::Values(
        FillCase{"whole", R"("sprite": "ui/white.svg")", "", {{{0.1f, 0.1f}, true}, {{0.9f, 0.9f}, true}, {{1.1f, 0.5f}, false}}},
        FillCase{"horizontal from the left", R"("sprite": "ui/white.svg", "fillMethod": "horizontal", "fillAmount": 0.5)", "",
                 {{{0.25f, 0.5f}, true}, {{0.75f, 0.5f}, false}}},
        FillCase{"horizontal from the right", R"("sprite": "ui/white.svg", "fillMethod": "horizontal", "fillAmount": 0.5, "fillOrigin": 1)", "",
                 {{{0.25f, 0.5f}, false}, {{0.75f, 0.5f}, true}}},
        FillCase{"vertical from the bottom", R"("sprite": "ui/white.svg", "fillMethod": "vertical", "fillAmount": 0.3)", "",
                 {{{0.5f, 0.15f}, true}, {{0.5f, 0.5f}, false}, {{0.5f, 0.85f}, false}}},
        FillCase{"vertical from the top", R"("sprite": "ui/white.svg", "fillMethod": "vertical", "fillAmount": 0.3, "fillOrigin": 1)", "",
                 {{{0.5f, 0.15f}, false}, {{0.5f, 0.5f}, false}, {{0.5f, 0.85f}, true}}},
        FillCase{"radial quarter, clockwise from the top", R"("sprite": "ui/white.svg", "fillMethod": "radial", "fillAmount": 0.25)", "",
                 {{{0.75f, 0.75f}, true}, {{0.75f, 0.25f}, false}, {{0.25f, 0.25f}, false}, {{0.25f, 0.75f}, false}}},
        FillCase{"radial three quarters", R"("sprite": "ui/white.svg", "fillMethod": "radial", "fillAmount": 0.75)", "",
                 {{{0.75f, 0.75f}, true}, {{0.75f, 0.25f}, true}, {{0.25f, 0.25f}, true}, {{0.25f, 0.75f}, false}}},
        FillCase{"empty", R"("sprite": "ui/white.svg", "fillMethod": "radial", "fillAmount": 0)", "",
                 {{{0.75f, 0.75f}, false}, {{0.25f, 0.25f}, false}}},
        FillCase{"turned a quarter counter-clockwise: the left half is now the bottom half",
                 R"("sprite": "ui/white.svg", "fillMethod": "horizontal", "fillAmount": 0.5)", R"(, "rotation": 90)",
                 {{{0.5f, 0.25f}, true}, {{0.5f, 0.75f}, false}}},
        FillCase{"mirrored: the left half is drawn on the right",
                 R"("sprite": "ui/white.svg", "fillMethod": "horizontal", "fillAmount": 0.5)", R"(, "scale": [-1, 1, 1])",
                 {{{0.25f, 0.5f}, false}, {{0.75f, 0.5f}, true}}},
        FillCase{"a plain tint without a picture", R"("color": "#ffffff")", "", {{{0.1f, 0.9f}, true}, {{-0.1f, 0.5f}, false}}}));

TEST(SceneRenderer, ShineBrightensOnlyThePicturesOwnPixels) {
    pf::testing::SceneFixture f;
    f.writeScene("Shine", R"({"objects": [
      {"name": "Camera", "components": [{"type": "Camera", "orthoSize": 5, "background": "#000000"}]},
      {"name": "Dot", "components": [{"type": "SpriteRenderer", "sprite": "ui/dot.svg", "size": [4, 4], "color": "#808080", "shine": true}]}]})");
    f.engine().setScreenSize(800, 600);
    ASSERT_TRUE(f.start("Shine"));
    Offscreen screen(800, 600);
    ASSERT_TRUE(screen.ok());
    const Vec2 centre{400, 300}, cornerOnTheBand{400 + 0.45f * 240, 300 - 0.45f * 240}, farFromTheBand{400 - 0.2f * 240, 300 - 0.2f * 240};

    // Between two sweeps: the plain picture.
    f.run().seconds(kShineSweep + 0.1 - f.engine().time());
    screen.render(f.engine());
    const Rgb plain = screen.at(centre);
    EXPECT_TRUE(testing::near(plain, {128, 128, 128})) << plain;

    // Mid-sweep the band lies on the diagonal through the centre.
    f.run().seconds(kShinePeriod + kShineSweep / 2 - f.engine().time());
    screen.render(f.engine());
    const Rgb lit = screen.at(centre);
    EXPECT_GT(lit.r, plain.r + 40) << lit;
    EXPECT_TRUE(testing::near(screen.at(farFromTheBand), plain)) << "off the band the picture is unchanged";
    EXPECT_TRUE(testing::near(screen.at(cornerOnTheBand), {0, 0, 0})) << "the transparent corner stays see-through";
}

TEST(TextureCache, RasterisesAgainOnlyWhenTheSizeChangesALot) {
    Offscreen screen(64, 64);
    ASSERT_TRUE(screen.ok());
    TextureCache& cache = screen.renderer().textures();
    const std::string file = std::string(FOODTRUCK_SOURCE_DIR) + "/content/art/ui/play.svg";
    const Sprite sprite{"ui/play.svg", "play", file};

    const TextureCache::Texture* first = cache.get(sprite, 100, 100);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width, 100) << "rasterised at the drawn size";
    for (float pulse : {102.f, 110.f, 95.f, 120.f}) EXPECT_EQ(cache.get(sprite, pulse, pulse)->width, 100) << pulse;
    EXPECT_EQ(cache.rasterCount(file), 1u);

    EXPECT_EQ(cache.get(sprite, 200, 200)->width, 200) << "drawn twice as large: a new, sharp raster";
    EXPECT_EQ(cache.rasterCount(file), 2u);
    EXPECT_EQ(cache.get(sprite, 100, 100)->width, 100) << "the first raster still serves its size";
    EXPECT_EQ(cache.rasterCount(file), 2u);

    const Sprite missing{"ui/none.svg", "none", std::string(FOODTRUCK_SOURCE_DIR) + "/content/art/ui/none.svg"};
    EXPECT_EQ(cache.get(missing, 10, 10), nullptr);
    EXPECT_EQ(cache.get(missing, 10, 10), nullptr);
    EXPECT_EQ(screen.log().lines().size(), 1u) << "a missing picture is reported once";
}

}  // namespace
}  // namespace pf
