// The level selection scene: two pages of level cards (locked until the level before
// has been finished once), the cooking card with its rotation, the settings button that
// freezes the scene, the exit panel opened by the back key, and the sound toggle.
#pragma once

#include <string>
#include <vector>

#include "platform/content/assets.h"
#include "platform/scene/component.h"

namespace pf {
class Registry;
class SceneObject;
}  // namespace pf

namespace ft {

class SelectionManager : public pf::Component {
public:
    pf::SceneObject* firstSelectionSet = nullptr;
    pf::SceneObject* secondSelectionSet = nullptr;
    pf::SceneObject* exitPanel = nullptr;
    pf::SceneObject* maskingImage = nullptr;
    pf::SceneObject* settingPanel = nullptr;
    pf::SceneObject* soundButton = nullptr;
    pf::SceneObject* fowardButton = nullptr;
    pf::SceneObject* backButton = nullptr;
    // Indexed by unlock key: "LevelLoacked0" opens entry 0, and so on.
    std::vector<pf::SceneObject*> levelLocks;
    // Exterior, interior, decoration and cooking cards: the one to play next pulses.
    std::vector<pf::SceneObject*> levelCards;
    const pf::Sprite* crossSp = nullptr;
    const pf::Sprite* settingsSp = nullptr;
    const pf::Sprite* soundOffSp = nullptr;
    const pf::Sprite* soundOnSp = nullptr;

    // First frame: open the unlocked cards, apply the sound setting, tidy the loading panel.
    void start() override;
    // Every frame: the back key opens the exit panel (once until it is closed).
    void update() override;

    // Button handlers.
    void FowardButtonPress();
    void BackwardButtonPress();
    void LoadRandomCookingScene();
    void LoadSelectionScene(const std::string& scene);
    void LoadSelectedScene(const std::string& scene);
    void LoadSelectedScene1(const std::string& scene);
    void showSettingsPanel();
    void hideMaksingPanel();
    void ShowExitPanel();
    void CloseExitPanel();
    void SoundOnOff();
    // The settings' rate button: the ad wrapper's store link, when the wrapper exists.
    void RateUs();
    // Scene change callbacks.
    void tweenOnUpdateCallBack(float newValue);
    void LoadNextScene();

    static void describe(pf::Registry& registry);

private:
    pf::Routine DotsAnim();
    // Pulses the card of the level to play next, or the arrow to its page when the other
    // page is on show.
    void pointAtNextLevel();
    void PlaySettingButtonsAnim(pf::SceneObject& settingButton);

    bool EscapePressed = false;
    std::string sceneName;
};

}  // namespace ft
