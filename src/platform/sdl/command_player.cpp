#include "platform/sdl/command_player.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/sdl/pixel_fill.h"

namespace pf {
namespace {

// Where a command is drawn: the viewport its coordinates are in, and what of the
// target it may change there.
struct Place {
    // Its corner is added to a command's coordinates to get target pixels: with the corner at
    // (100, 50), a command at (10, 20) lands at (110, 70).
    SDL_Rect viewport;
    SDL_Rect visible;  // target pixels
};

void copy(SDL_Renderer* renderer, const DrawCommand& c) {
    SDL_SetTextureColorMod(c.texture, c.colour.r, c.colour.g, c.colour.b);
    SDL_SetTextureAlphaMod(c.texture, c.colour.a);
    SDL_SetTextureBlendMode(c.texture, c.blend);
    SDL_RenderCopy(renderer, c.texture, &c.src, &c.dst);
}

// `rect` moved by the viewport's corner, kept within what an int holds.
SDL_Rect onTargetOf(const SDL_Rect& rect, const Place& at) {
    auto shifted = [](int v, int by) { return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{v} + by, INT_MIN, INT_MAX)); };
    return {shifted(rect.x, at.viewport.x), shifted(rect.y, at.viewport.y), rect.w, rect.h};
}

// A blended copy straight into the picture in memory, tinted, faded and scaled.
void blendCopy(SDL_Renderer* renderer, SDL_Surface* pixels, const DrawCommand& c, const Place& at) {
    void* from = nullptr;
    int pitch = 0;
    const SDL_Rect onTarget = onTargetOf(c.dst, at);
    if (SDL_LockTexture(c.texture, &c.src, &from, &pitch) == 0) {
        SDL_RenderFlush(renderer);  // what is queued lies below
        const bool done = c.src.w == c.dst.w && c.src.h == c.dst.h
                              ? blendPictureInto(pixels, onTarget, at.visible, from, pitch, c.colour)
                              : blendScaledInto(pixels, onTarget, at.visible, from, pitch, c.src.w, c.src.h, c.colour);
        SDL_UnlockTexture(c.texture);
        if (done) return;
    }
    copy(renderer, c);
}

void fill(SDL_Renderer* renderer, const DrawCommand& c) {
    SDL_SetRenderDrawBlendMode(renderer, c.blend);
    SDL_SetRenderDrawColor(renderer, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
    SDL_RenderFillRect(renderer, &c.dst);
}

void blendFill(SDL_Renderer* renderer, SDL_Surface* pixels, const DrawCommand& c, const Place& at) {
    SDL_RenderFlush(renderer);  // what is queued lies below
    const SDL_Rect onTarget = onTargetOf(c.dst, at);
    if (!blendRectInto(pixels, onTarget, at.visible, c.colour)) fill(renderer, c);
}

// A texture keeps the modulation of its last use, so a tint left by copy() would multiply into the
// vertex colours if it were not set back to 255. Without a texture, blending follows the
// renderer's draw blend mode instead.
void triangles(SDL_Renderer* renderer, const DrawCommand& c) {
    if (c.texture) {
        // Vertex colours do the tinting here.
        SDL_SetTextureColorMod(c.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(c.texture, 255);
        SDL_SetTextureBlendMode(c.texture, c.blend);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, c.blend);
    }
    SDL_RenderGeometry(renderer, c.texture, c.vertices.data(), static_cast<int>(c.vertices.size()), c.indices.data(),
                       static_cast<int>(c.indices.size()));
}

// A turned picture blended straight into the picture in memory (as triangles when
// its pixels cannot be read after all).
void blendTurned(SDL_Renderer* renderer, SDL_Surface* pixels, const DrawCommand& c, const Place& at) {
    TurnedSource source;
    void* locked = nullptr;
    // If either call fails nothing is locked, so this path returns without unlocking.
    if (c.texture && (SDL_QueryTexture(c.texture, nullptr, nullptr, &source.width, &source.height) != 0 ||
                      SDL_LockTexture(c.texture, nullptr, &locked, &source.pitch) != 0)) {
        triangles(renderer, c);
        return;
    }
    source.pixels = locked;
    // Opaque on purpose: the command's alpha is passed separately to the blend.
    if (!c.texture) source.plain = SDL_MapRGBA(pixels->format, c.colour.r, c.colour.g, c.colour.b, 255);
    SDL_RenderFlush(renderer);  // what is queued lies below
    // Shifted in a copy, as the command itself must keep its viewport coordinates for the
    // fallback.
    TurnedPlace onTarget = c.turned;
    onTarget.ox += static_cast<float>(at.viewport.x);
    onTarget.oy += static_cast<float>(at.viewport.y);
    const bool done = blendTurnedInto(pixels, at.visible, source, onTarget, c.colour.a, c.blend == SDL_BLENDMODE_ADD);
    if (c.texture) SDL_UnlockTexture(c.texture);
    if (!done) triangles(renderer, c);
}


}  // namespace

void playCommands(SDL_Renderer* renderer, SDL_Surface* pixels, const std::vector<DrawCommand>& commands, const SDL_Rect& area,
                  const SDL_Rect* clip) {
    SDL_Rect whole{0, 0, 0, 0};
    SDL_GetRendererOutputSize(renderer, &whole.w, &whole.h);
    // Starts at a value no command has, so the first command played sets the viewport and clip.
    int layer = -1;  // 1: the whole target, 0: the play area
    Place at{};
    for (const DrawCommand& c : commands) {
        // Tested before the layer switch, so skipped commands cost no change of viewport. The
        // bounds are compared with the clip directly and must therefore be target pixels too.
        if (clip && !SDL_HasIntersection(&c.bounds, clip)) continue;
        if (layer != static_cast<int>(c.wholeTarget)) {
            layer = static_cast<int>(c.wholeTarget);
            at.viewport = c.wholeTarget ? whole : area;
            SDL_RenderSetViewport(renderer, c.wholeTarget ? nullptr : &area);
            at.visible = at.viewport;
            if (clip) {
                // Direct blends get the overlap in target pixels, SDL gets the clip moved into the
                // viewport: with the play area at x 100 and the clip at x 120, visible starts at
                // 120 and local at 20.
                SDL_IntersectRect(&at.viewport, clip, &at.visible);
                // SDL's clip lies in the viewport's coordinates.
                const SDL_Rect local{clip->x - at.viewport.x, clip->y - at.viewport.y, clip->w, clip->h};
                SDL_RenderSetClipRect(renderer, &local);
            } else {
                SDL_RenderSetClipRect(renderer, nullptr);
            }
        }
        switch (c.kind) {
            case DrawCommand::Kind::Fill: fill(renderer, c); break;
            case DrawCommand::Kind::BlendFill: blendFill(renderer, pixels, c, at); break;
            case DrawCommand::Kind::Copy: copy(renderer, c); break;
            case DrawCommand::Kind::BlendCopy: blendCopy(renderer, pixels, c, at); break;
            case DrawCommand::Kind::Triangles: triangles(renderer, c); break;
            case DrawCommand::Kind::BlendTurned: blendTurned(renderer, pixels, c, at); break;
        }
    }
    // Leaves the renderer unclipped and on the play area whichever layer came last, even when no
    // command was played.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderSetViewport(renderer, &area);
}

}  // namespace pf
