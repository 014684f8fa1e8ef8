// The part of the window the game draws in. The camera shows a fixed height and as
// much width as the aspect gives, and content is made for 4:3 up to 20:9; a window
// outside that range (a tall or very wide window) gets black bars instead of a cut
// or stretched picture.
#pragma once

namespace pf {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;  // from the top-left corner of the window's drawable
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

inline constexpr double kNarrowestAspect = 4.0 / 3.0;
inline constexpr double kWidestAspect = 20.0 / 9.0;

// The largest centred rectangle of `width` x `height` whose aspect is within the range.
PixelRect fitPlayArea(int width, int height);

}  // namespace pf
