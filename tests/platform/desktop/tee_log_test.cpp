#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/desktop/tee_log.h"

namespace pf {
namespace {

constexpr double kFrame = 1.0 / 60;

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A log to a file of its own, on a clock the test moves.
struct FileLog {
    explicit FileLog(const std::string& name) : path((std::filesystem::temp_directory_path() / name).string()) {
        log.setEcho(false);
        EXPECT_TRUE(log.openFile(path));
    }
    ~FileLog() { std::filesystem::remove(path); }
    std::string written() const { return fileText(path); }

    double now = 100;
    std::string path;
    TeeLog log{[this] { return now; }};
};

// The drag tools' lines, a line a frame, reach the file letter for letter, but only
// once the first of them has waited the flush time: one frame before it, nothing.
TEST(TeeLog, DragLinesAreWrittenTogetherOnceTheFirstHasWaitedTheFlushTime) {
    FileLog f("tee_log_due.txt");
    f.log.info("Working");
    f.now += kFrame;
    f.log.info("here");
    f.log.info("PsPlayed");
    f.now = 100 + TeeLog::kFlushSeconds - kFrame;
    f.log.flushIfDue();
    EXPECT_EQ(f.written(), "");
    f.now = 100 + TeeLog::kFlushSeconds + kFrame;
    f.log.flushIfDue();
    EXPECT_EQ(f.written(), "Working\nhere\nPsPlayed\n");
    // The next line starts its own wait.
    f.log.info("Working");
    f.log.flushIfDue();
    EXPECT_EQ(f.written(), "Working\nhere\nPsPlayed\n");
}

TEST(TeeLog, AnErrorIsWrittenAtOnceAfterTheLinesBeforeIt) {
    FileLog f("tee_log_error.txt");
    f.log.info("Working");
    f.log.error("Cannot draw art/x.svg: gone");
    f.log.info("here");
    EXPECT_EQ(f.written(), "Working\nCannot draw art/x.svg: gone\n");
}

TEST(TeeLog, WhatIsBufferedIsWrittenAtTheEnd) {
    const std::string path = (std::filesystem::temp_directory_path() / "tee_log_end.txt").string();
    {
        TeeLog log([] { return 0.0; });
        log.setEcho(false);
        ASSERT_TRUE(log.openFile(path));
        log.info("Working");
        log.info("PsPlayed");
    }
    EXPECT_EQ(fileText(path), "Working\nPsPlayed\n");
    std::filesystem::remove(path);
}

// A run that crashes mid-drag still leaves the lines it logged before. The dying child is
// forked, not started again: under an emulator (the arm64 run) a child started again would
// need the machine's binfmt setting.
TEST(TeeLogDeathTest, ACrashStillWritesTheBufferedLines) {
    GTEST_FLAG_SET(death_test_style, "fast");
    const std::string path = (std::filesystem::temp_directory_path() / "tee_log_crash.txt").string();
    EXPECT_DEATH(
        {
            TeeLog log([] { return 0.0; });
            log.setEcho(false);
            if (!log.openFile(path)) std::exit(0);
            log.info("Working");
            log.info("here");
            std::abort();
        },
        "");
    EXPECT_EQ(fileText(path), "Working\nhere\n");
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace pf
