#include "platform/desktop/command_line.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "platform/content/decimal_text.h"

namespace pf {
namespace {

constexpr int kMaxFps = 1000;     // replay times have millisecond resolution
constexpr int kMaxSide = 16384;

// The whole text must be the number: from_chars stops at the first other character, so "12x"
// leaves end short and fails, as does a value too large for long long. A minus sign is accepted,
// so callers check the range. On false, out may already hold the leading digits.
bool parseInt(std::string_view text, long long& out) {
    if (text.empty()) return false;
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), out);
    return err == std::errc{} && end == text.data() + text.size();
}

bool parseUnsigned(std::string_view text, std::uint64_t& out) {
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), out);
    return err == std::errc{} && end == text.data() + text.size();
}

bool parsePositiveNumber(std::string_view text, double& out) {
    return parseDecimal(text, out) && std::isfinite(out) && out > 0;
}

// Splits at the first 'x': "1280x720" gives 1280 and 720, while "1x2x3" leaves "2x3" for the
// height and fails. Both sides are checked as long long before narrowing to int, and width and
// height are written only when both pass.
bool parseSize(std::string_view text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    long long w = 0, h = 0;
    if (!parseInt(text.substr(0, x), w) || !parseInt(text.substr(x + 1), h)) return false;
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// What one flag does with its value; returns an error text or "".
using ValueReader = std::function<std::string(const std::string& value, CommandLine& out)>;

// The member pointer picks the field to set. An empty value is refused because an empty field
// stands for a flag that was not given.
std::string readText(std::string CommandLine::*member, const std::string& value, CommandLine& out) {
    if (value.empty()) return "needs a non-empty value";
    out.*member = value;
    return {};
}

const std::map<std::string, ValueReader, std::less<>>& valueFlags() {
    static const std::map<std::string, ValueReader, std::less<>> flags = {
        {"--scene", [](const std::string& v, CommandLine& o) { return readText(&CommandLine::scene, v, o); }},
        {"--settings", [](const std::string& v, CommandLine& o) { return readText(&CommandLine::settingsFile, v, o); }},
        {"--content", [](const std::string& v, CommandLine& o) { return readText(&CommandLine::contentDir, v, o); }},
        {"--screenshot", [](const std::string& v, CommandLine& o) { return readText(&CommandLine::screenshotDir, v, o); }},
        {"--log", [](const std::string& v, CommandLine& o) { return readText(&CommandLine::logFile, v, o); }},
        {"--record", [](const std::string& v, CommandLine& o) { return readText(&CommandLine::recordFile, v, o); }},
        {"--replay", [](const std::string& v, CommandLine& o) { return readText(&CommandLine::replayFile, v, o); }},
        {"--fps",
         [](const std::string& v, CommandLine& o) -> std::string {
             long long n = 0;
             if (!parseInt(v, n) || n < 1 || n > kMaxFps)
                 return "expects a whole number of frames per second from 1 to " + std::to_string(kMaxFps) + ", got \"" + v + "\"";
             o.fps = static_cast<int>(n);
             return {};
         }},
        {"--seconds",
         [](const std::string& v, CommandLine& o) -> std::string {
             double s = 0;
             if (!parsePositiveNumber(v, s)) return "expects a number of seconds above 0, got \"" + v + "\"";
             o.seconds = s;
             return {};
         }},
        {"--screenshot-every",
         [](const std::string& v, CommandLine& o) -> std::string {
             double s = 0;
             if (!parsePositiveNumber(v, s)) return "expects a number of seconds above 0, got \"" + v + "\"";
             o.screenshotEvery = s;
             return {};
         }},
        {"--seed",
         [](const std::string& v, CommandLine& o) -> std::string {
             std::uint64_t seed = 0;
             if (!parseUnsigned(v, seed)) return "expects a whole number from 0 to 18446744073709551615, got \"" + v + "\"";
             o.seed = seed;
             return {};
         }},
        {"--lang",
         [](const std::string& v, CommandLine& o) -> std::string {
             // A language code names a content file: letters and dashes only.
             const bool code = !v.empty() && v.size() <= 16 && v.front() != '-' &&
                               v.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-") == std::string::npos;
             if (!code) return "expects a language code such as en, pt-BR or zh-Hans, got \"" + v + "\"";
             o.language = v;
             return {};
         }},
        {"--size",
         [](const std::string& v, CommandLine& o) -> std::string {
             if (!parseSize(v, o.width, o.height))
                 return "expects WIDTHxHEIGHT in pixels (each 1 to " + std::to_string(kMaxSide) + "), e.g. 1280x720, got \"" + v + "\"";
             return {};
         }},
    };
    return flags;
}

// A name here must not also be in valueFlags: parseCommandLine looks here first and would never
// read its value.
const std::map<std::string, bool CommandLine::*, std::less<>>& switchFlags() {
    static const std::map<std::string, bool CommandLine::*, std::less<>> flags = {
        {"--headless", &CommandLine::headless},
        {"--autoplay", &CommandLine::autoplay},
        {"--offline", &CommandLine::offline},
    };
    return flags;
}

// Rules between flags, checked once every flag is read.
std::string checkCombination(const CommandLine& o) {
    if (o.screenshotEvery && o.screenshotDir.empty()) return "--screenshot-every needs --screenshot DIR";
    if (o.autoplay && !o.replayFile.empty()) return "--autoplay and --replay both drive the pointer; give only one";
    if (o.headless && !o.seconds && !o.autoplay)
        return "--headless needs --seconds S (or --autoplay) so that the run ends by itself";
    // Compares the names as text; the first test keeps two absent flags, both empty, from counting
    // as the same file.
    if (!o.recordFile.empty() && o.recordFile == o.replayFile) return "--record and --replay name the same file";
    return {};
}

// Starts from a new result, so options read before the error are dropped and the caller sees
// defaults.
CommandLineResult fail(std::string error) {
    CommandLineResult r;
    r.outcome = CommandLineResult::Outcome::Error;
    r.error = std::move(error);
    return r;
}

}  // namespace

CommandLineResult parseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult result;
    std::set<std::string, std::less<>> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Help wins over whatever follows it, but an error further left is reported first: "--fps
        // 0 --help" fails, while "--help --fps 0" shows the help.
        if (flag == "--help" || flag == "-h") {
            result.outcome = CommandLineResult::Outcome::Help;
            return result;
        }
        const bool known = valueFlags().count(flag) || switchFlags().count(flag);
        if (!known) {
            if (flag.rfind("-", 0) == 0) return fail("unknown option \"" + flag + "\"");
            return fail("unexpected argument \"" + flag + "\" (every option starts with --)");
        }
        if (!seen.insert(flag).second) return fail(flag + " is given more than once");
        if (auto s = switchFlags().find(flag); s != switchFlags().end()) {
            result.options.*(s->second) = true;
            continue;
        }
        // A value may start with one dash, so "--fps -5" reaches the reader and gets its range
        // message. Two dashes mean the value was left out, so "--log --headless" fails instead of
        // logging to a file of that name.
        if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return fail(flag + " needs a value");
        const std::string& value = args[++i];
        // The lookup cannot miss here: the flag is known and was not a switch.
        if (std::string error = valueFlags().find(flag)->second(value, result.options); !error.empty())
            return fail(flag + " " + error);
    }
    if (std::string error = checkCombination(result.options); !error.empty()) return fail(error);
    return result;
}

std::string usageText(std::string_view program) {
    std::string u = "Usage: " + std::string(program) + " [options]\n";
    u += R"(
  --scene NAME            start scene (default: 0Title, or Showcase while there is no title scene)
  --settings FILE         stored settings file (default: the user's preferences folder;
                          headless runs keep settings in memory unless this is given)
  --content PATH          content folder or packed content archive (default: the folder
                          beside the executable, else the source tree's)
  --headless              no window and no audio device; needs --seconds or --autoplay
  --fps N                 fixed frame rate: every frame advances 1/N seconds (headless: 60)
  --seconds S             stop after S seconds of frame time
  --autoplay              let the built-in player play the level; ends 3 s after it is finished
                          (exit code 3 when --seconds runs out first)
  --screenshot DIR        write PNG screenshots DIR/shot-0001.png, ... (one at the end of the run
                          unless --screenshot-every is given)
  --screenshot-every S    a screenshot every S seconds of frame time
  --offline               the network is unreachable
  --seed N                seed of every random choice (default: the clock; 1 with
                          --headless; with --replay the recording's own, else 1)
  --log FILE              also write every log line to FILE
  --record FILE           write the pointer and back-key events to FILE
  --replay FILE           play the pointer and back-key events of FILE
  --lang CODE             language of the grown-ups' texts, e.g. en, pt-BR, zh-Hans
                          (default: the system's preferred languages, else English)
  --size WxH              window or headless screen size in pixels (default 1280x720)
  --help                  show this text

Replay files have one event per line, times in seconds since the start (frame n of an
--fps run is at n/fps), positions in pixels from the bottom-left corner:
  1.250 down 640 360
  1.300 move 700 360
  1.900 up
  3.000 back down
  3.100 back up

Exit codes: 0 normal end, 1 a broken start scene or start-up failure, 2 a bad command line,
3 --autoplay did not finish the level within --seconds.
)";
    return u;
}

}  // namespace pf
