// The device services of the desktop build. Links out of the game go through the
// parental gate first; a headless run logs the link instead of opening a browser.
#pragma once

#include <functional>
#include <string>

#include "platform/core/device.h"

namespace pf {

class Log;
class ParentalGate;

class DesktopDevice : public Device {
public:
    static constexpr const char* kPackageId = "com.foodtruckstudio.kids";

    struct Options {
        bool headless = false;
        bool offline = false;
    };
    DesktopDevice(Log& log, ParentalGate& gate, Options options) : log_(log), gate_(gate), options_(options) {}

    void keepScreenAwake(bool awake) override;
    bool networkReachable() const override { return !options_.offline; }
    void openUrl(const std::string& url) override { openUrl(url, {}); }
    // The same, calling opened() once the grown-up has let the link out.
    void openUrl(const std::string& url, std::function<void()> opened);
    std::string packageId() const override { return kPackageId; }
    void quit() override { quitRequested_ = true; }

    bool quitRequested() const { return quitRequested_; }

private:
    Log& log_;
    ParentalGate& gate_;
    Options options_;
    bool quitRequested_ = false;
};

}  // namespace pf
