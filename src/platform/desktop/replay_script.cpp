#include "platform/desktop/replay_script.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/content/decimal_text.h"

namespace pf {
namespace {

// Runs of spaces and tabs count as one gap, so no word is empty. The views point into the text
// behind `line` and must not outlive it.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

bool number(std::string_view text, double& out) { return parseDecimal(text, out) && std::isfinite(out); }

// Reads one non-empty line; returns an error text or "".
std::string readLine(std::string_view line, ReplayEvent& event) {
    const auto w = words(line);
    // w[0] exists because parseReplay() skips lines without words.
    if (!number(w[0], event.time) || event.time < 0) return "expected a time in seconds (0 or more) first";
    if (w.size() < 2) return "expected an event after the time (down, move, up, back)";
    const std::string_view kind = w[1];
    if (kind == "down" || kind == "move") {
        event.kind = kind == "down" ? ReplayEvent::Kind::Down : ReplayEvent::Kind::Move;
        double x = 0, y = 0;
        if (w.size() != 4 || !number(w[2], x) || !number(w[3], y))
            return "expected \"" + std::string(kind) + " X Y\" with the position in pixels";
        event.position = {static_cast<float>(x), static_cast<float>(y)};
        return {};
    }
    if (kind == "up") {
        if (w.size() != 2) return "\"up\" takes no position";
        event.kind = ReplayEvent::Kind::Up;
        return {};
    }
    if (kind == "back") {
        if (w.size() != 3 || (w[2] != "down" && w[2] != "up")) return "expected \"back down\" or \"back up\"";
        event.kind = w[2] == "down" ? ReplayEvent::Kind::BackDown : ReplayEvent::Kind::BackUp;
        return {};
    }
    return "unknown event \"" + std::string(kind) + "\" (expected down, move, up or back)";
}

// "# seed 123": the seed line a recorder writes first.
std::optional<std::uint64_t> recordedSeed(std::string_view line) {
    const auto w = words(line);
    if (w.size() != 3 || w[0] != "#" || w[1] != "seed") return std::nullopt;
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(w[2].data(), w[2].data() + w[2].size(), seed);
    if (error != std::errc() || end != w[2].data() + w[2].size()) return std::nullopt;
    return seed;
}

}  // namespace

ReplayParse parseReplay(std::string_view text, std::string_view fileName) {
    ReplayParse result;
    int lineNumber = 0;
    std::size_t start = 0;
    double last = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (words(line).empty()) continue;
        if (words(line)[0].front() == '#') {
            if (const auto seed = recordedSeed(line)) result.seed = seed;
            continue;
        }
        ReplayEvent event;
        std::string error = readLine(line, event);
        if (error.empty() && event.time + kReplayTimeTolerance < last) error = "time goes backwards";
        if (!error.empty()) {
            result.events.clear();
            result.error = std::string(fileName) + ":" + std::to_string(lineNumber) + ": " + error + ": \"" + std::string(line) + "\"";
            return result;
        }
        last = std::max(last, event.time);
        result.events.push_back(event);
    }
    return result;
}

ReplayParse loadReplayFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {{}, path + ": cannot be read", std::nullopt};
    std::ostringstream text;
    text << in.rdbuf();
    return parseReplay(text.str(), path);
}

// Time is rounded to milliseconds. Whole coordinates are written without decimals and others with
// two, so 640 gives "640" and 12.5 gives "12.50".
std::string formatReplayEvent(const ReplayEvent& event) {
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", event.time);
    auto coordinate = [](float v) {
        char buf[32];
        if (v == std::round(v)) std::snprintf(buf, sizeof buf, "%.0f", v);
        else std::snprintf(buf, sizeof buf, "%.2f", v);
        return std::string(buf);
    };
    const std::string t(time);
    switch (event.kind) {
        case ReplayEvent::Kind::Down: return t + " down " + coordinate(event.position.x) + " " + coordinate(event.position.y);
        case ReplayEvent::Kind::Move: return t + " move " + coordinate(event.position.x) + " " + coordinate(event.position.y);
        case ReplayEvent::Kind::Up: return t + " up";
        case ReplayEvent::Kind::BackDown: return t + " back down";
        case ReplayEvent::Kind::BackUp: return t + " back up";
    }
    return t;
}

}  // namespace pf
