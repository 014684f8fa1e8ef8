// Blending straight into a 32-bit picture in memory, where SDL's software renderer
// goes through a general routine one channel at a time, several times slower than
// copying the whole screen: a translucent plain-colour rectangle (a backdrop that
// dims the screen), and a picture copied with a fade (a loading panel coming in).
#pragma once

struct SDL_Surface;
struct SDL_Rect;
struct SDL_Color;

namespace pf {

// Blends `colour` (its alpha as the coverage) over `rect` of `surface`, clipped to
// `clip` and the surface. False when the surface is not 32 bits a pixel (nothing drawn).
bool blendRectInto(SDL_Surface* surface, const SDL_Rect& rect, const SDL_Rect& clip, SDL_Color colour);

// Blends `src` (pixels in the surface's own format, alpha in the top byte, `srcPitch`
// bytes a row) over `rect` of `surface`, each pixel by its own alpha times `alpha`
// (0..255), clipped to `clip` and the surface. False when the formats do not allow
// it (nothing drawn).
bool blendPictureInto(SDL_Surface* surface, const SDL_Rect& rect, const SDL_Rect& clip, const void* src, int srcPitch,
                      unsigned alpha);

}  // namespace pf
