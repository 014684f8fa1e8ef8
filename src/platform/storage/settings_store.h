// Stored settings: small named integers the game keeps between runs (consent
// given, levels unlocked, sound on, ...).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"

namespace pf {

class Settings {
public:
    virtual ~Settings() = default;

    int getInt(std::string_view key, int fallback = 0) const {
        return find(key).value_or(fallback);
    }
    bool hasKey(std::string_view key) const { return find(key).has_value(); }
    virtual void setInt(std::string_view key, int value) = 0;
    // Persists now whatever is not stored yet (e.g. after a failed write).
    virtual void flush() = 0;

protected:
    virtual std::optional<int> find(std::string_view key) const = 0;
};

using SettingsTable = std::map<std::string, int, std::less<>>;

// Keeps everything in memory only; for tests and for runs without storage.
class MemorySettings : public Settings {
public:
    void setInt(std::string_view key, int value) override;
    void flush() override {}

protected:
    std::optional<int> find(std::string_view key) const override;

private:
    SettingsTable values_;
};

// Settings in a small JSON object of integers, e.g. {"ConsentSet": 1}.
// Every change replaces the file atomically. A missing file reads as empty.
// A damaged file never stops the game: what can be read is kept, the original
// is copied aside ("<file>.corrupt", "<file>.corrupt-2", ...), one error line
// is logged and a clean file is written at once, so the next run starts clean
// instead of reporting (and copying) the same damage again. Write failures
// (a write that could not be synced to storage included) are logged and the
// values stay in memory; flush() tries again. A file that is there but cannot
// be read (an I/O error, a permission) is never replaced: the game plays on with
// what this run sets, and every change and flush() reads the file again first;
// once it reads, what it holds is kept and this run's changes go over it.
// Opening removes the temporary files of writes that a killed process left
// beside the file.
class FileSettings : public Settings {
public:
    // Files above this size are treated as damaged (settings are a few bytes).
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    FileSettings(std::string path, Log& log, SyncCalls sync = {}, SmallFileReader read = {});

    void setInt(std::string_view key, int value) override;
    void flush() override;
    // False while a change is kept only in memory because its write failed.
    bool saved() const { return !unsaved_; }

protected:
    std::optional<int> find(std::string_view key) const override;

private:
    // False (values_ as they were) while the file is there but cannot be read.
    bool load();
    void persist();

    std::string path_;
    Log& log_;
    SyncCalls sync_;
    SmallFileReader read_;
    SettingsTable values_;
    bool unsaved_ = false;
    bool unread_ = false;         // the file is there, but could not be read yet
    SettingsTable setWhileUnread_;  // goes over what the file holds once it reads
};

}  // namespace pf
