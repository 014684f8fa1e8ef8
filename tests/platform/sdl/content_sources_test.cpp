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
#include "support/emulator.h"

namespace pf {
namespace {

namespace fs = std::filesystem;

// The folder is read from the source tree, the archive from the build tree. The archive is as old
// as its last packing, so a content file added or edited since then makes the comparison below
// fail until it is packed again.
const fs::path kFolder = fs::path(FOODTRUCK_SOURCE_DIR) / "content";
const fs::path kArchive = fs::path(FOODTRUCK_BINARY_DIR) / "content.pack";

// Binary mode keeps every byte as it lies on disk. A file that cannot be opened gives an empty
// string, not an error.
std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A failed open is only recorded here, because ASSERT_NE needs a function returning void; callers
// assert on the pointer again before they use it.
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
        // Archive names are relative to the content folder with forward slashes, as in
        // scenes/a.json.
        const std::string name = fs::relative(entry.path(), kFolder).generic_string();
        files.push_back(name);
        std::string error;
        const auto bytes = archive->read(name, &error);
        ASSERT_TRUE(bytes) << name << ": " << error;
        EXPECT_EQ(*bytes, bytesOf(entry.path())) << name;
        EXPECT_EQ(archive->fileSize(name), entry.file_size()) << name;
    }
    // Directory iteration has no set order, while names() is expected in sorted order. Comparing
    // the whole lists also catches extra or duplicate names, which the loop above cannot see.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(archive->names(), files) << "nothing more in the archive than in the folder";
}

// A file the packer's compression would make longer is stored as it is, any other
// compressed; both read back byte for byte, at their own size.
TEST(ContentSources, APackedFileReadsBackAsItWasStoredOrCompressed) {
    const fs::path root = fs::temp_directory_path() / ("foodtruck-pack-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "content" / "scenes");
    fs::create_directories(root / "content" / "sounds");
    std::string noise(4096, '\0');
    std::uint32_t state = 7;
    for (char& c : noise) c = static_cast<char>((state = state * 1664525u + 1013904223u) >> 24);
    std::string scene = "{\"objects\":[";
    for (int i = 0; i < 200; ++i) scene += "{\"name\":\"Piece\",\"position\":[0,0,0]},";
    scene += "{}]}";
    const std::vector<std::pair<std::string, std::string>> files = {
        {"scenes/a.json", "{}"}, {"scenes/b.json", scene}, {"sounds/noise.ogg", noise}};
    for (const auto& [name, bytes] : files) std::ofstream(root / "content" / name, std::ios::binary) << bytes;
    const fs::path packer = fs::path(FOODTRUCK_BINARY_DIR) / "tools" / "pack_content" / "pack_content";
    const fs::path packed = root / "test.pack";
    ASSERT_EQ(std::system((testing::ownProgram(packer.string()) + " " + (root / "content").string() + " " + packed.string() + " > /dev/null").c_str()), 0);

    std::string error;
    const auto archive = ContentArchive::open(packed.string(), &error);
    ASSERT_NE(archive, nullptr) << error;
    for (const auto& [name, bytes] : files) {
        EXPECT_EQ(archive->read(name, &error), bytes) << name << ": " << error;
        EXPECT_EQ(archive->fileSize(name), bytes.size()) << name;
    }
    // The stored sizes, from the index (records in name order, after the header).
    const std::string raw = bytesOf(packed);
    std::size_t at = content_archive::kHeaderSize;
    std::vector<bool> compressed;
    for (std::size_t i = 0; i < files.size(); ++i) {
        auto number = [&](std::size_t from) {
            std::uint64_t v = 0;
            for (int k = 7; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(raw[at + from + k]);
            return v;
        };
        compressed.push_back(number(8) != number(16));
        at += content_archive::kRecordSize + (static_cast<unsigned char>(raw[at + 28]) | static_cast<unsigned char>(raw[at + 29]) << 8);
    }
    EXPECT_EQ(compressed, (std::vector<bool>{false, true, false})) << "a.json and the noise as they are, b.json compressed";
    fs::remove_all(root);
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

    // The explicit length of 15 keeps the zero byte and the x after it. Without it the string
    // would end after 13 characters and be the valid path scenes/a.json.
    const std::string outside[] = {"../secret.txt", "scenes/../../secret.txt", (root / "secret.txt").string(), "scenes\\a.json",
                                   "./scenes/a.json", "scenes//a.json", "scenes/./a.json", "", std::string("scenes/a.json\0x", 15)};
    for (const ContentSource* source : {static_cast<const ContentSource*>(&folder), static_cast<const ContentSource*>(archive.get())}) {
        for (const std::string& path : outside) {
            std::string error;
            EXPECT_FALSE(source->read(path, &error)) << source->name() << ": " << path;
            // The message matters as much as the refusal: the archive would also fail on a name it
            // does not hold, and that would not show that the path itself was checked.
            EXPECT_NE(error.find("not a content path"), std::string::npos) << error;
            EXPECT_FALSE(source->fileSize(path)) << source->name() << ": " << path;
        }
    }
    std::string error;
    // Well-formed paths in the same folder still work, and a missing file gets a different message
    // from a refused path.
    EXPECT_EQ(folder.read("scenes/a.json", &error), "{}") << error;
    EXPECT_FALSE(folder.read("scenes/b.json", &error));
    EXPECT_NE(error.find("no such file: \"scenes/b.json\""), std::string::npos) << error;
    fs::remove_all(root);
}

}  // namespace
}  // namespace pf
