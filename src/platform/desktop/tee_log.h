// The desktop build's log: every line goes to the terminal (errors to stderr) and,
// with --log FILE, to that file as plain text, one line each, errors included.
//
// Information lines are buffered and written out at most every kFlushSeconds (the
// drag and rub tools log a line on every frame of a drag, and a system call a line
// would be a cost of every such frame): when a line comes after that time, at the
// frame's flushIfDue(), before an error line, at exit, and from a fatal signal
// (a crash or an interrupted run still leaves what was logged before it).
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "platform/core/log.h"

namespace pf {

class TeeLog : public Log {
public:
    static constexpr double kFlushSeconds = 0.25;
    using Clock = std::function<double()>;  // seconds, rising

    // `clock` tells when lines are due (tests hand in their own).
    explicit TeeLog(Clock clock = {});
    ~TeeLog() override;
    TeeLog(const TeeLog&) = delete;
    TeeLog& operator=(const TeeLog&) = delete;

    // Opens (and empties) the file; false when it cannot be written.
    bool openFile(const std::string& path);
    void setEcho(bool echo) { echo_ = echo; }

    void info(std::string_view line) override;
    // Written at once, after the information lines before it.
    void error(std::string_view line) override;
    // Writes the buffered lines out when they have waited kFlushSeconds; call once a frame.
    void flushIfDue();
    void flush();
    // What flush() does, with plain writes and nothing allocated: from a signal handler.
    void writePendingNow();

private:

    Clock clock_;
    std::FILE* file_ = nullptr;
    bool echo_ = true;
    std::string pending_;  // information lines not yet written, each with its newline
    double pendingSince_ = 0;
};

}  // namespace pf
