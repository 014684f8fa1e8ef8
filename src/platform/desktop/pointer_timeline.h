// Turns pointer and back-key edges (down, move, up, back down/up) into the state
// of one frame. Edges that arrive between two frames all count for the next one:
// a press and release inside one frame still reach the game as a press and a
// release, and a back key tapped inside one frame is held for that frame. A new
// press that comes after a release in the same frame waits for the next frame, so
// the game always sees the release of one touch before the press of the next.
// Within one frame a press keeps where it went down (a quick grab) and a release
// where it ended (the mouse may hover on before the frame comes).
#pragma once

#include "platform/core/input.h"
#include "platform/core/math.h"

namespace pf {

class PointerTimeline {
public:
    void down(Vec2 position);
    void move(Vec2 position);
    void up();
    void back(bool held);

    // Writes this frame's state and starts the next frame.
    void fill(InputState& state);

    bool held() const { return held_; }

private:
    Vec2 position_;
    Vec2 downPosition_;
    bool held_ = false;
    bool wentDown_ = false, wentUp_ = false;
    bool backHeld_ = false;
    bool backTapped_ = false;  // pressed since the last frame, maybe already released
    bool pendingDown_ = false, pendingUp_ = false;  // the next touch, for the next frame
    Vec2 pendingPosition_, pendingDownPosition_;
};

}  // namespace pf
