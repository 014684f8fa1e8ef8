#include "platform/sdl/memory_reader.h"

#include <SDL.h>

#include <climits>

namespace pf {

SDL_RWops* memoryReader(const std::string& bytes) {
    if (bytes.empty()) {
        SDL_SetError("the file is empty");
        return nullptr;
    }
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        SDL_SetError("the file is %zu bytes, more than can be decoded", bytes.size());
        return nullptr;
    }
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace pf
