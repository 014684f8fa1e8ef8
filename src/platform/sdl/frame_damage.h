// Which pixels of the target a frame must draw again, from the commands drawn the
// frame before and this frame's. The two lists are matched in order (a common prefix
// and suffix, then a greedy in-order match of equal commands); every command without
// a match, in either list, damages its bounds. That is exact: a pixel outside all
// damage is covered, in both frames, by the same commands in the same order, so it
// already holds this frame's colour.
//
// The damage is gathered on a grid of tiles and handed out as a few disjoint
// rectangles; a command that may not be cut by a clip (see DrawCommand::clipExact)
// and touches the damage lies wholly inside one of them. When most of the target is
// damaged, it is all drawn again.
#pragma once

#include <SDL_rect.h>

#include <vector>

#include "platform/sdl/draw_command.h"

namespace pf {

struct FrameDamage {
    bool everything = false;
    std::vector<SDL_Rect> rects;  // disjoint, in target pixels; empty: nothing changed
};

// The grid and the rectangle budget follow the target's size, so that the same change
// of the picture gets the same rectangles at any resolution (fixed pixel counts made
// ordinary damage at 4K a whole redraw). Given for kReferenceHeight rows.
inline constexpr int kReferenceHeight = 1080;
inline constexpr int kDamageTile = 32;                // pixels, at kReferenceHeight
inline constexpr int kCoarsestDamageTile = 256;
inline constexpr std::size_t kMostDamageRects = 48;   // beyond them, coarser tiles
inline constexpr double kMostDamagedShare = 0.85;     // of the target, beyond which all is drawn

struct DamageLimits {
    int tile = kDamageTile, coarsestTile = kCoarsestDamageTile;
    std::size_t mostRects = kMostDamageRects;
};
// The limits for a target `targetHeight` pixels high (never below the reference's
// rectangle budget, nor tiles below a quarter of its).
DamageLimits damageLimitsFor(int targetHeight);

FrameDamage findDamage(const std::vector<DrawCommand>& before, const std::vector<DrawCommand>& now, int targetWidth, int targetHeight);

// Which commands of each list have an equal one in the other, matched in order
// (exposed for tests).
void matchCommands(const std::vector<DrawCommand>& before, const std::vector<DrawCommand>& now, std::vector<bool>& beforeMatched,
                   std::vector<bool>& nowMatched);

}  // namespace pf
