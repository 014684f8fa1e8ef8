// Our own ad service for development, tests and builds without an ad network:
// it serves clearly labelled test ads that the platform draws as an overlay.
//
//  - Banner: a strip labelled "Test ad: <unit id>" at the top (or bottom) centre,
//    drawn while a loaded banner is shown. Not modal. Pressing it is a press on the
//    ad: see leaveGame below.
//  - Interstitial: full screen, "Test advertisement", a big Close button that
//    works at once (a plain tap, never the gate); it also closes itself after
//    interstitialCloseSeconds. A press anywhere else on it is a press on the ad.
//  A press on an ad would open the advertiser's page outside the game, as a network's
//  ads do: the service hands the page to leaveGame, which the game puts behind the
//  parental gate; once the page opens it sends opened and leftApplication. Without
//  leaveGame nothing leaves the game: a banner's page "opens" and is dismissed inside
//  (opened, closed), and the interstitial's body ignores the press.
//  - Rewarded: full screen with a countdown "Reward in 3", "2", "1", then the
//    reward (earnedReward) and a Close button. Closing sends closed.
//  Full-screen ads are modal and only one is on screen at a time.
//
// Its clock moves only through update() (the overlay hook the engine calls every
// frame), so tests drive time without waiting. Loads succeed with the fill rate
// and report after the load latency, offline or not. Every request is logged
// once as an information line with the treatment it gets: child-directed,
// under-age and content rating as the request or the service's configuration
// asks (either is enough, as with a real network), personalised only when none
// of them nor "npa" = "1" forbids it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ad_service.h"
#include "platform/ads/timed_event_queue.h"
#include "platform/core/log.h"
#include "platform/ui/overlay.h"

namespace pf {

struct LocalAdConfig {
    double fillRate = 1.0;            // share of loads that get an ad, 0..1
    double loadLatencySeconds = 1.0;  // from load() to its result
    std::vector<std::string> failureMessages{"No fill"};  // a failed load reports one of these
    std::uint32_t seed = 1;
    std::function<bool()> networkReachable;  // unset: always reachable
    double interstitialCloseSeconds = 5.0;
    int rewardCountdownSeconds = 3;
    Reward reward{"coins", 1};
    // Opens `url` outside the game, after whatever check the game asks for (the parental
    // gate), and calls left() once it has. Unset: nothing leaves the game.
    std::function<void(const std::string& url, std::function<void()> left)> leaveGame;
};

class LocalAdService final : public AdService, public Overlay {
public:
    static constexpr const char* kOfflineMessage = "Network unreachable";
    // Where a press on a test ad leads: this, then the ad's unit id.
    static constexpr const char* kLandingPagePrefix = "https://example.com/test-ad/";

    explicit LocalAdService(Log& log, LocalAdConfig config = {});
    ~LocalAdService() override;
    LocalAdService(const LocalAdService&) = delete;
    LocalAdService& operator=(const LocalAdService&) = delete;

    void setMediationConsent(bool granted) override;
    void setRequestConfiguration(const AdAudience& audience) override;
    void initialize(std::function<void()> onComplete) override;
    void setPauseOnBackground(bool pause) override;
    std::shared_ptr<BannerAd> createBanner(std::string unitId, AdSize size, AdPosition position) override;
    std::shared_ptr<InterstitialAd> createInterstitial(std::string unitId) override;
    std::shared_ptr<RewardedAd> createRewarded(std::string unitId) override;
    void deliverEvents() override;

    // The test ads on screen.
    Overlay& overlay() { return *this; }
    bool visible() const override;
    bool modal() const override;
    void draw(std::vector<OverlayBox>& out) const override;
    void press(int pressId) override;
    void update(double realSeconds) override;

    bool mediationConsent() const { return mediationConsent_; }
    bool pauseOnBackground() const { return pauseOnBackground_; }
    const AdAudience& requestConfiguration() const { return requestConfiguration_; }
    int initializeCalls() const { return initializeCalls_; }

private:
    class LocalAd;
    class Banner;
    class Interstitial;
    class Rewarded;

    enum Channel { kLoadChannel, kShowChannel };
    static constexpr int kServiceOwner = 0;  // events of the service itself
    static constexpr int kClosePress = 1;
    static constexpr int kFullScreenAdPress = 2;  // the ad itself, around its Close button
    static constexpr int kBannerPressBase = 100;  // + the banner's ad id

    struct FullScreen {
        int adId = 0;
        std::string unitId;
        bool rewarded = false;
        double openedAt = 0;
        bool rewardGranted = false;
        std::function<void()> raiseClosed;
        std::function<void()> raiseReward;
        std::function<void()> raiseLeft;  // unset: pressing the ad does nothing
    };

    using LoadResult = std::function<void(const std::optional<std::string>& failure)>;
    void startLoad(int adId, std::string_view kind, const std::string& unitId, const AdRequest& request,
                   LoadResult onResult);
    void queueNow(int adId, std::function<void()> fire);
    bool openFullScreen(FullScreen screen);
    void closeFullScreen();
    // A press on ad `adId`: hands its landing page to leaveGame; false when there is none.
    bool leaveFor(int adId, const std::string& unitId, std::function<void()> raiseLeft);
    void forget(int adId);
    std::string requestLogLine(std::string_view kind, const std::string& unitId,
                               const AdRequest& request) const;
    std::string failureMessage();
    std::vector<std::shared_ptr<Banner>> visibleBanners() const;
    void drawFullScreen(const FullScreen& screen, std::vector<OverlayBox>& out) const;

    Log& log_;
    LocalAdConfig config_;
    std::mt19937 random_;
    TimedEventQueue events_;
    double now_ = 0;
    int nextAdId_ = 1;
    bool mediationConsent_ = false;
    bool pauseOnBackground_ = false;
    AdAudience requestConfiguration_;
    int initializeCalls_ = 0;
    std::vector<std::weak_ptr<LocalAd>> ads_;  // to detach them if the service goes first
    std::vector<std::weak_ptr<Banner>> banners_;
    std::optional<FullScreen> fullScreen_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // for answers that come after the service
};

}  // namespace pf
