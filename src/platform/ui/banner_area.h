// Where the banner ad sits and what the layout keeps clear of it, in normalised
// screen coordinates (0,0 bottom left, 1,1 top right).
//
// Our local test banner is drawn in kTopStrip. A network's smart banner spans the
// whole width at about the same height, so the layout keeps the whole top band
// (kReserved, with a margin below the strip for a finger) free of anything a child
// can touch. UI elements marked "bannerSafe" in their "ui" measure their anchors
// inside kSafeArea, the rest of the screen: anchored to the top, they sit below the band.
#pragma once

#include "platform/core/math.h"

namespace pf::banner {

inline constexpr Rect kTopStrip{0.2f, 0.9f, 0.8f, 1.0f};
inline constexpr Rect kReserved{0.0f, 0.88f, 1.0f, 1.0f};
inline constexpr Rect kSafeArea{0.0f, 0.0f, 1.0f, kReserved.y0};

}  // namespace pf::banner
