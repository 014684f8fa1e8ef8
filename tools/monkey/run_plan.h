// Which runs a monkey session makes: every scene of the catalogue that has a file (new
// levels join by themselves), from every stored state, at three screen shapes and two
// frame rates, in an order and with seeds that follow from the session's seed alone,
// so run n of seed s is the same run every time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stored_states.h"

namespace monkey {

struct RunPlan {
    int index = 0;
    std::string scene;
    StoredState state;
    int width = 1280, height = 720;
    int fps = 60;
    std::uint64_t seed = 1;       // the run's own: its input and the game's random choices
    double seconds = 20;
    double eventsPerSecond = 35;  // 20 to 50
};

// The scenes of the catalogue whose files are in `contentRoot`/scenes.
std::vector<std::string> scenesWithFiles(const std::string& contentRoot);

// Run `index` (from 0) of the session with `seed`.
RunPlan planRun(const std::vector<std::string>& scenes, std::uint64_t seed, int index, double seconds);

}  // namespace monkey
