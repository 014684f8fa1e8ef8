// Content served from a content folder on the desktop (the source tree's content/, or
// any folder given with --content, e.g. a test's fixture folder).
#pragma once

#include <string>

#include "platform/content/content_source.h"

namespace pf {

class FolderContent : public ContentSource {
public:
    explicit FolderContent(std::string root) : root_(std::move(root)) {}

    const std::string& name() const override { return root_; }

protected:
    std::optional<std::uint64_t> sizeOf(std::string_view path) const override;
    std::optional<std::string> readFile(std::string_view path, std::string* error) const override;
    std::vector<std::string> listFolder(std::string_view folder) const override;

private:
    std::string root_;
};

}  // namespace pf
