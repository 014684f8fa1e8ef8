// Pictures made ready before they are drawn, so that drawing them is a plain copy:
// an SVG document rewritten to draw itself turned on a canvas of its bounding box,
// or only a band of its rows (a large raster made a band a frame); a small raster
// turned in memory, and a raster brought to another size in memory (far cheaper
// than rasterising the SVG again).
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

// The height of the SVG document `svg` rasterised `width` pixels wide, as SDL_image
// makes it; nullopt when the document's size cannot be read.
std::optional<int> svgHeightAt(const std::string& svg, int width);

// Whether SDL_image may be given the SVG document `svg` to rasterise `width` pixels wide
// and as high as its aspect makes it: its size can be read, and that height is at most
// `mostHeight`. SDL_image would make a raster of whatever height a damaged document
// says, and keeps what it parsed of one without a size.
bool rasterisableAt(const std::string& svg, int width, int mostHeight);

// The SVG document `svg` drawn `width` x `height` pixels, but only its `rows` rows
// from `top` down, on a canvas of `width` x `rows`; nullopt when the document's size
// cannot be read or the rows are not in the picture.
std::optional<std::string> svgRows(const std::string& svg, int width, int height, int top, int rows);

// The 32-bit picture `pixels` (alpha in the top byte) turned `degrees` counter-
// clockwise about its centre, on a new surface of its bounding box in `format`.
SDL_Surface* turnedPixels(const std::uint32_t* pixels, int pitch, int width, int height, float degrees, std::uint32_t format);

// How many times a turn brings the 32-bit picture back to itself: 4 for a square,
// 2 for an oblong, 5 for a five-pointed star, 12 for a circle (the most it looks for),
// 1 for a picture with no such turn.
int rotationalOrder(const std::uint32_t* pixels, int pitch, int width, int height, std::uint32_t format);

// The same picture brought to `newWidth` x `newHeight` (bilinear, and the mean of a
// few samples a pixel when shrinking), on a new surface in `format`.
SDL_Surface* resizedPixels(const std::uint32_t* pixels, int pitch, int width, int height, int newWidth, int newHeight,
                           std::uint32_t format);

}  // namespace pf
