#include <gtest/gtest.h>

#include <SDL_image.h>

#include <set>

#include "platform/desktop/folder_content.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/quad_shapes.h"
#include "platform/sdl/turned_rasters.h"
#include "support/game_run.h"
#include "support/scene_fixture.h"

namespace pf {
namespace {

using testing::Offscreen;
using testing::Rgb;
using testing::rgbOf;

// The world point is taken at depth 0, so the result is where a flat sprite at that place is
// drawn, in the coordinates that Offscreen's at reads.
Vec2 screenOf(const Engine& engine, Vec2 world) { return engine.mainCamera()->worldToScreen({world.x, world.y, 0}); }

// The sprite's colour is preferred and the Image is read without a check, so the object must carry
// at least one of the two components.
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
    // The probe at the overlap proves something only while blue's sorting order is above red's, so
    // a change to the scene that evens them out stops the test here.
    ASSERT_LT(red.get<SpriteRenderer>()->sortingOrder, blue.get<SpriteRenderer>()->sortingOrder);

    // Each probe holds a reference to its object, not a copy, so the run that owns the scene has
    // to outlive the table.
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
    // The expected colour is read from the component and not written down here, so recolouring a
    // block in the scene does not break the test, as long as the blocks stay distinct.
    for (const Probe& p : probes)
        EXPECT_TRUE(testing::near(screen.at(screenOf(e, p.world)), rgbOf(colourOf(p.expected))))
            << p.what << ": " << screen.at(screenOf(e, p.world));

    // One sample every 24 pixels gives 54 columns by 30 rows, 1620 in all. More than 40 different
    // colours among them shows that pictures were drawn, not just a few flat areas.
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
    // The uv stays aligned with the screen even when the object is turned or mirrored, and v grows
    // upwards: a fill from the bottom by 0.3 lights v 0.15 and leaves 0.5 dark. Values below 0 or
    // above 1 lie outside the square.
    std::vector<std::pair<UV, bool>> samples;  // screen-aligned uv of the square -> lit?
};

// GoogleTest finds this by the type's namespace and prints the case by its words; without it a
// failure would show the struct as raw bytes.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.what; }

// The fixture has no state of its own: everything a case needs is in its parameter, and each case
// builds its own scene and screen.
class FillTest : public ::testing::TestWithParam<FillCase> {};

// The case's text is spliced into the scene as JSON. The transform follows a finished field, so it
// is either empty or starts with a comma; the image text follows a comma, so it must hold at least
// one field and start without one.
TEST_P(FillTest, DrawsOnlyTheFilledPart) {
    const FillCase& c = GetParam();
    pf::testing::SceneFixture f;
    f.writeScene("Fill", std::string(R"({"objects": [
      {"name": "Camera", "components": [{"type": "Camera", "orthoSize": 5, "background": "#000000"}]},
      {"name": "Canvas", "ui": {}, "components": [{"type": "Canvas", "screen": true}], "children": [
        {"name": "Probe", "ui": {"size": [4, 4]})") + c.transform + R"(, "components": [
          {"type": "Image", )" + c.image + R"(}]}]}]})");
    // An orthoSize of 5 shows 10 units over 600 pixels, which is 60 pixels a unit, so the 4 unit
    // probe is 240 pixels wide around (400, 300). The sample positions below depend on these
    // numbers.
    f.engine().setScreenSize(800, 600);
    ASSERT_TRUE(f.start("Fill")) << f.engine().lastLoadError();
    Offscreen screen(800, 600);
    ASSERT_TRUE(screen.ok());
    screen.render(f.engine());
    for (const auto& [uv, lit] : c.samples) {
        // For instance u 0.25 is read at x 340, well inside the square, and u 1.1 at x 544, beyond
        // its right edge at 520.
        const Rgb got = screen.at(400 + (uv.u - 0.5f) * 240, 300 + (uv.v - 0.5f) * 240);
        EXPECT_TRUE(testing::near(got, lit ? Rgb{255, 255, 255} : Rgb{0, 0, 0}))
            << c.what << " at (" << uv.u << ", " << uv.v << "): " << got;
    }
}

// The samples keep clear of the fill's edges, so smoothing there cannot decide a case. A radial
// fill of 0.25 runs from the top to the right and lights only the upper right quarter (0.75,
// 0.75); at 0.75 only the upper left one stays dark. The turned and mirrored cases show that the
// fill follows the object and not the screen.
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

// The dot is half grey, so there is room above it for the shine to show; a white one could not
// become brighter.
TEST(SceneRenderer, ShineBrightensOnlyThePicturesOwnPixels) {
    pf::testing::SceneFixture f;
    f.writeScene("Shine", R"({"objects": [
      {"name": "Camera", "components": [{"type": "Camera", "orthoSize": 5, "background": "#000000"}]},
      {"name": "Dot", "components": [{"type": "SpriteRenderer", "sprite": "ui/dot.svg", "size": [4, 4], "color": "#808080", "shine": true}]}]})");
    f.engine().setScreenSize(800, 600);
    ASSERT_TRUE(f.start("Shine"));
    Offscreen screen(800, 600);
    ASSERT_TRUE(screen.ok());
    // Mid-sweep the band follows the line where x + y is 700. The corner point (508, 192) lies on
    // that line but outside the dot, so it would light up if the shine ignored the picture's
    // alpha. The far point (352, 252) adds up to 604 and lies about 68 pixels off the line, still
    // on the dot.
    const Vec2 centre{400, 300}, cornerOnTheBand{400 + 0.45f * 240, 300 - 0.45f * 240}, farFromTheBand{400 - 0.2f * 240, 300 - 0.2f * 240};

    // Between two sweeps: the plain picture.
    f.run().seconds(kShineSweep + 0.1 - f.engine().time());
    // The run takes a length of time, so the engine's present time was subtracted from the wanted
    // moment, which is a tenth of a second after the first sweep ends.
    screen.render(f.engine());
    const Rgb plain = screen.at(centre);
    EXPECT_TRUE(testing::near(plain, {128, 128, 128})) << plain;

    // Mid-sweep the band lies on the diagonal through the centre.
    f.run().seconds(kShinePeriod + kShineSweep / 2 - f.engine().time());
    // This is the middle of the second sweep: the clock only runs forwards and has already passed
    // the first one.
    screen.render(f.engine());
    const Rgb lit = screen.at(centre);
    EXPECT_GT(lit.r, plain.r + 40) << lit;
    EXPECT_TRUE(testing::near(screen.at(farFromTheBand), plain)) << "off the band the picture is unchanged";
    EXPECT_TRUE(testing::near(screen.at(cornerOnTheBand), {0, 0, 0})) << "the transparent corner stays see-through";
}

Sprite artSprite(const std::string& path) {
    return Sprite{path, path, "art/" + path};
}

// GoogleTest builds a new fixture for every test, so each starts with an empty cache and an empty
// log, and no raster counts carry over. The 64 x 64 screen does not limit the raster sizes asked
// for.
class TextureCacheTest : public ::testing::Test {
protected:
    // A failure here keeps the test body from running, so the tests can use the renderer without
    // checking for it.
    void SetUp() override { ASSERT_TRUE(screen.ok()); }
    Offscreen screen{64, 64};
    TextureCache& cache() { return screen.renderer().textures(); }
};

TEST_F(TextureCacheTest, RastersAtTheDrawnSizeWhileTheSizeDoesNotChangeTooOften) {
    const Sprite sprite = artSprite("ui/play.svg"), other = artSprite("ui/dot.svg");
    cache().setRasterisingTime(1e6);  // whatever the machine: the limits here are counts
    // The cache is told the time and reads it from here, so a second passes in 60 calls and the
    // test does not wait.
    double now = 0;
    auto endFrame = [&] { cache().endFrame(now += 1.0 / 60); };
    // The width of the raster `s` is drawn with at `size` x `size` pixels, in a frame of its own.
    auto drawn = [&](const Sprite& s, float size) {
        // A null result becomes width 0, so a picture that cannot be made fails the width
        // comparison and does not crash the test.
        const TextureCache::Texture* t = cache().get(s, size, size);
        endFrame();
        return t ? t->width : 0;
    };
    EXPECT_EQ(drawn(sprite, 100), 100) << "rasterised at the drawn size";
    EXPECT_EQ(drawn(sprite, 101), 100) << "within three in a hundred: the same raster";
    EXPECT_EQ(drawn(sprite, 110), 110) << "a pulse: a raster of its own, copied without scaling";
    EXPECT_EQ(drawn(sprite, 200), 200) << "drawn twice as large: a new, sharp raster";
    EXPECT_EQ(drawn(sprite, 100), 100) << "the first raster still serves its size";
    // The three are 100, 110 and 200 wide; asking for 101 and for 100 again added none.
    EXPECT_EQ(cache().rasterCount(sprite.filePath), 3u);

    // A size that changes every frame gets only so many fresh rasters; then one is
    // resized in memory from a raster held (drawn as a plain copy all the same).
    for (int frame = 0; frame < 60; ++frame) endFrame();  // a second later
    // The sizes 120, 125 and on start about four in a hundred apart, more than one raster may
    // serve. Each is drawn in its own frame because only one fresh raster of another size is made
    // a frame. The idle second before this keeps the earlier rasters out of the count.
    for (int i = 0; i < TextureCache::kFreshRastersPerSecond; ++i) drawn(sprite, 120.0f + 5 * i);
    const std::size_t made = cache().rasterCount(sprite.filePath);
    cache().setRasterisingTime(0);  // and none of it fits in a frame
    // Both limits now stand in the way, the count for the last second and the time in a frame, so
    // the cache has to fall back on resizing.
    const TextureCache::Texture* resized = cache().get(sprite, 152, 152);
    ASSERT_NE(resized, nullptr);
    EXPECT_EQ(resized->width, 152) << "too many fresh rasters lately";
    EXPECT_TRUE(resized->resized);
    endFrame();
    // A resized raster is held and counted like any other.
    EXPECT_EQ(cache().rasterCount(sprite.filePath), made + 1);

    // All pictures together get one raster of another size a frame; a first one always.
    cache().setRasterisingTime(1e6);
    // Another idle second clears the count, so that only the limit for one frame is at work in the
    // lines below.
    for (int frame = 0; frame < 60; ++frame) endFrame();
    // This takes the frame's one fresh raster of another size. The other picture's first raster
    // does not need that place, but its second size does and finds it taken, until endFrame frees
    // it again.
    EXPECT_FALSE(cache().get(sprite, 250, 250)->resized);
    EXPECT_FALSE(cache().get(other, 200, 200)->resized) << "a first raster";
    EXPECT_TRUE(cache().get(other, 240, 240)->resized) << "another size this frame";
    endFrame();
    EXPECT_FALSE(cache().get(other, 260, 260)->resized);
}

// The pixels of a raster the cache holds, read back.
std::vector<Uint32> pixelsOf(const TextureCache::Texture& t) {
    std::vector<Uint32> out;
    void* pixels = nullptr;
    int pitch = 0;
    // SDL locks only streaming textures; for a texture that cannot be locked the result is empty.
    if (SDL_LockTexture(t.texture, nullptr, &pixels, &pitch) != 0) return out;
    for (int y = 0; y < t.height; ++y) {
        // The pitch is in bytes and may be larger than the row's pixels, so each row is found by
        // bytes and only its width is copied. The pixels are taken as 32 bits each.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) + y * pitch);
        out.insert(out.end(), row, row + t.width);
    }
    SDL_UnlockTexture(t.texture);
    return out;
}

// The largest difference of one channel between two pictures of the same size, and
// the mean one, of what shows: colours times their alpha (a transparent pixel's
// colour is nothing to see).
std::pair<int, double> differenceOf(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    // Half covered blue, 0x800000ff, shows as 255 * 128 / 255 = 128 in blue and 128 in alpha,
    // while any colour with alpha 0 shows as 0. Alpha itself is compared as it is.
    auto shown = [](Uint32 p, int shift) {
        const int alpha = static_cast<int>(p >> 24), channel = static_cast<int>((p >> shift) & 0xff);
        return shift == 24 ? alpha : channel * alpha / 255;
    };
    int most = 0;
    double sum = 0;
    // Only pixels that both pictures have are compared, so callers check first that the sizes
    // agree.
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        for (int shift = 0; shift < 32; shift += 8) {
            const int d = std::abs(shown(a[i], shift) - shown(b[i], shift));
            most = std::max(most, d);
            sum += d;
        }
    // The mean is over four channels a pixel; the divisor is at least one pixel, so two empty
    // pictures give 0 and not a division by zero.
    return {most, sum / (4.0 * static_cast<double>(std::max<std::size_t>(a.size(), 1)))};
}

TEST_F(TextureCacheTest, ALargeNewSizeIsResizedAtOnceAndMadeSharpABandAFrameOnceItStays) {
    const Sprite sprite = artSprite("ui/play.svg");
    cache().setRasterisingTime(0);  // nothing beyond a first raster fits in a frame
    double now = 0;
    auto endFrame = [&] { cache().endFrame(now += 1.0 / 60); };
    ASSERT_FALSE(cache().get(sprite, 200, 200)->resized) << "the first raster, from the picture";
    endFrame();

    const TextureCache::Texture* grown = cache().get(sprite, 400, 400);  // more than a frame may rasterise
    ASSERT_NE(grown, nullptr);
    EXPECT_TRUE(grown->resized);
    EXPECT_EQ(grown->width, 400);
    // The pixels are copied now because the sharp raster later takes this one's place.
    const std::vector<Uint32> soft = pixelsOf(*grown);
    const int height = grown->height;  // (the cache's pointers last only until it is next asked)
    endFrame();

    int frames = 0;
    // The limit of 1000 turns a raster that never becomes sharp into a failed count below, not an
    // endless loop. The size is asked for once a frame, as steady drawing would do.
    for (; frames < 1000; ++frames) {
        const TextureCache::Texture* t = cache().get(sprite, 400, 400);
        ASSERT_NE(t, nullptr);
        if (!t->resized) break;
        endFrame();
    }
    // Made sharp once steady, a band of the fewest rows every few frames (no time is left
    // in any frame here).
    const int bands = (height + TextureCache::kFewestBandRows - 1) / TextureCache::kFewestBandRows;
    // The band count above is rounded up, so a last band with fewer rows still counts: were a band
    // 16 rows, 400 rows would take 25 bands and 401 would take 26.
    const int every = static_cast<int>(TextureCache::kFramesBetweenFewestBands);
    // First the size must hold for the steady draws, then each band waits its turn. One interval
    // either way is allowed, since the first band may fall anywhere within the waiting time.
    EXPECT_NEAR(frames, TextureCache::kSteadyDraws + bands * every, every);
    EXPECT_FALSE(cache().sharpening());
    const TextureCache::Texture* sharp = cache().get(sprite, 400, 400);
    EXPECT_EQ(sharp->width, 400);
    // The two are the first raster at 200 and the sharp one at 400.
    EXPECT_EQ(cache().rasterCount(sprite.filePath), 2u) << "the sharp raster took the resized one's place";

    // The bands put together are the picture rasterised whole; the resized one is near it.
    FolderContent content(std::string(FOODTRUCK_SOURCE_DIR) + "/content");
    const auto bytes = content.read(sprite.filePath, nullptr);
    ASSERT_TRUE(bytes);
    // SDL reads straight from these bytes without copying them, so they must stay alive until the
    // stream is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    // A height of 0 lets SDL_image work it out from the width and the picture's proportions. The
    // call leaves the stream open, so it is closed here.
    SDL_Surface* rasterised = IMG_LoadSizedSVG_RW(rw, 400, 0);
    SDL_RWclose(rw);
    ASSERT_NE(rasterised, nullptr);
    // The comparison takes channels by their shifts, so both pictures must have alpha in the top
    // byte, then red, green and blue.
    SDL_Surface* whole = SDL_ConvertSurfaceFormat(rasterised, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rasterised);
    ASSERT_NE(whole, nullptr);
    // With another height the two pixel lists would no longer line up, and the differences would
    // mean nothing.
    ASSERT_EQ(whole->h, sharp->height);
    std::vector<Uint32> expected;
    for (int y = 0; y < whole->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(whole->pixels) + y * whole->pitch);
        expected.insert(expected.end(), row, row + whole->w);
    }
    SDL_FreeSurface(whole);
    // The sharp raster can still be read here because the cache has not been asked for another one
    // since.
    const auto [most, mean] = differenceOf(pixelsOf(*sharp), expected);
    EXPECT_LE(most, 24) << "band edges show (an edge pixel may differ by a tenth of its cover)";
    EXPECT_LT(mean, 0.1);
    // Only the mean is checked for the resized raster: a blurred edge may be far off in single
    // pixels while the picture as a whole is close.
    const auto [softMost, softMean] = differenceOf(soft, expected);
    (void)softMost;
    EXPECT_LT(softMean, 6) << "the resized raster is the same picture, a little soft";

    // Greyed out (a tint none of its rasters has): resized from an untinted one and tinted.
    endFrame();
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    // 420 is five in a hundred above 400, too far for the held raster to serve, and the tint is
    // new as well, so both changes have to be made in one step.
    const TextureCache::Texture* greyed = cache().get(sprite, 420, 420, {false, false, grey});
    ASSERT_NE(greyed, nullptr);
    EXPECT_TRUE(greyed->resized);
    EXPECT_EQ(greyed->tint, grey);
    const std::vector<Uint32> greyPixels = pixelsOf(*greyed);
    // Half the pixel count is the start of the middle row, and 210 is half the width. For a 420 x
    // 420 raster that is 88200 + 210, which is row 210, column 210.
    const Uint32 centre = greyPixels[greyPixels.size() / 2 + 210];
    EXPECT_NEAR(static_cast<int>(centre >> 24), 255, 2);
    // Half of the brightest channel value, 255, is about 128, so 130 leaves room for rounding
    // whatever the picture's own colour is.
    EXPECT_LE(static_cast<int>(std::max({(centre >> 16) & 0xff, (centre >> 8) & 0xff, centre & 0xff})), 130) << std::hex << centre;
}

// A GPU renderer scales while it draws and its rasters cannot be read back: a new size
// that does not fit in the frame is drawn from the nearest raster, scaled, and made sharp
// in bands once it stays; a size far from every raster is rasterised at once.
TEST_F(TextureCacheTest, WhereRastersCannotBeReadANewSizeIsScaledUntilItsSharpRasterIsMade) {
    const Sprite sprite = artSprite("ui/play.svg");
    cache().setReadable(false);
    cache().setRasterisingTime(0);  // nothing beyond a first raster fits in a frame
    double now = 0;
    auto endFrame = [&] { cache().endFrame(now += 1.0 / 60); };
    ASSERT_EQ(cache().get(sprite, 300, 300)->width, 300) << "the first raster, at once";
    endFrame();

    int frames = 0;
    for (; frames < 1000; ++frames) {
        const TextureCache::Texture* t = cache().get(sprite, 240, 240);
        ASSERT_NE(t, nullptr);
        if (t->width == 240) break;
        EXPECT_EQ(t->width, 300) << "frame " << frames << ": the first raster stands in";
        EXPECT_FALSE(t->resized);
        endFrame();
        EXPECT_LE(cache().rasterisedPixelsLastFrame(), 240.0 * TextureCache::kFewestBandRows) << "frame " << frames << ": a band at most";
    }
    EXPECT_GE(frames, TextureCache::kSteadyDraws) << "made sharp once the size stays";
    EXPECT_LT(frames, 1000) << "and made in the end";
    EXPECT_EQ(cache().rasterCount(sprite.filePath), 2u);

    endFrame();
    EXPECT_EQ(cache().get(sprite, 100, 100)->width, 100) << "too far from both to stand in: rasterised at once";
}

// A frame that costs more than the quiet ones (a celebration's shower over the scene)
// leaves that much of the time for making pictures ahead to its own drawing, down to a
// least share; the quiet cost is the cheapest of the last frames, so a few seconds of
// celebration do not become the new quiet.
TEST_F(TextureCacheTest, AFrameThatCostsMoreThanTheQuietOnesMakesLessAhead) {
    cache().setRasterisingTime(1);
    const double full = cache().makingAheadMs();
    ASSERT_GT(full, 1.0);
    auto frames = [&](int count, double ms) {
        for (int i = 0; i < count; ++i) cache().frameTook(ms);
    };
    frames(60, 2.0);
    EXPECT_DOUBLE_EQ(cache().makingAheadMs(), full) << "quiet frames";
    frames(1, 2.5);
    EXPECT_DOUBLE_EQ(cache().makingAheadMs(), full - 0.5) << "half a millisecond over the quiet ones";
    frames(1, 12);
    EXPECT_DOUBLE_EQ(cache().makingAheadMs(), full * TextureCache::kLeastAheadShare) << "far over: the least share";
    frames(3 * 60, 6);  // three seconds of a celebration
    EXPECT_DOUBLE_EQ(cache().makingAheadMs(), full * TextureCache::kLeastAheadShare) << "still measured against the quiet frames";
    frames(1, 2.0);
    EXPECT_DOUBLE_EQ(cache().makingAheadMs(), full) << "a quiet frame again";
    frames(static_cast<int>(TextureCache::kQuietFrames), 6);
    EXPECT_DOUBLE_EQ(cache().makingAheadMs(), full) << "a scene whose every frame costs that much is its own quiet";
}

// Pictures brought to another size in memory keep their colours, edges and coverage.
TEST(ResizedPixels, KeepsColourCoverageAndEdges) {
    // Colours are written as alpha, red, green, blue. A clear pixel is black underneath, so mixing
    // colours without weighting them by alpha would darken the red edges.
    const Uint32 red = 0xffff0000u, clear = 0x00000000u, halfBlue = 0x800000ffu;
    struct Case {
        const char* what;
        int width, height;
        std::vector<Uint32> pixels;
        int newWidth, newHeight;
        int x, y;        // a pixel of the result
        Uint32 expected;  // what it is, within 2 a channel
    } cases[] = {
        {"one colour grown", 2, 2, {red, red, red, red}, 7, 5, 3, 2, red},
        {"one colour shrunk a lot", 8, 8, std::vector<Uint32>(64, halfBlue), 2, 2, 1, 1, halfBlue},
        {"an edge grown: red a quarter covered, not darkened", 2, 1, {red, clear}, 4, 1, 2, 0, 0x40ff0000u},
        {"shrunk to one pixel: a quarter covered", 4, 4, {red, red, clear, clear, red, red, clear, clear, clear, clear, clear, clear, clear, clear, clear, clear}, 1, 1, 0, 0, 0x40ff0000u},
        {"a corner stays where it is", 4, 4, {red, clear, clear, clear, clear, clear, clear, clear, clear, clear, clear, clear, clear, clear, clear, clear}, 8, 8, 7, 7, clear},
    };
    // In the grown edge, pixel 2 of 4 has its centre at source position (2 + 0.5) * 2 / 4 - 0.5 =
    // 0.75, so it is a quarter red: alpha 0x40 with red still at full strength. In the picture
    // shrunk to one pixel, 4 of 16 pixels are red, which gives the same value.
    for (const Case& c : cases) {
        // The second argument is the source's row length in bytes, four a pixel. The surface that
        // comes back belongs to the caller and is freed at the end of each turn.
        SDL_Surface* out = resizedPixels(c.pixels.data(), c.width * 4, c.width, c.height, c.newWidth, c.newHeight, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(out, nullptr) << c.what;
        EXPECT_EQ(out->w, c.newWidth);
        EXPECT_EQ(out->h, c.newHeight);
        // The result's rows may be padded, so its own pitch is used to find the pixel, not the new
        // width.
        const Uint32 got = static_cast<const Uint32*>(out->pixels)[c.y * (out->pitch / 4) + c.x];
        for (int shift = 0; shift < 32; shift += 8)
            EXPECT_NEAR(static_cast<int>((got >> shift) & 0xff), static_cast<int>((c.expected >> shift) & 0xff), 2)
                << c.what << ": " << std::hex << got;
        SDL_FreeSurface(out);
    }
}

TEST_F(TextureCacheTest, KeepsRastersMirroredAndTintedAsDrawn) {
    const Sprite sprite = artSprite("ui/play.svg");
    const Color grey{0.5f, 0.5f, 0.5f, 1};

    const TextureCache::Texture* mirrored = cache().get(sprite, 80, 80, {true, false, Color::white()});
    ASSERT_NE(mirrored, nullptr);
    EXPECT_TRUE(mirrored->mirroredX);
    EXPECT_FALSE(mirrored->mirroredY);
    const TextureCache::Texture* tinted = cache().get(sprite, 80, 80, {false, false, grey});
    EXPECT_FALSE(tinted->mirroredX);
    EXPECT_EQ(tinted->tint, grey);
    // The same pointer comes back, so alpha takes no part in choosing a raster; otherwise a fading
    // picture would need a new one at every step.
    EXPECT_EQ(cache().get(sprite, 80, 80, {false, false, grey.withAlpha(0.3f)}), tinted) << "a fade leaves the raster alone";
    EXPECT_EQ(cache().rasterCount(sprite.filePath), 2u);
}

TEST_F(TextureCacheTest, APlainColourPictureIsNeverRasterisedLarge) {
    const Sprite white = artSprite("ui/white.svg");

    const TextureCache::Texture* backdrop = cache().get(white, 1920, 1920);
    ASSERT_NE(backdrop, nullptr);
    // A plain picture comes back with a colour and a null texture, so whoever draws it must look
    // at the colour before using the texture.
    ASSERT_TRUE(backdrop->plainColour.has_value());
    EXPECT_EQ(*backdrop->plainColour, Color::white());
    EXPECT_EQ(backdrop->texture, nullptr);
    EXPECT_EQ(cache().rasterCount(white.filePath), 0u) << "only a small probe was made";
    EXPECT_FALSE(cache().get(artSprite("ui/play.svg"), 1920, 1920)->plainColour) << "a picture is not one colour";

    cache().setPlainColours(false);
    // With plain colours switched off, the same picture gets a real texture, even though it was
    // found to be one colour before.
    EXPECT_NE(cache().get(white, 300, 300)->texture, nullptr) << "the general path draws the raster itself";
}

TEST(TurnedSvg, PutsThePictureTurnedOnACanvasOfItsBoundingBox) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100"><rect width="200" height="100"/></svg>)";
    struct Case {
        float degrees;
        const char* canvas;
    } cases[] = {
        {90, R"(width="50" height="100")"},
        {180, R"(width="100" height="50")"},
        {45, R"(width="107" height="107")"},
    };
    // The canvas is width * |cos| + height * |sin| across, and the other way round for its height.
    // At 45 degrees, 100 x 50 gives 150 * 0.7071 = 106.07 both ways, rounded up to 107 so that no
    // edge is cut off. The size is the drawn one, not the 200 x 100 of the file.
    for (const Case& c : cases) {
        const auto turned = turnedSvg(svg, 100, 50, c.degrees);
        ASSERT_TRUE(turned.has_value());
        EXPECT_NE(turned->find(c.canvas), std::string::npos) << c.degrees << ": " << *turned;
        EXPECT_NE(turned->find("<rect width=\"200\" height=\"100\"/>"), std::string::npos) << "the picture itself is kept";
    }
    EXPECT_FALSE(turnedSvg("<svg><rect/></svg>", 100, 50, 30)) << "no size to turn it by";
    EXPECT_FALSE(turnedSvg("not a picture", 100, 50, 30));
}

TEST(TurnedPixels, TurnsCounterClockwiseOnTheScreen) {
    // 4 x 2 pixels, transparent but for the top right one.
    std::vector<Uint32> picture(8, 0);
    // Index 3 is the last pixel of the first row of four.
    picture[3] = 0xffff0000u;
    SDL_Surface* turned = turnedPixels(picture.data(), 4 * 4, 4, 2, 90, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(turned->w, 2);
    EXPECT_EQ(turned->h, 4);
    auto at = [&](int x, int y) { return static_cast<const Uint32*>(turned->pixels)[y * (turned->pitch / 4) + x]; };
    EXPECT_EQ(at(0, 0) >> 24, 255u) << "the top right corner is now the top left one";
    EXPECT_EQ(at(0, 0) & 0xffffffu, 0xff0000u) << "in its own colour";
    // This corner comes from the picture's bottom left pixel, which is clear; a turn the wrong way
    // would put the red one here.
    EXPECT_EQ(at(1, 3) >> 24, 0u);
    SDL_FreeSurface(turned);
}

// An order of n means that a turn by 360 / n degrees gives the same picture: 4 for the square is
// 90 degrees, and 1 means only a full turn does. A disc matches at any angle, and 12, or steps of
// 30 degrees, is the answer expected for it.
TEST(RotationalOrder, FindsTheTurnsThatBringAPictureBackToItself) {
    struct Case {
        const char* what;
        int width, height;
        bool (*inside)(float x, float y);  // from the centre, in pixels
        int order;
    } cases[] = {
        {"a square", 24, 24, [](float x, float y) { return std::abs(x) < 8 && std::abs(y) < 8; }, 4},
        {"an oblong", 32, 16, [](float x, float y) { return std::abs(x) < 12 && std::abs(y) < 5; }, 2},
        {"a disc", 32, 32, [](float x, float y) { return x * x + y * y < 144; }, 12},
        {"a square with a dot off its centre", 24, 24,
         [](float x, float y) { return (std::abs(x) < 8 && std::abs(y) < 8) || (std::abs(x - 9.5f) < 1.5f && std::abs(y - 9.5f) < 1.5f); }, 1},
    };
    for (const Case& c : cases) {
        // Drawn smooth: each pixel covered as much as it lies inside, from 4 x 4 samples.
        std::vector<Uint32> pixels(static_cast<std::size_t>(c.width * c.height));
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                int covered = 0;
                // The 16 samples sit at 0.125, 0.375, 0.625 and 0.875 across and down the pixel,
                // then are moved so that the picture's centre is 0.
                for (int i = 0; i < 16; ++i)
                    covered += c.inside(x + (i % 4 + 0.5f) / 4 - c.width / 2.0f, y + (i / 4 + 0.5f) / 4 - c.height / 2.0f);
                // Only alpha carries the shape, as the colour is the same everywhere. Eight
                // samples inside give 8 * 255 / 16 = 127.
                pixels[static_cast<std::size_t>(y * c.width + x)] = static_cast<Uint32>(covered * 255 / 16) << 24 | 0x3080c0u;
            }
        EXPECT_EQ(rotationalOrder(pixels.data(), c.width * 4, c.width, c.height, SDL_PIXELFORMAT_ARGB8888), c.order) << c.what;
    }
}

TEST_F(TextureCacheTest, APictureAHalfTurnBringsBackSharesItsStampsWithTheOppositeAngles) {
    const Sprite confetti = artSprite("particles/confetti.svg");  // a strip
    double now = 0;
    auto look = [](float angle) { return RasterLook{false, false, Color::white(), angle}; };
    const TextureCache::Texture* tenth = cache().get(confetti, 30, 30, look(10));
    ASSERT_NE(tenth, nullptr);
    // The SDL texture is kept, not the cache's entry, because the entry's pointer may not outlast
    // the next get.
    SDL_Texture* const pixels = tenth->texture;
    EXPECT_EQ(tenth->angle, 10);
    const TextureCache::Texture* opposite = cache().get(confetti, 30, 30, look(190));
    ASSERT_NE(opposite, nullptr);
    EXPECT_EQ(opposite->angle, 190) << "drawn as asked";
    EXPECT_EQ(opposite->texture, pixels) << "with the same pixels";
    EXPECT_NE(cache().get(confetti, 30, 30, look(100))->texture, pixels) << "a quarter turn is another picture";
    const TextureCache::Texture* halfTurn = cache().get(confetti, 30, 30, look(180));
    ASSERT_NE(halfTurn, nullptr);
    EXPECT_EQ(halfTurn->angle, 180);

    // Drawn at the opposite angle alone, the shared stamp stays; drawn no more, all go.
    for (int frame = 0; frame < 90; ++frame) {
        cache().get(confetti, 30, 30, look(190));
        cache().endFrame(now += 1.0 / 60);
    }
    // After 90 frames, a second and a half, these are still the pixels first made for 10 degrees,
    // so drawing at 190 counts as use of the shared stamp.
    EXPECT_EQ(cache().get(confetti, 30, 30, look(190))->texture, pixels);
    for (int frame = 0; frame < 90; ++frame) cache().endFrame(now += 1.0 / 60);
    EXPECT_EQ(cache().rasterCount(confetti.filePath), 2u) << "the upright rasters (the first, and the one turned) stay longer";
}

TEST_F(TextureCacheTest, AMissingPictureIsReportedOnce) {
    const Sprite missing = artSprite("ui/none.svg");
    EXPECT_EQ(cache().get(missing, 10, 10), nullptr);
    EXPECT_EQ(cache().get(missing, 10, 10), nullptr);
    // The whole log is counted, so the second request must stay silent and nothing else may write
    // a line during this test.
    EXPECT_EQ(screen.log().lines().size(), 1u);
}

}  // namespace
}  // namespace pf
