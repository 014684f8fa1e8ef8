// The kill test of the stored files: a child process changes a setting and counts an
// event of the rate prompt in a loop (every change is a whole atomic write of its file)
// and is killed with SIGKILL at a random moment; then the settings file must be whole and
// hold the last change the child saw saved, or the one after it (saved, but killed before
// it could say so), and the rate prompt's file must be whole, read without a problem and
// have lost no event counted before. Every round goes on from the files the previous kill
// left, through a fresh store and prompt that also clear the temporary files of the
// interrupted writes.
//
//     foodtruck_settings_kill [--rounds N] [--seed S] [--dir FOLDER]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/rate/rate_prompt.h"
#include "platform/storage/settings_store.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kCounter = "CurrentlyLoadedScene";
// Values every write carries along: a torn or mixed-up file loses some of them.
const std::pair<const char*, int> kKept[] = {
    {"ConsentSet", 1}, {"PrivacyPolicyPanelShownOnce", 1}, {"LevelLoacked0", 1}, {"LevelLoacked1", 1}, {"LevelLoacked2", 1}};

class SilentLog : public pf::Log {
public:
    void info(std::string_view) override {}
    void error(std::string_view line) override { std::fprintf(stderr, "child: %.*s\n", static_cast<int>(line.size()), line.data()); }
};

pf::RatePrompt ratePrompt(const std::string& path, pf::Log& log) {
    pf::RatePromptOptions options;
    options.packageId = "com.foodtruckstudio.kids";
    options.conditionsPath = path;
    return pf::RatePrompt(options, log);
}

// The rate prompt's file as the next run reads it: its events, or nullopt (and `problem`)
// when it is not whole.
std::optional<int> countedEvents(const std::string& path, std::string& problem) {
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (text.empty()) return 0;  // not written yet
    const pf::RateConditions read = pf::RateConditions::fromJson(text, problem);
    if (!problem.empty()) return std::nullopt;
    return read.customEvents;
}

// The child: counts on from what the files hold and reports every saved value.
[[noreturn]] void writeForEver(const std::string& path, const std::string& ratePath, int reportFd) {
    SilentLog log;
    pf::FileSettings settings(path, log);
    pf::RatePrompt prompt = ratePrompt(ratePath, log);
    for (const auto& [key, value] : kKept) settings.setInt(key, value);
    for (int value = settings.getInt(kCounter);;) {
        prompt.incrementCustomEvent();
        settings.setInt(kCounter, ++value);
        if (!settings.saved() || ::write(reportFd, &value, sizeof value) != sizeof value) ::_exit(3);
    }
}

struct Options {
    int rounds = 300;
    std::uint64_t seed = 1;
    std::string dir;
};

std::optional<Options> parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return std::nullopt;
        const std::string value = argv[++i];
        if (arg == "--rounds") o.rounds = std::stoi(value);
        else if (arg == "--seed") o.seed = std::stoull(value);
        else if (arg == "--dir") o.dir = value;
        else return std::nullopt;
    }
    return o;
}

// What is wrong with the file after a kill, or "" when it is whole and holds
// `lastSaved` or `lastSaved + 1`.
std::string check(const std::string& path, int lastSaved) {
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (text.empty()) return lastSaved == 0 ? "" : "the file is gone or empty";
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) return "the file is not a whole JSON object: " + text;
    if (lastSaved > 0)
        for (const auto& [key, value] : kKept)
            if (!doc.contains(key) || doc[key] != value) return std::string("lost ") + key + ": " + text;
    const int held = doc.contains(kCounter) && doc[kCounter].is_number_integer() ? doc[kCounter].get<int>() : 0;
    if (held != lastSaved && held != lastSaved + 1)
        return "holds " + std::to_string(held) + ", the last saved value was " + std::to_string(lastSaved);
    return "";
}

int leftoverFiles(const fs::path& dir) {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        n += entry.path().filename() != "settings.json" && entry.path().filename() != "rate-prompt.json";
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: foodtruck_settings_kill [--rounds N] [--seed S] [--dir FOLDER]\n");
        return 2;
    }
    const fs::path dir = options->dir.empty() ? fs::temp_directory_path() / ("foodtruck-kill-" + std::to_string(::getpid())) : fs::path(options->dir);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "settings.json").string(), ratePath = (dir / "rate-prompt.json").string();
    std::mt19937_64 random(options->seed);
    // Up to a few writes' time: kills land before the first write, inside one and between two.
    std::uniform_int_distribution<int> killAfterMicroseconds(0, 4000);

    int lastSaved = 0, kills = 0, leftovers = 0, events = 0;
    for (int round = 1; round <= options->rounds; ++round) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return 1;
        const pid_t child = ::fork();
        if (child < 0) return 1;
        if (child == 0) {
            ::close(pipeFds[0]);
            writeForEver(path, ratePath, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Every value the child reported before it died, in order.
        for (int value = 0; ::read(pipeFds[0], &value, sizeof value) == sizeof value;) lastSaved = value;
        ::close(pipeFds[0]);
        if (!WIFSIGNALED(status)) {
            std::fprintf(stderr, "round %d: the writer stopped by itself (status %d)\n", round, status);
            return 1;
        }
        ++kills;
        leftovers += leftoverFiles(dir);
        if (const std::string problem = check(path, lastSaved); !problem.empty()) {
            std::fprintf(stderr, "round %d (seed %llu): %s\n", round, static_cast<unsigned long long>(options->seed), problem.c_str());
            return 1;
        }
        std::string rateProblem;
        const auto counted = countedEvents(ratePath, rateProblem);
        if (!counted || *counted < events) {
            std::fprintf(stderr, "round %d (seed %llu): the rate prompt's file %s\n", round, static_cast<unsigned long long>(options->seed),
                         counted ? ("holds " + std::to_string(*counted) + " events, " + std::to_string(events) + " were counted before").c_str()
                                 : ("is damaged: " + rateProblem).c_str());
            return 1;
        }
        events = *counted;
        // The next round's store goes on from what the file holds, whichever of the two.
        SilentLog log;
        lastSaved = pf::FileSettings(path, log).getInt(kCounter);
    }
    SilentLog log;
    pf::FileSettings last(path, log);
    ratePrompt(ratePath, log);
    const int remaining = leftoverFiles(dir);
    std::printf("settings kill test: %d kills, both files whole every time, last value %d, %d rate prompt events; %d temporary files left "
                "by kills, %d after reopening\n",
                kills, lastSaved, events, leftovers, remaining);
    fs::remove_all(dir);
    return remaining == 0 ? 0 : 1;
}
