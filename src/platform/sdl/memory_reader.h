// SDL's reader over a content file's bytes in memory, for the libraries that decode
// pictures, sounds and fonts from it.
#pragma once

#include <string>

struct SDL_RWops;

namespace pf {

// A reader over `bytes`, or nullptr with SDL's error saying why: SDL makes none over no
// bytes, nor over more than an int counts (and the decoders would not check for either).
SDL_RWops* memoryReader(const std::string& bytes);

}  // namespace pf
