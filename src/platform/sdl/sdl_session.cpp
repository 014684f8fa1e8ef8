#include "platform/sdl/sdl_session.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace pf {

SdlSession::SdlSession(Video video) {
    // Before SDL_Init: the back button must reach the game instead of closing it,
    // the game is landscape only, touches must not also arrive as mouse clicks.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");  // the game decides through keepScreenAwake

    // A headless run has events too (the renderer's reset events reach it), but
    // leaves signals to their default: an interrupted run ends at once, as before.
    if (video == Video::None) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const Uint32 flags = video == Video::Window ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : SDL_INIT_EVENTS;
    if (SDL_Init(flags) != 0) {
        error_ = std::string("SDL could not start: ") + SDL_GetError();
        return;
    }
    sdl_ = true;
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        error_ = std::string("SDL_image could not start: ") + IMG_GetError();
        return;
    }
    image_ = true;
    if (TTF_Init() != 0) {
        error_ = std::string("SDL_ttf could not start: ") + TTF_GetError();
        return;
    }
    fonts_ = true;
}

SdlSession::~SdlSession() {
    if (fonts_) TTF_Quit();
    if (image_) IMG_Quit();
    if (sdl_) SDL_Quit();
}

}  // namespace pf
