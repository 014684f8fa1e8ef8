// Easing curves for tweens: Robert Penner's equations plus spring, shake and punch.
// Every curve maps t in [0, 1] to a progress value that is 0 at t = 0; all but
// shake and punch end at 1 (those two end back at 0: they wobble around the start).
#pragma once

#include <optional>
#include <string_view>

namespace pf {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBounce, OutBounce, InOutBounce,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    Spring, Shake, Punch,
};

float evaluateEase(Ease ease, float t);

// Content names: "linear", "easeInQuad", ..., "easeInOutBack", "easeSpring", "easeShake", "punch".
std::optional<Ease> easeFromName(std::string_view name);
std::string_view easeName(Ease ease);

}  // namespace pf
