// What the player does this frame, as the backend reports it: the primary pointer
// (first finger or left mouse button) and the back key (Android back, desktop Escape).
#pragma once

#include "platform/math.h"

namespace pf {

struct InputState {
    bool pointerWentDown = false;  // pressed this frame
    bool pointerHeld = false;      // down now (also on the frame it went down)
    bool pointerWentUp = false;    // released this frame
    Vec2 pointerPosition;          // pixels, origin bottom-left
    bool backHeld = false;
    bool multiTouch = true;        // the game turns it off; further fingers are then ignored
    bool pointerVisible = true;
};

}  // namespace pf
