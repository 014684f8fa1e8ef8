#include "shell/settings_buttons.h"

#include "platform/core/engine.h"
#include "platform/time/tween.h"
#include "platform/ui/ui.h"
#include "shell/loading_panel.h"

namespace ft {

namespace {
constexpr float kMoveSeconds = 0.3f;
// Longer than the 0.3 s move, so the sub-buttons have arrived before the settings button works
// again.
constexpr float kSettleSeconds = 0.4f;

void setSubButtons(pf::SceneObject& settingButton, bool interactable) {
    for (int i = 0; i < 3; ++i) setInteractable(settingButton.child(i), interactable);
}

void moveTo(pf::SceneObject* child, pf::Vec3 world) {
    if (child) child->engine().tweens().move(*child, world, kMoveSeconds).ease(pf::Ease::Linear);
}
}  // namespace

pf::Routine playSettingButtonsAnim(pf::Component& owner, pf::SceneObject& settingButton, SettingsButtonStyle style) {
    pf::Engine& engine = owner.engine();
    auto* image = settingButton.get<pf::Image>();
    // A missing image or sprite counts as open, so the press takes the closing branch and time
    // runs.
    const bool opening = image && image->sprite && image->sprite->name == kSettingsSpriteName;
    if (opening) {
        if (style.subButtonsInteractableFirst) setSubButtons(settingButton, true);
        image->sprite = style.crossSp;
        for (int i = 0; i < 3; ++i) {
            pf::SceneObject* marker = settingButton.child(5 - i);
            if (marker) moveTo(settingButton.child(i), marker->worldPosition());
        }
        co_await pf::wait(kSettleSeconds);
        // A way out taken while the buttons came out has started a scene change on game
        // time: freezing now would keep the child behind the loading panel for ever.
        if (style.freezeTime && !loadingPanelShown()) engine.setTimeScale(0);
        if (style.maskingImage) style.maskingImage->setActive(true);
        setInteractable(&settingButton, true);
        setSubButtons(settingButton, true);
    } else {
        setSubButtons(settingButton, false);
        if (style.maskingImage) style.maskingImage->setActive(false);
        // Runs whatever freezeTime says, and before the wait, so the scene is already moving while
        // the buttons slide back.
        engine.setTimeScale(1);
        if (image) image->sprite = style.settingsSp;
        for (int i = 0; i < 3; ++i) moveTo(settingButton.child(i), settingButton.worldPosition());
        co_await pf::wait(kSettleSeconds);
        setInteractable(&settingButton, true);
    }
}

}  // namespace ft
