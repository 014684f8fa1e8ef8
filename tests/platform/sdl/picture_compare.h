// Two pictures of the same moment compared in blocks of kBlock x kBlock pixels, by
// their mean colours: where the same pictures were drawn in different ways (sampled
// to the nearest pixel, copied a pixel or so larger or smaller, triangle edges) the
// differences average out within a block, while a picture missing, out of place,
// mirrored or tinted wrongly does not.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace pf::testing {

struct PictureDifference {
    double shareOff = 0;  // of the blocks, those off by more than kFarOff in a channel
    double worstOff = 0;  // the largest difference of a block's channel, 0..255
    static constexpr int kBlock = 8;
    static constexpr double kFarOff = 40;  // a full-contrast edge a pixel or so apart stays under it
    // What the tests accept as the same picture.
    bool same() const { return shareOff < 0.01 && worstOff < 96; }
};

inline PictureDifference comparePictures(SDL_Surface* a, SDL_Surface* b) {
    PictureDifference d;
    if (a->w != b->w || a->h != b->h) return {1, 255};
    auto rgb = [](SDL_Surface* s, int x, int y, Uint8& r, Uint8& g, Uint8& bl) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        SDL_GetRGB(row[x], s->format, &r, &g, &bl);
    };
    constexpr int n = PictureDifference::kBlock;
    long off = 0, blocks = 0;
    for (int by = 0; by + n <= a->h; by += n)
        for (int bx = 0; bx + n <= a->w; bx += n) {
            double sums[3] = {0, 0, 0};
            for (int y = by; y < by + n; ++y)
                for (int x = bx; x < bx + n; ++x) {
                    Uint8 r1, g1, b1, r2, g2, b2;
                    rgb(a, x, y, r1, g1, b1);
                    rgb(b, x, y, r2, g2, b2);
                    sums[0] += r1 - r2, sums[1] += g1 - g2, sums[2] += b1 - b2;
                }
            const double worst = std::max({std::abs(sums[0]), std::abs(sums[1]), std::abs(sums[2])}) / (n * n);
            d.worstOff = std::max(d.worstOff, worst);
            if (worst > PictureDifference::kFarOff) ++off;
            ++blocks;
        }
    d.shareOff = blocks ? static_cast<double>(off) / static_cast<double>(blocks) : 0;
    return d;
}

// Pixels that differ at all between two pictures of the same size, and where.
struct ExactDifference {
    long pixels = 0;
    SDL_Rect box{0, 0, 0, 0};  // around them
};

inline ExactDifference exactDifference(SDL_Surface* a, SDL_Surface* b) {
    ExactDifference d;
    if (a->w != b->w || a->h != b->h) return {1, {0, 0, a->w, a->h}};
    int x0 = a->w, y0 = a->h, x1 = -1, y1 = -1;
    for (int y = 0; y < a->h; ++y) {
        const auto* ra = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) + y * a->pitch);
        const auto* rb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < a->w; ++x)
            if (ra[x] != rb[x]) ++d.pixels, x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    if (d.pixels) d.box = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    return d;
}

}  // namespace pf::testing
