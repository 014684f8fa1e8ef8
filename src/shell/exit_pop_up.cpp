#include "shell/exit_pop_up.h"

#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/scene/registry.h"
#include "platform/storage/settings_store.h"
#include "shell/stored_keys.h"
#include "shell/ui_switches.h"

namespace ft {

void ExitPopUp::start() {
    setShown(ExitPopBg, false);
    setShown(blackTexture, false);
}

void ExitPopUp::update() {
    if (!engine().input().backHeld || !ExitPopBg || ExitPopBg->activeSelf()) return;
    for (const pf::SceneObject* panel : {privacyPanel, consentPanel})
        if (panel && panel->activeInHierarchy()) return;
    engine().log().info("Exit Button Pressed");
    showQuestion(true);
}

void ExitPopUp::YesButton() {
    click();
    engine().device().quit();
}

void ExitPopUp::NoButton() {
    click();
    showQuestion(false);
}

// The popup's own source is outside the sound service, so the stored sound setting is
// checked here: with sound switched off the popup stays silent too.
void ExitPopUp::click() {
    if (engine().settings().getInt(keys::kSoundStatusIsOff) != 0) return;
    if (buttonAudioSource) buttonAudioSource->playOneShot(buttonClickSound);
}

// The title page's play and rate buttons step aside while the question is up.
void ExitPopUp::showQuestion(bool shown) {
    setShown(ExitPopBg, shown);
    setShown(blackTexture, shown);
    setShown(playOfMainPage, !shown);
    setShown(rateOfMainPage, !shown);
}

void ExitPopUp::describe(pf::Registry& registry) {
    registry.component<ExitPopUp>("ExitPopUp")
        .field("ExitPopBg", &ExitPopUp::ExitPopBg)
        .field("playOfMainPage", &ExitPopUp::playOfMainPage)
        .field("rateOfMainPage", &ExitPopUp::rateOfMainPage)
        .field("blackTexture", &ExitPopUp::blackTexture)
        .field("privacyPanel", &ExitPopUp::privacyPanel)
        .field("consentPanel", &ExitPopUp::consentPanel)
        .field("buttonAudioSource", &ExitPopUp::buttonAudioSource)
        .field("buttonClickSound", &ExitPopUp::buttonClickSound)
        .op("YesButton", &ExitPopUp::YesButton)
        .op("NoButton", &ExitPopUp::NoButton);
}

}  // namespace ft
