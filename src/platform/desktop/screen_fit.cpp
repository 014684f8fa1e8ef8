/*
 * Finds the drawing rectangle by cutting height from a window that is too tall or width from one
 * that is too wide.
 */
#include "platform/desktop/screen_fit.h"

#include <algorithm>
#include <cmath>

namespace pf {

PixelRect fitPlayArea(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    const double aspect = static_cast<double>(width) / height;
    PixelRect r{0, 0, width, height};
    constexpr double kSlack = 1e-3;  // 1024x768 and 2400x1080 are inside, whatever the rounding
    if (aspect < kNarrowestAspect - kSlack) {
        // A 600x800 window has aspect 0.75, so it gets 600x450 with y = (800 - 450) / 2 = 175.
        r.h = std::max(1, static_cast<int>(std::lround(width / kNarrowestAspect)));
        r.y = (height - r.h) / 2;
    } else if (aspect > kWidestAspect + kSlack) {
        r.w = std::max(1, static_cast<int>(std::lround(height * kWidestAspect)));
        r.x = (width - r.w) / 2;
    }
    return r;
}

}  // namespace pf
