#include "platform/core/device.h"

#include "platform/core/random_range.h"

namespace pf {

int Device::randomInt(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto count = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(randomIndex(random_(), count)));
}

float Device::randomFloat(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return randomBetween(random_(), minInclusive, maxInclusive);
}

}  // namespace pf
