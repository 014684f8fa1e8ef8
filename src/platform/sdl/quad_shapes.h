// The parts of a picture's quad that get drawn, as polygons in the picture's own
// coordinates (u to the right, v up, both 0..1): the fill of an image (a cropped
// rectangle for horizontal and vertical fills, a fan for radial ones) and the light
// band of the shine effect. The renderer maps them onto the screen, so rotation
// and mirroring apply to them like to the whole picture.
#pragma once

#include <vector>

#include "platform/ui/ui.h"

namespace pf {

struct UV {
    float u = 0, v = 0;
};

// A convex polygon (counter-clockwise or clockwise, as built) or a fan around its
// first point; both draw as the triangles (p0, pi, pi+1).
using Polygon = std::vector<UV>;

// What is visible of a picture filled by `amount` (0..1):
//  horizontal: origin 0 fills from the left, 1 from the right;
//  vertical:   origin 0 fills from the bottom, 1 from the top;
//  radial:     clockwise from the top (origin 0), right (1), bottom (2) or left (3).
// Empty when nothing is visible.
Polygon fillPolygon(FillMethod method, float amount, int origin);

// The shine band at `seconds`: a diagonal strip that sweeps across the picture,
// once every kShinePeriod seconds; empty between sweeps.
inline constexpr float kShinePeriod = 2.5f;
inline constexpr float kShineSweep = 0.9f;
Polygon shineBand(double seconds);

// The same polygon cut to the half-plane a*u + b*v <= c.
Polygon clipPolygon(const Polygon& polygon, float a, float b, float c);

}  // namespace pf
