// A translucent plain-colour rectangle blended straight into a 32-bit picture in
// memory. SDL's software renderer blends a filled rectangle one channel at a time
// through a general routine, several times slower than copying the whole screen;
// a backdrop that dims the screen is one such rectangle.
#pragma once

struct SDL_Surface;
struct SDL_Rect;
struct SDL_Color;

namespace pf {

// Blends `colour` (its alpha as the coverage) over `rect` of `surface`, clipped to
// `clip` and the surface. False when the surface is not 32 bits a pixel (nothing drawn).
bool blendRectInto(SDL_Surface* surface, const SDL_Rect& rect, const SDL_Rect& clip, SDL_Color colour);

}  // namespace pf
