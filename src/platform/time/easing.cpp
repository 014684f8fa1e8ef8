#include "platform/time/easing.h"

#include "platform/core/math.h"

#include <array>
#include <cmath>
#include <numbers>

namespace pf {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

float outBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) { t -= 1.5f / 2.75f; return 7.5625f * t * t + 0.75f; }
    if (t < 2.5f / 2.75f) { t -= 2.25f / 2.75f; return 7.5625f * t * t + 0.9375f; }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float inElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    const float period = 0.3f;
    const float shift = period / 4;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - shift) * 2 * kPi / period);
}

float outElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    const float period = 0.3f;
    const float shift = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - shift) * 2 * kPi / period) + 1;
}

// Builds the in-out form of a curve from its ease-in form.
template <class In>
float inOut(In in, float t) {
    return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

float power(float t, int n) { return std::pow(t, static_cast<float>(n)); }

struct Named {
    Ease ease;
    std::string_view name;
};

constexpr std::array kNames{
    Named{Ease::Linear, "linear"},
    Named{Ease::InQuad, "easeInQuad"}, Named{Ease::OutQuad, "easeOutQuad"}, Named{Ease::InOutQuad, "easeInOutQuad"},
    Named{Ease::InCubic, "easeInCubic"}, Named{Ease::OutCubic, "easeOutCubic"}, Named{Ease::InOutCubic, "easeInOutCubic"},
    Named{Ease::InQuart, "easeInQuart"}, Named{Ease::OutQuart, "easeOutQuart"}, Named{Ease::InOutQuart, "easeInOutQuart"},
    Named{Ease::InQuint, "easeInQuint"}, Named{Ease::OutQuint, "easeOutQuint"}, Named{Ease::InOutQuint, "easeInOutQuint"},
    Named{Ease::InSine, "easeInSine"}, Named{Ease::OutSine, "easeOutSine"}, Named{Ease::InOutSine, "easeInOutSine"},
    Named{Ease::InExpo, "easeInExpo"}, Named{Ease::OutExpo, "easeOutExpo"}, Named{Ease::InOutExpo, "easeInOutExpo"},
    Named{Ease::InCirc, "easeInCirc"}, Named{Ease::OutCirc, "easeOutCirc"}, Named{Ease::InOutCirc, "easeInOutCirc"},
    Named{Ease::InBounce, "easeInBounce"}, Named{Ease::OutBounce, "easeOutBounce"}, Named{Ease::InOutBounce, "easeInOutBounce"},
    Named{Ease::InBack, "easeInBack"}, Named{Ease::OutBack, "easeOutBack"}, Named{Ease::InOutBack, "easeInOutBack"},
    Named{Ease::InElastic, "easeInElastic"}, Named{Ease::OutElastic, "easeOutElastic"}, Named{Ease::InOutElastic, "easeInOutElastic"},
    Named{Ease::Spring, "easeSpring"}, Named{Ease::Shake, "easeShake"}, Named{Ease::Punch, "punch"},
};

}  // namespace

float evaluateEase(Ease ease, float t) {
    const float s = kBackOvershoot;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return power(t, 2);
        case Ease::OutQuad: return 1 - power(1 - t, 2);
        case Ease::InOutQuad: return inOut([](float x) { return power(x, 2); }, t);
        case Ease::InCubic: return power(t, 3);
        case Ease::OutCubic: return 1 - power(1 - t, 3);
        case Ease::InOutCubic: return inOut([](float x) { return power(x, 3); }, t);
        case Ease::InQuart: return power(t, 4);
        case Ease::OutQuart: return 1 - power(1 - t, 4);
        case Ease::InOutQuart: return inOut([](float x) { return power(x, 4); }, t);
        case Ease::InQuint: return power(t, 5);
        case Ease::OutQuint: return 1 - power(1 - t, 5);
        case Ease::InOutQuint: return inOut([](float x) { return power(x, 5); }, t);
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InExpo: return t <= 0 ? 0.0f : std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo: return t >= 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return inOut([](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * (x - 1)); }, t);
        case Ease::InCirc: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::OutCirc: return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
        case Ease::InOutCirc: return inOut([](float x) { return 1 - std::sqrt(std::max(0.0f, 1 - x * x)); }, t);
        case Ease::InBounce: return 1 - outBounce(1 - t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce: return inOut([](float x) { return 1 - outBounce(1 - x); }, t);
        case Ease::InBack: return t * t * ((s + 1) * t - s);
        case Ease::OutBack: { const float u = t - 1; return u * u * ((s + 1) * u + s) + 1; }
        case Ease::InOutBack: {
            // Penner's in-out back scales the overshoot by 1.525 so each half overshoots alike.
            const float k = s * 1.525f;
            return inOut([k](float x) { return x * x * ((k + 1) * x - k); }, t);
        }
        case Ease::InElastic: return inElastic(t);
        case Ease::OutElastic: return outElastic(t);
        case Ease::InOutElastic: return inOut(inElastic, t);
        case Ease::Spring: {
            // Overshoots a few times with shrinking swings and settles on 1.
            const float x = clamp01(t);
            return (std::sin(x * kPi * (0.2f + 2.5f * x * x * x)) * std::pow(1 - x, 2.2f) + x) * (1 + 1.2f * (1 - x));
        }
        case Ease::Shake: {
            // Three back-and-forth swings that fade out and end at the start.
            const float x = clamp01(t);
            return std::sin(x * 6 * kPi) * (1 - x);
        }
        case Ease::Punch: {
            // One strong hit towards the end value, then a damped spring back to the start.
            const float x = clamp01(t);
            return std::sin(x * 4 * kPi) * std::exp(-4 * x);
        }
    }
    return t;
}

std::optional<Ease> easeFromName(std::string_view name) {
    for (const auto& n : kNames)
        if (n.name == name) return n.ease;
    return std::nullopt;
}

std::string_view easeName(Ease ease) {
    for (const auto& n : kNames)
        if (n.ease == ease) return n.name;
    return "linear";
}

}  // namespace pf
