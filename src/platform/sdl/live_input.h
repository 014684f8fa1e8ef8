// The player's pointer and back key from SDL events: the left mouse button, or the
// first finger on a touch screen (further fingers are ignored while the game has
// multi-touch off), and Escape or the Android back button. Positions are pixels of
// the play area with the origin at its bottom-left corner, rounded to whole pixels
// so that a recording replays exactly.
#pragma once

#include <optional>

#include "platform/desktop/input_source.h"
#include "platform/desktop/pointer_timeline.h"
#include "platform/desktop/screen_fit.h"

union SDL_Event;

namespace pf {

class LiveInput : public InputSource {
public:
    // Where events land: window units to drawable pixels, and the play area in them.
    struct Mapping {
        float unitsToPixelsX = 1, unitsToPixelsY = 1;
        int drawableWidth = 1, drawableHeight = 1;
        PixelRect area;
    };

    explicit LiveInput(const InputState& gameInput) : gameInput_(gameInput) {}

    void handle(const SDL_Event& event, const Mapping& mapping);
    // Lets go of everything (the window lost the player's attention).
    void cancel();
    void fill(InputState& state, std::uint64_t frame, double time, const Engine& engine) override;

    // Drawable pixels, origin top-left, to play-area pixels, origin bottom-left.
    static Vec2 toPlayArea(float x, float y, const Mapping& mapping);

private:
    const InputState& gameInput_;  // for the game's multi-touch switch
    PointerTimeline timeline_;
    std::optional<long long> finger_;  // the finger that is the pointer
    int fingersDown_ = 0;
    bool mouseDown_ = false;
};

}  // namespace pf
