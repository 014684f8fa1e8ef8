#include "platform/sdl/pixel_fill.h"

#include <SDL.h>

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pf {
namespace {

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

}  // namespace

bool blendRectInto(SDL_Surface* surface, const SDL_Rect& rect, const SDL_Rect& clip, SDL_Color colour) {
    if (!surface || surface->format->BytesPerPixel != 4) return false;
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    SDL_Rect bounds, area;
    if (!SDL_IntersectRect(&clip, &whole, &bounds) || !SDL_IntersectRect(&rect, &bounds, &area)) return true;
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
