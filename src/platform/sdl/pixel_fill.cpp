#include "platform/sdl/pixel_fill.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/sdl/wide_blend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pf {
namespace {

// The part of `rect` drawn: inside `clip` and the surface. In 64-bit arithmetic, as a
// rectangle may lie anywhere an int reaches (SDL's own intersection would overflow
// adding its width to its left edge).
bool drawnArea(const SDL_Surface* surface, const SDL_Rect& rect, const SDL_Rect& clip, SDL_Rect& area) {
    using Wide = std::int64_t;
    const Wide x0 = std::max({Wide{0}, Wide{clip.x}, Wide{rect.x}}), y0 = std::max({Wide{0}, Wide{clip.y}, Wide{rect.y}});
    const Wide x1 = std::min({Wide{surface->w}, Wide{clip.x} + clip.w, Wide{rect.x} + rect.w});
    const Wide y1 = std::min({Wide{surface->h}, Wide{clip.y} + clip.h, Wide{rect.y} + rect.h});
    if (x1 <= x0 || y1 <= y0) return false;
    area = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
    return true;
}

// out = (in * (256 - a) + colour * a) / 256 for every byte of a row of pixels; the
// colour's alpha byte is 255, so an opaque picture stays opaque. Every byte is
// blended alike, so this serves any channel order.
void blendRow(std::uint32_t* row, int count, std::uint32_t packed, std::uint32_t a) {
    const std::uint32_t keep = 256 - a;
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep16 = _mm_set1_epi16(static_cast<short>(keep));
    const __m128i add = _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(packed)), zero),
                                        _mm_set1_epi16(static_cast<short>(a)));
    for (; x + 4 <= count; x += 4) {
        const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(in, zero), keep16), add), 8);
        const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(in, zero), keep16), add), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
    }
#endif
    // Two bytes at a time in the rest (or all) of the row.
    const std::uint32_t evenBytes = (packed & 0x00ff00ffu) * a, oddBytes = ((packed >> 8) & 0x00ff00ffu) * a;
    for (; x < count; ++x) {
        const std::uint32_t in = row[x];
        const std::uint32_t even = (((in & 0x00ff00ffu) * keep + evenBytes) >> 8) & 0x00ff00ffu;
        const std::uint32_t odd = (((in >> 8) & 0x00ff00ffu) * keep + oddBytes) & 0xff00ff00u;
        row[x] = even | odd;
    }
}

// One pixel of blendRowFrom (below).
std::uint32_t blendPixel(std::uint32_t in, std::uint32_t src, std::uint32_t alpha) {
    std::uint32_t w = ((src >> 24) * alpha) >> 8;
    w += w >> 7;
    const std::uint32_t s = src | 0xff000000u, keep = 256 - w;
    const std::uint32_t even = (((s & 0x00ff00ffu) * w + (in & 0x00ff00ffu) * keep) >> 8) & 0x00ff00ffu;
    const std::uint32_t odd = (((s >> 8) & 0x00ff00ffu) * w + ((in >> 8) & 0x00ff00ffu) * keep) & 0xff00ff00u;
    return even | odd;
}

// out = (src * w + in * (256 - w)) / 256 with w = the source pixel's alpha times
// `alpha` (0..256), the source's alpha byte counted as 255: an opaque picture stays
// opaque, as with SDL's own blending.
#if defined(__SSE2__)
// Each source pixel's weight (as in blendPixel) in the four 16-bit lanes of its
// channels, for two pixels widened to 16 bits a channel.
__m128i weightsOfTwo(__m128i s, __m128i alpha16) {
    __m128i w = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);  // each pixel's alpha in its four lanes
    w = _mm_srli_epi16(_mm_mullo_epi16(w, alpha16), 8);
    return _mm_add_epi16(w, _mm_srli_epi16(w, 7));  // 255 -> 256
}

// blendPixel for four pixels at once (the same results).
__m128i blendFour(__m128i s, __m128i d, __m128i alpha16) {
    const __m128i zero = _mm_setzero_si128(), all = _mm_set1_epi16(256), alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    auto blendTwo = [&](__m128i s2, __m128i d2) {
        const __m128i w = weightsOfTwo(s2, alpha16);
        s2 = _mm_or_si128(s2, alphaLane);
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(s2, w), _mm_mullo_epi16(d2, _mm_sub_epi16(all, w))), 8);
    };
    return _mm_packus_epi16(blendTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                            blendTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
}

// addPixel (below) for four pixels at once (the same results).
__m128i addFour(__m128i s, __m128i d, __m128i alpha16) {
    const __m128i zero = _mm_setzero_si128();
    auto addTwo = [&](__m128i s2) { return _mm_srli_epi16(_mm_mullo_epi16(s2, weightsOfTwo(s2, alpha16)), 8); };
    const __m128i added = _mm_packus_epi16(addTwo(_mm_unpacklo_epi8(s, zero)), addTwo(_mm_unpackhi_epi8(s, zero)));
    return _mm_adds_epu8(d, _mm_and_si128(added, _mm_set1_epi32(0x00ffffff)));
}
#endif

// A source pixel's colour times `tint` (each byte 0..256, alpha's 256): what SDL's
// colour modulation does before blending.
std::uint32_t tintPixel(std::uint32_t src, const std::array<std::uint32_t, 4>& tint) {
    std::uint32_t out = 0;
    for (int i = 0; i < 4; ++i) out |= ((((src >> (8 * i)) & 0xffu) * tint[i]) >> 8) << (8 * i);
    return out;
}

#if defined(__SSE2__)
// tintPixel for four pixels at once (the same results); `tint16` holds the tint's
// four bytes widened, twice.
__m128i tintFour(__m128i s, __m128i tint16) {
    const __m128i zero = _mm_setzero_si128();
    return _mm_packus_epi16(_mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), tint16), 8),
                            _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), tint16), 8));
}
#endif

// `tint` as in tintPixel; null when the source is drawn in its own colours.
void blendRowFrom(std::uint32_t* row, const std::uint32_t* src, int count, std::uint32_t alpha, const std::array<std::uint32_t, 4>* tint) {
    int x = blendEightsFrom(row, src, count, alpha, tint);
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha16 = _mm_set1_epi16(static_cast<short>(alpha));
    const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const auto t = [&](int i) { return tint ? static_cast<short>((*tint)[i]) : short{0}; };
    const __m128i tint16 = _mm_set_epi16(t(3), t(2), t(1), t(0), t(3), t(2), t(1), t(0));
    for (; x + 4 <= count; x += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        // Most of a picture is clear (left as it is) or opaque (copied, when not faded).
        const __m128i alphas = _mm_and_si128(s, alphaBytes);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, zero)) == 0xffff) continue;
        if (tint) s = tintFour(s, tint16);
        if (alpha == 256 && _mm_movemask_epi8(_mm_cmpeq_epi32(alphas, alphaBytes)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), blendFour(s, d, alpha16));
    }
#endif
    for (; x < count; ++x) row[x] = blendPixel(row[x], tint ? tintPixel(src[x], *tint) : src[x], alpha);
}

// Where along a row (x) a linear value v(x) = slope * x + at0 lies in [lo, hi): a
// range of x, widened by a pixel (the pixels themselves are tested exactly).
void narrowTo(float slope, float at0, float lo, float hi, float& x0, float& x1) {
    if (std::abs(slope) < 1e-12f) {
        if (at0 < lo || at0 >= hi) x0 = 1, x1 = 0;
        return;
    }
    float a = (lo - at0) / slope, b = (hi - at0) / slope;
    if (a > b) std::swap(a, b);
    x0 = std::max(x0, a - 1);
    x1 = std::min(x1, b + 1);
}

// Where along a row a linear value v(x) = slope * x + at0 stays at most `most`: a
// range of x, widened by a pixel. A value that hardly changes along the row narrows
// nothing (the pixels are tested exactly): where an edge runs almost along the row,
// the x it crosses at is too far off by rounding.
void narrowToAtMost(float slope, float at0, float most, float& x0, float& x1) {
    constexpr float kLeastSlope = 1e-4f;
    if (std::abs(slope) < kLeastSlope) return;
    const float x = (most - at0) / slope;
    if (slope > 0) x1 = std::min(x1, x + 1);
    else x0 = std::max(x0, x - 1);
}

// s and t (fractions of a turned picture's width and height) at the centre of the
// pixel x of a row: s = sx * x + sRow, t = tx * x + tRow.
struct TurnedRow {
    float sx, sRow, tx, tRow;
};

// out = in + src * w / 256 for red, green and blue (at most 255), w as in
// blendPixel; the alpha byte stays.
std::uint32_t addPixel(std::uint32_t in, std::uint32_t src, std::uint32_t alpha) {
    std::uint32_t w = ((src >> 24) * alpha) >> 8;
    w += w >> 7;
    std::uint32_t out = in & 0xff000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t sum = ((in >> shift) & 0xffu) + ((((src >> shift) & 0xffu) * w) >> 8);
        out |= std::min(sum, 255u) << shift;
    }
    return out;
}

// Pixels first..last-1 of `row`, each blended with the picture's pixel under its
// centre. Each pixel's s and t are worked out afresh, by the same operations
// wherever the row starts, so that drawing in pieces is the same as drawing whole.
void blendTurnedRow(std::uint32_t* row, int first, int last, const TurnedRow& r, const TurnedPlace& p, const TurnedSource& from,
                    std::uint32_t alpha, bool additive) {
    const auto* pixels = static_cast<const std::uint8_t*>(from.pixels);
    // The colour under (s, t), or clear where the part's edges leave it out.
    auto texelAt = [&](float s, float t) -> std::uint32_t {
        for (int e = 0; e < p.edgeCount; ++e)
            if (p.edges[e][0] * s + p.edges[e][1] * t > p.edges[e][2]) return 0;
        if (!pixels) return from.plain;
        const int col = std::min(from.width - 1, static_cast<int>(s * static_cast<float>(from.width)));
        const int line = std::min(from.height - 1, static_cast<int>(t * static_cast<float>(from.height)));
        return reinterpret_cast<const std::uint32_t*>(pixels + line * from.pitch)[col];
    };
    auto draw = [&](int x, std::uint32_t texel) {
        if (texel >> 24) row[x] = additive ? addPixel(row[x], texel, alpha) : blendPixel(row[x], texel, alpha);
    };
#if defined(__SSE2__)
    const __m128 sx = _mm_set1_ps(r.sx), sRow = _mm_set1_ps(r.sRow), tx = _mm_set1_ps(r.tx), tRow = _mm_set1_ps(r.tRow);
    const __m128 s0 = _mm_set1_ps(p.s0), s1 = _mm_set1_ps(p.s1), t0 = _mm_set1_ps(p.t0), t1 = _mm_set1_ps(p.t1);
    const __m128i lanes = _mm_set_epi32(3, 2, 1, 0), alpha16 = _mm_set1_epi16(static_cast<short>(alpha));
    for (int x = first; x < last; x += 4) {
        const __m128 xs = _mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(x), lanes));
        const __m128 s = _mm_add_ps(_mm_mul_ps(sx, xs), sRow), t = _mm_add_ps(_mm_mul_ps(tx, xs), tRow);
        const __m128 inside = _mm_and_ps(_mm_and_ps(_mm_cmpge_ps(s, s0), _mm_cmplt_ps(s, s1)), _mm_and_ps(_mm_cmpge_ps(t, t0), _mm_cmplt_ps(t, t1)));
        const int count = std::min(4, last - x);
        const int mask = _mm_movemask_ps(inside) & ((1 << count) - 1);
        if (!mask) continue;
        alignas(16) float ss[4], ts[4];
        _mm_store_ps(ss, s);
        _mm_store_ps(ts, t);
        auto texel = [&](int i) { return mask & (1 << i) ? texelAt(ss[i], ts[i]) : 0u; };  // clear where nothing is drawn
        if (count < 4) {
            for (int i = 0; i < count; ++i) draw(x + i, texel(i));
            continue;
        }
        // Kept in registers: four stores and a wide load would stall.
        const std::uint32_t c0 = texel(0), c1 = texel(1), c2 = texel(2), c3 = texel(3);
        if (((c0 | c1 | c2 | c3) >> 24) == 0) continue;
        const __m128i s4 = _mm_set_epi32(static_cast<int>(c3), static_cast<int>(c2), static_cast<int>(c1), static_cast<int>(c0));
        const __m128i d4 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), additive ? addFour(s4, d4, alpha16) : blendFour(s4, d4, alpha16));
    }
#else
    for (int x = first; x < last; ++x) {
        const float s = r.sx * static_cast<float>(x) + r.sRow, t = r.tx * static_cast<float>(x) + r.tRow;
        if (s >= p.s0 && s < p.s1 && t >= p.t0 && t < p.t1) draw(x, texelAt(s, t));
    }
#endif
}

}  // namespace

bool TurnedPlace::setPart(const float* s, const float* t, int count) {
    if (count < 3 || count > kMostEdges) return false;
    float sLow = s[0], sHigh = s[0], tLow = t[0], tHigh = t[0];
    double area = 0;
    for (int i = 0; i < count; ++i) {
        sLow = std::min(sLow, s[i]), sHigh = std::max(sHigh, s[i]), tLow = std::min(tLow, t[i]), tHigh = std::max(tHigh, t[i]);
        const int j = (i + 1) % count;
        area += static_cast<double>(s[i]) * t[j] - static_cast<double>(s[j]) * t[i];
    }
    const float sign = area >= 0 ? 1.0f : -1.0f;
    // Convex: every corner turns the same way (or not at all).
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count, k = (i + 2) % count;
        const float turn = (s[j] - s[i]) * (t[k] - t[j]) - (t[j] - t[i]) * (s[k] - s[j]);
        if (turn * sign < -1e-6f) return false;
    }
    // Inside lies on the same side of every edge: sign * cross(edge, point - start) >= 0.
    std::array<std::array<float, 3>, kMostEdges> found{};
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        const float es = s[j] - s[i], et = t[j] - t[i];
        found[i] = {sign * et, -sign * es, sign * (et * s[i] - es * t[i])};
    }
    edges = found;
    edgeCount = count;
    s0 = sLow, s1 = sHigh, t0 = tLow, t1 = tHigh;
    return true;
}

SDL_Rect turnedBounds(const TurnedPlace& p) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (float s : {p.s0, p.s1})
        for (float t : {p.t0, p.t1}) {
            const float x = p.ox + s * p.ax + t * p.dx, y = p.oy + s * p.ay + t * p.dy;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    auto clamp = [](float v) { return static_cast<int>(std::clamp(v, -1e7f, 1e7f)); };
    const int left = clamp(std::floor(x0)) - 1, top = clamp(std::floor(y0)) - 1;
    return {left, top, clamp(std::ceil(x1)) + 1 - left, clamp(std::ceil(y1)) + 1 - top};
}

bool blendTurnedInto(SDL_Surface* surface, const SDL_Rect& clip, const TurnedSource& source, const TurnedPlace& p, unsigned alpha,
                     bool additive) {
    if (!surface || surface->format->BytesPerPixel != 4 || surface->format->Amask != 0xff000000u || source.width <= 0 || source.height <= 0)
        return false;
    const float det = p.ax * p.dy - p.ay * p.dx;
    if (std::abs(det) < 1e-6f) return true;  // flattened: nothing to draw
    SDL_Rect area;
    if (!drawnArea(surface, turnedBounds(p), clip, area)) return true;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    const std::uint32_t a = alpha + (alpha >> 7);  // 0..256
    const float sx = p.dy / det, tx = -p.ay / det;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const float cy = static_cast<float>(y) + 0.5f - p.oy;
        const float sRow = (-p.dx * cy - p.dy * (p.ox - 0.5f)) / det, tRow = (p.ax * cy + p.ay * (p.ox - 0.5f)) / det;
        float from = static_cast<float>(area.x), to = static_cast<float>(area.x + area.w);
        narrowTo(sx, sRow, p.s0, p.s1, from, to);
        narrowTo(tx, tRow, p.t0, p.t1, from, to);
        // The part's own edges (a diagonal shine band is a small part of its box's rows).
        for (int e = 0; e < p.edgeCount; ++e)
            narrowToAtMost(p.edges[e][0] * sx + p.edges[e][1] * tx, p.edges[e][0] * sRow + p.edges[e][1] * tRow, p.edges[e][2], from, to);
        if (from >= to) continue;
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        const int first = std::max(area.x, static_cast<int>(std::floor(from))), last = std::min(area.x + area.w, static_cast<int>(std::ceil(to)));
        blendTurnedRow(row, first, last, TurnedRow{sx, sRow, tx, tRow}, p, source, a, additive);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

namespace {

// A picture's tint (red, green and blue) as blendRowFrom takes it: its bytes in the
// surface's channel order, 255 counted as 256 (alpha's is 255).
struct RowTint {
    std::array<std::uint32_t, 4> bytes{};
    bool tinted = false;
    RowTint(const SDL_PixelFormat* format, SDL_Color colour) : tinted(colour.r != 255 || colour.g != 255 || colour.b != 255) {
        const std::uint32_t packed = SDL_MapRGBA(format, colour.r, colour.g, colour.b, 255);
        for (int i = 0; i < 4; ++i) bytes[i] = ((packed >> (8 * i)) & 0xffu) + (((packed >> (8 * i)) & 0xffu) >> 7);
    }
    const std::array<std::uint32_t, 4>* get() const { return tinted ? &bytes : nullptr; }
};

bool blendsPictures(const SDL_Surface* surface) {
    return surface && surface->format->BytesPerPixel == 4 && surface->format->Amask == 0xff000000u;
}

// Blends, for each row y of `rect` within `clip` and the surface, the source pixels
// `rowSource(y, area)` gives for the columns of `area` (the part of `rect` drawn).
template <typename RowSource>
bool blendRows(SDL_Surface* surface, const SDL_Rect& rect, const SDL_Rect& clip, SDL_Color colour, RowSource rowSource) {
    if (!blendsPictures(surface)) return false;
    SDL_Rect area;
    if (!drawnArea(surface, rect, clip, area)) return true;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    const std::uint32_t a = colour.a + (colour.a >> 7);  // 0..256
    const RowTint tint(surface->format, colour);
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch) + area.x;
        blendRowFrom(row, rowSource(y, area), area.w, a, tint.get());
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

}  // namespace

bool blendPictureInto(SDL_Surface* surface, const SDL_Rect& rect, const SDL_Rect& clip, const void* src, int srcPitch,
                      SDL_Color colour) {
    return blendRows(surface, rect, clip, colour, [&](int y, const SDL_Rect& area) {
        return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(src) + (std::int64_t{y} - rect.y) * srcPitch) +
               (std::int64_t{area.x} - rect.x);
    });
}

bool blendScaledInto(SDL_Surface* surface, const SDL_Rect& rect, const SDL_Rect& clip, const void* src, int srcPitch, int srcWidth,
                     int srcHeight, SDL_Color colour) {
    if (srcWidth <= 0 || srcHeight <= 0) return false;
    // The source pixel under the centre of target pixel i of `length`: whole numbers
    // only, so that it depends on nothing but where the pixel is.
    auto under = [](std::int64_t i, int length, int sourceLength) {
        return static_cast<int>((2 * i + 1) * sourceLength / (2 * static_cast<std::int64_t>(length)));
    };
    std::vector<int> columns;  // of the source, for the columns drawn
    std::vector<std::uint32_t> gathered;
    return blendRows(surface, rect, clip, colour, [&](int y, const SDL_Rect& area) {
        if (columns.empty())
            for (int x = area.x; x < area.x + area.w; ++x) columns.push_back(under(std::int64_t{x} - rect.x, rect.w, srcWidth));
        const auto* line = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(src) +
                                                                 under(std::int64_t{y} - rect.y, rect.h, srcHeight) * static_cast<std::ptrdiff_t>(srcPitch));
        gathered.resize(columns.size());
        for (std::size_t x = 0; x < columns.size(); ++x) gathered[x] = line[columns[x]];
        return static_cast<const std::uint32_t*>(gathered.data());
    });
}

bool blendRectInto(SDL_Surface* surface, const SDL_Rect& rect, const SDL_Rect& clip, SDL_Color colour) {
    if (!surface || surface->format->BytesPerPixel != 4) return false;
    SDL_Rect area;
    if (!drawnArea(surface, rect, clip, area)) return true;
    const std::uint32_t a = colour.a + (colour.a >> 7);  // 0..256
    const std::uint32_t packed = SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, 255);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    for (int y = area.y; y < area.y + area.h; ++y)
        blendRow(reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch) + area.x, area.w,
                 packed, a);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

}  // namespace pf
