#include "ads/mob_ads_network.h"

#include "ads/consent_key.h"
#include "platform/core/engine.h"
#include "platform/scene/registry.h"
#include "platform/storage/settings_store.h"

namespace ft {

MobAdsNetwork* MobAdsNetwork::instance = nullptr;
std::shared_ptr<pf::BannerAd> MobAdsNetwork::bannerView;
std::shared_ptr<pf::InterstitialAd> MobAdsNetwork::interstitial;
std::shared_ptr<pf::RewardedAd> MobAdsNetwork::rewardedAd;

namespace {
constexpr const char* kStoreUrlPrefix = "market://details?id=";
// The players are children, whatever a grown-up answered about personalised ads.
const pf::AdAudience kChildAudience{.childDirected = true, .underAgeOfConsent = true, .maxContentRating = "G"};
}  // namespace

// ---- Lifecycle ----

void MobAdsNetwork::awake() {
    // A scene that brings its own wrapper while one is alive loses the newcomer, so the ads
    // already loaded stay in use.
    if (instance) {
        engine().destroy(object());
        return;
    }
    instance = this;
    engine().dontDestroyOnLoad(object());
}

void MobAdsNetwork::start() {
    if (initialized) return;
    if (PackageName.empty())
        engine().log().error("Enter a valid package name in inspector view!");
    else
        engine().log().info("Package Name IS :" + PackageName);
}

void MobAdsNetwork::update() {
    // Both waits are counted here, so a retry starts from a frame and not from inside the failure
    // event that caused it.
    const float seconds = engine().deltaTime();
    if (interstitialRetry_.due(seconds)) LoadInterstitial();
    if (rewardedRetry_.due(seconds)) CreateAndLoadRewardedAd();
}

void MobAdsNetwork::onDestroy() {
    // A duplicate removed by awake also gets here; without this check it would tear down the ads
    // of the wrapper that stays.
    if (instance != this) return;
    if (bannerView) bannerView->destroy();
    if (interstitial) interstitial->destroy();
    if (rewardedAd) rewardedAd->destroy();
    bannerView.reset();
    interstitial.reset();
    rewardedAd.reset();
    instance = nullptr;
}

// Null when the engine has no ad service; each caller checks for that and then leaves its ads as
// they are.
pf::AdService* MobAdsNetwork::service() const { return engine().service<pf::AdService>(); }

// ---- Initialisation and requests ----

void MobAdsNetwork::InitializeAds() {
    // Done, or under way: the running initialisation loads every format when it completes.
    if (initialized || initializing_) return;
    // Looked up before initializing_ is set, so a call made without a service does not block a
    // later attempt.
    pf::AdService* ads = service();
    if (!ads) return;
    // Set before initialize is called: if the completion ran inside that call, setting the flag
    // afterwards would leave it true for good.
    initializing_ = true;
    // Only a stored 1 counts as consent; any other value is passed on as a no.
    ads->setMediationConsent(engine().settings().getInt(keys::kConsentSet) == 1);
    ads->setRequestConfiguration(kChildAudience);
    // The completion finds the wrapper through `instance`, which is cleared if the
    // wrapper is gone by then.
    ads->initialize([] {
        if (instance) instance->onInitializationComplete();
    });
}

void MobAdsNetwork::onInitializationComplete() {
    initializing_ = false;
    initialized = true;
    // Loads the first id directly instead of advancing the rotation. With an empty list the index
    // is out of range and the call ends in the other overload without a request.
    if (intersitialUsed) LoadInterstitial(0);
    if (bannerUsed) loadBanner();
    if (rewardedAdUsed) CreateAndLoadRewardedAd();
    // The first id is now taken, so the next turn goes to index 1: three ids are asked for in the
    // order 0, 1, 2, 0.
    interstitialCounter = 0;
    if (pf::AdService* ads = service()) ads->setPauseOnBackground(true);
}

// Built anew for each load, so a changed consent answer counts from the next request on; an ad
// already requested keeps the terms it was asked for with.
pf::AdRequest MobAdsNetwork::CreateAdRequest() const {
    pf::AdRequest::Builder request;
    request.addKeyword("game");
    request.setAudience(kChildAudience);
    // No yes from the player (declined, or not asked yet): non-personalised ads only.
    if (engine().settings().getInt(keys::kConsentSet) != 1) request.addExtra("npa", "1");
    return request.build();
}

// ---- Banner ----

void MobAdsNetwork::loadBanner() {
    pf::AdService* ads = service();
    if (!ads) return;
    // The old banner is destroyed before its pointer is overwritten, since nothing here could
    // reach it afterwards.
    if (bannerView) bannerView->destroy();
    bannerView = ads->createBanner(BannerID, pf::AdSize::SmartBanner, pf::AdPosition::Top);
    // The handlers are attached before load is called, so an outcome reported straight away is not
    // missed. The other two formats keep the same order.
    bannerView->loaded.subscribe(handler(&MobAdsNetwork::HandleAdLoaded));
    bannerView->failedToLoad.subscribe(handler(&MobAdsNetwork::HandleAdFailedToLoad));
    bannerView->opened.subscribe(handler(&MobAdsNetwork::HandleAdOpened));
    bannerView->closed.subscribe(handler(&MobAdsNetwork::HandleAdClosed));
    bannerView->leftApplication.subscribe(handler(&MobAdsNetwork::HandleAdLeftApplication));
    bannerView->load(CreateAdRequest());
}

void MobAdsNetwork::showBanner() {
    // There is no banner until loadBanner has run; showing or hiding before that does nothing and
    // is not remembered.
    if (bannerView) bannerView->show();
}

void MobAdsNetwork::HideBanner() {
    if (bannerView) bannerView->hide();
}

// ---- Interstitial rotation ----

void MobAdsNetwork::LoadInterstitial(int id) {
    // A negative index would read outside the list; it counts as past the end.
    if (id < 0 || id >= static_cast<int>(InterstitialIds.size())) return LoadInterstitial();
    pf::AdService* ads = service();
    if (!ads) return;
    // This load takes the place of a waiting retry; left running, the wait would end in update and
    // replace the ad just requested.
    interstitialRetry_.cancel();
    if (interstitial) interstitial->destroy();
    interstitial = ads->createInterstitial(InterstitialIds[id]);
    // The tokens are filled by position, so the subscriptions must stay in the order of the token
    // fields, or unsubscribeInterstitial would hand a token to the wrong event.
    interstitialTokens_ = {
        interstitial->loaded.subscribe(handler(&MobAdsNetwork::HandleInterstitialLoaded)),
        interstitial->failedToLoad.subscribe(handler(&MobAdsNetwork::HandleInterstitialFailedToLoad)),
        interstitial->opened.subscribe(handler(&MobAdsNetwork::HandleInterstitialOpened)),
        interstitial->closed.subscribe(handler(&MobAdsNetwork::HandleInterstitialClosed)),
        interstitial->leftApplication.subscribe(handler(&MobAdsNetwork::HandleInterstitialLeftApplication)),
    };
    interstitial->load(CreateAdRequest());
}

void MobAdsNetwork::LoadInterstitial() {
    // This check also ends the exchange between the two overloads: with an empty list index 0 is
    // out of range, and each would call the other without end.
    if (InterstitialIds.empty()) return;
    // Advances before loading and wraps at the end: with three ids, 0 becomes 1, while 2 becomes 3
    // and so 0.
    if (++interstitialCounter >= static_cast<int>(InterstitialIds.size())) interstitialCounter = 0;
    LoadInterstitial(interstitialCounter);
}

void MobAdsNetwork::ShowInterstitial() {
    // An ad that is not ready is skipped silently: the caller is not told, and no load is started
    // from here.
    if (interstitial && interstitial->isLoaded()) interstitial->show();
}

// Detaches the handlers from an ad that has failed or closed, so a further event from it cannot
// start another load or wait.
void MobAdsNetwork::unsubscribeInterstitial() {
    if (!interstitial) return;
    interstitial->loaded.unsubscribe(interstitialTokens_.loaded);
    interstitial->failedToLoad.unsubscribe(interstitialTokens_.failedToLoad);
    interstitial->opened.unsubscribe(interstitialTokens_.opened);
    interstitial->closed.unsubscribe(interstitialTokens_.closed);
    interstitial->leftApplication.unsubscribe(interstitialTokens_.leftApplication);
}

// ---- Rewarded ad ----

void MobAdsNetwork::CreateAndLoadRewardedAd() {
    pf::AdService* ads = service();
    if (!ads) return;
    // As with interstitials, a waiting retry is dropped because this request replaces it.
    rewardedRetry_.cancel();
    rewardedAd = ads->createRewarded(RewardedVideoId);
    rewardedTokens_ = {
        rewardedAd->loaded.subscribe(handler(&MobAdsNetwork::HandleRewardedAdLoaded)),
        rewardedAd->failedToLoad.subscribe(handler(&MobAdsNetwork::HandleRewardedAdFailedToLoad)),
        rewardedAd->opening.subscribe(handler(&MobAdsNetwork::HandleRewardedAdOpening)),
        rewardedAd->failedToShow.subscribe(handler(&MobAdsNetwork::HandleRewardedAdFailedToShow)),
        rewardedAd->earnedReward.subscribe(handler(&MobAdsNetwork::OnSuccess)),
        rewardedAd->closed.subscribe(handler(&MobAdsNetwork::HandleRewardedAdClosed)),
    };
    rewardedAd->load(CreateAdRequest());
}

void MobAdsNetwork::ShowRewardedAd(std::function<void()> success, std::function<void()> fail) {
    // Stored before readiness is checked, because reportRewardFailure reads failAction. The pair
    // stays until the next request overwrites it, so an outcome goes to the latest caller.
    successAction = std::move(success);
    failAction = std::move(fail);
    if (!rewardedAd) {
        reportRewardFailure();
    } else if (rewardedAd->isLoaded()) {
        rewardedAd->show();
    } else {
        // The caller hears of the failure at once, within this call. No load is started here; that
        // is left to the initialisation, the retry wait or the end of the previous ad.
        reportRewardFailure();
        engine().log().info("Rewarded ad is not ready yet");
    }
}

void MobAdsNetwork::RemoveRewardedEvents() {
    if (!rewardedAd) return;
    rewardedAd->loaded.unsubscribe(rewardedTokens_.loaded);
    rewardedAd->failedToLoad.unsubscribe(rewardedTokens_.failedToLoad);
    rewardedAd->opening.unsubscribe(rewardedTokens_.opening);
    rewardedAd->failedToShow.unsubscribe(rewardedTokens_.failedToShow);
    rewardedAd->earnedReward.unsubscribe(rewardedTokens_.earnedReward);
    rewardedAd->closed.unsubscribe(rewardedTokens_.closed);
}

// Called through a copy: the callback may itself ask for the next rewarded ad,
// which replaces failAction while it runs.
void MobAdsNetwork::reportRewardFailure() {
    // An empty callback is accepted and skipped.
    if (auto fail = failAction) fail();
}

// ---- Store page ----

void MobAdsNetwork::RateUs() { engine().device().openUrl(kStoreUrlPrefix + PackageName); }

// ---- Event handlers ----

void MobAdsNetwork::HandleAdLoaded(pf::BannerAd&) { engine().log().info("HandleAdLoaded event received"); }

// Banner events are only logged; unlike the other two formats, a failed banner load starts no
// retry wait here.
void MobAdsNetwork::HandleAdFailedToLoad(pf::BannerAd&, const std::string& message) {
    engine().log().info("HandleFailedToReceiveAd event received with message: " + message);
}

void MobAdsNetwork::HandleAdOpened(pf::BannerAd&) { engine().log().info("HandleAdOpened event received"); }

void MobAdsNetwork::HandleAdClosed(pf::BannerAd&) { engine().log().info("HandleAdClosed event received"); }

void MobAdsNetwork::HandleAdLeftApplication(pf::BannerAd&) {
    engine().log().info("HandleAdLeftApplication event received");
}

void MobAdsNetwork::HandleInterstitialLoaded(pf::InterstitialAd&) {
    // Tells the retry wait that the series of failures is over.
    interstitialRetry_.succeeded();
    engine().log().info("HandleInterstitialLoaded event received");
}

// The next unit is asked for once the wait is over (see update), so a phone without
// network cycles through the list slowly instead of asking on every frame.
void MobAdsNetwork::HandleInterstitialFailedToLoad(pf::InterstitialAd&, const std::string& message) {
    engine().log().info("HandleInterstitialFailedToLoad event received with message: " + message);
    unsubscribeInterstitial();
    interstitialRetry_.failed();
}

void MobAdsNetwork::HandleInterstitialOpened(pf::InterstitialAd&) {
    engine().log().info("HandleInterstitialOpened event received");
}

void MobAdsNetwork::HandleInterstitialClosed(pf::InterstitialAd&) {
    engine().log().info("HandleInterstitialClosed event received");
    // Closing ends this ad's use, so it is detached first and the next id in the list is requested
    // at once, without a wait.
    unsubscribeInterstitial();
    LoadInterstitial();
}

void MobAdsNetwork::HandleInterstitialLeftApplication(pf::InterstitialAd&) {
    engine().log().info("HandleInterstitialLeftApplication event received");
}

void MobAdsNetwork::HandleRewardedAdLoaded(pf::RewardedAd&) {
    rewardedRetry_.succeeded();
    engine().log().info("RewardedAdLoaded event received");
}

void MobAdsNetwork::HandleRewardedAdFailedToLoad(pf::RewardedAd&, const std::string& message) {
    // Detached before the wait begins, so this ad can report nothing more while update counts down
    // to its replacement.
    RemoveRewardedEvents();
    rewardedRetry_.failed();
    engine().log().info("RewardedAdFailedToLoad event received with message: " + message);
}

void MobAdsNetwork::HandleRewardedAdOpening(pf::RewardedAd&) { engine().log().info("RewardedAdOpening event received"); }

void MobAdsNetwork::HandleRewardedAdFailedToShow(pf::RewardedAd&, const std::string& message) {
    RemoveRewardedEvents();
    // A failed show ends the player's request, so the caller is told; the replacement is then
    // requested immediately, not after a retry wait as for a failed load.
    reportRewardFailure();
    CreateAndLoadRewardedAd();
    engine().log().info("RewardedAdFailedToShow event received with message: " + message);
}

void MobAdsNetwork::HandleRewardedAdClosed(pf::RewardedAd&) {
    // Closing calls neither callback, so leaving early counts as neither success nor failure.
    // OnSuccess is detached here too, so a reward has to be reported before the ad closes.
    RemoveRewardedEvents();
    CreateAndLoadRewardedAd();
    engine().log().info("RewardedAdClosed event received");
}

void MobAdsNetwork::OnSuccess(pf::RewardedAd&, const pf::Reward&) {
    // Runs a copy, as reportRewardFailure does, because the callback may request another ad and so
    // replace successAction while it is running.
    if (auto success = successAction) success();
}

// ---- Registration ----

void MobAdsNetwork::describe(pf::Registry& registry) {
    // Statics outlive a run of the game. If instance still pointed to the previous run's wrapper,
    // awake would take the new one for a duplicate and destroy it.
    registry.addRunReset([] {
        instance = nullptr;
        bannerView.reset();
        interstitial.reset();
        rewardedAd.reset();
    });
    using LoadNext = void (MobAdsNetwork::*)();
    // LoadInterstitial has two overloads, so its bare address is ambiguous; the LoadNext cast
    // picks the one without an argument, and content can only ask for the next id, not a chosen
    // one.
    registry.component<MobAdsNetwork>("MobAdsNetwork")
        .field("BannerID", &MobAdsNetwork::BannerID)
        .field("RewardedVideoId", &MobAdsNetwork::RewardedVideoId)
        .field("PackageName", &MobAdsNetwork::PackageName)
        .field("InterstitialIds", &MobAdsNetwork::InterstitialIds)
        .field("bannerUsed", &MobAdsNetwork::bannerUsed)
        .field("intersitialUsed", &MobAdsNetwork::intersitialUsed)
        .field("rewardedAdUsed", &MobAdsNetwork::rewardedAdUsed)
        .op("InitializeAds", &MobAdsNetwork::InitializeAds)
        .op("showBanner", &MobAdsNetwork::showBanner)
        .op("HideBanner", &MobAdsNetwork::HideBanner)
        .op("loadBanner", &MobAdsNetwork::loadBanner)
        .op("LoadInterstitial", static_cast<LoadNext>(&MobAdsNetwork::LoadInterstitial))
        .op("ShowInterstitial", &MobAdsNetwork::ShowInterstitial)
        .op("CreateAndLoadRewardedAd", &MobAdsNetwork::CreateAndLoadRewardedAd)
        .op("RateUs", &MobAdsNetwork::RateUs);
}

}  // namespace ft
