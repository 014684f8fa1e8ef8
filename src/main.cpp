// The game's entry: the game's components and scenes on the SDL backend. On a desktop
// this is the program's main; on Android SDL's activity calls it as SDL_main.
#include <string>
#include <utility>
#include <vector>

#include "game/game_registry.h"
#include "game/scene_catalogue.h"
#include "platform/desktop/autoplay.h"
#include "platform/sdl/desktop_app.h"
#include "platform/sdl/sdl_entry.h"
#include "shell/level_progress.h"

int main(int argc, char* argv[]) {
#ifdef FOODTRUCK_HAS_AUTOPLAY
    pf::autoplayFactory() = pf::makeAutoplay;
#endif
    const std::vector<std::string> args(argv + 1, argv + argc);
    pf::DesktopGame game{ft::gameRegistry(), ft::sceneCatalogue(), ft::kTitleScene};
    game.wholeGameFinished = ft::everyLevelFinished;
    return pf::runDesktop("foodtruck", args, std::move(game));
}
