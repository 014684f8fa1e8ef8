#include "platform/desktop/pointer_timeline.h"

namespace pf {

void PointerTimeline::down(Vec2 position) {
    position_ = position;
    held_ = true;
    wentDown_ = true;
}

void PointerTimeline::move(Vec2 position) { position_ = position; }

void PointerTimeline::up() {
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
    state.backHeld = backHeld_ || backTapped_;
    wentDown_ = wentUp_ = backTapped_ = false;
}

}  // namespace pf
