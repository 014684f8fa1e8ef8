// Blending straight into a 32-bit picture in memory, where SDL's software renderer
// goes through a general routine one channel at a time, several times slower than
// copying the whole screen: a translucent plain-colour rectangle (a backdrop that
// dims the screen), a picture copied with a fade (a loading panel coming in), and a
// turned picture (SDL maps textures onto triangles pixel by pixel, about ten times
// slower than copying).
#pragma once

#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <array>
#include <cstdint>

struct SDL_Surface;

namespace pf {

// Blends `colour` (its alpha as the coverage) over `rect` of `surface`, clipped to
// `clip` and the surface. False when the surface is not 32 bits a pixel (nothing drawn).
bool blendRectInto(SDL_Surface* surface, const SDL_Rect& rect, const SDL_Rect& clip, SDL_Color colour);

// Blends `src` (pixels in the surface's own format, alpha in the top byte, `srcPitch`
// bytes a row) over `rect` of `surface`, its colours times `colour`'s red, green and
// blue (a tint, as SDL's colour modulation), each pixel by its own alpha times
// `colour.a`, clipped to `clip` and the surface. False when the formats do not allow
// it (nothing drawn).
bool blendPictureInto(SDL_Surface* surface, const SDL_Rect& rect, const SDL_Rect& clip, const void* src, int srcPitch,
                      SDL_Color colour);

// blendPictureInto for a source of `srcWidth` x `srcHeight` pixels stretched over
// `rect`: each target pixel takes the source pixel under its centre (the nearest), so
// that drawing in pieces is the same as drawing whole (SDL's scaled copy is not).
bool blendScaledInto(SDL_Surface* surface, const SDL_Rect& rect, const SDL_Rect& clip, const void* src, int srcPitch, int srcWidth,
                     int srcHeight, SDL_Color colour);

// Where a picture lies on the target, turned: the top left corner of its pixels at
// (ox, oy), its rows running along (ax, ay) and its columns down along (dx, dy), each
// the whole picture's length; of it, only the part from (s0, t0) to (s1, t1) (fractions
// of its width and height from the top left) is drawn, and of that only what the
// first `edgeCount` edges keep (a * s + b * t <= c each: a convex polygon).
struct TurnedPlace {
    static constexpr int kMostEdges = 8;
    float ox = 0, oy = 0, ax = 1, ay = 0, dx = 0, dy = 1;
    float s0 = 0, t0 = 0, s1 = 1, t1 = 1;
    int edgeCount = 0;
    std::array<std::array<float, 3>, kMostEdges> edges{};
    // The part drawn: the convex polygon of `count` points (s, t), in either turning
    // direction. False (nothing changed) when it has more points than edges or is
    // not convex.
    bool setPart(const float* s, const float* t, int count);
    friend bool operator==(const TurnedPlace&, const TurnedPlace&) = default;
};

// What is drawn turned: `width` x `height` pixels in the surface's own format (alpha
// in the top byte), or where `pixels` is null one plain colour.
struct TurnedSource {
    const void* pixels = nullptr;
    int pitch = 0, width = 1, height = 1;
    std::uint32_t plain = 0;  // in the surface's format, alpha 255
};

// The target pixels a turned picture may touch.
SDL_Rect turnedBounds(const TurnedPlace& place);

// Blends `source` over `surface` where `place` puts it (added to what is there when
// `additive`, as SDL's additive blending does), each pixel of the surface taking the
// source pixel under its centre (the nearest), by its alpha times `alpha` (0..255),
// clipped to `clip`. Each pixel's colour depends only on where it is, so drawing in
// pieces is the same as drawing whole. False when the formats do not allow it.
bool blendTurnedInto(SDL_Surface* surface, const SDL_Rect& clip, const TurnedSource& source, const TurnedPlace& place, unsigned alpha,
                     bool additive);

}  // namespace pf
