// A phone draws through SDL's OpenGL ES 2 renderer. Here Mesa's OpenGL ES (on the CPU, in a
// real window under a virtual X server) stands in for a phone's: the game opens its window
// through it, and every scene's picture after a few seconds of play is the one SDL's
// software renderer (which the desktop tests use) draws of the same moment.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <memory>

#include "platform/sdl/desktop_binary.h"
#include "platform/sdl/picture_compare.h"
#include "platform/sdl/scenes_with_files.h"

namespace pf {
namespace {

using testing::DesktopBinary;
using testing::Finished;
using testing::readFile;
namespace fs = std::filesystem;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface loadPicture(const fs::path& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    SDL_Surface* converted = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    return {converted, SDL_FreeSurface};
}

// The log without the line that names the renderer.
std::string withoutRenderer(std::string log) {
    const auto line = log.find("Renderer: ");
    if (line != std::string::npos) log.erase(line, log.find('\n', line) + 1 - line);
    return log;
}

class PhoneRenderer : public DesktopBinary, public ::testing::WithParamInterface<std::string> {
protected:
    // Plays `scene` in a window drawn by SDL's renderer `driver`; the last frame is
    // shots-DRIVER/shot-0001.png.
    Finished play(const std::string& scene, const std::string& driver) const {
        const std::string name = "shots-" + driver;
        write("settings-" + driver + ".json", R"({"PrivacyPolicyPanelShownOnce":1,"ConsentSet":1})");
        return run("--scene " + scene + " --fps 30 --seconds 2.5 --seed 5 --size 1024x768 --settings " +
                       file("settings-" + driver + ".json").string() + " --log " + file(driver + ".log").string() +
                       " --screenshot " + file(name).string(),
                   // The system's X, D-Bus and Mesa libraries keep allocations for the life of
                   // the process; the game's own code is leak-checked by the headless runs.
                   "env SDL_RENDER_DRIVER=" + driver + " ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" " +
                       "xvfb-run -a -s '-screen 0 1280x1024x24'");
    }
    void SetUp() override {
        DesktopBinary::SetUp();
        if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed (apt-get install xvfb)";
    }
};

TEST_P(PhoneRenderer, DrawsTheSceneAsTheSoftwareRendererDoes) {
    const std::string scene = GetParam();
    for (const std::string driver : {"software", "opengles2"}) {
        const Finished r = play(scene, driver);
        ASSERT_EQ(r.exitCode, 0) << driver << "\n" << r.out << r.err;
        EXPECT_NE(readFile(file(driver + ".log")).find("Renderer: " + driver + "\n"), std::string::npos)
            << "SDL fell back to another renderer than " << driver << ":\n" << r.out;
    }
    EXPECT_EQ(withoutRenderer(readFile(file("software.log"))), withoutRenderer(readFile(file("opengles2.log"))))
        << "the renderer changes nothing in the game's log but its own name";
    const Surface software = loadPicture(file("shots-software") / "shot-0001.png");
    const Surface phone = loadPicture(file("shots-opengles2") / "shot-0001.png");
    ASSERT_TRUE(software && phone) << IMG_GetError();
    const testing::PictureDifference difference = testing::comparePictures(software.get(), phone.get());
    EXPECT_TRUE(difference.same()) << scene << ": " << difference.shareOff * 100 << " % of the blocks off, the worst by "
                                   << difference.worstOff;
}

INSTANTIATE_TEST_SUITE_P(EveryScene, PhoneRenderer, ::testing::ValuesIn(testing::scenesWithFiles()),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace pf
