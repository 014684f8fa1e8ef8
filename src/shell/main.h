// The title scene's controller: prepares the run (privacy notice, screen,
// the persistent loading panel, music) and handles the title buttons.
#pragma once

#include <deque>
#include <string>

#include "platform/content/assets.h"
#include "platform/scene/component.h"
#include "platform/ui/ui.h"

namespace ft {

class Main : public pf::Component {
public:
    pf::SceneObject* playButton = nullptr;
    pf::SceneObject* title = nullptr;
    const pf::ObjectTemplate* loadingPanelPrefab = nullptr;
    pf::SceneObject* soundButton = nullptr;
    pf::SceneObject* PrivacyPolicyPanal = nullptr;
    const pf::Sprite* soundOnSp = nullptr;
    const pf::Sprite* soundOffSp = nullptr;

    // Run-long: the loading panel is created once per run and outlives every scene.
    static pf::SceneObject* loadingPanel;
    static pf::Image* fillImage;
    static bool isInstentitated;

    // First frame: privacy notice or advertising, screen and input, the
    // title's pulses and routine, the loading panel (once per run) and the music.
    void start() override;

    // Button handlers.
    void LoadSelectionScene(const std::string& scene);
    void SoundOnOff();
    void OpenUrl();
    void shakeObjClicked();
    void EnableButton();
    void PrivacyBtn();
    void PrivacyOkBtn();
    void ShowAds();
    // Scene change callbacks.
    void tweenOnUpdateCallBack(float newValue);
    void LoadNextScene();

    static void describe(pf::Registry& registry);

private:
    pf::Routine AnimateTitle();
    pf::Routine DotsAnim();
    void prepareLoadingPanel();
    void startAdvertising();

    std::string sceneName;
    // Tapped decorations waiting for their EnableButton, oldest first: every tap waits
    // the same 0.4 s, so each call gives back the oldest one.
    std::deque<pf::Image*> resting_;
};

}  // namespace ft
