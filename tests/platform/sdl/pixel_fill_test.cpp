// Blending straight into a picture in memory gives what SDL's own blending gives
// (within two steps of rounding: SDL divides by 255, we by 256), and a turned
// picture lands where its place says.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

#include "platform/sdl/pixel_fill.h"
#include "platform/sdl/render_target.h"
#include "platform/sdl/sdl_session.h"
#include "support/test_name.h"

namespace pf {
namespace {

constexpr int kSide = 48;

Uint32& at(SDL_Surface* s, int x, int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x]; }

// A picture of varied colours, with clear, opaque and translucent pixels.
SDL_Surface* busyPicture(int seed, bool withAlpha) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    std::srand(static_cast<unsigned>(seed));
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const int r = std::rand();
            const Uint8 alpha = !withAlpha ? 255 : (r % 3 == 0 ? 0 : r % 3 == 1 ? 255 : static_cast<Uint8>(r >> 8));
            at(s, x, y) = SDL_MapRGBA(s->format, static_cast<Uint8>(r >> 3), static_cast<Uint8>(r >> 11), static_cast<Uint8>(r >> 19), alpha);
        }
    return s;
}

int worstChannel(SDL_Surface* a, SDL_Surface* b) {
    int worst = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            Uint8 c1[3], c2[3];
            SDL_GetRGB(at(a, x, y), a->format, &c1[0], &c1[1], &c1[2]);
            SDL_GetRGB(at(b, x, y), b->format, &c2[0], &c2[1], &c2[2]);
            for (int i = 0; i < 3; ++i) worst = std::max(worst, std::abs(c1[i] - c2[i]));
        }
    return worst;
}

struct BlendCase {
    const char* what;
    Uint8 alpha;
    bool additive;
    SDL_Color tint{255, 255, 255, 255};  // SDL's colour modulation (blendPictureInto only)
};

void PrintTo(const BlendCase& c, std::ostream* os) { *os << c.what; }

class BlendLikeSdl : public ::testing::TestWithParam<BlendCase> {};

// The same picture over the same background, by SDL's software renderer and in
// memory: upright (blendPictureInto, or blendTurnedInto unturned when added) and,
// untinted, through blendTurnedInto unturned.
TEST_P(BlendLikeSdl, WithinTwoRoundingSteps) {
    const BlendCase& c = GetParam();
    SdlSession session(SdlSession::Video::None);
    ASSERT_TRUE(session.ok());
    auto bySdl = OffscreenTarget::create(kSide, kSide, nullptr), upright = OffscreenTarget::create(kSide, kSide, nullptr),
         turned = OffscreenTarget::create(kSide, kSide, nullptr);
    ASSERT_TRUE(bySdl && upright && turned);
    SDL_Surface* background = busyPicture(1, false);
    SDL_Surface* picture = busyPicture(2, true);
    for (auto* target : {bySdl.get(), upright.get(), turned.get()}) SDL_BlitSurface(background, nullptr, target->surface(), nullptr);

    SDL_Texture* texture = SDL_CreateTextureFromSurface(bySdl->renderer(), picture);
    SDL_SetTextureBlendMode(texture, c.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, c.alpha);
    SDL_SetTextureColorMod(texture, c.tint.r, c.tint.g, c.tint.b);
    SDL_RenderCopy(bySdl->renderer(), texture, nullptr, nullptr);
    SDL_RenderFlush(bySdl->renderer());
    SDL_DestroyTexture(texture);

    const SDL_Rect whole{0, 0, kSide, kSide};
    const TurnedSource source{picture->pixels, picture->pitch, kSide, kSide};
    const TurnedPlace unturned{.ax = kSide, .dy = kSide};
    if (c.additive) ASSERT_TRUE(blendTurnedInto(upright->surface(), whole, source, unturned, c.alpha, true));
    else ASSERT_TRUE(blendPictureInto(upright->surface(), whole, whole, picture->pixels, picture->pitch, {c.tint.r, c.tint.g, c.tint.b, c.alpha}));
    EXPECT_LE(worstChannel(bySdl->surface(), upright->surface()), 2);

    const bool tinted = c.tint.r != 255 || c.tint.g != 255 || c.tint.b != 255;
    if (!tinted) {
        ASSERT_TRUE(blendTurnedInto(turned->surface(), whole, source, unturned, c.alpha, c.additive));
        EXPECT_EQ(worstChannel(upright->surface(), turned->surface()), 0) << "unturned, a turned picture is the picture itself";
    }
    SDL_FreeSurface(background);
    SDL_FreeSurface(picture);
}

// Whole rows go through the widest blend the processor has (eight, then four pixels
// at a time); a column a pixel wide through the one-pixel blend: the same pixels.
class PictureBlend : public ::testing::TestWithParam<BlendCase> {};

TEST_P(PictureBlend, WholeRowsAsPixelByPixel) {
    const BlendCase& c = GetParam();
    constexpr int kWidth = 47;  // five runs of eight, one of four, three single pixels
    SDL_Surface* rows = busyPicture(1, false);
    SDL_Surface* pixels = busyPicture(1, false);
    SDL_Surface* picture = busyPicture(2, true);
    const SDL_Color colour{c.tint.r, c.tint.g, c.tint.b, c.alpha};
    const SDL_Rect area{0, 0, kWidth, kSide};
    ASSERT_TRUE(blendPictureInto(rows, area, area, picture->pixels, picture->pitch, colour));
    for (int x = 0; x < kWidth; ++x) {
        const SDL_Rect column{x, 0, 1, kSide};
        ASSERT_TRUE(blendPictureInto(pixels, area, column, picture->pixels, picture->pitch, colour));
    }
    int differing = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) differing += at(rows, x, y) != at(pixels, x, y);
    EXPECT_EQ(differing, 0);
    SDL_FreeSurface(rows);
    SDL_FreeSurface(pixels);
    SDL_FreeSurface(picture);
}

INSTANTIATE_TEST_SUITE_P(Blends, BlendLikeSdl,
                         ::testing::Values(BlendCase{"opaque", 255, false}, BlendCase{"faded", 140, false}, BlendCase{"added", 255, true},
                                           BlendCase{"added and faded", 90, true}, BlendCase{"tinted", 255, false, {255, 111, 168, 255}},
                                           BlendCase{"tinted and faded", 170, false, {79, 179, 3, 255}},
                                           BlendCase{"tinted black", 255, false, {0, 0, 0, 255}}),
                         ft::testing::nameFromWhat<BlendCase>);

INSTANTIATE_TEST_SUITE_P(Blends, PictureBlend,
                         ::testing::Values(BlendCase{"opaque", 255, false}, BlendCase{"faded", 140, false},
                                           BlendCase{"tinted", 255, false, {255, 111, 168, 255}},
                                           BlendCase{"tinted and faded", 170, false, {79, 179, 3, 255}}),
                         ft::testing::nameFromWhat<BlendCase>);

// A quarter turn counter-clockwise on the screen: the picture's top row runs up its
// left side, each pixel exactly where it belongs.
TEST(BlendTurnedInto, AQuarterTurnPutsEveryPixelInItsPlace) {
    SdlSession session(SdlSession::Video::None);
    auto target = OffscreenTarget::create(kSide, kSide, nullptr);
    ASSERT_TRUE(session.ok() && target);
    SDL_Surface* picture = busyPicture(3, false);
    const TurnedSource source{picture->pixels, picture->pitch, kSide, kSide};
    // Top left at the bottom left, rows running up, columns running right.
    const TurnedPlace quarter{.ox = 0, .oy = kSide, .ax = 0, .ay = -kSide, .dx = kSide, .dy = 0};
    const SDL_Rect whole{0, 0, kSide, kSide};
    ASSERT_TRUE(blendTurnedInto(target->surface(), whole, source, quarter, 255, false));
    int misplaced = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) misplaced += at(target->surface(), x, kSide - 1 - y) != at(picture, y, x);
    EXPECT_EQ(misplaced, 0);
    SDL_FreeSurface(picture);
}

struct StretchCase {
    const char* what;
    int width, height;  // of the target rectangle the picture is stretched over
};

void PrintTo(const StretchCase& c, std::ostream* os) { *os << c.what; }

class BlendScaled : public ::testing::TestWithParam<StretchCase> {};

// A stretched picture blends as the picture stretched beforehand (each pixel the
// source pixel under its centre, worked out here in floating point) blended unscaled.
TEST_P(BlendScaled, AsThePictureStretchedBeforehand) {
    const StretchCase& c = GetParam();
    SDL_Surface* picture = busyPicture(6, true);
    SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            at(stretched, x, y) = at(picture, static_cast<int>(std::floor((x + 0.5) * kSide / c.width)),
                                     static_cast<int>(std::floor((y + 0.5) * kSide / c.height)));
    constexpr int kTarget = 120;
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, kTarget, kTarget, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* reference = SDL_CreateRGBSurfaceWithFormat(0, kTarget, kTarget, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* background = busyPicture(7, false);
    SDL_BlitScaled(background, nullptr, scaled, nullptr);
    SDL_BlitScaled(background, nullptr, reference, nullptr);
    const SDL_Rect rect{-3, 5, c.width, c.height}, all{0, 0, kTarget, kTarget};
    const SDL_Color colour{230, 150, 255, 200};
    ASSERT_TRUE(blendScaledInto(scaled, rect, all, picture->pixels, picture->pitch, kSide, kSide, colour));
    ASSERT_TRUE(blendPictureInto(reference, rect, all, stretched->pixels, stretched->pitch, colour));
    int differing = 0;
    for (int y = 0; y < kTarget; ++y)
        for (int x = 0; x < kTarget; ++x) differing += at(scaled, x, y) != at(reference, x, y);
    EXPECT_EQ(differing, 0);
    for (SDL_Surface* s : {picture, stretched, scaled, reference, background}) SDL_FreeSurface(s);
}

INSTANTIATE_TEST_SUITE_P(Stretches, BlendScaled,
                         ::testing::Values(StretchCase{"unscaled", kSide, kSide}, StretchCase{"twice as large", 2 * kSide, 2 * kSide},
                                           StretchCase{"a little smaller", 45, 41}, StretchCase{"wider and flatter", 113, 19},
                                           StretchCase{"to a few pixels", 5, 3}),
                         ft::testing::nameFromWhat<StretchCase>);

struct PartCase {
    const char* what;
    std::vector<float> s, t;  // the part's corners
    TurnedPlace place;        // the picture's place, the part set from s and t
};

void PrintTo(const PartCase& c, std::ostream* os) { *os << c.what; }

class BlendTurnedPart : public ::testing::TestWithParam<PartCase> {};

// A part of a turned picture changes exactly the pixels whose centres lie inside it
// (worked out here in double precision), each as drawing the whole picture does;
// pixels within rounding of an edge may go either way.
TEST_P(BlendTurnedPart, ChangesThePixelsInsideItsEdgesAsTheWholePicture) {
    const PartCase& c = GetParam();
    constexpr int kTarget = 160;
    SdlSession session(SdlSession::Video::None);
    auto part = OffscreenTarget::create(kTarget, kTarget, nullptr), whole = OffscreenTarget::create(kTarget, kTarget, nullptr),
         untouched = OffscreenTarget::create(kTarget, kTarget, nullptr);
    ASSERT_TRUE(session.ok() && part && whole && untouched);
    SDL_Surface* picture = busyPicture(4, false);
    SDL_Surface* background = busyPicture(5, false);
    for (auto* target : {part.get(), whole.get(), untouched.get()}) SDL_BlitScaled(background, nullptr, target->surface(), nullptr);
    const SDL_Rect all{0, 0, kTarget, kTarget};
    const TurnedSource source{picture->pixels, picture->pitch, kSide, kSide};
    TurnedPlace place = c.place;
    ASSERT_TRUE(place.setPart(c.s.data(), c.t.data(), static_cast<int>(c.s.size())));
    ASSERT_TRUE(blendTurnedInto(part->surface(), all, source, place, 200, false));
    ASSERT_TRUE(blendTurnedInto(whole->surface(), all, source, c.place, 200, false));

    const TurnedPlace& p = c.place;
    const double det = static_cast<double>(p.ax) * p.dy - static_cast<double>(p.ay) * p.dx;
    int wrong = 0, inside = 0;
    for (int y = 0; y < kTarget; ++y)
        for (int x = 0; x < kTarget; ++x) {
            const double cx = x + 0.5 - p.ox, cy = y + 0.5 - p.oy;
            const double s = (cx * p.dy - cy * p.dx) / det, t = (cy * p.ax - cx * p.ay) / det;
            // How far inside the part's nearest edge the pixel's centre lies (negative: outside).
            double margin = std::min({s - place.s0, place.s1 - s, t - place.t0, place.t1 - t});
            for (int e = 0; e < place.edgeCount; ++e)
                margin = std::min(margin, place.edges[e][2] - (place.edges[e][0] * s + place.edges[e][1] * t));
            if (std::abs(margin) < 1e-4) continue;
            inside += margin > 0;
            wrong += at(part->surface(), x, y) != at((margin > 0 ? whole : untouched)->surface(), x, y);
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(inside, 100) << "the part covers pixels";
    SDL_FreeSurface(picture);
    SDL_FreeSurface(background);
}

// A picture 120 px wide turned by about 30 degrees, and upright.
constexpr TurnedPlace kTurned{.ox = 20, .oy = 70, .ax = 104, .ay = -60, .dx = 45, .dy = 78};
constexpr TurnedPlace kUpright{.ox = 10, .oy = 10, .ax = 140, .ay = 0, .dx = 0, .dy = 140};

INSTANTIATE_TEST_SUITE_P(
    Parts, BlendTurnedPart,
    ::testing::Values(PartCase{"diagonal band", {0, 0.3f, 1, 1, 0.7f, 0}, {0.3f, 0, 0, 0.7f, 1, 1}, kTurned},
                      PartCase{"diagonal band upright", {0, 0.3f, 1, 1, 0.7f, 0}, {0.3f, 0, 0, 0.7f, 1, 1}, kUpright},
                      PartCase{"triangle", {0.1f, 0.9f, 0.5f}, {0.1f, 0.2f, 0.95f}, kTurned},
                      PartCase{"band along the rows", {0, 1, 1, 0}, {0.4f, 0.40001f, 0.6f, 0.6f}, kUpright},
                      PartCase{"corner", {0.5f, 1, 1}, {1, 0.5f, 1}, kUpright}),
    ft::testing::nameFromWhat<PartCase>);

// Rectangles anywhere an int reaches (a picture scaled far beyond the screen): each
// screen pixel gets the colour a 2x2 picture stretched over the rectangle has there,
// worked out here in double precision, or stays as it was outside it; a plain
// rectangle fills exactly its part of the screen.
TEST(BlendFarRectangles, DrawWhatLiesOnTheScreenOfThemAndNothingElse) {
    constexpr int kTarget = 40;
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    const std::vector<SDL_Rect> rects = {
        {kMin, kMin, kMax, kMax},                        // ends just above and left of the screen
        {10, 12, kMax, kMax},                            // its right and bottom edges past an int
        {kMax - 5, 0, kMax, 10},                         // starts right of the screen
        {-5, -5, kMax, kMax},                            // the screen in its top left quarter
        {20 - kMax / 2, 16 - kMax / 2, kMax - 1, kMax},  // its middle on the screen
        {kMin, 3, kMax, 30},                             // an int to the left
        {-kMax, -kMax, kMax, kMax},                      // its bottom right corner at the screen's top left
        {7, 9, 1, 1},
    };
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    const Uint32 quarters[4] = {SDL_MapRGBA(picture->format, 250, 10, 10, 255), SDL_MapRGBA(picture->format, 10, 250, 10, 255),
                                SDL_MapRGBA(picture->format, 10, 10, 250, 255), SDL_MapRGBA(picture->format, 250, 250, 10, 255)};
    for (int i = 0; i < 4; ++i) at(picture, i % 2, i / 2) = quarters[i];
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kTarget, kTarget, 32, SDL_PIXELFORMAT_ARGB8888);
    const Uint32 before = SDL_MapRGBA(target->format, 1, 2, 3, 255), filled = SDL_MapRGBA(target->format, 200, 100, 50, 255);
    const SDL_Rect screen{0, 0, kTarget, kTarget};
    for (const SDL_Rect& rect : rects) {
        SDL_FillRect(target, nullptr, before);
        ASSERT_TRUE(blendScaledInto(target, rect, screen, picture->pixels, picture->pitch, 2, 2, SDL_Color{255, 255, 255, 255}));
        int wrong = 0;
        auto onPicture = [](int x, int from, int length) { return (x + 0.5 - from) * 2 / length; };  // 0..2 across the rectangle
        for (int y = 0; y < kTarget; ++y)
            for (int x = 0; x < kTarget; ++x) {
                const double u = onPicture(x, rect.x, rect.w), v = onPicture(y, rect.y, rect.h);
                const bool inside = u >= 0 && u < 2 && v >= 0 && v < 2;
                wrong += at(target, x, y) != (inside ? quarters[static_cast<int>(v) * 2 + static_cast<int>(u)] : before);
            }
        EXPECT_EQ(wrong, 0) << "picture over " << rect.x << ", " << rect.y << ", " << rect.w << " x " << rect.h;

        SDL_FillRect(target, nullptr, before);
        ASSERT_TRUE(blendRectInto(target, rect, screen, SDL_Color{200, 100, 50, 255}));
        wrong = 0;
        for (int y = 0; y < kTarget; ++y)
            for (int x = 0; x < kTarget; ++x) {
                const bool inside = x >= std::int64_t{rect.x} && x < std::int64_t{rect.x} + rect.w && y >= std::int64_t{rect.y} &&
                                    y < std::int64_t{rect.y} + rect.h;
                wrong += at(target, x, y) != (inside ? filled : before);
            }
        EXPECT_EQ(wrong, 0) << "fill over " << rect.x << ", " << rect.y << ", " << rect.w << " x " << rect.h;
    }
    SDL_FreeSurface(picture);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace pf
