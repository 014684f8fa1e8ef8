// Runs the real desktop binary: its exit codes, the determinism of replays and a
// real window under a virtual X server. Skipped when the binary is not built.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/desktop/replay_script.h"
#include "platform/sdl/desktop_binary.h"

namespace pf {
namespace {

using testing::DesktopBinary;
using testing::Finished;
using testing::readFile;
namespace fs = std::filesystem;

// A press and release on the showcase's button (its confetti is random), a drag
// and a back key, at 1280x720.
const char* kReplay =
    "0.250 down 970 120\n"
    "0.300 up\n"
    "0.600 down 200 300\n"
    "0.617 move 260 320\n"
    "0.633 move 320 340\n"
    "0.700 up\n"
    "0.900 back down\n"
    "0.950 back up\n";

TEST_F(DesktopBinary, ExitCodesAndMessages) {
    write("bad-replay.txt", "0.100 down 1 2\n0.200 wiggle\n");
    // Exit code 2 stands for bad options or input, 0 for a run that ended well. Each case checks
    // one message, so the unknown option appears twice: once for its own message, once for the
    // usage text.
    struct Case {
        std::string args;
        int exitCode;
        const char* message;  // in stdout or stderr
    } cases[] = {
        {"--help", 0, "Usage: foodtruck"},
        {"--bogus", 2, "unknown option \"--bogus\""},
        {"--bogus", 2, "Usage: foodtruck"},
        {"--fps 0 --headless --seconds 1", 2, "--fps expects"},
        {"--headless --seconds 1 --scene NoSuchScene", 2, "\"NoSuchScene\" is not a known scene"},
        {"--headless --seconds 1 --replay " + file("bad-replay.txt").string(), 2, "bad-replay.txt:2: unknown event \"wiggle\""},
        {"--headless --seconds 1 --content " + file("nowhere").string(), 2, "nowhere: no such content folder or archive"},
        {"--headless --seconds 0.5 --scene Showcase", 0, ""},
    };
    for (const Case& c : cases) {
        const Finished r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.err;
        EXPECT_NE((r.out + r.err).find(c.message), std::string::npos) << c.args << "\nstdout: " << r.out << "\nstderr: " << r.err;
    }
}

TEST_F(DesktopBinary, AutoplayThatCannotFinishRunsOutOfTime) {
    const Finished r = run("--headless --scene Showcase --seconds 1 --autoplay");
    // A build without autoplay refuses the option with exit code 2, which is accepted here; only a
    // build that has it can reach the time limit.
    if (r.err.find("autoplay is not available in this build") != std::string::npos) {
        EXPECT_EQ(r.exitCode, 2);
        return;
    }
    // Code 3 comes from the binary's own one-second limit. The outer timeout command of run()
    // would give 124 instead.
    EXPECT_EQ(r.exitCode, 3) << "the showcase has no level to finish\n" << r.err;
}

TEST_F(DesktopBinary, TheSameReplayGivesTheSameRun) {
    write("replay.txt", kReplay);
    // Each run writes under its own name prefix, so no run overwrites another's files or picks up
    // its settings. The replay ends at 0.95 seconds, within the 1.5 played.
    auto runWith = [&](const std::string& name, int seed) {
        const std::string args = "--headless --scene Showcase --fps 60 --seconds 1.5 --screenshot-every 0.5 --seed " +
                                 std::to_string(seed) + " --replay " + file("replay.txt").string() + " --screenshot " +
                                 file(name + "-shots").string() + " --settings " + file(name + "-settings.json").string() +
                                 " --log " + file(name + ".log").string() + " --record " + file(name + "-record.txt").string();
        const Finished r = run(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
    };
    // Runs a and b share a seed and must match byte for byte; c differs from them only in its
    // seed.
    runWith("a", 7);
    runWith("b", 7);
    runWith("c", 8);

    EXPECT_EQ(readFile(file("a.log")), readFile(file("b.log")));
    // Existence is compared separately because readFile gives an empty string for a missing file,
    // so a missing and an empty settings file would look the same.
    EXPECT_EQ(fs::exists(file("a-settings.json")), fs::exists(file("b-settings.json")));
    EXPECT_EQ(readFile(file("a-settings.json")), readFile(file("b-settings.json")));
    bool seedMatters = false;
    for (const char* shot : {"shot-0001.png", "shot-0002.png", "shot-0003.png"}) {
        const std::string a = readFile(file("a-shots") / shot);
        // Two missing shots would compare equal, so the first must hold something before the
        // comparison counts.
        ASSERT_FALSE(a.empty()) << shot;
        EXPECT_EQ(a, readFile(file("b-shots") / shot)) << shot;
        // One differing shot is enough, since the seed need not show at each of the three moments.
        seedMatters = seedMatters || a != readFile(file("c-shots") / shot);
    }
    EXPECT_TRUE(seedMatters) << "another seed throws other confetti";
    // A shot every 0.5 seconds over 1.5 seconds makes exactly three.
    EXPECT_FALSE(fs::exists(file("a-shots") / "shot-0004.png"));

    // What was replayed is what gets recorded.
    const ReplayParse played = parseReplay(kReplay, "replay");
    const ReplayParse recorded = loadReplayFile(file("a-record.txt").string());
    ASSERT_EQ(recorded.error, "");
    // The loop indexes both lists together, so the counts must agree first.
    ASSERT_EQ(recorded.events.size(), played.events.size());
    for (std::size_t i = 0; i < played.events.size(); ++i) {
        EXPECT_EQ(recorded.events[i].kind, played.events[i].kind) << i;
        // Times may shift by up to one frame at 60 frames per second. The event at 0.617 lies
        // between frame 37 (0.6167) and frame 38 (0.6333), and either time is within 1/60. Kinds
        // and positions must match exactly.
        EXPECT_NEAR(recorded.events[i].time, played.events[i].time, 1.0 / 60) << i;
        EXPECT_EQ(recorded.events[i].position, played.events[i].position) << i;
    }
}

// The window drawn by SDL's software renderer and by its OpenGL ES 2 renderer, a phone's
// (Mesa's here).
class RealWindow : public DesktopBinary, public ::testing::WithParamInterface<std::string> {};

TEST_P(RealWindow, OpensUnderAVirtualDisplay) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed (apt-get install xvfb)";
    write("replay.txt", kReplay);
    const Finished r = run("--scene Showcase --fps 60 --seconds 3 --replay " + file("replay.txt").string() + " --log " +
                          file("window.log").string() + " --settings " + file("settings.json").string() + " --screenshot " +
                          file("shots").string(),
                      // The system's X and D-Bus libraries keep a few allocations for the
                      // life of the process; the game's own code is leak-checked by the headless runs.
                      "env SDL_RENDER_DRIVER=" + GetParam() + " ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" xvfb-run -a -s '-screen 0 1280x720x24'");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(readFile(file("window.log")).find("Renderer: " + GetParam() + "\n"), std::string::npos) << r.out;
    const std::string shot = readFile(file("shots") / "shot-0001.png");
    EXPECT_GT(shot.size(), 20000u) << "the window's picture at the end is a real frame";
}

INSTANTIATE_TEST_SUITE_P(EveryRenderer, RealWindow, ::testing::Values("software", "opengles2"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace pf
