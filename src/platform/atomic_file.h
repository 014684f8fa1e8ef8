// Small-file helpers for the files the game keeps between runs (settings, the
// rate prompt's conditions). Writes replace a file atomically so a crash or a
// power cut leaves either the old or the new contents, never half of each.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pf {

// Replaces `path` with `contents`: writes a temporary file in the same folder,
// fsyncs it, renames it over `path` and fsyncs the folder. On failure nothing
// is left behind, `path` is untouched, and `error` (if given) says what failed.
bool writeFileAtomically(const std::string& path, std::string_view contents, std::string* error = nullptr);

struct SmallFile {
    enum class Status { Ok, Missing, TooLarge, Unreadable };
    Status status = Status::Missing;
    std::string bytes;  // TooLarge: the first maxBytes only
    std::string error;  // Unreadable: why
};

// Reads a whole file of at most `maxBytes`; bigger files report TooLarge.
SmallFile readSmallFile(const std::string& path, std::size_t maxBytes);

// Copies `path` to "<path>.corrupt", or "<path>.corrupt-2", "-3", ... when
// that name is taken; an earlier copy is never overwritten. Returns the name
// of the copy, or an empty string (and `error`) when the copy failed.
std::string copyAsideAsCorrupt(const std::string& path, std::string* error = nullptr);

}  // namespace pf
