// How a test starts one of this build's own programs (the game, the content packer): as
// it is, or, in a cross build (arm64 here), through the emulator the build names, given
// more time, as everything runs ten times slower or more.
#pragma once

#include <string>

namespace pf::testing {

#ifndef FOODTRUCK_EMULATOR
#define FOODTRUCK_EMULATOR ""
#endif

inline bool emulated() { return std::string(FOODTRUCK_EMULATOR).size() > 0; }

// The command line that starts `program`.
inline std::string ownProgram(const std::string& program) {
    return emulated() ? std::string(FOODTRUCK_EMULATOR) + " " + program : program;
}

// How long a run of the game may take before it counts as hanging.
inline int secondsAllowed(int natively) { return emulated() ? natively * 8 : natively; }

}  // namespace pf::testing
