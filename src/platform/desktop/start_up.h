// Where a desktop run finds its content and which scene it starts with.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pf {

class ContentSource;

using SceneCatalogue = std::map<std::string, std::string, std::less<>>;

// The first of `candidates` that is a folder with a scenes/ folder inside; nullopt
// when none is.
std::optional<std::string> findContentRoot(const std::vector<std::string>& candidates);

// `requested` when given (empty when it is not in the catalogue, with `error` set);
// otherwise `preferred` when its scene file exists, else `fallback`.
std::string chooseStartScene(const std::string& requested, const SceneCatalogue& catalogue, const ContentSource& content,
                             const std::string& preferred, const std::string& fallback, std::string* error);

}  // namespace pf
