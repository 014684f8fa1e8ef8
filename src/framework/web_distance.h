// The rub progress of one rubbable target (a dirt patch, a puddle, a dirty spot, the
// truck body, a cobweb): how far the finger has rubbed on it and how far it must.
// It sits on the object that carries the target's collider.
#pragma once

#include <cstdint>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace ft {

// Content gives rub distances in pixels of a screen this many pixels high. Scaled to the
// real screen's height they are the same share of every screen, so a rub takes the same
// effort on a small phone and on a large tablet.
inline constexpr float kReferenceScreenHeight = 720;

class WebDistance : public pf::Component {
public:
    float currentDist = 0;   // finger travel rubbed on this target, screen pixels
    float requiredDist = 0;  // the travel that finishes it, screen pixels (content: reference pixels)
    pf::Vec3 LastPos;        // the finger at the previous frame of contact, screen pixels

    // Creation: converts the content's distances to this screen. A target that needs no
    // travel is a scene error: it is reported and its collider is switched off.
    void awake() override;

    // Share of the travel done so far (1 and more: finished).
    float ratio() const { return currentDist / requiredDist; }
    bool finished() const { return currentDist >= requiredDist; }

    // One frame of contact with the finger at `pointer`: adds the straight distance from
    // where the finger was at the previous frame's contact and returns it. The first
    // frame of a contact only notes where the finger is: a touch is not a rub, wherever
    // the finger was before. A finger held still adds nothing.
    float rub(pf::Vec3 pointer);

private:
    std::uint64_t lastContactFrame_ = 0;  // the frame of the latest rub, 0 before the first
};

}  // namespace ft
