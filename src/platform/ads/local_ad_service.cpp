#include "platform/ads/local_ad_service.h"

#include "platform/ads/local_ads.h"

namespace pf {

// config_ is declared before random_, so it is already filled when its seed is read.
LocalAdService::LocalAdService(Log& log, LocalAdConfig config)
    : log_(log), config_(std::move(config)), random_(config_.seed) {}

LocalAdService::~LocalAdService() {
    // A surviving ad would otherwise call forget() on a destroyed service from its own destructor.
    for (const auto& weak : ads_)
        if (auto ad = weak.lock()) ad->detach();
}

void LocalAdService::setMediationConsent(bool granted) {
    mediationConsent_ = granted;
    log_.info(std::string("Ad mediation consent=") + (granted ? "1" : "0"));
}

void LocalAdService::setRequestConfiguration(const AdAudience& audience) { requestConfiguration_ = audience; }

void LocalAdService::initialize(std::function<void()> onComplete) {
    ++initializeCalls_;
    // Owned by id 0, which no ad has, so destroying an ad cannot cancel it. An empty callback
    // queues nothing.
    if (onComplete) events_.push(now_, kServiceOwner, kShowChannel, std::move(onComplete));
}

void LocalAdService::setPauseOnBackground(bool pause) { pauseOnBackground_ = pause; }

std::shared_ptr<BannerAd> LocalAdService::createBanner(std::string unitId, AdSize, AdPosition position) {
    auto banner = std::make_shared<Banner>(*this, nextAdId_++, std::move(unitId), position);
    ads_.push_back(banner);
    banners_.push_back(banner);
    return banner;
}

std::shared_ptr<InterstitialAd> LocalAdService::createInterstitial(std::string unitId) {
    auto ad = std::make_shared<Interstitial>(*this, nextAdId_++, std::move(unitId));
    ads_.push_back(ad);
    return ad;
}

std::shared_ptr<RewardedAd> LocalAdService::createRewarded(std::string unitId) {
    auto ad = std::make_shared<Rewarded>(*this, nextAdId_++, std::move(unitId));
    ads_.push_back(ad);
    return ad;
}

void LocalAdService::deliverEvents() { events_.deliverDue(now_); }

void LocalAdService::startLoad(int adId, std::string_view kind, const std::string& unitId,
                               const AdRequest& request, LoadResult onResult) {
    log_.info(requestLogLine(kind, unitId, request));
    // Only the load channel is cancelled, so opened or closed events still waiting for this ad are
    // kept.
    events_.cancel(adId, kLoadChannel);

    std::optional<std::string> failure;
    // The outcome is settled now and only reported after the latency. The draw is scaled to run
    // from 0 up to but not including 1, so a fill rate of 1 never fails and 0 never succeeds.
    if (config_.networkReachable && !config_.networkReachable())
        failure = kOfflineMessage;
    else if (!(static_cast<double>(random_()) / 4294967296.0 < config_.fillRate))
        failure = failureMessage();
    events_.push(now_ + config_.loadLatencySeconds, adId, kLoadChannel,
                 [onResult = std::move(onResult), failure] { onResult(failure); });
}

std::string LocalAdService::failureMessage() {
    if (config_.failureMessages.empty()) return "No fill";
    return config_.failureMessages[random_() % config_.failureMessages.size()];
}

// e.g. "Ad request: interstitial unit=kitchen keywords=food,game extras=npa=1
// child-directed=1 under-age=1 max-rating=G personalised=0". Keywords and extras
// come sorted.
std::string LocalAdService::requestLogLine(std::string_view kind, const std::string& unitId,
                                           const AdRequest& request) const {
    std::string line = "Ad request: " + std::string(kind) + " unit=" + unitId + " keywords=";
    for (std::size_t i = 0; i < request.keywords().size(); ++i)
        line += (i ? "," : "") + request.keywords()[i];
    line += " extras=";
    bool first = true;
    for (const auto& [key, value] : request.extras()) {
        line += (first ? "" : ",") + key + "=" + value;
        first = false;
    }
    // Only the audience tags switch the treatment, never an extra of the same name.
    const AdAudience& asked = request.audience();
    // Either side can switch a restriction on and neither can switch it off; for the rating, the
    // request's own value wins when it has one.
    const bool childDirected = asked.childDirected || requestConfiguration_.childDirected;
    const bool underAge = asked.underAgeOfConsent || requestConfiguration_.underAgeOfConsent;
    const std::string& rating =
        asked.maxContentRating.empty() ? requestConfiguration_.maxContentRating : asked.maxContentRating;
    auto npa = request.extras().find("npa");
    const bool askedNonPersonalised = npa != request.extras().end() && npa->second == "1";
    const bool personalised = !childDirected && !underAge && !askedNonPersonalised;
    line += std::string(" child-directed=") + (childDirected ? "1" : "0");
    line += std::string(" under-age=") + (underAge ? "1" : "0");
    line += " max-rating=" + rating;
    line += std::string(" personalised=") + (personalised ? "1" : "0");
    return line;
}

void LocalAdService::queueNow(int adId, std::function<void()> fire) {
    events_.push(now_, adId, kShowChannel, std::move(fire));
}

bool LocalAdService::leaveFor(int adId, const std::string& unitId, std::function<void()> raiseLeft) {
    if (!config_.leaveGame || !raiseLeft) return false;
    // The check may answer long after, when the service or the ad is gone.
    config_.leaveGame(kLandingPagePrefix + unitId, [this, alive = std::weak_ptr<int>(alive_), adId, raiseLeft] {
        if (!alive.expired()) queueNow(adId, raiseLeft);
    });
    return true;
}

bool LocalAdService::openFullScreen(FullScreen screen) {
    if (fullScreen_) return false;
    screen.openedAt = now_;
    fullScreen_ = std::move(screen);
    return true;
}

void LocalAdService::closeFullScreen() {
    // Needs an open screen. It is moved out first because the reset destroys the stored callbacks,
    // and closed is still to be queued.
    FullScreen screen = std::move(*fullScreen_);
    fullScreen_.reset();
    queueNow(screen.adId, std::move(screen.raiseClosed));
}

// A destroyed (or released) ad: no more events, and its full-screen ad vanishes silently.
void LocalAdService::forget(int adId) {
    events_.cancel(adId);
    if (fullScreen_ && fullScreen_->adId == adId) fullScreen_.reset();
    // An ad in its destructor has already expired and is dropped here; one ended by destroy()
    // stays listed while the game still holds it.
    std::erase_if(ads_, [](const auto& weak) { return weak.expired(); });
    std::erase_if(banners_, [](const auto& weak) { return weak.expired(); });
}

}  // namespace pf
