// A picture, a sound and a font of any bytes, of every size down to none: each is decoded
// as the game decodes it (through the same reader over the bytes), and is a picture, a
// sound or a font, or an error that says why; never a crash.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "platform/sdl/memory_reader.h"
#include "platform/sdl/texture_cache.h"
#include "platform/sdl/turned_rasters.h"

namespace {

bool started() {
    static const bool ok = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudioDevice(44100, MIX_DEFAULT_FORMAT, 2, 1024, nullptr, 0) == 0 && TTF_Init() == 0;
    }();
    return ok;
}

// Every decoder that fails says why.
void requireError(const char* what) { fuzz::require(SDL_GetError()[0] != '\0', what); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::require(started(), "SDL, its mixer and its fonts start");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // As the picture cache reads pictures: a sized SVG raster, and any other kind of picture.
    for (int kind = 0; kind < 2; ++kind) {
        SDL_ClearError();
        SDL_RWops* rw = pf::memoryReader(bytes);
        if (!rw) {
            requireError("a picture without a reader says why");
            continue;
        }
        // As the cache does: an SVG document only where its size at that width can be read and
        // drawn, and only in the file of an SVG picture.
        const bool svg = kind == 0;
        if (svg ? !pf::rasterisableAt(bytes, 64, pf::TextureCache::kMaxRasterSide) : IMG_isSVG(rw) != 0) {
            SDL_RWclose(rw);
            continue;
        }
        SDL_Surface* picture = svg ? IMG_LoadSizedSVG_RW(rw, 64, 0) : IMG_Load_RW(rw, 0);
        SDL_RWclose(rw);
        if (picture) fuzz::require(picture->w >= 0 && picture->h >= 0, "a picture has a size");
        SDL_FreeSurface(picture);
    }
    // As the mixer reads sounds: decoded whole.
    SDL_ClearError();
    if (SDL_RWops* rw = pf::memoryReader(bytes)) {
        Mix_FreeChunk(Mix_LoadWAV_RW(rw, 1));
    } else {
        requireError("a sound without a reader says why");
    }
    // As the text cache reads fonts: opened, and a word drawn with it.
    SDL_ClearError();
    if (SDL_RWops* rw = pf::memoryReader(bytes)) {
        if (TTF_Font* font = TTF_OpenFontRW(rw, 1, 24)) {
            SDL_FreeSurface(TTF_RenderUTF8_Blended(font, "Food truck", SDL_Color{20, 30, 40, 255}));
            TTF_CloseFont(font);
        }
    } else {
        requireError("a font without a reader says why");
    }
    return 0;
}
