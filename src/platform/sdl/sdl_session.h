// SDL and its image and font libraries, started for the life of a run. A headless
// run starts no video and no audio subsystem, so it needs no display and no sound
// device; it has SDL's event queue.
#pragma once

#include <string>

namespace pf {

class SdlSession {
public:
    enum class Video { None, Window };

    explicit SdlSession(Video video);
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

private:
    std::string error_;
    bool sdl_ = false, image_ = false, fonts_ = false;
};

}  // namespace pf
