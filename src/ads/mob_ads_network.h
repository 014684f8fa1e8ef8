// The game's only access to the ad service: one instance for the whole run, created
// with the title scene. Initialises the service once consent is known, builds every
// request with the same consent-dependent settings, keeps one banner, one interstitial
// (rotating over InterstitialIds) and one rewarded ad, reloads after every close or
// failure, and reports rewarded outcomes through two callbacks.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/ad_service.h"
#include "platform/component.h"

namespace ft {

enum class AMPosition { Top = 0, Bottom = 1 };

class MobAdsNetwork : public pf::Component {
public:
    // Scene settings (the defaults are our local service's test units).
    std::string BannerID = "test-banner";
    std::string RewardedVideoId = "test-rewarded";
    std::string PackageName;
    std::vector<std::string> InterstitialIds;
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

    void awake() override;
    void start() override;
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
    pf::AdService* service() const;
    void onInitializationComplete();
    void unsubscribeInterstitial();
    // ... the handlers of the ad service's events and their subscription tokens.
};

}  // namespace ft
