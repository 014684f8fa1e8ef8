/*
 * Latches pointer and back-key edges as they arrive and hands them over in fill(), which copies
 * them out, clears the one-frame flags and then makes a waiting touch the current one. Once a
 * release is latched, the next press goes to the pending fields, and later moves and releases
 * follow it there.
 */
#include "platform/desktop/pointer_timeline.h"

namespace pf {

void PointerTimeline::down(Vec2 position) {
    if (wentUp_) {
        pendingDown_ = true;
        pendingUp_ = false;
        pendingPosition_ = pendingDownPosition_ = position;
        return;
    }
    position_ = downPosition_ = position;
    held_ = true;
    wentDown_ = true;
}

void PointerTimeline::move(Vec2 position) {
    if (pendingDown_) pendingPosition_ = position;
    else if (!wentUp_) position_ = position;  // after a release this frame, it stays where it ended
}

void PointerTimeline::up() {
    if (pendingDown_) {
        pendingUp_ = true;
        return;
    }
    // A release without a held touch gives no edge.
    if (!held_) return;
    held_ = false;
    wentUp_ = true;
}

void PointerTimeline::back(bool held) {
    if (held && !backHeld_) backTapped_ = true;
    backHeld_ = held;
}

void PointerTimeline::fill(InputState& state) {
    state.pointerWentDown = wentDown_;
    state.pointerWentUp = wentUp_;
    state.pointerHeld = held_;
    state.pointerPosition = position_;
    state.pointerDownPosition = downPosition_;
    state.backHeld = backHeld_ || backTapped_;
    wentDown_ = wentUp_ = backTapped_ = false;
    if (pendingDown_) {
        position_ = pendingPosition_;
        downPosition_ = pendingDownPosition_;
        wentDown_ = true;
        // A waiting touch that has already ended arrives as down and up in one frame with held
        // false.
        held_ = !pendingUp_;
        wentUp_ = pendingUp_;
        pendingDown_ = pendingUp_ = false;
    }
}

}  // namespace pf
