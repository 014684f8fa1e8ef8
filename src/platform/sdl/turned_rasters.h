// Pictures turned before they are drawn, so that a turned picture is a plain copy:
// an SVG document rewritten to draw itself turned on a canvas of its bounding box,
// and a small raster turned in memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct SDL_Surface;

namespace pf {

// The SVG document `svg` drawn `width` x `height` pixels and turned `degrees`
// counter-clockwise about its centre, on a canvas of its bounding box; nullopt when
// the document's size cannot be read.
std::optional<std::string> turnedSvg(const std::string& svg, int width, int height, float degrees);

// The 32-bit picture `pixels` (alpha in the top byte) turned `degrees` counter-
// clockwise about its centre, on a new surface of its bounding box in `format`.
SDL_Surface* turnedPixels(const std::uint32_t* pixels, int pitch, int width, int height, float degrees, std::uint32_t format);

}  // namespace pf
