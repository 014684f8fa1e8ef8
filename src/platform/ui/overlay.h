// Platform-drawn layers above the whole game: test advertisements, the rate prompt,
// the parental gate. They describe themselves as boxes with optional text in
// normalised screen coordinates (0,0 bottom-left, 1,1 top-right) so that every
// renderer can draw them and the engine can route presses to them.
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace pf {

struct OverlayBox {
    // Text wraps within this share of its box's width, a margin on either side.
    static constexpr float kTextWidthShare = 0.92f;

    Rect rect;                  // normalised screen coordinates
    Color fill;                 // alpha 0 draws no background
    std::string text;           // drawn centred, may be empty
    float textHeight = 0.05f;   // as a fraction of the screen height
    Color textColor{0.1f, 0.1f, 0.15f, 1};
    int pressId = -1;           // >= 0: pressing this box calls press(pressId)
    bool dismisses = false;     // closes the layer and does nothing else (Close, Later)
};

inline OverlayBox overlayBox(Rect rect, Color fill, std::string text = {}, float textHeight = 0.05f, int pressId = -1) {
    OverlayBox b;
    b.rect = rect;
    b.fill = fill;
    b.text = std::move(text);
    b.textHeight = textHeight;
    b.pressId = pressId;
    return b;
}

class Overlay {
public:
    virtual ~Overlay() = default;
    // Whether anything is drawn at all this frame.
    virtual bool visible() const = 0;
    // A modal overlay swallows every press while visible; a non-modal one only
    // the presses that land on its own pressable boxes.
    virtual bool modal() const = 0;
    virtual void draw(std::vector<OverlayBox>& out) const = 0;
    virtual void press(int pressId) = 0;
    // Called once per frame with the real (unscaled) frame time in seconds.
    virtual void update(double realSeconds) { (void)realSeconds; }
};

}  // namespace pf
