/*
 * Feeds SDL mouse, touch and key events into one timeline, from which fill() writes the game's
 * input state. Mouse and touch share a single pointer: while a finger holds it mouse events are
 * dropped, and while the left button holds it no finger can take it, so `finger_` and `mouseDown_`
 * are never both set. cancel() ends whatever is held.
 */
#include "platform/sdl/live_input.h"

#include <SDL.h>

#include <cmath>

namespace pf {

// Flips y: with an area at y 100 and 800 high, drawable y 300 becomes 900 - 300 = 600.
Vec2 LiveInput::toPlayArea(float x, float y, const Mapping& m) {
    return {std::round(x - static_cast<float>(m.area.x)),
            std::round(static_cast<float>(m.area.y + m.area.h) - y)};
}

void LiveInput::handle(const SDL_Event& e, const Mapping& m) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.motion.which == SDL_TOUCH_MOUSEID) return;  // made from a touch
            if (finger_) return;
            const float x = (e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x) * m.unitsToPixelsX;
            const float y = (e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y) * m.unitsToPixelsY;
            const Vec2 p = toPlayArea(x, y, m);
            if (e.type == SDL_MOUSEMOTION) {
                timeline_.move(p);
            } else if (e.button.button == SDL_BUTTON_LEFT) {
                if (e.type == SDL_MOUSEBUTTONDOWN) {
                    mouseDown_ = true;
                    timeline_.down(p);
                } else if (mouseDown_) {
                    // A release counts only after an accepted press, so one arriving after
                    // cancel() does nothing. The move comes first so that the pointer lifts where
                    // the button did.
                    mouseDown_ = false;
                    timeline_.move(p);
                    timeline_.up();
                }
            }
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // SDL gives finger positions as fractions of the window: 0.5 across 1080 pixels is
            // 540.
            const Vec2 p = toPlayArea(e.tfinger.x * static_cast<float>(m.drawableWidth), e.tfinger.y * static_cast<float>(m.drawableHeight), m);
            const long long id = static_cast<long long>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                const bool othersDown = fingersDown_ > 0;
                // Ignored fingers are counted too: if the pointer finger lifts while another stays
                // down, a new one still finds others down.
                ++fingersDown_;
                // With multi-touch off, a finger that lands while others are down is ignored.
                if (!finger_ && !mouseDown_ && (!othersDown || gameInput_.multiTouch)) {
                    finger_ = id;
                    timeline_.down(p);
                }
            } else if (e.type == SDL_FINGERUP) {
                // Fingers still on the screen after cancel() lift later, when the count is already
                // zero.
                if (fingersDown_ > 0) --fingersDown_;
                if (finger_ == id) {
                    finger_.reset();
                    timeline_.move(p);
                    timeline_.up();
                }
            } else if (finger_ == id) {
                timeline_.move(p);
            }
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat) return;
            if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)
                timeline_.back(e.type == SDL_KEYDOWN);
            return;
        default: return;
    }
}

void LiveInput::cancel() {
    timeline_.up();
    timeline_.back(false);
    finger_.reset();
    fingersDown_ = 0;
    mouseDown_ = false;
}

void LiveInput::fill(InputState& state, std::uint64_t, double, const Engine&) { timeline_.fill(state); }

}  // namespace pf
