// Small-file helpers for the files the game keeps between runs (settings, the
// rate prompt's conditions). Writes replace a file atomically so a crash or a
// power cut leaves either the old or the new contents, never half of each.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace pf {

// How a write is made to last: the new file's fsync and its folder's. Each returns 0
// or -1 with errno set, like fsync; an empty one is the system's fsync. Tests give a
// failing one to check that a write that could not be made to last is a failed write.
struct SyncCalls {
    std::function<int(int fd)> file;
    std::function<int(int fd)> folder;
};

// Replaces `path` with `contents`: writes a temporary file in the same folder
// ("<name>.tmp-XXXXXX"), fsyncs it, renames it over `path` and fsyncs the folder.
// On failure no temporary file is left behind, `error` (if given) says what failed,
// and `path` is untouched unless only the folder's sync failed.
bool writeFileAtomically(const std::string& path, std::string_view contents, std::string* error = nullptr,
                         const SyncCalls& sync = {});

// Removes the temporary files that writes of `path` left behind when the process was
// killed in the middle (only names of exactly that pattern, only beside `path`).
// Returns how many were removed.
int removeLeftoverTemporaries(const std::string& path);

struct SmallFile {
    enum class Status { Ok, Missing, TooLarge, Unreadable };
    Status status = Status::Missing;
    std::string bytes;  // TooLarge: the first maxBytes only
    std::string error;  // Unreadable: why
};

// Reads a whole file of at most `maxBytes`; bigger files report TooLarge.
SmallFile readSmallFile(const std::string& path, std::size_t maxBytes);

// How a stored file is read: readSmallFile when empty. Tests give a failing one to
// check what the game does with a file that is there but cannot be read.
using SmallFileReader = std::function<SmallFile(const std::string& path, std::size_t maxBytes)>;

// Copies `path` to "<path>.corrupt", or "<path>.corrupt-2", "-3", ... when
// that name is taken; an earlier copy is never overwritten. Returns the name
// of the copy, or an empty string (and `error`) when the copy failed.
std::string copyAsideAsCorrupt(const std::string& path, std::string* error = nullptr);

}  // namespace pf
