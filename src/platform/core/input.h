// What the player does this frame, as the backend reports it: the primary pointer
// (first finger or left mouse button) and the back key (Android back, desktop Escape).
#pragma once

#include "platform/core/math.h"

namespace pf {

// A finger can land and move, or move and lift, within one frame: a press is
// hit-tested where the pointer went down (pointerDownPosition), a release where it
// ended and everything that follows the finger where it is now (pointerPosition).
struct InputState {
    bool pointerWentDown = false;  // pressed this frame
    bool pointerHeld = false;      // down now (also on the frame it went down)
    bool pointerWentUp = false;    // released this frame
    Vec2 pointerPosition;          // pixels, origin bottom-left; at a release, where it ended
    Vec2 pointerDownPosition;      // pixels, where the latest press went down
    bool backHeld = false;
    bool multiTouch = true;        // the game turns it off; further fingers are then ignored
    bool pointerVisible = true;
};

}  // namespace pf
