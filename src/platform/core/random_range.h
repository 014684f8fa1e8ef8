// The game's own mapping from a generator's raw 64-bit numbers to ranges. The standard
// distributions are each library's own recipe: libstdc++ and libc++ (a phone's) draw
// different numbers from the same seed, and a seeded run would play differently there.
// These are written out, so the same seed gives the same numbers everywhere.
#pragma once

#include <algorithm>
#include <cstdint>

namespace pf {

// A whole number in [0, count), count > 0: the remainder of the raw number. Its bias,
// (2^64 mod count) / 2^64, is far below anything that could show in a game.
inline std::uint64_t randomIndex(std::uint64_t raw, std::uint64_t count) { return raw % count; }

// A number in [lowest, highest], both ends included: the raw number's top 24 bits (a
// float's precision) spread over the range.
inline float randomBetween(std::uint64_t raw, float lowest, float highest) {
    constexpr float kLargestTop = 16777215.0f;  // 2^24 - 1
    const float share = static_cast<float>(raw >> 40) / kLargestTop;
    return std::min(highest, lowest + (highest - lowest) * share);
}

}  // namespace pf
