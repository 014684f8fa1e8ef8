#include "platform/desktop/tee_log.h"

#include <chrono>
#include <csignal>
#include <iostream>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#define FT_HAS_POSIX_WRITE 1
#endif

namespace pf {
namespace {

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The log whose lines a fatal signal writes out before the process ends.
TeeLog* liveLog = nullptr;

#if FT_HAS_POSIX_WRITE
void writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0) return;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGINT, SIGTERM};

extern "C" void onFatalSignal(int signal) {
    if (liveLog) liveLog->writePendingNow();
    std::signal(signal, SIG_DFL);  // and end as the signal would have
    std::raise(signal);
}

void catchFatalSignalsOnce() {
    static bool caught = false;
    if (caught) return;
    caught = true;
    for (const int s : kFatalSignals) {
        void (*before)(int) = std::signal(s, onFatalSignal);
        if (before != SIG_DFL && before != SIG_ERR) std::signal(s, before);  // someone else's handler stays
    }
}
#endif

}  // namespace

TeeLog::TeeLog(Clock clock) : clock_(clock ? std::move(clock) : Clock(steadySeconds)) {
    liveLog = this;
#if FT_HAS_POSIX_WRITE
    catchFatalSignalsOnce();
#endif
}

TeeLog::~TeeLog() {
    flush();
    if (liveLog == this) liveLog = nullptr;
    if (file_) std::fclose(file_);
}

bool TeeLog::openFile(const std::string& path) {
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "wb");
    if (file_) std::setvbuf(file_, nullptr, _IONBF, 0);  // the log buffers its lines itself
    return file_ != nullptr;
}

void TeeLog::info(std::string_view line) {
    if (!echo_ && !file_) return;
    if (pending_.empty()) pendingSince_ = clock_();
    pending_.append(line);
    pending_ += '\n';
    flushIfDue();
}

void TeeLog::error(std::string_view line) {
    flush();
    if (echo_) std::cerr << line << '\n' << std::flush;
    if (file_) {
        std::fwrite(line.data(), 1, line.size(), file_);
        std::fputc('\n', file_);
    }
}

void TeeLog::flushIfDue() {
    if (!pending_.empty() && clock_() - pendingSince_ >= kFlushSeconds) flush();
}

void TeeLog::flush() {
    if (pending_.empty()) return;
    if (echo_) std::cout.write(pending_.data(), static_cast<std::streamsize>(pending_.size())).flush();
    if (file_) std::fwrite(pending_.data(), 1, pending_.size(), file_);
    pending_.clear();
}

void TeeLog::writePendingNow() {
#if FT_HAS_POSIX_WRITE
    std::cout.flush();
    if (echo_) writeAll(STDOUT_FILENO, pending_.data(), pending_.size());
    if (file_) writeAll(fileno(file_), pending_.data(), pending_.size());
    pending_.clear();
#endif
}

}  // namespace pf
