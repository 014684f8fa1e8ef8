// The desktop build's command line (development and tests; a phone starts without
// one). Parsing is plain string work so that every error case is unit-tested.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

struct CommandLine {
    std::string scene;         // empty: the default start scene
    std::string settingsFile;  // empty: the user's preferences folder
    std::string contentDir;    // empty: beside the executable, else the source tree
    bool headless = false;
    std::optional<int> fps;    // fixed frame rate; headless runs default to 60
    std::optional<double> seconds;
    bool autoplay = false;
    std::string screenshotDir;
    std::optional<double> screenshotEvery;
    bool offline = false;
    std::optional<std::uint64_t> seed;  // none: see seedOfRun
    std::string logFile;
    std::string recordFile;
    std::string replayFile;
    int width = 1280, height = 720;
    std::string language;      // empty: the device's preferred languages

    // The frame rate a run steps at, when it is fixed.
    std::optional<int> fixedFps() const { return fps ? fps : headless ? std::optional<int>(60) : std::nullopt; }

    // The seed of every random choice: the one given; else 1 for a headless run or a
    // replay, which must play out the same every time (a replay whose recording names
    // its seed takes that one instead); else `clockReading`, which the platform takes
    // at start-up, so that a player's launches differ (the gate's question, the called
    // kid, the random dish).
    std::uint64_t seedOfRun(std::uint64_t clockReading) const {
        if (seed) return *seed;
        return headless || !replayFile.empty() ? 1 : clockReading;
    }
};

struct CommandLineResult {
    enum class Outcome { Run, Help, Error } outcome = Outcome::Run;
    CommandLine options;   // valid when outcome is Run
    std::string error;     // one line, when outcome is Error

    // 0 for help, 2 for an error (the process exit code when not running).
    int exitCode() const { return outcome == Outcome::Error ? 2 : 0; }
};

// `args` are the arguments after the program name.
CommandLineResult parseCommandLine(const std::vector<std::string>& args);

std::string usageText(std::string_view program);

}  // namespace pf
