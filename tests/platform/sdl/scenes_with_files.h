// The catalogue's scenes that have a file (the levels still being made have none).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/scene_catalogue.h"
#include "support/game_run.h"

namespace pf::testing {

inline std::vector<std::string> scenesWithFiles() {
    std::vector<std::string> out;
    for (const auto& [name, file] : ft::sceneCatalogue())
        if (std::filesystem::is_regular_file(ft::testing::contentRoot() + "/scenes/" + file)) out.push_back(name);
    return out;
}

}  // namespace pf::testing
