/*
 * Blends a row of source pixels over a destination row in groups of eight, with an optional tint
 * and an overall fade. The entry point asks once whether the processor has AVX2 and then either
 * runs the vector loop or returns 0, as it also does on other compilers and processors. The loop
 * widens bytes to 16-bit lanes, weighs and mixes them, and packs them back. The returned count
 * tells the caller where the rest of the row begins.
 */
#include "platform/sdl/wide_blend.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define FOODTRUCK_WIDE_BLEND 1
#endif

namespace pf {

#if defined(FOODTRUCK_WIDE_BLEND)
namespace {

// The target attribute allows AVX2 instructions in these functions alone, so they may run only
// after the processor check.
#define WIDE [[gnu::target("avx2")]] inline

// Each source pixel's weight (its alpha times `alpha16`, 255 counted as 256) in the
// four 16-bit lanes of its channels.
WIDE __m256i weights(__m256i s, __m256i alpha16) {
    __m256i w = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
    // At most 255 * 256 = 65280, which still fits an unsigned 16-bit lane.
    w = _mm256_srli_epi16(_mm256_mullo_epi16(w, alpha16), 8);
    // Adds 1 from 128 up, so 255 becomes 256 and full cover leaves nothing of the destination; 0
    // stays 0.
    return _mm256_add_epi16(w, _mm256_srli_epi16(w, 7));
}

// out = (src * w + in * (256 - w)) / 256, the source's alpha counted as 255, for
// pixels widened to 16 bits a channel.
WIDE __m256i blendWidened(__m256i s, __m256i d, __m256i alpha16) {
    const __m256i all = _mm256_set1_epi16(256), alphaLane = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
    const __m256i w = weights(s, alpha16);
    // Must follow the weights, which need the source's real alpha.
    s = _mm256_or_si256(s, alphaLane);
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(s, w), _mm256_mullo_epi16(d, _mm256_sub_epi16(all, w))), 8);
}

// The source's colours times the tint (pixel_fill's tintPixel, eight at a time).
WIDE __m256i tinted(__m256i s, __m256i tint16) {
    const __m256i zero = _mm256_setzero_si256();
    // Unpacking and packing both work within 128-bit halves, so the pixels come back in order.
    return _mm256_packus_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), tint16), 8),
                               _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), tint16), 8));
}

[[gnu::target("avx2")]] int blendEights(std::uint32_t* row, const std::uint32_t* src, int count, std::uint32_t alpha,
                                        const std::array<std::uint32_t, 4>* tint) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alpha16 = _mm256_set1_epi16(static_cast<short>(alpha));
    const __m256i alphaBytes = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    __m256i tint16 = zero;
    if (tint) {
        const auto t = [&](int i) { return static_cast<short>((*tint)[i]); };
        tint16 = _mm256_set_epi16(t(3), t(2), t(1), t(0), t(3), t(2), t(1), t(0), t(3), t(2), t(1), t(0), t(3), t(2), t(1), t(0));
    }
    int x = 0;
    // With a count of 21 this blends 16 and returns 16; below 8 it touches nothing.
    for (; x + 8 <= count; x += 8) {
        __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + x));
        // Clear pixels are left as they are, opaque ones copied when not faded.
        const __m256i alphas = _mm256_and_si256(s, alphaBytes);
        // Skips only when all eight are clear; in a mixed group a clear pixel gets weight 0 and
        // keeps its destination.
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alphas, zero)) == -1) continue;
        if (tint) s = tinted(s, tint16);
        if (alpha == 256 && _mm256_movemask_epi8(_mm256_cmpeq_epi32(alphas, alphaBytes)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x), s);
            continue;
        }
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x));
        const __m256i lo = blendWidened(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), alpha16);
        const __m256i hi = blendWidened(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), alpha16);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x), _mm256_packus_epi16(lo, hi));
    }
    return x;
}

#undef WIDE

bool wideBlendAvailable() {
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
}

}  // namespace

int blendEightsFrom(std::uint32_t* row, const std::uint32_t* src, int count, std::uint32_t alpha, const std::array<std::uint32_t, 4>* tint) {
    return wideBlendAvailable() ? blendEights(row, src, count, alpha, tint) : 0;
}

#else

int blendEightsFrom(std::uint32_t*, const std::uint32_t*, int, std::uint32_t, const std::array<std::uint32_t, 4>*) { return 0; }

#endif

}  // namespace pf
