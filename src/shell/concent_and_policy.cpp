#include "shell/concent_and_policy.h"

#include "shell/ui_switches.h"
#include "ads/mob_ads_network.h"
#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/settings_store.h"
#include "shell/stored_keys.h"

namespace ft {

void ConcentAndPolicy::start() {
    const bool answered = engine().settings().hasKey(keys::kConsentSet);
    setShown(consentPanel, !answered);
    if (answered) startAdService();
}

void ConcentAndPolicy::Accept() { answer(1); }

void ConcentAndPolicy::Decline() { answer(0); }

void ConcentAndPolicy::ShowPrivacy() { setShown(privacyPanel, true); }

void ConcentAndPolicy::PrivacyOkay() { setShown(privacyPanel, false); }

void ConcentAndPolicy::answer(int consent) {
    engine().settings().setInt(keys::kConsentSet, consent);
    setShown(consentPanel, false);
    startAdService();
}

// No advertising call at all before a grown-up has acknowledged the privacy notice;
// its OK button starts the ad service then (see Main).
void ConcentAndPolicy::startAdService() {
    if (engine().settings().getInt(keys::kPrivacyPolicyPanelShownOnce) != 1) return;
    if (MobAdsNetwork::instance) MobAdsNetwork::instance->InitializeAds();
}

void ConcentAndPolicy::describe(pf::Registry& registry) {
    registry.component<ConcentAndPolicy>("ConcentAndPolicy")
        .field("consentPanel", &ConcentAndPolicy::consentPanel)
        .field("privacyPanel", &ConcentAndPolicy::privacyPanel)
        .op("Accept", &ConcentAndPolicy::Accept)
        .op("Decline", &ConcentAndPolicy::Decline)
        .op("ShowPrivacy", &ConcentAndPolicy::ShowPrivacy)
        .op("PrivacyOkay", &ConcentAndPolicy::PrivacyOkay);
}

}  // namespace ft
