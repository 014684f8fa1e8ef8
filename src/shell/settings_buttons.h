// The settings button of the selection scene and of every level: pressed, its three
// sub-buttons slide out (children 0, 1, 2 to the markers 5, 4, 3) and the scene behind
// freezes; pressed again (or the masking image), they slide back and time runs again.
#pragma once

#include "platform/content/assets.h"
#include "platform/scene/component.h"
#include "platform/time/routine.h"
#include "shell/ui_switches.h"

namespace pf {
class SceneObject;
}

namespace ft {

inline constexpr const char* kSettingsSpriteName = "setting";

struct SettingsButtonStyle {
    const pf::Sprite* crossSp = nullptr;
    const pf::Sprite* settingsSp = nullptr;
    pf::SceneObject* maskingImage = nullptr;
    bool freezeTime = true;                  // opening sets the time scale to 0
    bool subButtonsInteractableFirst = false;  // the sub-buttons work from the start of the opening
};

// The routine for a settings button whose own button the caller has already made
// non-interactable; it opens when the button shows the "setting" picture, else closes.
pf::Routine playSettingButtonsAnim(pf::Component& owner, pf::SceneObject& settingButton, SettingsButtonStyle style);

}  // namespace ft
