// The two desktop content sources: the content folder and the packed archive the build
// makes from it (build/content.pack).
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "platform/desktop/folder_content.h"
#include "platform/sdl/content_archive.h"

namespace pf {
namespace {

namespace fs = std::filesystem;

const fs::path kFolder = fs::path(FOODTRUCK_SOURCE_DIR) / "content";
const fs::path kArchive = fs::path(FOODTRUCK_BINARY_DIR) / "content.pack";

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::unique_ptr<ContentArchive> openArchive() {
    std::string error;
    auto archive = ContentArchive::open(kArchive.string(), &error);
    EXPECT_NE(archive, nullptr) << error << " (the build makes it: target content_pack)";
    return archive;
}

TEST(ContentSources, TheArchiveHoldsEveryFileOfTheFolderAsItIs) {
    const auto archive = openArchive();
    ASSERT_NE(archive, nullptr);
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(kFolder)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = fs::relative(entry.path(), kFolder).generic_string();
        files.push_back(name);
        std::string error;
        const auto bytes = archive->read(name, &error);
        ASSERT_TRUE(bytes) << name << ": " << error;
        EXPECT_EQ(*bytes, bytesOf(entry.path())) << name;
        EXPECT_EQ(archive->fileSize(name), entry.file_size()) << name;
    }
    std::sort(files.begin(), files.end());
    EXPECT_EQ(archive->names(), files) << "nothing more in the archive than in the folder";
}

// Outside input never makes a content path reach beyond the content, in either source,
// even where a file lies at the place the path points to.
TEST(ContentSources, RefusePathsOutOfTheContent) {
    const fs::path root = fs::temp_directory_path() / ("foodtruck-sources-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "content" / "scenes");
    std::ofstream(root / "content" / "scenes" / "a.json") << "{}";
    std::ofstream(root / "secret.txt") << "not content";
    const FolderContent folder((root / "content").string());
    const auto archive = openArchive();
    ASSERT_NE(archive, nullptr);

    const std::string outside[] = {"../secret.txt", "scenes/../../secret.txt", (root / "secret.txt").string(), "scenes\\a.json",
                                   "./scenes/a.json", "scenes//a.json", "scenes/./a.json", "", std::string("scenes/a.json\0x", 15)};
    for (const ContentSource* source : {static_cast<const ContentSource*>(&folder), static_cast<const ContentSource*>(archive.get())}) {
        for (const std::string& path : outside) {
            std::string error;
            EXPECT_FALSE(source->read(path, &error)) << source->name() << ": " << path;
            EXPECT_NE(error.find("not a content path"), std::string::npos) << error;
            EXPECT_FALSE(source->fileSize(path)) << source->name() << ": " << path;
        }
    }
    std::string error;
    EXPECT_EQ(folder.read("scenes/a.json", &error), "{}") << error;
    EXPECT_FALSE(folder.read("scenes/b.json", &error));
    EXPECT_NE(error.find("no such file: \"scenes/b.json\""), std::string::npos) << error;
    fs::remove_all(root);
}

}  // namespace
}  // namespace pf
