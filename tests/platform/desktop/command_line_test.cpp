#include <gtest/gtest.h>

#include <set>

#include "platform/desktop/command_line.h"
#include "platform/ui/parental_gate.h"

namespace pf {
namespace {

using Outcome = CommandLineResult::Outcome;

TEST(CommandLine, RejectsBadArgumentListsWithExitCode2AndSaysWhy) {
    struct Case {
        std::vector<std::string> args;
        const char* message;  // a fragment of the error
    } cases[] = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"-x"}, "unknown option \"-x\""},
        {{"Showcase"}, "unexpected argument \"Showcase\""},
        {{"--scene"}, "--scene needs a value"},
        {{"--scene", "--headless"}, "--scene needs a value"},
        {{"--fps", "0"}, "--fps expects a whole number"},
        {{"--fps", "60.5"}, "--fps expects a whole number"},
        {{"--fps", "abc"}, "got \"abc\""},
        {{"--fps", "5000"}, "from 1 to 1000"},
        {{"--seconds", "-1"}, "--seconds expects a number of seconds above 0"},
        {{"--seconds", "0"}, "--seconds expects"},
        {{"--seconds", "nan"}, "--seconds expects"},
        {{"--seconds", "2s"}, "--seconds expects"},
        {{"--seed", "-3"}, "--seed expects a whole number"},
        {{"--seed", "99999999999999999999999"}, "--seed expects"},
        {{"--size", "1280"}, "--size expects WIDTHxHEIGHT"},
        {{"--size", "0x720"}, "--size expects"},
        {{"--size", "1280x-720"}, "--size expects"},
        {{"--size", "99999x720"}, "--size expects"},
        {{"--screenshot-every", "1", "--seconds", "2"}, "--screenshot-every needs --screenshot DIR"},
        {{"--screenshot-every", "0", "--screenshot", "d"}, "--screenshot-every expects"},
        {{"--autoplay", "--replay", "r.txt"}, "give only one"},
        {{"--headless"}, "--headless needs --seconds S"},
        {{"--fps", "30", "--fps", "60"}, "--fps is given more than once"},
        {{"--record", "same.txt", "--replay", "same.txt"}, "name the same file"},
        {{"--log", ""}, "--log needs a non-empty value"},
        {{"--lang", "../en"}, "--lang expects a language code"},
        {{"--lang", "pt_BR"}, "--lang expects"},
        {{"--lang", "texts/en"}, "--lang expects"},
    };
    for (const Case& c : cases) {
        const CommandLineResult r = parseCommandLine(c.args);
        std::string shown;
        for (const auto& a : c.args) shown += a + " ";
        EXPECT_EQ(r.outcome, Outcome::Error) << shown;
        EXPECT_EQ(r.exitCode(), 2) << shown;
        EXPECT_NE(r.error.find(c.message), std::string::npos) << shown << "-> " << r.error;
    }
}

TEST(CommandLine, ReadsEveryFlag) {
    const CommandLineResult r = parseCommandLine(
        {"--scene", "Showcase", "--settings", "s.json", "--content", "c", "--headless", "--fps", "30", "--seconds", "2.5",
         "--autoplay", "--screenshot", "shots", "--screenshot-every", "0.5", "--offline", "--seed", "18446744073709551615",
         "--log", "l.txt", "--record", "rec.txt", "--size", "2400x1080", "--lang", "zh-Hans"});
    ASSERT_EQ(r.outcome, Outcome::Run) << r.error;
    const CommandLine& o = r.options;
    EXPECT_EQ(o.scene, "Showcase");
    EXPECT_EQ(o.settingsFile, "s.json");
    EXPECT_EQ(o.contentDir, "c");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.fps, 30);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.screenshotDir, "shots");
    EXPECT_DOUBLE_EQ(*o.screenshotEvery, 0.5);
    EXPECT_TRUE(o.offline);
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.logFile, "l.txt");
    EXPECT_EQ(o.recordFile, "rec.txt");
    EXPECT_EQ(o.width, 2400);
    EXPECT_EQ(o.height, 1080);
    EXPECT_EQ(o.language, "zh-Hans");
}

TEST(CommandLine, DefaultsAndTheFixedFrameRate) {
    const CommandLineResult windowed = parseCommandLine({});
    ASSERT_EQ(windowed.outcome, Outcome::Run);
    EXPECT_EQ(windowed.options.width, 1280);
    EXPECT_EQ(windowed.options.height, 720);
    EXPECT_FALSE(windowed.options.seed);
    EXPECT_FALSE(windowed.options.fixedFps()) << "a window steps at the real frame time";

    const CommandLineResult headless = parseCommandLine({"--headless", "--seconds", "1"});
    EXPECT_EQ(headless.options.fixedFps(), 60);
    EXPECT_EQ(parseCommandLine({"--fps", "24"}).options.fixedFps(), 24);
}

// A phone launches without --seed: its random picks come from the clock reading the
// platform takes at start-up, so the gate's question differs from launch to launch.
// Given seeds, headless runs and replays play out the same every time.
TEST(CommandLine, TheSeedComesFromTheClockOnlyForAPlayersLaunch) {
    struct Case {
        std::vector<std::string> args;
        std::uint64_t expected;  // with the clock reading 7777
    };
    const Case cases[] = {
        {{}, 7777},
        {{"--autoplay"}, 7777},
        {{"--seed", "42"}, 42},
        {{"--seed", "1"}, 1},
        {{"--headless", "--seconds", "1"}, 1},
        {{"--headless", "--seconds", "1", "--seed", "9"}, 9},
        {{"--replay", "taps.txt"}, 1},
        {{"--replay", "taps.txt", "--seed", "5"}, 5},
    };
    for (const Case& c : cases) {
        const CommandLineResult parsed = parseCommandLine(c.args);
        ASSERT_EQ(parsed.outcome, Outcome::Run) << parsed.error;
        EXPECT_EQ(parsed.options.seedOfRun(7777), c.expected) << ::testing::PrintToString(c.args);
    }
    EXPECT_NE(parseCommandLine({}).options.seedOfRun(1234), parseCommandLine({}).options.seedOfRun(5678));
}

// What a child sees of the gate: the question and where each answer stands.
std::string gateScreen(std::uint64_t seed) {
    ParentalGate gate(static_cast<std::uint32_t>(seed));  // seeded as the desktop app seeds it
    gate.ask([] {});
    std::vector<OverlayBox> boxes;
    gate.draw(boxes);
    std::string screen;
    for (const OverlayBox& box : boxes) screen += box.text + "|";
    return screen;
}

// A child who watched the gate once must not pass it by position: launches a few
// seconds apart, each seeded from the clock, show other questions or other orders.
TEST(CommandLine, LaunchesFromTheClockAskDifferentGates) {
    const CommandLine launch = parseCommandLine({}).options;
    const std::uint64_t now = 1'798'848'000'000'000'000ull;  // the clock's nanoseconds on 2027-01-02
    std::set<std::string> seen;
    constexpr int kLaunches = 6;
    for (int i = 0; i < kLaunches; ++i) seen.insert(gateScreen(launch.seedOfRun(now + i * 3'000'000'000ull)));
    EXPECT_GE(seen.size(), kLaunches - 1u) << "nearly every launch asks its own gate";
    // A run with --seed asks the same gate every time.
    const CommandLine seeded = parseCommandLine({"--seed", "7"}).options;
    EXPECT_EQ(gateScreen(seeded.seedOfRun(now)), gateScreen(seeded.seedOfRun(now + 1)));
}

TEST(CommandLine, HelpExitsWithZeroAndListsEveryFlag) {
    for (const auto& args : {std::vector<std::string>{"--help"}, {"--fps", "30", "-h"}, {"--help", "--bogus"}}) {
        const CommandLineResult r = parseCommandLine(args);
        EXPECT_EQ(r.outcome, Outcome::Help) << args.front();
        EXPECT_EQ(r.exitCode(), 0);
    }
    const std::string usage = usageText("foodtruck");
    for (const char* flag : {"--scene", "--settings", "--content", "--headless", "--fps", "--seconds", "--autoplay", "--screenshot",
                             "--screenshot-every", "--offline", "--seed", "--log", "--record", "--replay", "--lang", "--size", "--help"})
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}

}  // namespace
}  // namespace pf
