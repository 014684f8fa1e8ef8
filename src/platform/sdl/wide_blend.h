// The picture blend of pixel_fill eight pixels at a time, where the processor has
// AVX2 (asked once, at run time: the game is built for processors without it too).
// Faded confetti over half the screen spends most of a celebration's frame here.
#pragma once

#include <array>
#include <cstdint>

namespace pf {

// Blends the first count - count % 8 pixels of `src` over `row` exactly as
// pixel_fill's row blend does (`alpha` 0..256, `tint` each byte 0..256 in the pixels'
// channel order, or null); returns how many it blended (0 without AVX2).
int blendEightsFrom(std::uint32_t* row, const std::uint32_t* src, int count, std::uint32_t alpha, const std::array<std::uint32_t, 4>* tint);

}  // namespace pf
