// What the texture cache's files share about rasters: which art is an SVG document
// and whether a raster is mirrored, turned and tinted as a drawing asks.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/sdl/texture_cache.h"

namespace pf {

inline bool isSvg(const std::string& file) {
    return file.size() > 4 && SDL_strcasecmp(file.c_str() + file.size() - 4, ".svg") == 0;
}

inline bool sameTint(Color a, Color b) {
    auto byte = [](float v) { return std::lround(std::clamp(v, 0.0f, 1.0f) * 255); };
    return byte(a.r) == byte(b.r) && byte(a.g) == byte(b.g) && byte(a.b) == byte(b.b);
}

inline bool looksAs(const TextureCache::Texture& t, const RasterLook& look) {
    return t.mirroredX == look.mirrorX && t.mirroredY == look.mirrorY && t.angle == look.angle && sameTint(t.tint, look.tint);
}

}  // namespace pf
