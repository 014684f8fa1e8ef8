#include "platform/content/content_source.h"

#include <new>

namespace pf {

bool isSafeContentPath(std::string_view path) {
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

std::optional<std::uint64_t> ContentSource::fileSize(std::string_view path) const {
    if (!isSafeContentPath(path)) return std::nullopt;
    return sizeOf(path);
}

std::optional<std::string> ContentSource::read(std::string_view path, std::string* error) const {
    if (!isSafeContentPath(path)) {
        if (error) *error = "not a content path: \"" + std::string(path) + "\"";
        return std::nullopt;
    }
    if (const auto size = sizeOf(path); size && *size > kMaxContentFileBytes) {
        if (error)
            *error = "\"" + std::string(path) + "\" is " + std::to_string(*size) + " bytes, more than a content file may be (" +
                     std::to_string(kMaxContentFileBytes) + ")";
        return std::nullopt;
    }
    try {
        return readFile(path, error);
    } catch (const std::bad_alloc&) {
        if (error) *error = "\"" + std::string(path) + "\" cannot be read: not enough memory";
        return std::nullopt;
    }
}

std::vector<std::string> ContentSource::filesIn(std::string_view folder) const {
    if (!isSafeContentPath(folder)) return {};
    return listFolder(folder);
}

}  // namespace pf
