#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/device.h"
#include "platform/core/random_range.h"

namespace pf {
namespace {

constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();

TEST(RandomRange, BothEndsOfARangeAreReached) {
    EXPECT_EQ(randomBetween(0, -2.5f, 7.0f), -2.5f);
    EXPECT_EQ(randomBetween(kLargest, -2.5f, 7.0f), 7.0f);
    EXPECT_EQ(randomBetween(kLargest, 0.1f, 0.3f), 0.3f) << "rounding never goes past the top";
    EXPECT_EQ(randomIndex(0, 3), 0u);
    EXPECT_EQ(randomIndex(kLargest, 3), 0u);
    EXPECT_EQ(randomIndex(kLargest - 1, 3), 2u);
}

TEST(RandomRange, DeviceNumbersStayInTheirRangesAndCoverThem) {
    RecordingDevice device;
    device.seed(7);
    std::vector<int> seen(5, 0);
    float lowest = 1, highest = 0;
    for (int i = 0; i < 2000; ++i) {
        const int whole = device.randomInt(-2, 3);
        ASSERT_GE(whole, -2);
        ASSERT_LT(whole, 3);
        ++seen[whole + 2];
        const float number = device.randomFloat(0, 1);
        ASSERT_GE(number, 0);
        ASSERT_LE(number, 1);
        lowest = std::min(lowest, number);
        highest = std::max(highest, number);
    }
    for (int count : seen) EXPECT_GT(count, 300) << "each of five values comes about 400 times";
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_EQ(device.randomInt(4, 4), 4) << "an empty range gives its start";
    EXPECT_EQ(device.randomFloat(2, 1), 2);
}

// The first numbers of one seed, written down: every build (x86-64, arm64, libstdc++,
// libc++) must draw exactly these, or a seeded run would play differently there.
TEST(RandomRange, OneSeedDrawsTheSameNumbersOnEveryBuild) {
    RecordingDevice device;
    device.seed(2027);
    std::vector<int> wholes;
    std::vector<float> numbers;
    for (int i = 0; i < 4; ++i) {
        wholes.push_back(device.randomInt(0, 100));
        numbers.push_back(device.randomFloat(-1, 1));
    }
    EXPECT_EQ(wholes, (std::vector<int>{88, 27, 19, 59}));
    EXPECT_EQ(numbers, (std::vector<float>{-0.371054351f, 0.313746572f, -0.853791833f, -0.174922764f}));
}

}  // namespace
}  // namespace pf
