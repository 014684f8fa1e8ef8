#include "platform/sdl/texture_atlas.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>
#include <sstream>
#include <vector>

#include "platform/sdl/offscreen.h"
#include "platform/sdl/picture_compare.h"
#include "support/scene_fixture.h"

namespace pf {
namespace {

using testing::Offscreen;

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

// A raster of one colour with a differently coloured top-left pixel, so that the
// gutter's copies of the edge can be told from a plain fill.
std::vector<Uint32> raster(int width, int height, Uint32 colour) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), colour);
    pixels[0] = 0xff00ff00u;
    return pixels;
}

bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
    auto grown = [](SDL_Rect r) {
        return SDL_Rect{r.x - TextureAtlas::kGutter, r.y - TextureAtlas::kGutter, r.w + 2 * TextureAtlas::kGutter, r.h + 2 * TextureAtlas::kGutter};
    };
    const SDL_Rect ga = grown(a), gb = grown(b);
    return SDL_HasIntersection(&ga, &gb);
}

class TextureAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen.ok());
        sdl = SDL_CreateSoftwareRenderer(screen.surface());
        ASSERT_NE(sdl, nullptr) << SDL_GetError();
        atlas.emplace(sdl, kFormat);
    }
    void TearDown() override {
        atlas.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
    }
    std::optional<TextureAtlas::Place> add(int width, int height, const SDL_Texture* near = nullptr) {
        const std::vector<Uint32> pixels = raster(width, height, 0xff2040c0u);
        return atlas->add(pixels.data(), width * 4, width, height, near);
    }
    Offscreen screen{TextureAtlas::kPageSide, TextureAtlas::kPageSide};
    SDL_Renderer* sdl = nullptr;
    std::optional<TextureAtlas> atlas;
};

TEST_F(TextureAtlasTest, PlacesNeverShareAPixelAndFreedOnesServeAgain) {
    std::vector<TextureAtlas::Place> places;
    // Sizes of all kinds, as a level's buttons, tools and pieces come.
    for (int i = 0; i < 120; ++i) {
        const int w = 8 + (i * 37) % (TextureAtlas::kLargestSide - 8), h = 8 + (i * 53) % (TextureAtlas::kLargestSide - 8);
        const auto place = add(w, h);
        ASSERT_TRUE(place) << "raster " << i << " (" << w << "x" << h << ") found no place";
        EXPECT_EQ(place->rect.w, w);
        EXPECT_EQ(place->rect.h, h);
        for (const auto& other : places) {
            if (other.texture != place->texture) continue;
            ASSERT_FALSE(overlap(other.rect, place->rect)) << "raster " << i;
        }
        places.push_back(*place);
    }
    // Every other one freed: a raster of a freed one's size gets a place among the rest.
    for (std::size_t i = 0; i < places.size(); i += 2) atlas->remove(places[i]);
    const auto again = add(places[0].rect.w, places[0].rect.h);
    ASSERT_TRUE(again);
    for (std::size_t i = 1; i < places.size(); i += 2) {
        if (places[i].texture != again->texture) continue;
        EXPECT_FALSE(overlap(places[i].rect, again->rect));
    }
    atlas->remove(*again);
    for (std::size_t i = 1; i < places.size(); i += 2) atlas->remove(places[i]);
    EXPECT_EQ(atlas->pageCount(), 0) << "a page left empty goes";
}

TEST_F(TextureAtlasTest, KeepsToThePageAskedForAndRefusesWhatDoesNotFit) {
    EXPECT_FALSE(add(TextureAtlas::kLargestSide + 1, 16)) << "too large: a texture of its own";
    const auto first = add(TextureAtlas::kLargestSide / 2, TextureAtlas::kLargestSide / 2);
    ASSERT_TRUE(first);
    // Fill until no page takes more; the count of pages stays within its limit.
    std::vector<TextureAtlas::Place> places{*first};
    while (auto place = add(TextureAtlas::kLargestSide, TextureAtlas::kLargestSide)) places.push_back(*place);
    EXPECT_EQ(atlas->pageCount(), TextureAtlas::kMostPages);
    // With room in every page again, a raster goes where it is asked to go.
    for (std::size_t i = 1; i < places.size(); i += 3) atlas->remove(places[i]);
    for (const auto& place : places) {
        if (place.texture == first->texture) continue;
        const auto near = add(TextureAtlas::kLargestSide, TextureAtlas::kLargestSide, place.texture);
        ASSERT_TRUE(near);
        EXPECT_EQ(near->texture, place.texture);
        break;
    }
}

TEST_F(TextureAtlasTest, AroundEachRasterItsEdgePixelsAreRepeated) {
    const int w = 20, h = 12;
    const std::vector<Uint32> pixels = raster(w, h, 0xffc03020u);
    const auto place = atlas->add(pixels.data(), w * 4, w, h);
    ASSERT_TRUE(place);
    // The page drawn 1:1 onto the screen, where its pixels can be read.
    SDL_SetTextureBlendMode(place->texture, SDL_BLENDMODE_NONE);
    const SDL_Rect whole{0, 0, TextureAtlas::kPageSide, TextureAtlas::kPageSide};
    SDL_RenderCopy(sdl, place->texture, &whole, &whole);
    SDL_RenderFlush(sdl);
    SDL_Surface* s = screen.surface();
    auto pixel = [&](int x, int y) { return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x]; };
    const int x0 = place->rect.x, y0 = place->rect.y;
    for (int g = 1; g <= TextureAtlas::kGutter; ++g) {
        EXPECT_EQ(pixel(x0 - g, y0 - g), pixel(x0, y0)) << "the corner, " << g << " out";
        EXPECT_EQ(pixel(x0 + 5, y0 - g), pixel(x0 + 5, y0)) << "above the top row";
        EXPECT_EQ(pixel(x0 + w - 1 + g, y0 + 6), pixel(x0 + w - 1, y0 + 6)) << "right of the last column";
        EXPECT_EQ(pixel(x0 + 3, y0 + h - 1 + g), pixel(x0 + 3, y0 + h - 1)) << "below the bottom row";
    }
    EXPECT_NE(pixel(x0, y0), pixel(x0 + 1, y0)) << "the marked pixel is its own";
}

// A shower of one picture in four tints and three sizes, turned every which way.
std::string showerScene() {
    std::ostringstream json;
    json << R"({"objects": [{"name": "Camera", "components": [{"type": "Camera", "orthoSize": 5, "background": "#ffffff"}]})";
    const char* tints[] = {"#ff4060", "#40c060", "#4080ff", "#ffd030"};
    for (int i = 0; i < 24; ++i)
        json << R"(, {"name": "Piece)" << i << R"(", "position": [)" << (i % 6) * 1.4 - 3.5 << ", " << (i / 6) * 1.8 - 2.7
             << R"(], "rotation": )" << i * 23 << R"(, "components": [{"type": "SpriteRenderer", "sprite": "particles/confetti.svg", "size": [)"
             << 0.8 + 0.3 * (i % 3) << ", " << 0.4 + 0.15 * (i % 3) << R"(], "color": ")" << tints[i % 4] << R"("}]})";
    json << "]}";
    return json.str();
}

// Where rasters cannot be read back (a GPU renderer, which tints and scales while it
// draws), the small rasters of a shower share one texture: the shower is drawn without
// going from texture to texture, and it looks as it does drawn with a texture a raster.
TEST(SmallRasters, AShowerInManyTintsIsDrawnFromOneTextureAndLooksTheSame) {
    pf::testing::SceneFixture f;
    f.writeScene("Shower", showerScene());
    f.engine().setScreenSize(800, 600);
    ASSERT_TRUE(f.start("Shower"));
    Offscreen inMemory(800, 600), asAGpu(800, 600);
    ASSERT_TRUE(inMemory.ok() && asAGpu.ok());
    asAGpu.renderer().drawDirectlyInto(nullptr);  // drawn through SDL alone, its textures never read
    for (int frame = 0; frame < 3; ++frame) {  // (the rasters' first frame, then as every frame after)
        f.run().frames(1);
        inMemory.render(f.engine());
        asAGpu.render(f.engine());
    }
    EXPECT_LE(asAGpu.renderer().textureSwitchesLastFrame(), 1) << "one texture for the whole shower";
    const testing::PictureDifference difference = testing::comparePictures(inMemory.surface(), asAGpu.surface());
    EXPECT_TRUE(difference.same()) << difference.shareOff * 100 << " % of the blocks off, the worst by " << difference.worstOff;
}

}  // namespace
}  // namespace pf
