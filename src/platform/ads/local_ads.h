// The three kinds of local test ad. Private to the local ad service's files.
//
// Every event an ad raises goes through the service's queue wrapped in
// whileAlive(): it holds only a weak reference, and keeps the ad alive while
// its handlers run, so a handler may drop the last reference to the ad.
#pragma once

#include "platform/ads/local_ad_service.h"

namespace pf {

class LocalAdService::LocalAd {
public:
    LocalAd(LocalAdService& service, int id, std::string unitId)
        : service_(&service), id_(id), unitId_(std::move(unitId)) {}
    virtual ~LocalAd() = default;

    // The service is going away first; the ad stays a harmless dead object.
    void detach() {
        service_ = nullptr;
        loaded_ = false;
    }

    int id() const { return id_; }
    const std::string& unitId() const { return unitId_; }

protected:
    // destroy() and the destructor: cancel everything still pending, go dead.
    void release() {
        if (service_) service_->forget(id_);
        detach();
    }

    template <typename Ad>
    void startLoad(Ad& self, std::string_view kind, const AdRequest& request) {
        if (!service_) return;
        loaded_ = false;  // the new load replaces whatever was loaded or loading
        service_->startLoad(id_, kind, unitId_, request,
                            whileAlive(self, [](Ad& ad, const std::optional<std::string>& failure) {
                                ad.loaded_ = !failure;
                                if (failure)
                                    ad.failedToLoad.raise(ad, *failure);
                                else
                                    ad.loaded.raise(ad);
                            }));
    }

    template <typename Ad, typename Action>
    static auto whileAlive(Ad& self, Action action) {
        return [weak = self.weak_from_this(), action](const auto&... args) {
            if (auto alive = weak.lock()) action(*alive, args...);
        };
    }

    LocalAdService* service_;
    int id_;
    std::string unitId_;
    bool loaded_ = false;
};

class LocalAdService::Banner final : public BannerAd,
                                     public LocalAd,
                                     public std::enable_shared_from_this<Banner> {
public:
    Banner(LocalAdService& service, int id, std::string unitId, AdPosition position)
        : LocalAd(service, id, std::move(unitId)), position_(position) {}
    ~Banner() override { release(); }

    void load(const AdRequest& request) override { startLoad(*this, "banner", request); }
    void show() override { shown_ = service_ != nullptr; }
    void hide() override { shown_ = false; }
    void destroy() override {
        release();
        shown_ = false;
    }

    bool onScreen() const { return service_ && shown_ && loaded_; }
    AdPosition position() const { return position_; }

    // The player pressed the strip: the landing page opens outside the game once the
    // game lets it; without a way out it "opens" inside and is dismissed.
    void pressed() {
        auto left = whileAlive(*this, [](Banner& ad) {
            ad.opened.raise(ad);
            ad.leftApplication.raise(ad);
        });
        if (service_->leaveFor(id_, unitId_, std::move(left))) return;
        service_->queueNow(id_, whileAlive(*this, [](Banner& ad) { ad.opened.raise(ad); }));
        service_->queueNow(id_, whileAlive(*this, [](Banner& ad) { ad.closed.raise(ad); }));
    }

private:
    AdPosition position_;
    bool shown_ = true;  // like a network's banner view: on screen once loaded, until hidden
};

class LocalAdService::Interstitial final : public InterstitialAd,
                                           public LocalAd,
                                           public std::enable_shared_from_this<Interstitial> {
public:
    using LocalAd::LocalAd;
    ~Interstitial() override { release(); }

    void load(const AdRequest& request) override { startLoad(*this, "interstitial", request); }
    bool isLoaded() const override { return loaded_; }
    void destroy() override { release(); }

    void show() override {
        if (!service_ || !loaded_) return;
        FullScreen screen;
        screen.adId = id_;
        screen.unitId = unitId_;
        screen.raiseClosed = whileAlive(*this, [](Interstitial& ad) { ad.closed.raise(ad); });
        screen.raiseLeft = whileAlive(*this, [](Interstitial& ad) { ad.leftApplication.raise(ad); });
        if (!service_->openFullScreen(std::move(screen))) return;  // another ad is on screen
        loaded_ = false;  // each loaded ad is shown once
        service_->queueNow(id_, whileAlive(*this, [](Interstitial& ad) { ad.opened.raise(ad); }));
    }
};

class LocalAdService::Rewarded final : public RewardedAd,
                                       public LocalAd,
                                       public std::enable_shared_from_this<Rewarded> {
public:
    using LocalAd::LocalAd;
    ~Rewarded() override { release(); }

    void load(const AdRequest& request) override { startLoad(*this, "rewarded", request); }
    bool isLoaded() const override { return loaded_; }
    void destroy() override { release(); }

    void show() override {
        if (!service_) return;
        if (!loaded_) return failToShow("Ad not loaded");
        FullScreen screen;
        screen.adId = id_;
        screen.unitId = unitId_;
        screen.rewarded = true;
        screen.raiseClosed = whileAlive(*this, [](Rewarded& ad) { ad.closed.raise(ad); });
        screen.raiseReward = whileAlive(*this, [reward = service_->config_.reward](Rewarded& ad) {
            ad.earnedReward.raise(ad, reward);
        });
        if (!service_->openFullScreen(std::move(screen))) return failToShow("Another ad is on screen");
        loaded_ = false;
        service_->queueNow(id_, whileAlive(*this, [](Rewarded& ad) { ad.opening.raise(ad); }));
    }

private:
    void failToShow(std::string message) {
        service_->queueNow(id_, whileAlive(*this, [message](Rewarded& ad) {
            ad.failedToShow.raise(ad, message);
        }));
    }
};

}  // namespace pf
