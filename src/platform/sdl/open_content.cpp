/*
 * Picks the source of the game's content: a given path is tried as a folder and then as an
 * archive, while the default place depends on the platform. Failures come back as nullptr, with a
 * message where the caller passed `error`.
 */
#include "platform/sdl/open_content.h"

#include <SDL.h>

#include <filesystem>

#include "platform/desktop/folder_content.h"
#include "platform/desktop/start_up.h"
#include "platform/sdl/content_archive.h"

namespace pf {
namespace {

// SDL's path ends in a separator, so a name can be appended directly. When SDL has none, the empty
// result makes that name relative to the working directory.
std::string executableFolder() {
    char* path = SDL_GetBasePath();
    if (!path) return {};
    std::string out(path);
    SDL_free(path);
    return out;
}

}  // namespace

std::unique_ptr<ContentSource> openContent(const std::string& path, std::string* error) {
    // With an error code these queries return false instead of throwing, so a path that cannot be
    // examined is reported as missing.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        if (findContentRoot({path})) return std::make_unique<FolderContent>(path);
        if (error) *error = path + " is not a content folder (it has no scenes folder)";
        return nullptr;
    }
    if (!std::filesystem::exists(path, ec)) {
        if (error) *error = path + ": no such content folder or archive";
        return nullptr;
    }
    return ContentArchive::open(path, error);
}

std::unique_ptr<ContentSource> openDefaultContent(const std::string& sourceDir, std::string* error) {
#ifdef __ANDROID__
    (void)sourceDir;
    return ContentArchive::open("content.pack", error);
#else
    const std::string besideExecutable = executableFolder() + "content";
    const std::string sourceTree = sourceDir + "/content";
    if (auto found = findContentRoot({besideExecutable, sourceTree})) return std::make_unique<FolderContent>(*found);
    if (error) *error = "Cannot find the content folder (looked in " + besideExecutable + " and " + sourceTree + "); use --content PATH";
    return nullptr;
#endif
}

}  // namespace pf
