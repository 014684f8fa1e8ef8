// The real game from the packed content (build/content.pack, made by the build): every
// scene's autoplay gives the same run as from the content folder, picture for picture; a
// damaged archive is a clear error naming the archive and what is wrong, never a crash;
// the fonts are the content's own.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/scene_catalogue.h"
#include "platform/sdl/content_archive.h"
#include "platform/sdl/desktop_binary.h"

namespace pf::testing {
namespace {

const fs::path kArchive = fs::path(FOODTRUCK_BINARY_DIR) / "content.pack";
const fs::path kFolder = fs::path(FOODTRUCK_SOURCE_DIR) / "content";
constexpr const char* kNoticeSeen = R"({"PrivacyPolicyPanelShownOnce":1,"ConsentSet":1})";

class PackedContent : public DesktopBinary {
protected:
    void SetUp() override {
        DesktopBinary::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(fs::exists(kArchive)) << kArchive << " is made by the build (target content_pack)";
    }
};

// ---- every scene from the archive as from the folder ----

// SDL_image's SVG rasteriser reads memory it has not set where it draws dashed strokes
// (the interior's outlines), so their corners would differ by a few pixels with whatever
// the heap held before. Both runs get every allocation filled with the same byte (glibc's
// malloc, or AddressSanitizer's in the sanitizer build), so their pictures can be compared
// byte for byte.
constexpr const char* kSameFreshMemory =
    "env MALLOC_PERTURB_=165 ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:max_malloc_fill_size=1073741824\"";

class EverySceneFromTheArchive : public PackedContent, public ::testing::WithParamInterface<std::string> {};

TEST_P(EverySceneFromTheArchive, PlaysAsFromTheFolder) {
    const std::string scene = GetParam();
    if (!fs::exists(kFolder / "scenes" / ft::sceneCatalogue().at(scene))) GTEST_SKIP() << scene << " has no file yet";
    // Each run in a folder of its own: the rate prompt keeps its state beside the settings.
    auto play = [&](const std::string& name, const fs::path& content) {
        fs::create_directories(file(name));
        write(name + "/settings.json", kNoticeSeen);
        const Finished r = run("--headless --autoplay --scene " + scene + " --fps 30 --seconds 240 --size 800x360 --seed 5" +
                               " --screenshot-every 10 --screenshot " + file(name + "/shots").string() + " --settings " +
                               file(name + "/settings.json").string() + " --log " + file(name + "/log.txt").string() +
                               " --content " + content.string(),
                               kSameFreshMemory);
        EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 3) << name << ": finished, or still playing when the time ran out\n" << r.err;
        return r.exitCode;
    };
    const int fromFolder = play("folder", kFolder);
    const int fromArchive = play("archive", kArchive);
    EXPECT_EQ(fromArchive, fromFolder);
    for (const char* kept : {"log.txt", "settings.json"})
        EXPECT_EQ(readFile(file("archive") / kept), readFile(file("folder") / kept)) << kept;
    int shots = 0;
    for (const auto& entry : fs::directory_iterator(file("folder/shots"))) {
        if (entry.path().extension() != ".png") continue;
        ++shots;
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(readFile(file("archive/shots") / name) == readFile(entry.path())) << name << " looks different from the archive";
    }
    EXPECT_GT(shots, 0);
}

std::vector<std::string> catalogueScenes() {
    std::vector<std::string> names;
    for (const auto& [name, file] : ft::sceneCatalogue()) names.push_back(name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EverySceneFromTheArchive, ::testing::ValuesIn(catalogueScenes()),
                         [](const ::testing::TestParamInfo<std::string>& row) { return "s" + row.param; });

// ---- damaged archives ----

// The packed content's bytes with its index read, so that a case can damage one part of it.
class ArchiveBytes {
public:
    struct Record {
        std::size_t at;  // where the record starts in the file
        std::uint64_t offset, stored, size;
        std::string name;
    };
    explicit ArchiveBytes(std::string bytes) : bytes_(std::move(bytes)) {
        using namespace content_archive;
        std::size_t at = kHeaderSize;
        for (std::uint64_t i = 0, count = number(12, 4); i < count; ++i) {
            const auto nameBytes = static_cast<std::size_t>(number(at + 28, 2));
            records_.push_back({at, number(at, 8), number(at + 8, 8), number(at + 16, 8), bytes_.substr(at + kRecordSize, nameBytes)});
            at += kRecordSize + nameBytes;
        }
    }
    std::string& bytes() { return bytes_; }
    const Record& first() const { return records_.front(); }
    const Record& last() const { return records_.back(); }
    const Record& entry(const std::string& name) const {
        for (const Record& r : records_)
            if (r.name == name) return r;
        throw std::runtime_error("no entry " + name);
    }
    std::uint64_t number(std::size_t at, int width) const {
        std::uint64_t value = 0;
        for (int i = 0; i < width; ++i) value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes_[at + i])) << (8 * i);
        return value;
    }
    void setNumber(std::size_t at, std::uint64_t value, int width) {
        for (int i = 0; i < width; ++i) bytes_[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
    }
    // A change to the index that its checksum agrees with: only the checks of the
    // records themselves can find it.
    void signIndex() {
        const auto indexBytes = static_cast<std::size_t>(number(16, 4));
        setNumber(20, content_archive::crcOf(bytes_.data() + content_archive::kHeaderSize, indexBytes), 4);
    }

private:
    std::string bytes_;
    std::vector<Record> records_;
};

struct Damage {
    const char* name;
    std::function<void(ArchiveBytes&)> apply;
    int exitCode;
    std::string message;  // what the error says, after the archive's name
};

std::vector<Damage> damages() {
    return {
        {"cut inside the header", [](ArchiveBytes& a) { a.bytes().resize(10); }, 2, "truncated: 10 bytes, shorter than the archive's header"},
        {"not an archive", [](ArchiveBytes& a) { a.bytes()[0] = 'P'; }, 2, "not a content archive"},
        {"a later format", [](ArchiveBytes& a) { a.setNumber(8, 3, 4); }, 2, "format version 3, this game reads version 2"},
        {"cut inside the index", [](ArchiveBytes& a) { a.bytes().resize(content_archive::kHeaderSize + 30); }, 2,
         "truncated: the index ends at byte"},
        {"a byte of the index changed", [](ArchiveBytes& a) { a.bytes()[a.last().at + 3] ^= 0x40; }, 2,
         "bad index: its checksum does not match"},
        {"more entries counted than the index holds", [](ArchiveBytes& a) { a.setNumber(12, a.number(12, 4) + 1, 4); }, 2,
         "runs past the index"},
        {"an entry named out of the content",
         [](ArchiveBytes& a) {
             a.bytes().replace(a.first().at + content_archive::kRecordSize, 3, "../");
             a.signIndex();
         },
         2, "which is not a content path"},
        {"an entry that starts inside the index",
         [](ArchiveBytes& a) {
             a.setNumber(a.first().at, 4, 8);
             a.signIndex();
         },
         2, "starts inside the header or the index"},
        {"an entry larger than the file",
         [](ArchiveBytes& a) {
             a.setNumber(a.first().at + 8, ~std::uint64_t{0}, 8);
             a.signIndex();
         },
         2, "truncated: " + ArchiveBytes(readFile(kArchive)).first().name + " needs"},
        {"a compressed entry that says more bytes than it can inflate to",
         [](ArchiveBytes& a) {
             const auto& title = a.entry("scenes/0Title.json");
             a.setNumber(title.at + 16, (title.stored + 1) * content_archive::kMaxInflation, 8);
             a.signIndex();
         },
         2, "(scenes/0Title.json) says " + std::to_string((ArchiveBytes(readFile(kArchive)).entry("scenes/0Title.json").stored + 1) *
                                                            content_archive::kMaxInflation) + " bytes, more than its"},
        {"an entry that says more bytes than a content file may be",
         [](ArchiveBytes& a) {
             a.setNumber(a.entry("scenes/0Title.json").at + 16, std::uint64_t{1} << 40, 8);
             a.signIndex();
         },
         2, "(scenes/0Title.json) says 1099511627776 bytes, more than a content file may be"},
        {"a record after the counted ones",
         [](ArchiveBytes& a) {
             a.setNumber(12, a.number(12, 4) - 1, 4);
             a.signIndex();
         },
         2, "bad index: " + std::to_string(content_archive::kRecordSize + ArchiveBytes(readFile(kArchive)).last().name.size()) +
                " bytes after its last entry"},
        {"cut inside the last entry", [](ArchiveBytes& a) { a.bytes().resize(a.bytes().size() - 100); }, 2,
         "truncated: " + ArchiveBytes(readFile(kArchive)).last().name + " needs"},
        // The title scene's own file (stored compressed): the game cannot start.
        {"a damaged scene", [](ArchiveBytes& a) { a.bytes()[a.entry("scenes/0Title.json").offset + 40] ^= 0x20; }, 1,
         "bad entry: scenes/0Title.json is damaged ("},
        {"a compressed scene cut short",
         [](ArchiveBytes& a) {
             a.setNumber(a.entry("scenes/0Title.json").at + 8, a.entry("scenes/0Title.json").stored / 2, 8);
             a.signIndex();
         },
         1, "bad entry: scenes/0Title.json is damaged (it does not inflate to its"},
        {"a compressed scene that inflates to less than it says",
         [](ArchiveBytes& a) {
             a.setNumber(a.entry("scenes/0Title.json").at + 16, a.entry("scenes/0Title.json").size + 1, 8);
             a.signIndex();
         },
         1, "bad entry: scenes/0Title.json is damaged (it does not inflate to its"},
        // A picture: the game plays on without it and says why.
        {"a damaged picture", [](ArchiveBytes& a) { a.bytes()[a.entry("art/title/title-bg.svg").offset + 60] ^= 0x20; }, 0,
         "bad entry: art/title/title-bg.svg is damaged ("},

    };
}

TEST_F(PackedContent, ADamagedArchiveIsAClearErrorNotACrash) {
    for (const Damage& damage : damages()) {
        ArchiveBytes archive(readFile(kArchive));
        damage.apply(archive);
        const fs::path damaged = file("damaged.pack");
        std::ofstream(damaged, std::ios::binary | std::ios::trunc) << archive.bytes();
        const Finished r = run("--headless --scene 0Title --seconds 0.5 --screenshot " + file("shots").string() +
                               " --content " + damaged.string());
        EXPECT_EQ(r.exitCode, damage.exitCode) << damage.name << "\n" << r.err;
        EXPECT_NE(r.err.find(damaged.string() + ": "), std::string::npos) << damage.name << ": the archive is named\n" << r.err;
        EXPECT_NE(r.err.find(damage.message), std::string::npos) << damage.name << "\n" << r.err;
    }
}

// Entries stored as they are (sounds that do not shrink): no zlib check stands before the reader's own,
// so each damage here is found by the one check meant for it, reading the entry alone.
TEST_F(PackedContent, ADamagedStoredEntryIsFoundByTheReadersOwnChecks) {
    // A small archive of the packer's own: noise does not shrink, a scene does.
    std::string noise(4096, '\0');
    std::uint32_t state = 11;
    for (char& c : noise) c = static_cast<char>((state = state * 1664525u + 1013904223u) >> 24);
    const std::string sound = "sounds/noise.ogg", scene = "scenes/a.json";
    const std::string sceneText = "{\"objects\":[" + std::string(2000, ' ') + "]}";
    fs::create_directories(file("content/sounds"));
    fs::create_directories(file("content/scenes"));
    write("content/" + sound, noise);
    write("content/" + scene, sceneText);
    const fs::path packer = fs::path(FOODTRUCK_BINARY_DIR) / "tools" / "pack_content" / "pack_content";
    ASSERT_EQ(std::system((ownProgram(packer.string()) + " " + file("content").string() + " " + file("small.pack").string() + " > /dev/null").c_str()), 0);
    const ArchiveBytes good(readFile(file("small.pack")));
    ASSERT_EQ(good.entry(sound).stored, good.entry(sound).size) << sound << " is stored as it is";
    ASSERT_NE(good.entry(scene).stored, good.entry(scene).size) << scene << " is stored compressed";
    struct Case {
        const char* name;
        std::string entry;
        std::function<void(ArchiveBytes&, const ArchiveBytes::Record&)> apply;
        std::string message;  // "" where the entry reads back as it is
    };
    const std::string checksum = "is damaged (its checksum does not match)";
    const std::string inflate = "is damaged (it does not inflate to its";
    const std::vector<Case> cases = {
        {"nothing changed", sound, [](ArchiveBytes&, const ArchiveBytes::Record&) {}, ""},
        {"a byte of it changed", sound, [](ArchiveBytes& a, const ArchiveBytes::Record& r) { a.bytes()[r.offset + r.size / 2] ^= 0x01; },
         checksum},
        {"its last byte changed", sound, [](ArchiveBytes& a, const ArchiveBytes::Record& r) { a.bytes()[r.offset + r.size - 1] ^= 0x80; },
         checksum},
        {"its offset a byte earlier (into the entry before it)",
         sound,
         [](ArchiveBytes& a, const ArchiveBytes::Record& r) {
             a.setNumber(r.at, r.offset - 1, 8);
             a.signIndex();
         },
         checksum},
        {"a byte shorter, stored as it is still",
         sound,
         [](ArchiveBytes& a, const ArchiveBytes::Record& r) {
             a.setNumber(r.at + 8, r.stored - 1, 8);
             a.setNumber(r.at + 16, r.size - 1, 8);
             a.signIndex();
         },
         checksum},
        {"its size a byte more than it holds, so read as a zlib stream",
         sound,
         [](ArchiveBytes& a, const ArchiveBytes::Record& r) {
             a.setNumber(r.at + 16, r.size + 1, 8);
             a.signIndex();
         },
         inflate},
        {"its checksum in the index changed", sound,
         [](ArchiveBytes& a, const ArchiveBytes::Record& r) {
             a.setNumber(r.at + 24, a.number(r.at + 24, 4) ^ 1, 4);
             a.signIndex();
         },
         checksum},
        // A compressed entry that inflates well: only the checksum can tell.
        {"a compressed entry's checksum in the index changed", scene,
         [](ArchiveBytes& a, const ArchiveBytes::Record& r) {
             a.setNumber(r.at + 24, a.number(r.at + 24, 4) ^ 1, 4);
             a.signIndex();
         },
         checksum},
    };
    for (const Case& c : cases) {
        ArchiveBytes archive = good;
        c.apply(archive, archive.entry(c.entry));
        const fs::path damaged = file("damaged.pack");
        std::ofstream(damaged, std::ios::binary | std::ios::trunc) << archive.bytes();
        std::string error;
        const auto opened = ContentArchive::open(damaged.string(), &error);
        ASSERT_NE(opened, nullptr) << c.name << ": the index is sound\n" << error;
        const auto bytes = opened->read(c.entry, &error);
        if (c.message.empty()) {
            EXPECT_EQ(bytes, readFile(file("content/" + c.entry))) << c.name << ": " << error;
            continue;
        }
        EXPECT_FALSE(bytes) << c.name;
        EXPECT_NE(error.find(damaged.string() + ": bad entry: " + c.entry + " " + c.message), std::string::npos) << c.name << ": " << error;
    }
}

// A picture the index says holds nothing: the game plays on without it and says so.
TEST_F(PackedContent, AnEmptyPictureInTheArchiveIsAnErrorNotACrash) {
    ArchiveBytes archive(readFile(kArchive));
    const auto& picture = archive.entry("art/title/title-bg.svg");
    archive.setNumber(picture.at + 8, 0, 8);
    archive.setNumber(picture.at + 16, 0, 8);
    archive.setNumber(picture.at + 24, content_archive::crcOf("", 0), 4);
    archive.signIndex();
    const fs::path damaged = file("damaged.pack");
    std::ofstream(damaged, std::ios::binary | std::ios::trunc) << archive.bytes();
    const Finished r = run("--headless --scene 0Title --seconds 0.5 --screenshot " + file("shots").string() + " --content " + damaged.string());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("Cannot draw art/title/title-bg.svg: the file is empty"), std::string::npos) << r.err;
}

// ---- fonts ----

// Without the content's fonts the game has none: it says so and draws its texts without them.
TEST_F(PackedContent, TheFontsAreTheContentsOwn) {
    const fs::path withoutFonts = file("content");
    fs::create_directories(withoutFonts);
    for (const auto& entry : fs::directory_iterator(kFolder))
        if (entry.path().filename() != "fonts") fs::create_directory_symlink(entry.path(), withoutFonts / entry.path().filename());
    // Fresh settings: the privacy notice and its text are shown.
    const Finished r = run("--headless --scene 0Title --seconds 1 --screenshot " + file("shots").string() + " --content " +
                           withoutFonts.string());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("Cannot open the font fonts/DejaVuSans"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace pf::testing
