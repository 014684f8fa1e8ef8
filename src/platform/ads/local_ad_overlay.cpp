// How the local test ads look, react to presses and move with time.
#include <cmath>

#include "platform/ads/local_ad_service.h"
#include "platform/ads/local_ads.h"
#include "platform/ui/banner_area.h"

namespace pf {
namespace {

// Frame times add up with rounding errors; an ad due after 5 s closes on the
// frame that reaches 5 s.
constexpr double kTimeTolerance = 1e-9;

const Color kBannerFill{1.0f, 0.92f, 0.55f, 1};
const Color kScreenFill{0.15f, 0.17f, 0.22f, 1};
const Color kButtonFill{1, 1, 1, 1};
const Color kLightText{1, 1, 1, 1};
const Color kDimText{0.75f, 0.78f, 0.85f, 1};

OverlayBox label(Rect rect, std::string text, float height, Color color) {
    OverlayBox box;
    box.rect = rect;
    box.fill = Color{0, 0, 0, 0};
    box.text = std::move(text);
    box.textHeight = height;
    box.textColor = color;
    return box;
}

}  // namespace

// Locking turns each weak reference into an owning one, so the returned banners stay alive while
// the caller draws or presses them; released ones are skipped.
std::vector<std::shared_ptr<LocalAdService::Banner>> LocalAdService::visibleBanners() const {
    std::vector<std::shared_ptr<Banner>> shown;
    for (const auto& weak : banners_)
        if (auto banner = weak.lock(); banner && banner->onScreen()) shown.push_back(banner);
    return shown;
}

bool LocalAdService::visible() const { return fullScreen_.has_value() || !visibleBanners().empty(); }

bool LocalAdService::modal() const { return fullScreen_.has_value(); }

void LocalAdService::draw(std::vector<OverlayBox>& out) const {
    for (const auto& banner : visibleBanners()) {
        OverlayBox box;
        const Rect top = banner::kTopStrip;
        // A bottom strip mirrors the top one about mid-screen. The two y values swap as they are
        // subtracted from 1, so the smaller still comes first: a strip from 0.9 to 1 would become
        // 0 to 0.1.
        box.rect = banner->position() == AdPosition::Top ? top : Rect{top.x0, 1 - top.y1, top.x1, 1 - top.y0};
        box.fill = kBannerFill;
        box.text = "Test ad: " + banner->unitId();
        box.textHeight = 0.04f;
        // Ad ids start at 1, so banner press ids begin at 101 and cannot equal the Close button's
        // 1.
        box.pressId = kBannerPressBase + banner->id();
        out.push_back(box);
    }
    if (fullScreen_) drawFullScreen(*fullScreen_, out);
}

void LocalAdService::drawFullScreen(const FullScreen& screen, std::vector<OverlayBox>& out) const {
    OverlayBox backdrop;
    backdrop.rect = {0, 0, 1, 1};
    backdrop.fill = kScreenFill;
    if (screen.raiseLeft && config_.leaveGame) backdrop.pressId = kFullScreenAdPress;  // the ad's own page
    out.push_back(backdrop);
    out.push_back(label({0.05f, 0.62f, 0.95f, 0.78f}, "Test advertisement", 0.09f, kLightText));
    out.push_back(label({0.05f, 0.52f, 0.95f, 0.60f}, screen.unitId, 0.04f, kDimText));

    bool closable = !screen.rewarded || screen.rewardGranted;
    if (screen.rewarded) {
        double left = config_.rewardCountdownSeconds - (now_ - screen.openedAt);
        int seconds = std::max(1, static_cast<int>(std::ceil(left - kTimeTolerance)));
        std::string status = screen.rewardGranted ? "Reward earned!" : "Reward in " + std::to_string(seconds);
        out.push_back(label({0.05f, 0.38f, 0.95f, 0.50f}, status, 0.07f, kLightText));
    }
    if (closable) {
        OverlayBox close;
        close.rect = {0.3f, 0.12f, 0.7f, 0.32f};  // big: small fingers, or a parent in a hurry
        close.fill = kButtonFill;
        close.text = "Close";
        close.textHeight = 0.08f;
        close.pressId = kClosePress;
        close.dismisses = true;
        out.push_back(close);
    }
}

void LocalAdService::press(int pressId) {
    if (fullScreen_) {
        // Modal: banners underneath cannot be pressed.
        if (pressId == kClosePress && (!fullScreen_->rewarded || fullScreen_->rewardGranted))
            closeFullScreen();
        else if (pressId == kFullScreenAdPress)
            leaveFor(fullScreen_->adId, fullScreen_->unitId, fullScreen_->raiseLeft);
        return;
    }
    for (const auto& banner : visibleBanners())
        if (pressId == kBannerPressBase + banner->id()) banner->pressed();
}

void LocalAdService::update(double realSeconds) {
    // The clock also times queued events, so it moves even with no ad on screen; zero or negative
    // steps are ignored so that it never runs back.
    if (realSeconds > 0) now_ += realSeconds;
    if (!fullScreen_) return;
    double shownFor = now_ - fullScreen_->openedAt + kTimeTolerance;
    if (!fullScreen_->rewarded) {
        if (shownFor >= config_.interstitialCloseSeconds) closeFullScreen();
    } else if (!fullScreen_->rewardGranted && shownFor >= config_.rewardCountdownSeconds) {
        // Setting the flag keeps later frames from queueing the reward again. It also makes the
        // Close button appear and work; a rewarded ad does not close itself when its time is up.
        fullScreen_->rewardGranted = true;
        queueNow(fullScreen_->adId, fullScreen_->raiseReward);
    }
}

}  // namespace pf
