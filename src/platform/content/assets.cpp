#include "platform/content/assets.h"

#include <stdexcept>
#include <vector>

namespace pf {
namespace {

constexpr std::uint64_t kMaxJsonFileBytes = 4u << 20;  // a scene or template (the largest is 50 KB)
constexpr int kMaxJsonDepth = 64;

std::string stem(std::string_view path) {
    const auto slash = path.rfind('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = file.rfind('.');
    return std::string(dot == std::string_view::npos ? file : file.substr(0, dot));
}

// The JSON path the parser is at, followed through its events, so that a parse
// failure names the place as well as the file: "/objects/3/position/0".
class JsonPathTracker {
public:
    void note(nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
            case Event::object_start: open(false); break;
            case Event::array_start: open(true); break;
            case Event::key: levels_.back().key = parsed.is_string() ? parsed.get<std::string>() : std::string{}; break;
            case Event::object_end:
            case Event::array_end: levels_.pop_back(); finishValue(); break;
            case Event::value: finishValue(); break;
        }
    }
    std::string path() const {
        std::string out;
        for (const auto& level : levels_) {
            if (level.isArray) out += "/" + std::to_string(level.index);
            else if (!level.key.empty()) out += "/" + level.key;
        }
        return out.empty() ? "/" : out;
    }

private:
    struct Level {
        bool isArray;
        std::size_t index = 0;
        std::string key;
    };
    void open(bool isArray) { levels_.push_back({isArray}); }
    // A finished element moves its list on to the next index.
    void finishValue() {
        if (!levels_.empty() && levels_.back().isArray) ++levels_.back().index;
    }
    std::vector<Level> levels_;
};

// "[json.exception.parse_error.101] parse error at ..." reads better without the bracket.
std::string withoutLibraryPrefix(const std::string& what) {
    if (what.rfind("[json.exception.", 0) != 0) return what;
    const auto close = what.find("] ");
    return close == std::string::npos ? what : what.substr(close + 2);
}

}  // namespace

std::optional<std::string> Assets::resolve(std::string_view folder, std::string_view relative, std::string* error) const {
    const std::string path = std::string(folder) + "/" + std::string(relative);
    if (!isSafeContentPath(relative)) {
        if (error) *error = "not a content path: \"" + std::string(relative) + "\"";
        return std::nullopt;
    }
    if (!content_.fileSize(path)) {
        if (error) *error = "no such file: \"" + path + "\"";
        return std::nullopt;
    }
    return path;
}

const Sprite* Assets::sprite(std::string_view path, std::string* error) {
    if (auto it = sprites_.find(path); it != sprites_.end()) return it->second.get();
    auto full = resolve("art", path, error);
    if (!full) return nullptr;
    auto s = std::make_unique<Sprite>(Sprite{std::string(path), stem(path), *full});
    return sprites_.emplace(std::string(path), std::move(s)).first->second.get();
}

const AudioClip* Assets::clip(std::string_view path, std::string* error) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second.get();
    auto full = resolve("sounds", path, error);
    if (!full) return nullptr;
    auto c = std::make_unique<AudioClip>(AudioClip{std::string(path), stem(path), *full});
    return clips_.emplace(std::string(path), std::move(c)).first->second.get();
}

const ObjectTemplate* Assets::objectTemplate(std::string_view path, std::string* error) {
    if (auto it = templates_.find(path); it != templates_.end()) return it->second.get();
    const std::string file = std::string(path) + ".json";
    auto full = resolve("templates", file, error);
    if (!full) return nullptr;
    auto json = readJson(*full, "content/templates/" + file, error);
    if (!json) return nullptr;
    auto t = std::make_unique<ObjectTemplate>(ObjectTemplate{std::string(path), "content/templates/" + file, std::move(*json)});
    return templates_.emplace(std::string(path), std::move(t)).first->second.get();
}

std::optional<nlohmann::json> Assets::readJson(const std::string& contentPath, const std::string& shownName, std::string* error) const {
    const auto size = content_.fileSize(contentPath);
    if (!size) {
        if (error) *error = shownName + ": cannot be read";
        return std::nullopt;
    }
    if (*size > kMaxJsonFileBytes) {
        if (error) *error = shownName + ": file too large (" + std::to_string(*size) + " bytes, at most " + std::to_string(kMaxJsonFileBytes) + ")";
        return std::nullopt;
    }
    std::string readError;
    const auto text = content_.read(contentPath, &readError);
    if (!text) {
        if (error) *error = shownName + ": " + readError;
        return std::nullopt;
    }
    JsonPathTracker where;
    auto track = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        if (depth > kMaxJsonDepth) throw std::length_error("nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        where.note(event, parsed);
        return true;
    };
    // Anything the parser throws (a syntax error, a number too large for a double, too
    // deep a nesting) is an error of this file at the place it was reading.
    try {
        return nlohmann::json::parse(*text, track);
    } catch (const std::exception& e) {
        if (error) *error = shownName + ": " + where.path() + ": " + withoutLibraryPrefix(e.what());
        return std::nullopt;
    }
}

}  // namespace pf
