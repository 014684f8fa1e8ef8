#include "framework/web_distance.h"

#include <cstdio>
#include <string>

#include "platform/core/engine.h"
#include "platform/physics/physics.h"

namespace ft {

void WebDistance::awake() {
    // The negated test also rejects NaN, which a plain "<= 0" would let through.
    if (!(requiredDist > 0)) {
        char got[32];
        std::snprintf(got, sizeof got, "%g", requiredDist);
        engine().log().error(object().describe() + ": WebDistance.requiredDist must be a positive number of pixels, got " + got +
                             "; this target cannot be rubbed");
        if (auto* collider = object().get<pf::BoxCollider>()) collider->setEnabled(false);
        return;
    }
    // The one place where the content's reference pixels become this screen's pixels.
    const float scale = engine().screenSize().y / kReferenceScreenHeight;
    // On a screen 1440 high the scale is 2, so 300 reference pixels become 600.
    requiredDist *= scale;
    currentDist *= scale;
}

float WebDistance::rub(pf::Vec3 pointer) {
    const std::uint64_t frame = engine().frameCount();
    const bool goingOn = lastContactFrame_ != 0 && frame == lastContactFrame_ + 1;
    lastContactFrame_ = frame;
    const float travel = goingOn ? pf::distance(LastPos, pointer) : 0;
    currentDist += travel;
    LastPos = pointer;
    return travel;
}

}  // namespace ft
