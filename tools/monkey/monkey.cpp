// The monkey: drives the real desktop game, headless, with dense random pointer and
// back-key input (monkey_input.h) over every scene that has a file, from every stored
// state (run_plan.h), and checks after every frame what must always hold
// (invariants.h). Everything follows from the seed: the plan of runs, each run's input
// and the game's own random choices. The desktop build records each run's input as a
// replay file, so a failing run is replayed with the command the monkey prints; a run
// that crashes (or that a sanitizer stops) prints the same before the process ends.
//
//     foodtruck_monkey [--events N] [--seed S] [--seconds PER_RUN] [--run INDEX] [--out DIR]
//     foodtruck_monkey --recovery RUNS [--seed S] [--run INDEX] [--out DIR]
//
// --events: how many input events in all (default 300000); --run: only that run of
// the seed's plan; --out: where the run files go (default: a fresh temporary folder).
// --recovery: instead of random input, RUNS recovery runs (recovery.h; from run INDEX on
// with --run): a clumsy child, then the autoplay, which must finish the level in its own
// time plus a minute.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "game/game_registry.h"
#include "game/scene_catalogue.h"
#include "invariants.h"
#include "monkey_input.h"
#include "platform/autoplay/next_touch.h"
#include "platform/core/engine.h"
#include "platform/desktop/autoplay.h"
#include "platform/desktop/command_line.h"
#include "platform/desktop/run_schedule.h"
#include "platform/sdl/desktop_app.h"
#include "play_area.h"
#include "recovery.h"
#include "run_plan.h"

#if defined(__SANITIZE_ADDRESS__)
#define MONKEY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MONKEY_SANITIZED 1
#endif
#endif
#ifdef MONKEY_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace monkey {
namespace {

namespace fs = std::filesystem;

struct Options {
    long long events = 300'000;
    std::uint64_t seed = 1;
    double seconds = 20;
    std::optional<int> onlyRun;
    std::optional<int> recoveryRuns;
    std::string out;
};

std::optional<Options> parse(int argc, char** argv) {
    Options o;
    try {
        for (int i = 1; i + 1 < argc; i += 2) {
            const std::string flag = argv[i], value = argv[i + 1];
            if (flag == "--events") o.events = std::stoll(value);
            else if (flag == "--seed") o.seed = std::stoull(value);
            else if (flag == "--seconds") o.seconds = std::stod(value);
            else if (flag == "--run") o.onlyRun = std::stoi(value);
            else if (flag == "--out") o.out = value;
            else if (flag == "--recovery") o.recoveryRuns = std::stoi(value);
            else return std::nullopt;
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (argc % 2 == 0 || o.events <= 0 || !(o.seconds > 0) || (o.recoveryRuns && *o.recoveryRuns <= 0)) return std::nullopt;
    return o;
}

// ---- what a dying process still says ----

char dyingWords[4096];

int reportFd = 2;  // the terminal's stderr, kept when the game's output is silenced

void sayDyingWords() {
    const std::size_t length = ::strnlen(dyingWords, sizeof dyingWords);
    if (length) [[maybe_unused]] auto written = ::write(reportFd, dyingWords, length);
}

void onFatalSignal(int signal) {
    sayDyingWords();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void prepareDyingWords(const std::string& text) {
    std::snprintf(dyingWords, sizeof dyingWords, "%s", text.c_str());
}

void listenForDeath() {
    for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, onFatalSignal);
#ifdef MONKEY_SANITIZED
    __sanitizer_set_death_callback(sayDyingWords);
#endif
}

// ---- one run ----

struct RunFiles {
    fs::path folder;
    fs::path settings() const { return folder / "settings.json"; }
    fs::path startSettings() const { return folder / "start-settings.json"; }
    fs::path replay() const { return folder / "run.replay"; }
    fs::path log() const { return folder / "run.log"; }
};

struct Outcome {
    std::size_t events = 0;
    long long frames = 0;
    std::string broken;  // empty: everything held
};

// The desktop build's options for the run; the monkey's own run takes its input from
// the monkey (the autoplay seam) and records it, a replay of it reads the recording.
std::vector<std::string> desktopArguments(const RunPlan& plan, const RunFiles& files, bool replay) {
    std::vector<std::string> args{"--headless", "--scene", plan.scene, "--size", std::to_string(plan.width) + "x" + std::to_string(plan.height),
                                  "--fps", std::to_string(plan.fps), "--seed", std::to_string(plan.seed), "--seconds", std::to_string(plan.seconds),
                                  "--settings", files.settings().string()};
    for (const std::string& a : replay ? std::vector<std::string>{"--replay", files.replay().string()}
                                       : std::vector<std::string>{"--autoplay", "--record", files.replay().string(), "--log", files.log().string()})
        args.push_back(a);
    return args;
}

std::string describe(const RunPlan& plan) {
    char text[256];
    std::snprintf(text, sizeof text, "run %d: %s from %s, %dx%d at %d fps, seed %llu, %.0f events a second", plan.index,
                  plan.scene.c_str(), plan.state.name.c_str(), plan.width, plan.height, plan.fps,
                  static_cast<unsigned long long>(plan.seed), plan.eventsPerSecond);
    return text;
}

std::string replayCommand(const std::string& foodtruck, const RunPlan& plan, const RunFiles& files) {
    std::string command = "cp '" + files.startSettings().string() + "' '" + files.settings().string() + "' && " + foodtruck;
    for (const auto& a : desktopArguments(plan, files, true)) command += " '" + a + "'";
    return command;
}

void writeStartSettings(const RunPlan& plan, const RunFiles& files) {
    fs::remove_all(files.folder);
    fs::create_directories(files.folder);
    std::ofstream(files.settings()) << plan.state.settingsJson << "\n";
    std::ofstream(files.startSettings()) << plan.state.settingsJson << "\n";
}

Outcome playRun(const RunPlan& plan, const RunFiles& files) {
    writeStartSettings(plan, files);
    Outcome outcome;
    const MonkeyInput* fingers = nullptr;
    pf::autoplayFactory() = [&](pf::Engine&, std::uint64_t seed) {
        auto input = std::make_unique<MonkeyInput>(seed, plan.eventsPerSecond);
        fingers = input.get();
        return input;
    };
    const pf::CommandLineResult parsed = pf::parseCommandLine(desktopArguments(plan, files, false));
    if (parsed.outcome != pf::CommandLineResult::Outcome::Run) return {0, 0, "the run's command line is refused: " + parsed.error};
    pf::DesktopApp app(parsed.options, {ft::gameRegistry(), ft::sceneCatalogue(), ft::kTitleScene});
    if (const int code = app.start(); code != 0) return {0, 0, "the scene does not start (exit code " + std::to_string(code) + ")"};
    Invariants invariants(app.engine());
    for (bool more = true; more;) {
        more = app.frame();
        ++outcome.frames;
        outcome.events = static_cast<std::size_t>(fingers->events());
        outcome.broken = invariants.afterFrame(app.engine());
        if (!outcome.broken.empty()) {
            outcome.broken = "after frame " + std::to_string(outcome.frames) + " (" + std::to_string(outcome.frames / static_cast<double>(plan.fps)) +
                             " s) in " + app.engine().sceneName() + ": " + outcome.broken;
            return outcome;
        }
    }
    outcome.broken = invariants.afterRun(app.engine().settings(), files.settings().string());
    return outcome;
}

// ---- a recovery run ----

struct Recovery {
    std::string broken;     // empty: it finished in time and everything held
    double usual = 0;       // the autoplay's own game time for the level
    double took = 0;        // the autoplay's game time after the clumsy child
    double seconds = 0;     // the length of the run with the clumsy child
    bool tookOver = false;  // the autoplay took over (the level may be finished before)
    long long frames = 0;
};

// What pulses on the screen at the end of a run that did not finish, and whether it takes a press.
std::string whatCalls(pf::Engine& engine) {
    std::string out;
    if (!engine.mainCamera()) return "no camera";
    for (pf::SceneObject* o : pf::pulsingOnScreen(engine)) out += " " + o->describe() + (pf::pressablePart(engine, *o) ? " (takes a press)" : "");
    return out.empty() ? "nothing pulses on the screen" : "pulsing:" + out;
}

// Plays the run's level with `input` until the desktop run ends; the game time at which
// the level was finished, if it was.
template <class MakeInput, class AfterFrame>
std::optional<double> playLevel(const RunPlan& plan, const RunFiles& files, MakeInput makeInput, AfterFrame afterFrame, std::string& broken,
                                std::string* callingAtEnd = nullptr) {
    writeStartSettings(plan, files);
    pf::autoplayFactory() = makeInput;
    const pf::CommandLineResult parsed = pf::parseCommandLine(desktopArguments(plan, files, false));
    if (parsed.outcome != pf::CommandLineResult::Outcome::Run) {
        broken = "the run's command line is refused: " + parsed.error;
        return std::nullopt;
    }
    pf::DesktopApp app(parsed.options, {ft::gameRegistry(), ft::sceneCatalogue(), ft::kTitleScene});
    if (const int code = app.start(); code != 0) {
        broken = "the scene does not start (exit code " + std::to_string(code) + ")";
        return std::nullopt;
    }
    std::optional<double> finishedAt;
    long long frames = 0;
    for (bool more = true; more && broken.empty();) {
        more = app.frame();
        ++frames;
        const double time = static_cast<double>(frames) / plan.fps;
        if (!finishedAt && app.engine().levelFinished()) finishedAt = time;
        broken = afterFrame(app.engine(), time);
    }
    if (callingAtEnd) *callingAtEnd = whatCalls(app.engine());
    return finishedAt;
}

Recovery playRecovery(const RecoveryPlan& recovery, const RunFiles& files) {
    Recovery result;
    // The level as the autoplay plays it alone, with the same seed: its usual time.
    RunPlan alone = recovery.run;
    alone.seconds = 900;
    const auto usual = playLevel(alone, files, pf::makeAutoplay, [](pf::Engine&, double) { return std::string(); }, result.broken);
    if (!result.broken.empty()) return result;
    if (!usual) return {"the autoplay alone does not finish the level in 900 s"};
    result.usual = *usual;

    RunPlan clumsy = recovery.run;
    const double lead = recovery.leadShare * result.usual;
    clumsy.seconds = lead + recovery.clumsySeconds + result.usual + kRecoveryAllowance + pf::RunSchedule::kAutoplayGraceSeconds + 45;
    result.seconds = clumsy.seconds;
    const RecoveryInput* input = nullptr;  // the run owns it: read only while the run lives
    std::optional<double> handedOverAt;
    std::unique_ptr<Invariants> invariants;
    PlayAreaWatch playArea;
    const auto make = [&](pf::Engine& engine, std::uint64_t seed) {
        auto made = std::make_unique<RecoveryInput>(engine, seed, lead, recovery.clumsySeconds);
        input = made.get();
        invariants = std::make_unique<Invariants>(engine);
        return made;
    };
    const auto check = [&](pf::Engine& engine, double time) {
        ++result.frames;
        handedOverAt = input->handedOverAt();
        std::string broken = invariants->afterFrame(engine);
        if (broken.empty()) broken = playArea.afterFrame(engine);
        if (!broken.empty()) {
            char at[96];
            std::snprintf(at, sizeof at, "after frame %lld (%.2f s) in ", result.frames, time);
            broken = at + engine.sceneName() + ": " + broken;
        }
        return broken;
    };
    std::string calling;
    const auto finished = playLevel(clumsy, files, make, check, result.broken, &calling);
    if (!result.broken.empty()) return result;
    char text[256];
    const bool tookOver = handedOverAt.has_value();
    if (finished && (!tookOver || *finished <= *handedOverAt)) return result;  // finished before the clumsy child was done
    if (!tookOver) {
        std::snprintf(text, sizeof text, "the clumsy child never let the autoplay take over (its finger held or the exit question up); ");
        result.broken = text + calling;
        return result;
    }
    const double handedOver = *handedOverAt;
    result.tookOver = true;
    if (!finished) {
        std::snprintf(text, sizeof text, "the level is not finished %.0f s after the autoplay took over at %.1f s (alone it takes %.1f s); ",
                      clumsy.seconds - handedOver, handedOver, result.usual);
        result.broken = text + calling;
        return result;
    }
    result.took = *finished - handedOver;
    if (result.took > result.usual + kRecoveryAllowance) {
        std::snprintf(text, sizeof text, "the autoplay took %.1f s after the clumsy child, more than its own %.1f s and a minute", result.took, result.usual);
        result.broken = text;
    }
    return result;
}

std::string describe(const RecoveryPlan& recovery) {
    char text[96];
    std::snprintf(text, sizeof text, ", %.1f s of clumsy play after %.0f %% of the level", recovery.clumsySeconds, 100 * recovery.leadShare);
    return describe(recovery.run) + text;
}

int runRecoveries(const Options& options, const std::string& contentRoot, const std::string& foodtruck, const RunFiles& files, FILE* report,
                  const char* self) {
    const auto levels = levelScenes(contentRoot);
    const auto began = std::chrono::steady_clock::now();
    double usual = 0, took = 0, worstExtra = -1e9;
    int runs = 0, takenOver = 0;
    const int first = options.onlyRun.value_or(0);
    const int count = *options.recoveryRuns;  // from run INDEX on, when --run gives one
    for (int index = first; index < first + count; ++index) {
        const RecoveryPlan plan = planRecovery(levels, options.seed, index);
        RunPlan recorded = plan.run;  // the replay is of the clumsy run, with its own length
        const std::string rerun = std::string(self) + " --recovery 1 --seed " + std::to_string(options.seed) + " --run " + std::to_string(index);
        prepareDyingWords("\nmonkey: the process died in recovery " + describe(plan) + "\n  run it again: " + rerun + "\n");
        const Recovery result = playRecovery(plan, files);
        ++runs;
        if (result.tookOver) {
            ++takenOver;
            usual += result.usual;
            took += result.took;
            worstExtra = std::max(worstExtra, result.took - result.usual);
        }
        if (!result.broken.empty()) {
            recorded.seconds = result.seconds;
            std::fprintf(report, "monkey: recovery %s (session seed %llu)\n  broken: %s\n  replay it: %s\n  or: %s\n  its log: %s\n",
                         describe(plan).c_str(), static_cast<unsigned long long>(options.seed), result.broken.c_str(),
                         replayCommand(foodtruck, recorded, files).c_str(), rerun.c_str(), files.log().c_str());
            return 1;
        }
        if (options.onlyRun) std::fprintf(report, "monkey: recovery %s: autoplay alone %.1f s, after the clumsy child %.1f s\n", describe(plan).c_str(), result.usual, result.took);
    }
    prepareDyingWords("");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::fprintf(report,
                 "monkey: %d recovery runs over %zu levels from %zu stored states, seed %llu, in %.1f s: every level finished; in the %d runs "
                 "the autoplay took over after the clumsy child it needed on average %.1f s (alone %.1f s), at most %.1f s more than alone; "
                 "every invariant held\n",
                 runs, levels.size(), storedStates().size(), static_cast<unsigned long long>(options.seed), seconds, takenOver,
                 took / std::max(takenOver, 1), usual / std::max(takenOver, 1), worstExtra);
    return 0;
}

// The game's own log lines go to the run's log file, not to the terminal; the monkey's
// reports and the sanitizers' go to the terminal's stderr.
FILE* silenceTheGame() {
    reportFd = ::dup(2);
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) {
        ::dup2(null, 1);
        ::dup2(null, 2);
    }
#ifdef MONKEY_SANITIZED
    __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(reportFd)));
#endif
    return ::fdopen(reportFd, "w");
}

}  // namespace
}  // namespace monkey

int main(int argc, char** argv) {
    using namespace monkey;
    const auto options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: foodtruck_monkey [--events N] [--seed S] [--seconds PER_RUN] [--run INDEX] [--out DIR]\n"
                     "       foodtruck_monkey --recovery RUNS [--seed S] [--run INDEX] [--out DIR]\n");
        return 2;
    }
    const std::string contentRoot = std::string(FOODTRUCK_SOURCE_DIR) + "/content";
    const auto scenes = scenesWithFiles(contentRoot);
    const fs::path out = options->out.empty() ? fs::temp_directory_path() / ("foodtruck-monkey-" + std::to_string(::getpid())) : fs::path(options->out);
    const std::string foodtruck = (fs::absolute(argv[0]).parent_path() / "foodtruck").string();
    const RunFiles files{out / "run"};
    FILE* report = silenceTheGame();
    listenForDeath();
    if (options->recoveryRuns) {
        const int code = runRecoveries(*options, contentRoot, foodtruck, files, report, argv[0]);
        if (code == 0 && options->out.empty()) fs::remove_all(out);
        return code;
    }

    const auto began = std::chrono::steady_clock::now();
    long long events = 0, frames = 0;
    double played = 0;
    int runs = 0;
    for (int index = options->onlyRun.value_or(0); options->onlyRun ? runs < 1 : events < options->events; ++index) {
        const RunPlan plan = planRun(scenes, options->seed, index, options->seconds);
        const std::string replay = replayCommand(foodtruck, plan, files);
        prepareDyingWords("\nmonkey: the process died in " + describe(plan) + " (session seed " + std::to_string(options->seed) +
                          ")\n  replay it: " + replay + "\n  or: " + argv[0] + " --seed " + std::to_string(options->seed) + " --run " +
                          std::to_string(index) + "\n");
        const Outcome outcome = playRun(plan, files);
        events += static_cast<long long>(outcome.events);
        frames += outcome.frames;
        played += static_cast<double>(outcome.frames) / plan.fps;
        ++runs;
        if (options->onlyRun) std::fprintf(report, "monkey: %s\n  replay it: %s\n", describe(plan).c_str(), replay.c_str());
        if (!outcome.broken.empty()) {
            std::fprintf(report, "monkey: %s (session seed %llu)\n  broken %s\n  replay it: %s\n  its log: %s\n", describe(plan).c_str(),
                         static_cast<unsigned long long>(options->seed), outcome.broken.c_str(), replay.c_str(), files.log().c_str());
            return 1;
        }
    }
    prepareDyingWords("");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::string names;
    for (const auto& s : scenes) names += " " + s;
    std::fprintf(report, "monkey: %d runs, %lld events, %lld frames (%.0f s of play) over%s from %zu stored states, seed %llu, in %.1f s: every invariant held\n",
                 runs, events, frames, played, names.c_str(), storedStates().size(), static_cast<unsigned long long>(options->seed), seconds);
    if (options->out.empty()) fs::remove_all(out);  // a folder given with --out keeps the last run's files
    return 0;
}
