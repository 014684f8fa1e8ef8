/*
 * Draws random numbers from the device's one seeded generator, so each draw shifts the ones after
 * it.
 */
#include "platform/device.h"

#include <cmath>

namespace pf {

int Device::randomInt(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes its upper bound: randomInt(0, 3) draws 0, 1 or 2.
    std::uniform_int_distribution<int> pick(minInclusive, maxExclusive - 1);
    return pick(random_);
}

float Device::randomFloat(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    std::uniform_real_distribution<float> pick(minInclusive, std::nextafter(maxInclusive, maxInclusive + 1));
    return pick(random_);
}

}  // namespace pf
