// Runs the real desktop binary (build/foodtruck) in a scratch folder of its own, each run
// bounded in time. Tests are skipped when the binary is not built.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/emulator.h"

namespace pf::testing {

namespace fs = std::filesystem;

inline const fs::path kBinary = fs::path(FOODTRUCK_BINARY_DIR) / "foodtruck";

inline std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Finished {
    int exitCode = -1;
    std::string out, err;
};

class DesktopBinary : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(kBinary)) GTEST_SKIP() << kBinary << " is not built";
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '-');  // a parameterised test's name
        dir_ = fs::temp_directory_path() / ("foodtruck-binary-" + std::to_string(::getpid()) + "-" + test);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }

    fs::path file(const std::string& name) const { return dir_ / name; }

    // `prefix` goes before the binary (e.g. "xvfb-run -a"); every run is bounded in time.
    // A run that ends by a signal (a crash) has an exit code above 128.
    Finished run(const std::string& args, const std::string& prefix = "") const {
        const fs::path out = file("stdout.txt"), err = file("stderr.txt");
        const std::string command = "timeout " + std::to_string(secondsAllowed(120)) + " " + prefix + " " + ownProgram(kBinary.string()) + " " + args +
                                    " >" + out.string() + " 2>" + err.string();
        const int status = std::system(command.c_str());
        Finished r;
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = readFile(out);
        r.err = readFile(err);
        return r;
    }

    void write(const std::string& name, const std::string& text) const { std::ofstream(file(name), std::ios::binary) << text; }

    fs::path dir_;
};

}  // namespace pf::testing
