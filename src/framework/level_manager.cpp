#include "framework/level_manager.h"

#include "shell/ui_switches.h"
#include <string_view>

#include "ads/mob_ads_network.h"
#include "platform/core/engine.h"
#include "platform/time/tween.h"
#include "platform/ui/ui.h"
#include "shell/loading_panel.h"
#include "shell/main.h"
#include "shell/settings_buttons.h"
#include "shell/sound_manager.h"
#include "shell/sound_rule.h"

namespace ft {

namespace {
constexpr float kLoadIntDelay = 0.5f;  // the ad is asked for this long after the level starts


void hideLoadingPanel() { setShown(Main::loadingPanel, false); }
}  // namespace

void stopCookingLoops() {
    SoundManager* sound = SoundManager::instance;
    if (!sound) return;
    sound->StopLoop1();
    sound->StopLoop2();
    sound->StopLoopEffect();
    sound->StopLoopEffect1();
}

// ---- Start ----

void LevelManager::start() {
    frameStart();
    // The table is built once, before onLevelStart. A row that copies a pointer, as rubToolRow's
    // does, keeps the value it had here, so a field set later does not reach it.
    rows_ = dragTable();
    onLevelStart();
}

void LevelManager::frameStart() {
    if (config_.stopsCookingLoops) stopCookingLoops();  // no cooking sound of an earlier visit plays on
    resetLoadingPanel();
    if (config_.showsLoadingOverlay) {
        // With a network, the ad is requested while the LoadingAd bar runs, and the routine's
        // closing action shows it. Without one, the ordinary loading panel runs and is simply
        // hidden at the end.
        if (engine().device().networkReachable()) {
            invoke("LoadInt", kLoadIntDelay);
            setShown(LoadingAd, true);
            DotsAnimLoadingAds();
        } else {
            showLoadingPanel();
            DotsAnimSimple();
        }
    }
    applySoundRule(engine(), soundButton, soundOnSp, soundOffSp);
}

void LevelManager::DotsAnimLoadingAds() {
    startRoutine(runLoadingRoutine(*this, {LoadingAd, config_.loadingAdsBarCallback, true, [this] { ShowAdInt(); }}));
}

void LevelManager::DotsAnimSimple() {
    startRoutine(runLoadingRoutine(*this, {Main::loadingPanel, "tweenOnUpdateCallBack", true, hideLoadingPanel}));
}

void LevelManager::LoadInt() {
    if (MobAdsNetwork::instance) MobAdsNetwork::instance->LoadInterstitial();
}

void LevelManager::ShowAdInt() {
    if (MobAdsNetwork::instance) MobAdsNetwork::instance->ShowInterstitial();
    // Hidden even when there is no ad network, or the overlay would stay over the level.
    setShown(LoadingAd, false);
}

void LevelManager::tweenOnUpdateCallBack(float newValue) {
    if (Main::fillImage) Main::fillImage->fillAmount = newValue;
}

void LevelManager::tweenOnUpdateCallBack1(float newValue) {
    // The frame's named bar operation decides who owns this progress: kPizzaFrame names
    // tweenOnUpdateCallBack2, so a value arriving here goes to onOwnProgress.
    if (std::string_view(config_.loadingAdsBarCallback) == "tweenOnUpdateCallBack1") setLoadingAdsBar(newValue);
    else onOwnProgress(newValue);
}

void LevelManager::tweenOnUpdateCallBack2(float newValue) { setLoadingAdsBar(newValue); }

void LevelManager::setLoadingAdsBar(float value) {
    if (!LoadingAd) return;
    if (pf::Image* bar = fillBarOf(*LoadingAd)) bar->fillAmount = value;
}

// ---- Every frame ----

void LevelManager::update() {
    handleBackKey();
    handleDrag();
}

// Opens the exit panel once per hold of the key; again only after CloseExitPanel.
void LevelManager::handleBackKey() {
    if (!engine().input().backHeld || escapePressed) return;
    ShowExitPanel();
    escapePressed = true;
}

// ---- Exit panel, sound, settings ----

void LevelManager::ShowExitPanel() {
    // The question covers the play: what the finger held goes home (or, moved by its
    // own collider, is let go), and no task can finish behind the panel.
    dropHeldPiece();
    engine().colliderPointer().release();
    playClick();
    setShown(exitPanel, true);
}

void LevelManager::CloseExitPanel() {
    playClick();
    setShown(exitPanel, false);
    escapePressed = false;
}

void LevelManager::SoundOnOff() { toggleSound(engine(), soundOnSp, soundOffSp); }

void LevelManager::showSettingsPanel() {
    playClick();
    pf::SceneObject* pressed = engine().ui().selected();
    if (!pressed) return;
    // Switched off before the animation starts, so that a second tap cannot start another on top
    // of it.
    setInteractable(pressed, false);
    PlaySettingButtonsAnim(*pressed);
}

void LevelManager::hideMaksingPanel() {
    // Works on settingPanel directly because the tap that closes it need not have selected the
    // settings button.
    if (!settingPanel) return;
    setInteractable(settingPanel, false);
    PlaySettingButtonsAnim(*settingPanel);
}

void LevelManager::showSettingsPanel1() { hideMaksingPanel(); }

void LevelManager::pointAtLevelsButton() {
    constexpr int kLevelsSubButton = 2;
    constexpr float kLevelsPulse = 1.15f;
    if (pf::SceneObject* levels = settingPanel ? settingPanel->child(kLevelsSubButton) : nullptr) pf::pulse(*levels, kLevelsPulse);
}

void LevelManager::PlaySettingButtonsAnim(pf::SceneObject& settingButton) {
    // A finished cooking level keeps pointing at the way out: closed again (a tap on the
    // dimmed kitchen), the settings button pulses until it is opened, where the levels
    // sub-button pulses.
    if (config_.deliveryStopsFreezing && scaletimetoZaro) {
        constexpr float kWayOutPulse = 1.15f;
        const auto* image = settingButton.get<pf::Image>();
        // The settings sprite means the button is closed and this press opens it. It is read
        // before the routine starts.
        const bool opening = image && image->sprite && image->sprite->name == kSettingsSpriteName;
        if (opening) pf::stopPulse(settingButton, 1);
        else pf::pulse(settingButton, kWayOutPulse);
    }
    SettingsButtonStyle style{crossSp, settingsSp, maskingImage};
    // Time stays unfrozen only when both flags are true; a burger level whose scaletimetoZaro is
    // still false freezes as usual.
    style.freezeTime = !(config_.deliveryStopsFreezing && scaletimetoZaro);
    style.subButtonsInteractableFirst = config_.subButtonsInteractableFirst;
    startRoutine(playSettingButtonsAnim(*this, settingButton, style));
}

// ---- Ways out ----

void LevelManager::LoadSelectionScene(const std::string& scene) {
    using Sound = LevelFrameConfig::ChangeSound;
    // An open settings panel may have frozen time, so normal speed is restored before leaving.
    engine().setTimeScale(1);
    if (config_.sceneChangeSound == Sound::Congrats) playEffect(&SoundManager::CongratsSound);
    else playClick();
    // Stored before DotsAnim, because LoadNextScene reads it when the routine closes.
    sceneName = scene;
    showLoadingPanel();
    // ClickTwice has already clicked once in the else branch above; this is its second click.
    if (config_.sceneChangeSound == Sound::ClickTwice) playClick();
    DotsAnim();
}

void LevelManager::DotsAnim() {
    startRoutine(runLoadingRoutine(
        *this, {Main::loadingPanel, "tweenOnUpdateCallBack", config_.logsAnimationStartedOnSceneChange, [this] { LoadNextScene(); },
                       sceneName}));
}

void LevelManager::LoadNextScene() { loadSceneBehindPanel(engine(), sceneName); }

void LevelManager::LoadSelectedScene(const std::string& scene) {
    engine().setTimeScale(1);
    engine().loadScene(scene);
}

// ---- Placement burst ----

void LevelManager::playPlacementBurst(pf::Vec3 where) {
    if (itemPlacingPs.empty()) return;
    pf::ParticleSystem* burst = itemPlacingPs[engine().device().randomInt(0, static_cast<int>(itemPlacingPs.size()))];
    // An empty entry drawn from the list means no burst this time; no other is drawn.
    if (!burst) return;
    burst->object().setWorldPosition(where);
    burst->play();
}

}  // namespace ft
