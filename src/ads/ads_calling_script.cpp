#include "ads/ads_calling_script.h"

#include <functional>
#include <string>

#include "ads/mob_ads_network.h"
#include "ads/rate_prompt_calls.h"
#include "platform/scene/registry.h"
#include "platform/ui/ui.h"

namespace ft {

namespace {
void show(pf::Text* label, int value) {
    if (label) label->text = std::to_string(value);
}

// Calls `outcome` on the script if it still exists.
std::function<void()> callback(std::weak_ptr<AdsCallingScript*> script, void (AdsCallingScript::*outcome)()) {
    // The weak link is locked when the outcome arrives, not when the request is made. Once the
    // script is destroyed its self_ is gone, the lock yields null and the outcome is dropped.
    return [script = std::move(script), outcome] {
        if (auto alive = script.lock()) ((*alive)->*outcome)();
    };
}
}  // namespace

void AdsCallingScript::InitializeAds() {
    if (MobAdsNetwork::instance) MobAdsNetwork::instance->InitializeAds();
    show(successCount, 0);
    show(failCOunt, 0);
}

void AdsCallingScript::ShowIntersitial() {
    if (MobAdsNetwork::instance) MobAdsNetwork::instance->ShowInterstitial();
}

void AdsCallingScript::ShowBanner() {
    if (MobAdsNetwork::instance) MobAdsNetwork::instance->showBanner();
}

void AdsCallingScript::HideBanner() {
    if (MobAdsNetwork::instance) MobAdsNetwork::instance->HideBanner();
}

void AdsCallingScript::ShowRewardedAd() {
    if (!MobAdsNetwork::instance) return;
    // With no loaded ad the wrapper reports the failure inside this call, so the fail text has
    // already changed when it returns.
    MobAdsNetwork::instance->ShowRewardedAd(callback(self_, &AdsCallingScript::RewardSuccessfull),
                                            callback(self_, &AdsCallingScript::RewardFailed));
}

// Raised first, then shown: after three rewards and a new InitializeAds the text goes from "0" to
// "4".
void AdsCallingScript::RewardSuccessfull() { show(successCount, ++success); }

void AdsCallingScript::RewardFailed() { show(failCOunt, ++fails); }

void AdsCallingScript::ShowRatePrompt() { askForRating(engine()); }

void AdsCallingScript::describe(pf::Registry& registry) {
    registry.component<AdsCallingScript>("AdsCallingScript")
        .field("success", &AdsCallingScript::success)
        .field("fails", &AdsCallingScript::fails)
        .field("successCount", &AdsCallingScript::successCount)
        .field("failCOunt", &AdsCallingScript::failCOunt)
        .op("InitializeAds", &AdsCallingScript::InitializeAds)
        .op("ShowIntersitial", &AdsCallingScript::ShowIntersitial)
        .op("ShowBanner", &AdsCallingScript::ShowBanner)
        .op("HideBanner", &AdsCallingScript::HideBanner)
        .op("ShowRewardedAd", &AdsCallingScript::ShowRewardedAd)
        .op("RewardSuccessfull", &AdsCallingScript::RewardSuccessfull)
        .op("RewardFailed", &AdsCallingScript::RewardFailed)
        .op("ShowRatePrompt", &AdsCallingScript::ShowRatePrompt);
}

}  // namespace ft
