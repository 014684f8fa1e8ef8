#include "platform/sdl/preferred_locales.h"

#include <SDL.h>

namespace pf {

std::vector<std::string> preferredLocales() {
    std::vector<std::string> locales;
    SDL_Locale* list = SDL_GetPreferredLocales();
    if (!list) return locales;  // unknown: the caller falls back to English
    for (const SDL_Locale* l = list; l->language; ++l)
        locales.push_back(l->country ? std::string(l->language) + "-" + l->country : std::string(l->language));
    SDL_free(list);
    return locales;
}

}  // namespace pf
