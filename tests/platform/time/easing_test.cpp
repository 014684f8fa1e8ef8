#include "platform/time/easing.h"

#include <gtest/gtest.h>

namespace pf {
namespace {

struct EaseCase {
    const char* name;
    float endValue;       // progress at t = 1
    float minOver01;      // lowest value seen over [0, 1]
    float maxOver01;      // highest value seen over [0, 1]
    float atThreeTenths;  // the curve's value at t = 0.3, from its textbook formula
};

// Sampled bounds: overshooting curves must overshoot, the others must stay in [0, 1].
const EaseCase kCases[] = {
    {"linear", 1, 0, 1, 0.3},
    {"easeInQuad", 1, 0, 1, 0.09}, {"easeOutQuad", 1, 0, 1, 0.51}, {"easeInOutQuad", 1, 0, 1, 0.18},
    {"easeInCubic", 1, 0, 1, 0.027}, {"easeOutCubic", 1, 0, 1, 0.657}, {"easeInOutCubic", 1, 0, 1, 0.108},
    {"easeInQuart", 1, 0, 1, 0.0081}, {"easeOutQuart", 1, 0, 1, 0.7599}, {"easeInOutQuart", 1, 0, 1, 0.0648},
    {"easeInQuint", 1, 0, 1, 0.00243}, {"easeOutQuint", 1, 0, 1, 0.83193}, {"easeInOutQuint", 1, 0, 1, 0.03888},
    {"easeInSine", 1, 0, 1, 0.10899}, {"easeOutSine", 1, 0, 1, 0.45399}, {"easeInOutSine", 1, 0, 1, 0.20611},
    {"easeInExpo", 1, 0, 1, 0.00781}, {"easeOutExpo", 1, 0, 1, 0.875}, {"easeInOutExpo", 1, 0, 1, 0.03125},
    {"easeInCirc", 1, 0, 1, 0.04606}, {"easeOutCirc", 1, 0, 1, 0.71414}, {"easeInOutCirc", 1, 0, 1, 0.1},
    {"easeInBounce", 1, 0, 1, 0.06937}, {"easeOutBounce", 1, 0, 1, 0.68062}, {"easeInOutBounce", 1, 0, 1, 0.045},
    // Back with the classic overshoot 1.70158 dips about 10 % below the start.
    {"easeInBack", 1, -0.1002f, 1, -0.0802}, {"easeOutBack", 1, 0, 1.1002f, 0.90713}, {"easeInOutBack", 1, -0.0998f, 1.0998f, -0.07883},
    {"easeInElastic", 1, -0.4f, 1, -0.00391}, {"easeOutElastic", 1, 0, 1.4f, 0.875}, {"easeInOutElastic", 1, -0.2f, 1.2f, -0.01563},
    {"easeSpring", 1, 0, 1.09f, 0.76142},
    // Shake and punch wobble around the start and come back to it.
    {"easeShake", 0, -0.95f, 0.95f, -0.41145}, {"punch", 0, -0.24f, 0.65f, -0.17704},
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

// End points and bounds cannot tell an ease-in from its ease-out (or two powers apart);
// a point on the way can.
TEST(Easing, EveryCurvePassesItsOwnValueOnTheWay) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(evaluateEase(*easeFromName(c.name), 0.3f), c.atThreeTenths, 1e-4);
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
