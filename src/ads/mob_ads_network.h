// The game's only access to the ad service: one instance for the whole run, created
// with the title scene. Initialises the service once consent is known, builds every
// request with the same consent-dependent settings, keeps one banner, one interstitial
// (rotating over InterstitialIds) and one rewarded ad, reloads at once after a close
// and after a growing wait after a failure, and reports rewarded outcomes through two
// callbacks. Every request, and the service itself, is told the players are children.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/retry_backoff.h"
#include "platform/ads/ad_service.h"
#include "platform/scene/component.h"

namespace pf {
class Registry;
}

namespace ft {

enum class AMPosition { Top = 0, Bottom = 1 };

class MobAdsNetwork : public pf::Component {
public:
    // Scene settings (the defaults are our local service's test units).
    std::string BannerID = "test-banner";
    std::string RewardedVideoId = "test-rewarded";
    std::string PackageName;
    std::vector<std::string> InterstitialIds{"test-interstitial-0", "test-interstitial-1"};
    bool bannerUsed = true;
    bool intersitialUsed = true;
    bool rewardedAdUsed = true;

    int interstitialCounter = -1;
    bool initialized = false;

    static MobAdsNetwork* instance;
    static std::shared_ptr<pf::BannerAd> bannerView;
    static std::shared_ptr<pf::InterstitialAd> interstitial;
    static std::shared_ptr<pf::RewardedAd> rewardedAd;

    std::function<void()> successAction;
    std::function<void()> failAction;

    // Creation: the first wrapper of the run becomes `instance` and survives scene
    // loads; a later one (the title scene loaded again) destroys its object at once.
    void awake() override;
    // First frame: reports the configured package name in the log.
    void start() override;
    // Every frame: counts down the waits before failed loads are tried again.
    void update() override;
    // The surviving wrapper goes: its ads go with it, so none calls back into it.
    void onDestroy() override;

    void InitializeAds();
    pf::AdRequest CreateAdRequest() const;
    void loadBanner();
    void showBanner();
    void HideBanner();
    void LoadInterstitial(int id);
    void LoadInterstitial();
    void ShowInterstitial();
    void CreateAndLoadRewardedAd();
    void ShowRewardedAd(std::function<void()> success, std::function<void()> fail);
    void RemoveRewardedEvents();
    void RateUs();

    static void describe(pf::Registry& registry);

private:
    struct InterstitialTokens {
        pf::AdEventToken loaded = 0, failedToLoad = 0, opened = 0, closed = 0, leftApplication = 0;
    };
    struct RewardedTokens {
        pf::AdEventToken loaded = 0, failedToLoad = 0, opening = 0, failedToShow = 0, earnedReward = 0, closed = 0;
    };

    pf::AdService* service() const;
    void onInitializationComplete();
    void unsubscribeInterstitial();
    void reportRewardFailure();
    // A handler of an ad event bound to this wrapper.
    template <class Method>
    auto handler(Method method) {
        return std::bind_front(method, this);
    }

    // Banner events: only logged.
    void HandleAdLoaded(pf::BannerAd& sender);
    void HandleAdFailedToLoad(pf::BannerAd& sender, const std::string& message);
    void HandleAdOpened(pf::BannerAd& sender);
    void HandleAdClosed(pf::BannerAd& sender);
    void HandleAdLeftApplication(pf::BannerAd& sender);

    // Interstitial events: a close moves the rotation on at once, a failure after a wait.
    void HandleInterstitialLoaded(pf::InterstitialAd& sender);
    void HandleInterstitialFailedToLoad(pf::InterstitialAd& sender, const std::string& message);
    void HandleInterstitialOpened(pf::InterstitialAd& sender);
    void HandleInterstitialClosed(pf::InterstitialAd& sender);
    void HandleInterstitialLeftApplication(pf::InterstitialAd& sender);

    // Rewarded events: every ending creates and loads the next rewarded ad (after a
    // failed load, once the wait is over).
    void HandleRewardedAdLoaded(pf::RewardedAd& sender);
    void HandleRewardedAdFailedToLoad(pf::RewardedAd& sender, const std::string& message);
    void HandleRewardedAdOpening(pf::RewardedAd& sender);
    void HandleRewardedAdFailedToShow(pf::RewardedAd& sender, const std::string& message);
    void HandleRewardedAdClosed(pf::RewardedAd& sender);
    void OnSuccess(pf::RewardedAd& sender, const pf::Reward& reward);

    InterstitialTokens interstitialTokens_;
    RewardedTokens rewardedTokens_;
    bool initializing_ = false;  // the service's initialisation has started and not completed
    RetryBackoff interstitialRetry_;
    RetryBackoff rewardedRetry_;
};

}  // namespace ft
