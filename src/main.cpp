// The desktop game: the game's components and scenes on the SDL backend.
#include <string>
#include <vector>

#include "game/game_registry.h"
#include "game/scene_catalogue.h"
#include "platform/desktop/autoplay.h"
#include "platform/sdl/desktop_app.h"

int main(int argc, char** argv) {
#ifdef FOODTRUCK_HAS_AUTOPLAY
    pf::autoplayFactory() = pf::makeAutoplay;
#endif
    const std::vector<std::string> args(argv + 1, argv + argc);
    return pf::runDesktop("foodtruck", args, {ft::gameRegistry(), ft::sceneCatalogue(), ft::kTitleScene});
}
