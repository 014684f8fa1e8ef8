#include "platform/desktop/tee_log.h"

#include <iostream>

namespace pf {

bool TeeLog::openFile(const std::string& path) {
    file_.open(path, std::ios::binary | std::ios::trunc);
    return static_cast<bool>(file_);
}

void TeeLog::toFile(std::string_view line) {
    if (!file_.is_open()) return;
    file_ << line << '\n';
    file_.flush();  // the file is complete even when the run is killed
}

void TeeLog::info(std::string_view line) {
    if (echo_) std::cout << line << '\n' << std::flush;
    toFile(line);
}

void TeeLog::error(std::string_view line) {
    if (echo_) std::cerr << line << '\n' << std::flush;
    toFile(line);
}

}  // namespace pf
