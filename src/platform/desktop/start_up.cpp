#include "platform/desktop/start_up.h"

#include <filesystem>

#include "platform/content/content_source.h"

namespace pf {

// With the error_code overload, a path that cannot be examined counts as no folder instead of
// throwing.
std::optional<std::string> findContentRoot(const std::vector<std::string>& candidates) {
    std::error_code ec;
    for (const std::string& c : candidates)
        if (!c.empty() && std::filesystem::is_directory(std::filesystem::path(c) / "scenes", ec)) return c;
    return std::nullopt;
}

std::string chooseStartScene(const std::string& requested, const SceneCatalogue& catalogue, const ContentSource& content,
                             const std::string& preferred, const std::string& fallback, std::string* error) {
    if (!requested.empty()) {
        if (catalogue.count(requested)) return requested;
        std::string known;
        for (const auto& [name, file] : catalogue) known += (known.empty() ? "" : ", ") + name;
        if (error) *error = "--scene: \"" + requested + "\" is not a known scene (known: " + known + ")";
        return {};
    }
    auto it = catalogue.find(preferred);
    // The catalogue holds file names relative to scenes/. The fallback is returned without any
    // such check.
    if (it != catalogue.end() && content.fileSize("scenes/" + it->second)) return preferred;
    return fallback;
}

}  // namespace pf
