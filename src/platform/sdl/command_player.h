// Plays a frame's recorded drawing commands into an SDL renderer: all of them, or
// only the pixels of one damaged rectangle (SDL's clip for what SDL draws, the same
// rectangle for what is blended straight into the picture in memory).
#pragma once

#include <vector>

#include "platform/sdl/draw_command.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace pf {

// `area` is the play area on the target, where the commands not drawn in the whole
// target lie; `pixels` the target's picture in memory (null: none, and no command
// blends into it). With `clip` (target pixels), only the commands that touch it
// are played and only the pixels inside it change.
void playCommands(SDL_Renderer* renderer, SDL_Surface* pixels, const std::vector<DrawCommand>& commands, const SDL_Rect& area,
                  const SDL_Rect* clip);

}  // namespace pf
