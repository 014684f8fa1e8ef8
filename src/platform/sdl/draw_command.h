// One low-level drawing command of a frame, as the scene renderer records it before
// anything is drawn: a filled rectangle, a copy of a texture, a batch of textured or
// plain triangles, or one of these blended straight into the picture in memory. Each
// knows the pixels of the target it may change, so that a frame can be compared with
// the one before, command by command, and only what changed drawn again.
#pragma once

#include <SDL_blendmode.h>
#include <SDL_rect.h>
#include <SDL_render.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/pixel_fill.h"

namespace pf {

struct DrawCommand {
    enum class Kind : std::uint8_t {
        Fill,       // SDL fills `dst` with `colour` in `blend`
        BlendFill,  // `colour` blended over `dst` in memory (pixel_fill)
        Copy,       // SDL copies `src` of the texture to `dst`, `colour` its colour and alpha modulation
        BlendCopy,  // `src` of the texture blended over `dst` in memory (stretched, nearest), tinted and faded by `colour`
        Triangles,  // SDL draws `vertices` (by `indices`), textured when there is a texture
        BlendTurned,  // the texture (or plain `colour`) blended in memory where `turned` puts it,
                      // faded by `colour.a`, in `blend` (the same as its `vertices` as Triangles)
    };
    Kind kind = Kind::Fill;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool wholeTarget = false;  // drawn in the whole target, not in the play area (the bars' clear)
    SDL_Texture* texture = nullptr;  // valid while the frame is played; compared by `serial`
    std::uint64_t serial = 0;        // the texture's identity, never reused (0: no texture)
    SDL_Rect src{0, 0, 0, 0};
    SDL_Rect dst{0, 0, 0, 0};  // in the coordinates it is drawn in (the play area's, or the target's)
    SDL_Color colour{255, 255, 255, 255};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    TurnedPlace turned;
    SDL_Rect bounds{0, 0, 0, 0};  // target pixels the command may change
    // Drawn with a clip, the pixels inside the clip come out as drawn without one
    // (else the command is only ever drawn whole; see clip_exact_test.cpp).
    bool clipExact = true;
    std::uint64_t hash = 0;  // of everything above but the texture pointer and bounds

    // Fills in `hash`, `bounds` and `clipExact` once the rest is set; `offset` is
    // where the coordinates' origin lies on the target, `visible` what can be drawn.
    void finish(SDL_Point offset, const SDL_Rect& visible);
    // The same drawing, the same pixels (the texture by its serial).
    friend bool operator==(const DrawCommand& a, const DrawCommand& b);
};

// A number for `texture` that no other texture, made before or after, ever gets
// (a freed texture's address may be reused by a new one with other pixels).
std::uint64_t textureSerial(SDL_Texture* texture);

}  // namespace pf
