// Buttons for trying the ads out by hand (the developer scene "AdsTest"): each
// operation drives the run's ad wrapper, and the two texts count how rewarded
// requests ended.
#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace pf {
class Registry;
class Text;
}  // namespace pf

namespace ft {

class AdsCallingScript : public pf::Component {
public:
    int success = 0;  // rewarded ads that ended with the reward
    int fails = 0;    // rewarded requests that failed
    pf::Text* successCount = nullptr;
    pf::Text* failCOunt = nullptr;

    // Starts the ad service; both texts show "0" again (the counters keep counting).
    void InitializeAds();
    void ShowIntersitial();
    void ShowBanner();
    void HideBanner();
    // Asks for a rewarded ad; it ends in RewardSuccessfull or RewardFailed, or in
    // neither when the ad is closed without the reward.
    void ShowRewardedAd();
    void RewardSuccessfull();
    void RewardFailed();
    // The decoration level's rate-prompt call, to try it without playing there.
    void ShowRatePrompt();

    static void describe(pf::Registry& registry);

private:
    // The wrapper may report a rewarded outcome after this scene is gone; its
    // callbacks hold only this weak link back.
    std::shared_ptr<AdsCallingScript*> self_ = std::make_shared<AdsCallingScript*>(this);
};

}  // namespace ft
