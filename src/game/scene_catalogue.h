// The scenes of the game by name, and the file each is loaded from (content/scenes/).
// Scene names come from content (button arguments) and from code; only names listed
// here are ever loaded.
#pragma once

#include <map>
#include <string>

namespace ft {

inline constexpr const char* kTitleScene = "0Title";

std::map<std::string, std::string, std::less<>> sceneCatalogue();

}  // namespace ft
