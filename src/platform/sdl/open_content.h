// The content a run of the SDL build reads: a content folder or a packed content archive.
#pragma once

#include <memory>
#include <string>

#include "platform/content/content_source.h"

namespace pf {

// `path` as a content folder (one with a scenes folder) when it is a folder, else as a
// content archive; nullptr with `error` when it is neither or the archive is damaged.
std::unique_ptr<ContentSource> openContent(const std::string& path, std::string* error);

// Where a run without --content finds its content: on a phone the archive among the app
// package's assets; on a desktop the content folder beside the executable or in the
// source tree `sourceDir`.
std::unique_ptr<ContentSource> openDefaultContent(const std::string& sourceDir, std::string* error);

}  // namespace pf
