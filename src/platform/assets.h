// The one asset layer: pictures, sound clips and object templates, found by their
// path relative to the content folder (art/, sounds/, templates/). Paths from content
// are checked before they touch the file system: no absolute paths, no "..".
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace pf {

struct Sprite {
    std::string path;      // relative to content/art, e.g. "ui/music on.svg"
    std::string name;      // file name without extension, e.g. "music on"
    std::string filePath;  // where the renderer reads it
};

struct AudioClip {
    std::string path;      // relative to content/sounds
    std::string name;
    std::string filePath;
};

struct ObjectTemplate {
    std::string path;      // relative to content/templates, without ".json"
    std::string filePath;
    nlohmann::json root;   // the template's root object
};

class Assets {
public:
    explicit Assets(std::string contentRoot);

    const std::string& contentRoot() const { return root_; }
    // Each returns nullptr and fills `error` when the asset cannot be had.
    const Sprite* sprite(std::string_view path, std::string* error = nullptr);
    const AudioClip* clip(std::string_view path, std::string* error = nullptr);
    const ObjectTemplate* objectTemplate(std::string_view path, std::string* error = nullptr);

    // Full path of a content file after the safety check, or nullopt.
    std::optional<std::string> resolve(std::string_view folder, std::string_view relative, std::string* error) const;
    static bool isSafeRelativePath(std::string_view path);

private:
    std::string root_;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
    std::map<std::string, std::unique_ptr<ObjectTemplate>, std::less<>> templates_;
};

// Reads a JSON content file with the loader's limits (size, nesting depth); on failure
// returns nullopt and an error of the form "<file>: <what>".
std::optional<nlohmann::json> readContentJson(const std::string& filePath, const std::string& shownName, std::string* error);

}  // namespace pf
