// Where content files come from: the content folder, a packed content archive, or on a
// phone the archive among the app package's assets. Every read of content (scenes,
// templates, pictures, sounds, fonts) goes through one of these, so the engine never
// touches a file system. Paths are relative to the content root with '/' between folders
// ("art/ui/music on.svg"); a path that could leave the content is refused by every source.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

// The largest content file a source reads (the largest the game ships is a few tens of
// kilobytes): a damaged or foreign file of gigabytes is an error, not a failed allocation.
inline constexpr std::uint64_t kMaxContentFileBytes = std::uint64_t{16} << 20;

class ContentSource {
public:
    virtual ~ContentSource() = default;

    // How messages name the source: its folder or its archive file.
    virtual const std::string& name() const = 0;
    // The file's size in bytes, or nullopt when there is no such file.
    std::optional<std::uint64_t> fileSize(std::string_view path) const;
    // The whole file, or nullopt with `error` saying why (also when it is larger than
    // kMaxContentFileBytes, or there is no memory for it).
    std::optional<std::string> read(std::string_view path, std::string* error) const;
    // The names of the files directly in `folder` ("texts" -> "en.json", ...), sorted;
    // empty when there is no such folder.
    std::vector<std::string> filesIn(std::string_view folder) const;

protected:
    // Called with checked paths only.
    virtual std::optional<std::uint64_t> sizeOf(std::string_view path) const = 0;
    virtual std::optional<std::string> readFile(std::string_view path, std::string* error) const = 0;
    virtual std::vector<std::string> listFolder(std::string_view folder) const = 0;
};

// A relative path that stays inside the content: not empty, not absolute, no "." or ".."
// part, no empty part, no backslash, no NUL.
bool isSafeContentPath(std::string_view path);

}  // namespace pf
