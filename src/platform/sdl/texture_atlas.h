// Small rasters packed into a few large textures, for GPU renderers: drawing one picture
// after another from the same texture costs such a renderer next to nothing, switching
// textures between them a great deal (under Mesa's OpenGL about 20 µs a switch, and a
// shower of confetti in its own tints switched over 200 times a frame).
//
// A page is cut into shelves, rows of one height (rounded up to kRowStep, so that a
// freed place serves pictures of a similar height); a shelf hands out spans left to
// right and takes freed ones back. Each place has a gutter of its own edge pixels
// repeated, so that a scaled or turned copy that samples just past its edge sees what
// it would see at the edge of a texture of its own.
//
// A raster goes into the page of the picture's other rasters where it can (a shower of
// confetti in several tints and sizes is then drawn from one texture).
//
// Places are not for the software renderer's pictures in memory: their pixels are read
// back and compared by texture, which wants a texture per raster.
#pragma once

#include <SDL_rect.h>
#include <SDL_stdinc.h>

#include <optional>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace pf {

class TextureAtlas {
public:
    // A page is made when the last is full, whenever that is: 4 MB took Mesa's OpenGL
    // 1.6 ms to make, where a page of 16 MB took 6.4 ms.
    static constexpr int kPageSide = 1024;
    // The pieces of showers and small icons; a level's many sizes of buttons and food,
    // larger, would fill a page in a minute, and are few in any one frame.
    static constexpr int kLargestSide = 128;  // larger rasters keep a texture of their own
    static constexpr int kGutter = 2;         // pixels around each place
    static constexpr int kRowStep = 16;
    static constexpr int kMostPages = 8;      // 32 MB of textures at most

    struct Place {
        SDL_Texture* texture = nullptr;
        SDL_Rect rect{0, 0, 0, 0};  // the raster's own pixels in the page
    };

    TextureAtlas(SDL_Renderer* renderer, Uint32 format) : renderer_(renderer), format_(format) {}
    ~TextureAtlas() { clear(); }
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Copies `width` x `height` pixels (in the atlas's format, `pitch` bytes a row) into a
    // free place, in the page `near` where it fits; nothing when the raster is too large
    // or every page is full.
    std::optional<Place> add(const void* pixels, int pitch, int width, int height, const SDL_Texture* near = nullptr);
    // Frees `place` for another raster; a page left empty goes.
    void remove(const Place& place);
    bool holds(const SDL_Texture* texture) const;
    // Frees every page.
    void clear();
    int pageCount() const { return static_cast<int>(pages_.size()); }

private:
    struct Span {
        int x, width;
    };
    struct Shelf {
        int y, height;
        std::vector<Span> free;  // by x, none touching another
    };
    struct Page {
        SDL_Texture* texture;
        std::vector<Shelf> shelves;  // top to bottom
        int places = 0;
    };
    // Where a `width` x `height` place (gutter included) fits in `page`.
    static std::optional<SDL_Point> take(Page& page, int width, int height);
    bool upload(SDL_Texture* texture, SDL_Point at, const void* pixels, int pitch, int width, int height);

    SDL_Renderer* renderer_;
    Uint32 format_;
    std::vector<Page> pages_;
    std::vector<Uint32> padded_;  // a raster with its gutter, as it is uploaded
};

}  // namespace pf
