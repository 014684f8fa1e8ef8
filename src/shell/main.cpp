#include "shell/main.h"

#include "ads/mob_ads_network.h"
#include "platform/core/engine.h"
#include "platform/scene/registry.h"
#include "platform/storage/settings_store.h"
#include "platform/time/tween.h"
#include "shell/loading_panel.h"
#include "shell/sound_manager.h"
#include "shell/sound_rule.h"
#include "shell/stored_keys.h"
#include "shell/ui_animator.h"

namespace ft {

pf::SceneObject* Main::loadingPanel = nullptr;
pf::Image* Main::fillImage = nullptr;
bool Main::isInstentitated = false;

namespace {
constexpr float kTitleAnimationEvery = 4.0f;
constexpr float kShakeRestSeconds = 0.4f;
constexpr const char* kStoreLinkPrefix = "market://details?id=";

// A missing element, or one without a UIAnimator, is passed over, so callers need no check of
// their own.
void playEntry(pf::SceneObject* element, int entry) {
    if (!element) return;
    if (auto* animator = element->get<UIAnimator>()) animator->PlayTween(entry);
}
}  // namespace

void Main::start() {
    // Consent is never written here: only a grown-up's answer to the consent question is.
    const bool noticeAcknowledged = engine().settings().getInt(keys::kPrivacyPolicyPanelShownOnce) == 1;
    // A stored 1 hides the notice and starts advertising below; with other values the notice is
    // shown and advertising is left to PrivacyOkBtn().
    if (PrivacyPolicyPanal) PrivacyPolicyPanal->setActive(!noticeAcknowledged);
    if (noticeAcknowledged) startAdvertising();

    engine().device().keepScreenAwake(true);
    engine().input().multiTouch = false;

    if (playButton) pf::pulse(*playButton, 0.8f, 0.4f);
    startRoutine(AnimateTitle());
    if (title) pf::pulse(*title, 0.95f, 1.0f);

    prepareLoadingPanel();
    applySoundRule(engine(), soundButton, soundOnSp, soundOffSp);
    // prepareLoadingPanel() does not hide a panel it has just created, so the first visit relies
    // on this line.
    if (loadingPanel) loadingPanel->setActive(false);
}

// The panel (and the music) come once per run; a later visit only tidies the panel up.
void Main::prepareLoadingPanel() {
    if (isInstentitated) {
        if (loadingPanel) {
            loadingPanel->setActive(false);
            switchOffDots(*loadingPanel);
        }
        return;
    }
    loadingPanel = loadingPanelPrefab ? engine().instantiate(*loadingPanelPrefab) : nullptr;
    if (loadingPanel) {
        fillImage = fillBarOf(*loadingPanel);
        engine().dontDestroyOnLoad(*loadingPanel);
        if (pf::SceneObject* truck = loadingPanel->childAtPath("0/0/0/1")) pf::pulse(*truck, 0.9f, 0.5f);
    } else {
        engine().log().error("Main: the loading panel could not be created");
    }
    // Set even when the creation failed: the error is logged once per run, later visits do not try
    // again, and the music starts either way.
    isInstentitated = true;
    if (SoundManager::instance) SoundManager::instance->PlayLoop(SoundManager::instance->BGSound);
}

pf::Routine Main::AnimateTitle() {
    for (;;) {
        // The wait comes first, so the title's entry plays 4 s after start() and then every 4 s,
        // for as long as the routine runs.
        co_await pf::wait(kTitleAnimationEvery);
        playEntry(title, 2);
    }
}

void Main::LoadSelectionScene(const std::string& scene) {
    engine().setTimeScale(1);
    playClick();
    sceneName = scene;
    showLoadingPanel();
    startRoutine(DotsAnim());
}

pf::Routine Main::DotsAnim() {
    return runLoadingRoutine(*this, {loadingPanel, "tweenOnUpdateCallBack", false, [this] { LoadNextScene(); }, sceneName});
}

void Main::tweenOnUpdateCallBack(float newValue) {
    if (fillImage) fillImage->fillAmount = newValue;
}

void Main::LoadNextScene() { loadSceneBehindPanel(engine(), sceneName); }

void Main::SoundOnOff() { toggleSound(engine(), soundOnSp, soundOffSp); }

void Main::OpenUrl() {
    playClick();
    engine().device().openUrl(kStoreLinkPrefix + engine().device().packageId());
}

// The tapped decoration wiggles and ignores presses for a moment, so a quick second
// tap lands on the picture behind it and does nothing.
void Main::shakeObjClicked() {
    playClick();
    pf::SceneObject* tapped = engine().ui().selected();
    if (!tapped) return;
    playEntry(tapped, 1);
    auto* image = tapped->get<pf::Image>();
    if (!image) return;
    image->raycastTarget = false;
    // Queued together with its delayed call, one entry per call. Taps at 0.0 s and 0.1 s are given
    // back at 0.4 s and 0.5 s, in that order.
    resting_.push_back(image);
    invoke("EnableButton", kShakeRestSeconds);
}

void Main::EnableButton() {
    if (resting_.empty()) return;
    resting_.front()->raycastTarget = true;
    resting_.pop_front();
}

void Main::PrivacyBtn() {
    playClick();
    if (PrivacyPolicyPanal) PrivacyPolicyPanal->setActive(true);
    // PrivacyOkBtn() brings the banner back through startAdvertising().
    if (MobAdsNetwork::instance) MobAdsNetwork::instance->HideBanner();
}

void Main::PrivacyOkBtn() {
    playClick();
    if (PrivacyPolicyPanal) PrivacyPolicyPanal->setActive(false);
    // ConcentAndPolicy reads this key too: until it is 1, its own start of the ad service does
    // nothing.
    engine().settings().setInt(keys::kPrivacyPolicyPanelShownOnce, 1);
    startAdvertising();
}

void Main::ShowAds() {
    if (!MobAdsNetwork::instance) return;
    MobAdsNetwork::instance->loadBanner();
    MobAdsNetwork::instance->showBanner();
}

// Only ever called once the privacy notice has been acknowledged.
void Main::startAdvertising() {
    MobAdsNetwork* ads = MobAdsNetwork::instance;
    if (!ads) return;
    // start() comes here on later visits as well, so a network already initialised only shows its
    // banner.
    if (ads->initialized) ads->showBanner();
    else ads->InitializeAds();
}

void Main::describe(pf::Registry& registry) {
    // Statics outlive the scene's objects. Without this reset a new run would find the flag set,
    // keep the former run's pointers and start neither panel nor music.
    registry.addRunReset([] {
        loadingPanel = nullptr;
        fillImage = nullptr;
        isInstentitated = false;
    });
    // "tweenOnUpdateCallBack" and "EnableButton" are also passed as strings in DotsAnim() and
    // shakeObjClicked(), so a rename has to cover both places.
    registry.component<Main>("Main")
        .field("playButton", &Main::playButton)
        .field("title", &Main::title)
        .field("loadingPanelPrefab", &Main::loadingPanelPrefab)
        .field("soundButton", &Main::soundButton)
        .field("PrivacyPolicyPanal", &Main::PrivacyPolicyPanal)
        .field("soundOnSp", &Main::soundOnSp)
        .field("soundOffSp", &Main::soundOffSp)
        .op("LoadSelectionScene", &Main::LoadSelectionScene)
        .op("SoundOnOff", &Main::SoundOnOff)
        .op("OpenUrl", &Main::OpenUrl)
        .op("shakeObjClicked", &Main::shakeObjClicked)
        .op("EnableButton", &Main::EnableButton)
        .op("PrivacyBtn", &Main::PrivacyBtn)
        .op("PrivacyOkBtn", &Main::PrivacyOkBtn)
        .op("ShowAds", &Main::ShowAds)
        .op("tweenOnUpdateCallBack", &Main::tweenOnUpdateCallBack)
        .op("LoadNextScene", &Main::LoadNextScene);
}

}  // namespace ft
