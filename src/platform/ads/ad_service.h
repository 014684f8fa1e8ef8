// The advertising interface the game's ad wrapper talks to. Implementations
// are our local test ad service and, on phones, a bridge to a real network.
//
// Threading and timing: every event (initialisation done, loaded, failed,
// opened, closed, reward earned, ...) is queued and delivered only from inside
// AdService::deliverEvents(), which the engine calls once at the start of every
// frame. No event is ever raised from inside load(), show() or any other call,
// so handlers may freely call back into ads.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/ad_event.h"
#include "platform/ads/ad_request.h"

namespace pf {

enum class AdSize { SmartBanner };  // full screen width, height picked by the network
enum class AdPosition { Top, Bottom };

struct Reward {
    std::string type;
    double amount = 0;
    friend bool operator==(const Reward&, const Reward&) = default;
};

// A strip at the top or bottom of the screen. It appears as soon as an ad is loaded,
// as a network's banner view does, until hide(); show() brings it back.
class BannerAd {
public:
    virtual ~BannerAd() = default;

    AdEvent<BannerAd> loaded;
    AdEvent<BannerAd, const std::string&> failedToLoad;  // message
    AdEvent<BannerAd> opened;                            // the player pressed it
    AdEvent<BannerAd> closed;                            // back from what opened
    AdEvent<BannerAd> leftApplication;

    // A new load replaces any load still pending.
    virtual void load(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    // Removes the banner and cancels its pending events; the ad is dead afterwards.
    virtual void destroy() = 0;
};

// A full-screen ad between two moments of play.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    AdEvent<InterstitialAd> loaded;
    AdEvent<InterstitialAd, const std::string&> failedToLoad;
    AdEvent<InterstitialAd> opened;
    AdEvent<InterstitialAd> closed;
    AdEvent<InterstitialAd> leftApplication;

    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    // Does nothing (and sends nothing) unless an ad is loaded. A loaded ad is
    // shown once; load again for the next showing.
    virtual void show() = 0;
    virtual void destroy() = 0;
};

// A full-screen ad the player chooses to watch for a reward.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;

    AdEvent<RewardedAd> loaded;
    AdEvent<RewardedAd, const std::string&> failedToLoad;
    AdEvent<RewardedAd> opening;
    AdEvent<RewardedAd, const std::string&> failedToShow;  // e.g. nothing loaded
    AdEvent<RewardedAd, const Reward&> earnedReward;
    AdEvent<RewardedAd> closed;

    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;
};

class AdService {
public:
    virtual ~AdService() = default;

    // The data-protection consent for the mediated second network.
    virtual void setMediationConsent(bool granted) = 0;
    // How every request of this app is to be treated, for the whole service; set
    // before initialize(), as networks want it. Each request also carries its own.
    virtual void setRequestConfiguration(const AdAudience& audience) = 0;
    // `onComplete` runs from a later deliverEvents().
    virtual void initialize(std::function<void()> onComplete) = 0;
    // Whether the game pauses while a full-screen ad has sent it to the background.
    virtual void setPauseOnBackground(bool pause) = 0;

    virtual std::shared_ptr<BannerAd> createBanner(std::string unitId, AdSize size, AdPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> createInterstitial(std::string unitId) = 0;
    virtual std::shared_ptr<RewardedAd> createRewarded(std::string unitId) = 0;

    // Delivers every queued event that is due. Events queued by handlers while
    // this runs wait for the next call, so a handler that reloads at once
    // cannot spin inside one frame.
    virtual void deliverEvents() = 0;
};

}  // namespace pf
