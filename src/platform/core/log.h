// The plain-text game log: information and error lines, written without prefixes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pf {

class Log {
public:
    virtual ~Log() = default;
    virtual void info(std::string_view line) = 0;
    virtual void error(std::string_view line) = 0;
};

// Keeps every line in memory; the headless runs and the tests read it back.
class RecordingLog : public Log {
public:
    struct Line {
        bool isError;
        std::string text;
    };
    void info(std::string_view line) override { lines_.push_back({false, std::string(line)}); }
    void error(std::string_view line) override { lines_.push_back({true, std::string(line)}); }
    const std::vector<Line>& lines() const { return lines_; }
    // Number of lines (of either level) whose text is exactly `text`.
    int count(std::string_view text) const {
        int n = 0;
        for (const auto& l : lines_) n += l.text == text ? 1 : 0;
        return n;
    }
    bool contains(std::string_view fragment) const {
        for (const auto& l : lines_)
            if (l.text.find(fragment) != std::string::npos) return true;
        return false;
    }
    void clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
};

}  // namespace pf
