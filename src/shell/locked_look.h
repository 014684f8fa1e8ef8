// How a button looks while it cannot be pressed, so that a child sees it at once: its
// pictures are tinted (greyed or faded) and an optional padlock is shown. It follows
// the button's interactable state every frame, so unlocking by code needs nothing else.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "shell/picture_tint.h"

namespace pf {
class Registry;
class SceneObject;
}  // namespace pf

namespace ft {

class LockedLook : public pf::Component {
public:
    pf::SceneObject* padlock = nullptr;               // shown while locked; may be empty
    pf::Color lockedTint{0.55f, 0.55f, 0.6f, 1.0f};   // multiplies every picture while locked

    // First frame: remembers the pictures' own colours.
    void start() override;
    // Every frame: padlock and tint follow the button.
    void update() override;
    // The element is in use for good (a pan pouring, an ingredient tipped into the pot):
    // it shows its own colours and no longer follows its button, which stays locked.
    void retire();

    static void describe(pf::Registry& registry);

private:
    void apply(bool locked);

    PictureTint pictures_;
    bool shownLocked_ = false;
};

// Retires the LockedLook of `element`, when it has one.
void showInUse(pf::SceneObject& element);

}  // namespace ft
