// The one asset layer: pictures, sound clips and object templates, found by their
// path relative to the content root (art/, sounds/, templates/) and read from the run's
// content source. Paths from content are checked before they reach the source: no
// absolute paths, no "..".
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/content/content_source.h"

namespace pf {

struct Sprite {
    std::string path;      // relative to content/art, e.g. "ui/music on.svg"
    std::string name;      // file name without extension, e.g. "music on"
    std::string filePath;  // in the content, what the renderer reads: "art/ui/music on.svg"
};

struct AudioClip {
    std::string path;      // relative to content/sounds
    std::string name;
    std::string filePath;  // in the content: "sounds/pop.ogg"
};

struct ObjectTemplate {
    std::string path;      // relative to content/templates, without ".json"
    std::string filePath;  // as messages name it, e.g. "content/templates/LevelFrame.json"
    nlohmann::json root;   // the template's root object
};

class Assets {
public:
    explicit Assets(const ContentSource& content) : content_(content) {}

    const ContentSource& content() const { return content_; }
    // Each returns nullptr and fills `error` when the asset cannot be had.
    const Sprite* sprite(std::string_view path, std::string* error = nullptr);
    const AudioClip* clip(std::string_view path, std::string* error = nullptr);
    const ObjectTemplate* objectTemplate(std::string_view path, std::string* error = nullptr);

    // "folder/relative" once it is a safe path of an existing content file, or nullopt.
    std::optional<std::string> resolve(std::string_view folder, std::string_view relative, std::string* error) const;
    // Reads a JSON content file with the loader's limits (size, nesting depth); on failure
    // returns nullopt and an error of the form "<shownName>: <what>".
    std::optional<nlohmann::json> readJson(const std::string& contentPath, const std::string& shownName, std::string* error) const;

private:
    const ContentSource& content_;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
    std::map<std::string, std::unique_ptr<ObjectTemplate>, std::less<>> templates_;
};

}  // namespace pf
