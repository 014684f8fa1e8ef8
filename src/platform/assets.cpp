#include "platform/assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace pf {
namespace {

constexpr std::uintmax_t kMaxContentFileBytes = 4u << 20;
constexpr int kMaxJsonDepth = 64;

// The folder is cut off first so that a dot in a folder name isn't taken for an extension. Only
// the last dot counts: "a/b.c.svg" gives "b.c".
std::string stem(std::string_view path) {
    const auto slash = path.rfind('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = file.rfind('.');
    return std::string(dot == std::string_view::npos ? file : file.substr(0, dot));
}

}  // namespace

Assets::Assets(std::string contentRoot) : root_(std::move(contentRoot)) {}

bool Assets::isSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    if (path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        const auto slash = path.find('/', start);
        const auto part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<std::string> Assets::resolve(std::string_view folder, std::string_view relative, std::string* error) const {
    if (!isSafeRelativePath(relative)) {
        if (error) *error = "not a content path: \"" + std::string(relative) + "\"";
        return std::nullopt;
    }
    std::string full = root_ + "/" + std::string(folder) + "/" + std::string(relative);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(full, ec)) {
        if (error) *error = "no such file: \"" + std::string(folder) + "/" + std::string(relative) + "\"";
        return std::nullopt;
    }
    return full;
}

const Sprite* Assets::sprite(std::string_view path, std::string* error) {
    if (auto it = sprites_.find(path); it != sprites_.end()) return it->second.get();
    auto full = resolve("art", path, error);
    if (!full) return nullptr;
    // Only names are stored here; the picture itself isn't read.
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
    auto json = readContentJson(*full, "content/templates/" + file, error);
    if (!json) return nullptr;
    auto t = std::make_unique<ObjectTemplate>(ObjectTemplate{std::string(path), "content/templates/" + file, std::move(*json)});
    return templates_.emplace(std::string(path), std::move(t)).first->second.get();
}

std::optional<nlohmann::json> readContentJson(const std::string& filePath, const std::string& shownName, std::string* error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(filePath, ec);
    if (ec) {
        if (error) *error = shownName + ": cannot be read";
        return std::nullopt;
    }
    if (size > kMaxContentFileBytes) {
        if (error) *error = shownName + ": file too large (" + std::to_string(size) + " bytes, at most " + std::to_string(kMaxContentFileBytes) + ")";
        return std::nullopt;
    }
    std::ifstream in(filePath, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    bool tooDeep = false;
    auto limitDepth = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > kMaxJsonDepth) tooDeep = true;
        return !tooDeep;
    };
    try {
        auto json = nlohmann::json::parse(text, limitDepth);
        if (tooDeep) {
            if (error) *error = shownName + ": nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels";
            return std::nullopt;
        }
        return json;
    } catch (const nlohmann::json::parse_error& e) {
        if (error) *error = shownName + ": " + (tooDeep ? "nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels" : std::string(e.what()));
        return std::nullopt;
    }
}

}  // namespace pf
