// The title scene's controller: prepares the run (consent, privacy notice, screen,
// the persistent loading panel, music) and handles the title buttons.
#pragma once

#include <string>

#include "platform/assets.h"
#include "platform/component.h"
#include "platform/ui.h"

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
    void startAdvertising();
    std::string sceneName;
    pf::Image* shakenImage_ = nullptr;
};

}  // namespace ft
