// The real game with one picture, sound or font of the content damaged, at every size from
// none to past what a decoder can count: it plays on without it, and an error names it.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "platform/content/content_source.h"
#include "platform/sdl/desktop_binary.h"

namespace pf::testing {
namespace {

const fs::path kFolder = fs::path(FOODTRUCK_SOURCE_DIR) / "content";

// A file's damage: what it holds instead, and whether the game must refuse it (a file that
// holds something may still decode to something, which is fine, as long as nothing crashes).
struct FileDamage {
    const char* name;
    std::uint64_t size;  // the file's length; past `head` all zero (a sparse file)
    std::string head;    // the first bytes
    bool refused;
};

// A picture that says it is far taller than wide: drawn at any width, its raster would
// take gigabytes.
const std::string kTallPicture =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="2444444444" viewBox="0 0 6 2444444444"><rect width="6" height="9"/></svg>)";

const std::vector<FileDamage>& fileDamages() {
    static const std::vector<FileDamage> damages = {
        {"a picture far taller than wide", kTallPicture.size(), kTallPicture, true},
        {"empty", 0, "", true},
        {"one byte", 1, "<", false},
        {"noise", 4096, "\x89\x13\xfe\x01garbage", false},
        {"just larger than a content file may be", kMaxContentFileBytes + 1, "", true},
        {"two gigabytes (past an int)", std::uint64_t{1} << 31, "", true},
        {"four gigabytes and a byte (past 32 bits)", (std::uint64_t{1} << 32) + 1, "", true},
    };
    return damages;
}

// What the game is asked to do with the file, and the error that names it.
struct Media {
    const char* file;  // in the content
    const char* named;
    bool needsSound;  // sounds play only with a sound device, so only in a window
};

const std::vector<Media>& media() {
    static const std::vector<Media> all = {
        {"art/title/title-bg.svg", "Cannot draw art/title/title-bg.svg", false},
        {"fonts/DejaVuSans.ttf", "Cannot open the font fonts/DejaVuSans.ttf", false},
        {"sounds/BGSound.ogg", "Cannot play sounds/BGSound.ogg", true},
    };
    return all;
}

class DamagedMedia : public DesktopBinary {
protected:
    // The content folder with `file` replaced by `damage`: every other entry a link to the
    // real one, each folder on the way to the file made anew.
    fs::path contentWith(const std::string& file, const FileDamage& damage) const {
        const fs::path root = this->file("content");
        fs::remove_all(root);
        fs::path from = kFolder, to = root;
        fs::create_directories(to);
        const fs::path relative(file);
        for (auto part = relative.begin(); part != relative.end(); ++part) {
            for (const auto& entry : fs::directory_iterator(from))
                if (entry.path().filename() != *part) fs::create_symlink(entry.path(), to / entry.path().filename());
            from /= *part, to /= *part;
            if (std::next(part) != relative.end()) fs::create_directory(to);
        }
        std::ofstream(to, std::ios::binary) << damage.head;
        fs::resize_file(to, damage.size);
        return root;
    }
};

TEST_F(DamagedMedia, APictureSoundOrFontOfAnySizeIsAnErrorNamingItNotACrash) {
    const bool window = std::system("command -v xvfb-run > /dev/null") == 0;
    for (const Media& m : media()) {
        if (m.needsSound && !window) {
            ADD_FAILURE() << "xvfb-run is needed to play " << m.file;
            continue;
        }
        for (const FileDamage& damage : fileDamages()) {
            const fs::path content = contentWith(m.file, damage);
            // Fresh settings: the privacy notice shows its text at once, over the title.
            const std::string where = m.needsSound ? "" : "--headless --screenshot " + file("shots").string();
            const Finished r = run(where + " --scene 0Title --seconds 1.5 --size 640x360 --content " + content.string(),
                                   // (the system's X and D-Bus libraries keep a few allocations for the life of
                                   // the process: a windowed run is not leak-checked)
                                   m.needsSound ? "env SDL_AUDIODRIVER=dummy ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" xvfb-run -a" : "");
            EXPECT_EQ(r.exitCode, 0) << m.file << ", " << damage.name << ": the game plays on\n" << r.err;
            if (damage.refused) {
                EXPECT_NE(r.err.find(m.named), std::string::npos) << m.file << ", " << damage.name << "\n" << r.err;
            }
        }
    }
}

// A picture that says it is far taller than wide is refused before it is rasterised: at
// the 64 pixels of the first small raster it would be a gigabyte.
TEST_F(DamagedMedia, APictureFarTallerThanWideIsRefusedBeforeItIsRasterised) {
    const std::string tall =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="375000" viewBox="0 0 6 375000"><rect width="6" height="9"/></svg>)";
    const fs::path content = contentWith("art/title/title-bg.svg", {"tall", tall.size(), tall, true});
    const Finished r = run("--headless --screenshot " + file("shots").string() + " --scene 0Title --seconds 0.5 --size 640x360 --content " +
                           content.string());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("Cannot draw art/title/title-bg.svg: not an SVG picture of a size that can be read and drawn"), std::string::npos)
        << r.err;
}

}  // namespace
}  // namespace pf::testing
