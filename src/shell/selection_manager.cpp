#include "shell/selection_manager.h"

#include "ads/mob_ads_network.h"
#include "platform/core/engine.h"
#include "platform/scene/registry.h"
#include "platform/storage/settings_store.h"
#include "platform/time/tween.h"
#include "platform/ui/ui.h"
#include "shell/level_progress.h"
#include "shell/loading_panel.h"
#include "shell/main.h"
#include "shell/settings_buttons.h"
#include "shell/sound_manager.h"
#include "shell/sound_rule.h"
#include "shell/stored_keys.h"
#include "shell/ui_switches.h"

namespace ft {

namespace {
// In rotation order: stored values 0, 1 and 2 pick the entry with the same index.
constexpr const char* kCookingScenes[] = {"5BurgarMaking", "6PastaMaking", "7PizzaMaking"};

// The cooking level for a stored rotation value, with the line it logs: burger, pasta,
// pizza, then one of the three at random for good.
struct CookingChoice {
    const char* logLine = nullptr;
    const char* scene = nullptr;
};

CookingChoice chooseCookingScene(int rotation, pf::Device& device) {
    switch (rotation) {
        case 0: return {"scene1", kCookingScenes[0]};
        case 1: return {"scene2", kCookingScenes[1]};
        case 2: return {"scene3", kCookingScenes[2]};
        default: return {"scene4", kCookingScenes[device.randomInt(0, 3)]};  // 3
    }
}

}  // namespace

void SelectionManager::start() {
    // levelLocks is indexed by unlock key, levelCards by LevelCard, and the two orders differ:
    // finishing the decoration level stores key 0 and so opens levelLocks[0], while the cooking
    // card is levelCards[3]. This loop only opens locks; a card without its key keeps the state
    // the scene gave it.
    for (int i = 0; i < 3; ++i)
        if (i < static_cast<int>(levelLocks.size()) && engine().settings().getInt(keys::levelUnlock(i)) == 1)
            setInteractable(levelLocks[i], true);
    applySoundRule(engine(), soundButton, soundOnSp, soundOffSp);
    resetLoadingPanel();
    pointAtNextLevel();
}

void SelectionManager::pointAtNextLevel() {
    constexpr float kCardPulse = 1.08f, kArrowPulse = 1.15f;
    // Called again after every page turn, so the pulses of the previous call are stopped first;
    // otherwise the arrow just used would go on pulsing beside the card it led to.
    for (pf::SceneObject* guide : {fowardButton, backButton}) if (guide) pf::stopPulse(*guide);
    for (pf::SceneObject* card : levelCards) if (card) pf::stopPulse(*card);
    // With keys 1 and 2 stored but not key 0, the next card is Decoration, so levelCards[2] is
    // pulsed, or the arrow leading to it. A list too short for the index, or an empty entry,
    // leaves nothing pulsing.
    const auto next = static_cast<std::size_t>(nextLevelCard(engine().settings()));
    pf::SceneObject* card = next < levelCards.size() ? levelCards[next] : nullptr;
    if (!card) return;
    if (card->activeInHierarchy()) {
        pf::pulse(*card, kCardPulse);
        return;
    }
    // On the page that is not on show: point at the arrow that turns to it.
    bool onSecondPage = false;
    // Climbs from the card towards the root and stops at the second page. A card found outside
    // that page is taken to be on the first, which the back arrow turns to.
    for (const pf::SceneObject* up = card->parent(); up && !onSecondPage; up = up->parent()) onSecondPage = up == secondSelectionSet;
    if (pf::SceneObject* arrow = onSecondPage ? fowardButton : backButton) pf::pulse(*arrow, kArrowPulse);
}

void SelectionManager::update() {
    // backHeld can stay true over many frames; the flag lets one press open the panel, click and
    // log only once.
    if (!engine().input().backHeld || EscapePressed) return;
    engine().log().info("Here");
    ShowExitPanel();
    EscapePressed = true;
}

void SelectionManager::FowardButtonPress() {
    playClick();
    setInteractable(fowardButton, false);
    setInteractable(backButton, true);
    setShown(firstSelectionSet, false);
    setShown(secondSelectionSet, true);
    // Has to follow the page switch, because it tests whether the card is active in the hierarchy.
    pointAtNextLevel();
}

void SelectionManager::BackwardButtonPress() {
    playClick();
    setInteractable(fowardButton, true);
    setInteractable(backButton, false);
    setShown(firstSelectionSet, true);
    setShown(secondSelectionSet, false);
    pointAtNextLevel();
}

void SelectionManager::LoadRandomCookingScene() {
    playClick();
    const CookingChoice choice = chooseCookingScene(cookingRotation(engine().settings()), engine().device());
    engine().log().info(choice.logLine);
    engine().setTimeScale(1);
    engine().loadScene(choice.scene);
}

void SelectionManager::LoadSelectionScene(const std::string& scene) {
    engine().setTimeScale(1);
    playClick();
    // Stored before the routine starts, since LoadNextScene() takes no argument and reads the name
    // from here at the end.
    sceneName = scene;
    showLoadingPanel();
    startRoutine(DotsAnim());
}

pf::Routine SelectionManager::DotsAnim() {
    return runLoadingRoutine(*this, {Main::loadingPanel, "tweenOnUpdateCallBack", false, [this] { LoadNextScene(); }, sceneName});
}

void SelectionManager::LoadSelectedScene(const std::string& scene) {
    engine().setTimeScale(1);
    engine().loadScene(scene);
}

void SelectionManager::LoadSelectedScene1(const std::string& scene) { LoadSelectedScene(scene); }

void SelectionManager::tweenOnUpdateCallBack(float newValue) {
    if (Main::fillImage) Main::fillImage->fillAmount = newValue;
}

void SelectionManager::LoadNextScene() { loadSceneBehindPanel(engine(), sceneName); }

void SelectionManager::showSettingsPanel() {
    playClick();
    pf::SceneObject* pressed = engine().ui().selected();
    if (!pressed) return;
    // Locked before the animation starts, so that another press does not start a second one over
    // it.
    setInteractable(pressed, false);
    PlaySettingButtonsAnim(*pressed);
}

// Plays the same button animation as showSettingsPanel(), but on the fixed settingPanel object
// instead of the selected one, and without a click sound.
void SelectionManager::hideMaksingPanel() {
    if (!settingPanel) return;
    setInteractable(settingPanel, false);
    PlaySettingButtonsAnim(*settingPanel);
}

void SelectionManager::PlaySettingButtonsAnim(pf::SceneObject& settingButton) {
    startRoutine(playSettingButtonsAnim(*this, settingButton, {crossSp, settingsSp, maskingImage}));
}

void SelectionManager::ShowExitPanel() {
    playClick();
    setShown(exitPanel, true);
}

void SelectionManager::CloseExitPanel() {
    playClick();
    setShown(exitPanel, false);
    // Lets the back key open the panel again; hiding the panel by other means would leave the key
    // without effect.
    EscapePressed = false;
}

void SelectionManager::SoundOnOff() { toggleSound(engine(), soundOnSp, soundOffSp); }

void SelectionManager::RateUs() {
    playClick();
    if (MobAdsNetwork::instance) MobAdsNetwork::instance->RateUs();
}

void SelectionManager::describe(pf::Registry& registry) {
    // DotsAnim() names "tweenOnUpdateCallBack" as a string, so that operation must keep the same
    // name here.
    registry.component<SelectionManager>("SelectionManager")
        .field("firstSelectionSet", &SelectionManager::firstSelectionSet)
        .field("secondSelectionSet", &SelectionManager::secondSelectionSet)
        .field("exitPanel", &SelectionManager::exitPanel)
        .field("maskingImage", &SelectionManager::maskingImage)
        .field("settingPanel", &SelectionManager::settingPanel)
        .field("soundButton", &SelectionManager::soundButton)
        .field("fowardButton", &SelectionManager::fowardButton)
        .field("backButton", &SelectionManager::backButton)
        .field("levelLocks", &SelectionManager::levelLocks)
        .field("levelCards", &SelectionManager::levelCards)
        .field("crossSp", &SelectionManager::crossSp)
        .field("settingsSp", &SelectionManager::settingsSp)
        .field("soundOffSp", &SelectionManager::soundOffSp)
        .field("soundOnSp", &SelectionManager::soundOnSp)
        .op("FowardButtonPress", &SelectionManager::FowardButtonPress)
        .op("BackwardButtonPress", &SelectionManager::BackwardButtonPress)
        .op("LoadRandomCookingScene", &SelectionManager::LoadRandomCookingScene)
        .op("LoadSelectionScene", &SelectionManager::LoadSelectionScene)
        .op("LoadSelectedScene", &SelectionManager::LoadSelectedScene)
        .op("LoadSelectedScene1", &SelectionManager::LoadSelectedScene1)
        .op("showSettingsPanel", &SelectionManager::showSettingsPanel)
        .op("hideMaksingPanel", &SelectionManager::hideMaksingPanel)
        .op("ShowExitPanel", &SelectionManager::ShowExitPanel)
        .op("CloseExitPanel", &SelectionManager::CloseExitPanel)
        .op("SoundOnOff", &SelectionManager::SoundOnOff)
        .op("RateUs", &SelectionManager::RateUs)
        .op("tweenOnUpdateCallBack", &SelectionManager::tweenOnUpdateCallBack)
        .op("LoadNextScene", &SelectionManager::LoadNextScene);
}

}  // namespace ft
