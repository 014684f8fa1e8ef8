/*
 * Cuts the unit square down to the part a fill or the shine band shows. Horizontal and vertical
 * fills are written out corner by corner, radial ones follow the square's border round from a
 * start angle, and the band is the square clipped twice. An empty polygon means there is nothing
 * to draw.
 */
#include "platform/sdl/quad_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pf {
namespace {

const Polygon kWhole{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// The point of the square's edge seen from its centre at `degrees` clockwise from up.
UV edgePoint(float degrees) {
    const float rad = degrees * std::numbers::pi_v<float> / 180;
    const float dx = std::sin(rad), dy = std::cos(rad);
    // Stretches the direction until its longer component is 0.5: at 45 degrees both are 0.707,
    // reach is 0.707 and the point is the corner (1, 1).
    const float reach = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return {0.5f + dx * reach, 0.5f + dy * reach};
}

Polygon radialFan(float amount, int origin) {
    // The double remainder brings negative origins into 0..3, so -1 starts at 270 degrees.
    const float start = 90.0f * static_cast<float>(((origin % 4) + 4) % 4);
    const float sweep = 360.0f * amount;
    Polygon fan{{0.5f, 0.5f}, edgePoint(start)};
    // The square's corners lie every 90 degrees, 45 degrees after each side's middle.
    for (float corner = 45; corner < sweep; corner += 90) fan.push_back(edgePoint(start + corner));
    fan.push_back(edgePoint(start + sweep));
    return fan;
}

}  // namespace

Polygon clipPolygon(const Polygon& polygon, float a, float b, float c) {
    Polygon out;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const UV p = polygon[i], q = polygon[(i + 1) % n];
        const float dp = a * p.u + b * p.v - c, dq = a * q.u + b * q.v - c;
        if (dp <= 0) out.push_back(p);
        // Strict signs on both sides: a point lying on the line is kept by the test above and must
        // not be added again as a crossing.
        if ((dp < 0 && dq > 0) || (dp > 0 && dq < 0)) {
            const float t = dp / (dp - dq);
            out.push_back({p.u + (q.u - p.u) * t, p.v + (q.v - p.v) * t});
        }
    }
    return out.size() >= 3 ? out : Polygon{};
}

Polygon fillPolygon(FillMethod method, float amount, int origin) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (method == FillMethod::None || amount >= 1) return kWhole;
    if (amount <= 0) return {};
    switch (method) {
        case FillMethod::Horizontal:
            return origin == 1 ? Polygon{{1 - amount, 0}, {1, 0}, {1, 1}, {1 - amount, 1}}
                               : Polygon{{0, 0}, {amount, 0}, {amount, 1}, {0, 1}};
        case FillMethod::Vertical:
            return origin == 1 ? Polygon{{0, 1 - amount}, {1, 1 - amount}, {1, 1}, {0, 1}}
                               : Polygon{{0, 0}, {1, 0}, {1, amount}, {0, amount}};
        case FillMethod::Radial: return radialFan(amount, origin);
        case FillMethod::None: break;
    }
    return kWhole;
}

Polygon shineBand(double seconds) {
    const float t = static_cast<float>(std::fmod(seconds, static_cast<double>(kShinePeriod)));
    if (t >= kShineSweep) return {};
    constexpr float kHalfWidth = 0.14f;  // of the u + v range 0..2
    // The band's centre line u + v = k runs from before the bottom-left corner to past the top-right.
    const float k = -kHalfWidth + (2 + 2 * kHalfWidth) * (t / kShineSweep);
    Polygon band = clipPolygon(kWhole, 1, 1, k + kHalfWidth);
    // The same cut with its signs turned keeps u + v >= k - kHalfWidth; halfway through the sweep
    // k is 1 and the band covers 0.86 to 1.14.
    return clipPolygon(band, -1, -1, -(k - kHalfWidth));
}

}  // namespace pf
