// Services of the device the game runs on. The random generator is seeded so that a
// run with the same seed and the same input plays out the same.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace pf {

class Device {
public:
    virtual ~Device() = default;
    virtual void keepScreenAwake(bool awake) = 0;
    virtual bool networkReachable() const = 0;
    // Opens a link outside the game; the platform may ask a grown-up first.
    virtual void openUrl(const std::string& url) = 0;
    virtual std::string packageId() const = 0;
    virtual void quit() = 0;

    // Whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int randomInt(int minInclusive, int maxExclusive);
    // Number in [minInclusive, maxInclusive].
    float randomFloat(float minInclusive, float maxInclusive);
    void seed(std::uint64_t seed) { random_.seed(seed); }

private:
    std::mt19937_64 random_{0x5eed};
};

// A device that only records what was asked of it (tests, headless runs).
class RecordingDevice : public Device {
public:
    void keepScreenAwake(bool awake) override { screenAwake = awake; }
    bool networkReachable() const override { return online; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    std::string packageId() const override { return package; }
    void quit() override { quitRequested = true; }

    bool screenAwake = false;
    bool online = true;
    bool quitRequested = false;
    std::string package = "com.foodtruck.kids";
    std::vector<std::string> openedUrls;
};

}  // namespace pf
