// The damage tracking's limits follow the picture, not its pixel count: its tiles
// grow with the screen and so does its rectangle budget, so that the same change (a
// shower of confetti moving a little) is redrawn in part at every size, and a larger
// screen redraws no larger a share of itself (with fixed 32-pixel tiles and 48
// rectangles, a 4K screen redrew as large a share as 1080p, four times the pixels).
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/sdl/frame_damage.h"

namespace pf {
namespace {

// A shower of `count` small squares scattered over a `width` x `height` target (the
// same places, in shares of the screen, at every size), each moved by `moved` of the
// screen's height.
std::vector<DrawCommand> shower(int width, int height, int count, double moved) {
    std::vector<DrawCommand> out;
    const int side = height / 60;
    std::uint32_t seed = 12345;
    auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) / 4294967296.0; };
    for (int i = 0; i < count; ++i) {
        DrawCommand c;
        c.kind = DrawCommand::Kind::Fill;
        c.colour = {250, 200, 40, 255};
        const double x = next(), y = next();
        c.dst = {static_cast<int>((x + moved) * width), static_cast<int>(y * height), side, side};
        c.finish({0, 0}, {0, 0, width, height});
        out.push_back(c);
    }
    return out;
}

double damagedShare(const FrameDamage& d, int width, int height) {
    if (d.everything) return 1;
    double area = 0;
    for (const SDL_Rect& r : d.rects) area += static_cast<double>(r.w) * r.h;
    return area / (static_cast<double>(width) * height);
}

constexpr int kPieces = 150;  // a shower of confetti

struct Screen {
    int width, height;
};

TEST(FrameDamage, AShowerOfPiecesIsRedrawnInPartAndNoLargerShareOnALargerScreen) {
    const Screen reference{1920, 1080};
    const FrameDamage atReference = findDamage(shower(reference.width, reference.height, kPieces, 0),
                                               shower(reference.width, reference.height, kPieces, 0.005), reference.width, reference.height);
    ASSERT_FALSE(atReference.everything);
    const double share = damagedShare(atReference, reference.width, reference.height);
    struct Case {
        Screen screen;
        double mostShareOfReference;  // of the share redrawn at 1080p
    };
    for (const Case c : {Case{{1280, 720}, 1.1}, Case{{2400, 1080}, 1.01}, Case{{2560, 1440}, 1.05}, Case{{3840, 2160}, 0.75}}) {
        const Screen s = c.screen;
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        const FrameDamage d =
            findDamage(shower(s.width, s.height, kPieces, 0), shower(s.width, s.height, kPieces, 0.005), s.width, s.height);
        EXPECT_FALSE(d.everything);
        EXPECT_LE(d.rects.size(), damageLimitsFor(s.height).mostRects);
        EXPECT_LE(damagedShare(d, s.width, s.height), c.mostShareOfReference * share) << "at 1080p: " << share;
    }
}

TEST(FrameDamage, LimitsFollowTheScreensHeight) {
    struct Case {
        int height, tile;
        std::size_t mostRects;
    };
    for (const Case c : {Case{720, 21, 48}, Case{1080, 32, 48}, Case{1440, 43, 64}, Case{2160, 64, 96}}) {
        const DamageLimits limits = damageLimitsFor(c.height);
        EXPECT_EQ(limits.tile, c.tile) << c.height;
        EXPECT_EQ(limits.coarsestTile, 8 * c.tile) << c.height;
        EXPECT_EQ(limits.mostRects, c.mostRects) << c.height;
    }
}

}  // namespace
}  // namespace pf
