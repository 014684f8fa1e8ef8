#include "platform/storage/settings_store.h"

#include <limits>
#include <utility>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/storage/json_salvage.h"

namespace pf {
namespace {

using nlohmann::json;

// What could be read from a settings file, and what was wrong with it
// (`problem` is empty for a healthy file).
struct ParsedSettings {
    SettingsTable values;
    std::string problem;
};

// Quoted, escaped and shortened so a strange key cannot break the log line.
std::string quoteForLog(const std::string& key) {
    constexpr std::size_t kMaxShown = 32;
    std::string shown = key.size() > kMaxShown ? key.substr(0, kMaxShown) + "..." : key;
    return json(shown).dump(-1, ' ', true, json::error_handler_t::replace);
}

std::optional<int> asInt32(const json& value) {
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(v);
    } else if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return static_cast<int>(v);
    }
    return std::nullopt;
}

// The "key": integer pairs of a damaged file (texts and out-of-range numbers left out).
SettingsTable scanPairs(std::string_view text) {
    SettingsTable found;
    const nlohmann::json pairs = salvagePairs(text);
    for (const auto& [key, value] : pairs.items())
        if (auto v = asInt32(value)) found[key] = *v;
    return found;
}

ParsedSettings parseObject(const json& doc) {
    ParsedSettings parsed;
    std::vector<std::string> dropped;
    for (const auto& [key, value] : doc.items()) {
        if (auto v = asInt32(value))
            parsed.values[key] = *v;
        else
            dropped.push_back(key);
    }
    if (!dropped.empty()) {
        parsed.problem = std::to_string(dropped.size()) + " value(s) not 32-bit integers:";
        constexpr std::size_t kMaxNamed = 3;
        for (std::size_t k = 0; k < dropped.size() && k < kMaxNamed; ++k)
            parsed.problem += " " + quoteForLog(dropped[k]);
        if (dropped.size() > kMaxNamed) parsed.problem += " ...";
    }
    return parsed;
}

ParsedSettings parseSettings(std::string_view text) {
    if (text.find_first_not_of(" \t\n\r") == std::string_view::npos) return {{}, "the file is empty"};
    try {
        json doc = json::parse(text);
        if (!doc.is_object()) return {{}, "not a JSON object"};
        return parseObject(doc);
    } catch (const json::parse_error& e) {
        return {scanPairs(text), "not valid JSON, error at byte " + std::to_string(e.byte)};
    } catch (const std::exception& e) {
        return {scanPairs(text), std::string("not readable: ") + e.what()};
    }
}

}  // namespace

void MemorySettings::setInt(std::string_view key, int value) {
    auto it = values_.find(key);
    if (it != values_.end())
        it->second = value;
    else
        values_.emplace(std::string(key), value);
}

std::optional<int> MemorySettings::find(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

FileSettings::FileSettings(std::string path, Log& log, SyncCalls sync, SmallFileReader read)
    : path_(std::move(path)), log_(log), sync_(std::move(sync)), read_(read ? std::move(read) : SmallFileReader(readSmallFile)) {
    if (const int removed = removeLeftoverTemporaries(path_))
        log_.info("Removed " + std::to_string(removed) + " temporary file(s) of interrupted settings writes beside '" + path_ + "'");
    load();
}

std::optional<int> FileSettings::find(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void FileSettings::setInt(std::string_view key, int value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;  // already stored (or pending a flush)
    if (it != values_.end())
        it->second = value;
    else
        values_.emplace(std::string(key), value);
    if (unread_) setWhileUnread_[std::string(key)] = value;
    persist();
}

void FileSettings::flush() {
    if (unsaved_) persist();
}

bool FileSettings::load() {
    SmallFile file = read_(path_, kMaxFileBytes);
    if (file.status == SmallFile::Status::Unreadable) {
        if (!unread_)
            log_.error("Settings file '" + path_ + "' cannot be read (" + file.error +
                       "); playing on without what it holds, the file left as it is until it reads again");
        unread_ = true;
        return false;
    }
    const bool readAgain = std::exchange(unread_, false);
    if (file.status == SmallFile::Status::Missing) {
        values_ = std::exchange(setWhileUnread_, {});
        return true;
    }
    ParsedSettings parsed = file.status == SmallFile::Status::TooLarge
                                ? ParsedSettings{scanPairs(file.bytes), "larger than 1 MiB"}
                                : parseSettings(file.bytes);
    values_ = std::move(parsed.values);
    for (const auto& [key, value] : setWhileUnread_) values_[key] = value;
    if (readAgain)
        log_.info("Settings file '" + path_ + "' reads again: " + std::to_string(values_.size()) + " value(s), " +
                  std::to_string(setWhileUnread_.size()) + " of them set meanwhile");
    setWhileUnread_.clear();
    if (parsed.problem.empty()) return true;

    std::string copyError;
    std::string copyPath = copyAsideAsCorrupt(path_, &copyError);
    std::string line = "Settings file '" + path_ + "' is damaged (" + parsed.problem + "); kept " +
                       std::to_string(values_.size()) + " value(s); ";
    line += copyPath.empty() ? "could not copy the original aside: " + copyError
                             : "original copied to '" + copyPath + "'";
    log_.error(line);
    // Only replace the damaged file once a copy of it is safe.
    if (!copyPath.empty()) persist();
    return true;
}

void FileSettings::persist() {
    // A file that cannot be read is never replaced: it may hold every unlock.
    if (unread_ && !load()) {
        unsaved_ = true;
        log_.error("Cannot save settings: '" + path_ + "' is there but cannot be read, so it is left as it is");
        return;
    }
    json doc = json::object();
    for (const auto& [key, value] : values_) doc[key] = value;
    std::string text = doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    std::string error;
    unsaved_ = !writeFileAtomically(path_, text, &error, sync_);
    if (unsaved_) log_.error("Cannot save settings: " + error);
}

}  // namespace pf
