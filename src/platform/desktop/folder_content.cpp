/*
 * Looks content paths up under the root folder; readFile asks sizeOf first, both to report a
 * missing file and to size its buffer.
 */
#include "platform/desktop/folder_content.h"

#include <filesystem>
#include <fstream>

namespace pf {

std::optional<std::uint64_t> FolderContent::sizeOf(std::string_view path) const {
    const std::filesystem::path file = std::filesystem::path(root_) / path;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return std::nullopt;
    return size;
}

std::optional<std::string> FolderContent::readFile(std::string_view path, std::string* error) const {
    const auto size = sizeOf(path);
    if (!size) {
        if (error) *error = "no such file: \"" + std::string(path) + "\"";
        return std::nullopt;
    }
    std::ifstream in(std::filesystem::path(root_) / path, std::ios::binary);
    std::string bytes(*size, '\0');
    // Fails when the file did not open or now holds fewer bytes than were measured; an empty file
    // reads zero bytes and gives an empty string.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        if (error) *error = "\"" + std::string(path) + "\" cannot be read";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace pf
