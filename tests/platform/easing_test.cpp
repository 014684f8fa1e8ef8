#include "platform/easing.h"

#include <gtest/gtest.h>

namespace pf {
namespace {

struct EaseCase {
    const char* name;
    float endValue;       // progress at t = 1
    float minOver01;      // lowest value seen over [0, 1]
    float maxOver01;      // highest value seen over [0, 1]
};

// Sampled bounds: overshooting curves must overshoot, the others must stay in [0, 1].
const EaseCase kCases[] = {
    {"linear", 1, 0, 1},
    {"easeInQuad", 1, 0, 1}, {"easeOutQuad", 1, 0, 1}, {"easeInOutQuad", 1, 0, 1},
    {"easeInCubic", 1, 0, 1}, {"easeOutCubic", 1, 0, 1}, {"easeInOutCubic", 1, 0, 1},
    {"easeInQuart", 1, 0, 1}, {"easeOutQuart", 1, 0, 1}, {"easeInOutQuart", 1, 0, 1},
    {"easeInQuint", 1, 0, 1}, {"easeOutQuint", 1, 0, 1}, {"easeInOutQuint", 1, 0, 1},
    {"easeInSine", 1, 0, 1}, {"easeOutSine", 1, 0, 1}, {"easeInOutSine", 1, 0, 1},
    {"easeInExpo", 1, 0, 1}, {"easeOutExpo", 1, 0, 1}, {"easeInOutExpo", 1, 0, 1},
    {"easeInCirc", 1, 0, 1}, {"easeOutCirc", 1, 0, 1}, {"easeInOutCirc", 1, 0, 1},
    {"easeInBounce", 1, 0, 1}, {"easeOutBounce", 1, 0, 1}, {"easeInOutBounce", 1, 0, 1},
    // Back with the classic overshoot 1.70158 dips about 10 % below the start.
    {"easeInBack", 1, -0.1002f, 1}, {"easeOutBack", 1, 0, 1.1002f}, {"easeInOutBack", 1, -0.0998f, 1.0998f},
    {"easeInElastic", 1, -0.4f, 1}, {"easeOutElastic", 1, 0, 1.4f}, {"easeInOutElastic", 1, -0.2f, 1.2f},
    {"easeSpring", 1, 0, 1.09f},
    // Shake and punch wobble around the start and come back to it.
    {"easeShake", 0, -0.95f, 0.95f}, {"punch", 0, -0.24f, 0.65f},
};

TEST(Easing, EveryCurveStartsAtZeroEndsWhereItShouldAndStaysInItsBounds) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto ease = easeFromName(c.name);
        ASSERT_TRUE(ease.has_value());
        EXPECT_NEAR(evaluateEase(*ease, 0), 0, 1e-3);
        EXPECT_NEAR(evaluateEase(*ease, 1), c.endValue, 1e-3);
        float lo = 0, hi = 0;
        for (int i = 0; i <= 1000; ++i) {
            const float v = evaluateEase(*ease, i / 1000.0f);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        EXPECT_GE(lo, c.minOver01 - 0.02f);
        EXPECT_LE(hi, c.maxOver01 + 0.02f);
        if (c.minOver01 < -0.05f) {
            EXPECT_LT(lo, c.minOver01 * 0.5f) << "expected an undershoot";
        }
        if (c.maxOver01 > 1.05f) {
            EXPECT_GT(hi, 1 + (c.maxOver01 - 1) * 0.5f) << "expected an overshoot";
        }
        EXPECT_EQ(easeName(*ease), c.name);
    }
}

TEST(Easing, InOutCurvesPassTheMiddleAtHalfWay) {
    for (const char* name : {"easeInOutQuad", "easeInOutCubic", "easeInOutSine", "easeInOutBack", "easeInOutBounce", "easeInOutCirc"}) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(evaluateEase(*easeFromName(name), 0.5f), 0.5f, 1e-3);
    }
}

TEST(Easing, UnknownNamesAreRejected) {
    EXPECT_FALSE(easeFromName("easeInOutWobble").has_value());
    EXPECT_FALSE(easeFromName("").has_value());
}

}  // namespace
}  // namespace pf
