// The desktop build's log: every line goes to the terminal (errors to stderr) and,
// with --log FILE, to that file as plain text, one line each, errors included.
#pragma once

#include <fstream>
#include <string>

#include "platform/log.h"

namespace pf {

class TeeLog : public Log {
public:
    TeeLog() = default;
    // Opens (and empties) the file; false when it cannot be written.
    bool openFile(const std::string& path);
    void setEcho(bool echo) { echo_ = echo; }

    void info(std::string_view line) override;
    void error(std::string_view line) override;

private:
    void toFile(std::string_view line);
    std::ofstream file_;
    bool echo_ = true;
};

}  // namespace pf
