#include "shell/concent_and_policy.h"

#include "ads/mob_ads_network.h"
#include "platform/core/engine.h"
#include "platform/scene/registry.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/parental_gate.h"
#include "shell/stored_keys.h"
#include "shell/ui_switches.h"

namespace ft {

bool ConcentAndPolicy::putOffThisRun_ = false;

namespace {
bool noticeAcknowledged(pf::Engine& engine) {
    return engine.settings().getInt(keys::kPrivacyPolicyPanelShownOnce) == 1;
}
}  // namespace

void ConcentAndPolicy::start() {
    setShown(consentPanel, !answered() && noticeAcknowledged(engine()) && !putOffThisRun_);
    if (answered()) startAdService();
}

void ConcentAndPolicy::AskConsent() {
    if (!answered()) setShown(consentPanel, true);
}

void ConcentAndPolicy::Accept() { askGrownUp(1); }

void ConcentAndPolicy::Decline() { askGrownUp(0); }

void ConcentAndPolicy::onDestroy() { alive_.reset(); }

void ConcentAndPolicy::NotNow() {
    putOffThisRun_ = true;
    setShown(consentPanel, false);
    startAdService();
}

void ConcentAndPolicy::ShowPrivacy() { setShown(privacyPanel, true); }

void ConcentAndPolicy::PrivacyOkay() { setShown(privacyPanel, false); }

bool ConcentAndPolicy::answered() const { return engine().settings().hasKey(keys::kConsentSet); }

// A child tapping about never gives an answer: only the right sum on the gate does.
// A wrong sum or Close leaves the question as it was.
void ConcentAndPolicy::askGrownUp(int consent) {
    auto* gate = engine().service<pf::ParentalGate>();
    if (!gate) {
        engine().log().error("ConcentAndPolicy: no parental gate, so no answer can be taken");
        return;
    }
    // The gate outlives the scene; the answer reaches the panel only while it exists.
    gate->ask([this, alive = std::weak_ptr<int>(alive_), consent] {
        if (!alive.expired()) answer(consent);
    });
}

void ConcentAndPolicy::answer(int consent) {
    if (!answered()) engine().settings().setInt(keys::kConsentSet, consent);
    setShown(consentPanel, false);
    startAdService();
}

// No advertising call at all before a grown-up has acknowledged the privacy notice;
// its OK button starts the ad service then (see Main).
void ConcentAndPolicy::startAdService() {
    if (!noticeAcknowledged(engine())) return;
    if (MobAdsNetwork::instance) MobAdsNetwork::instance->InitializeAds();
}

void ConcentAndPolicy::describe(pf::Registry& registry) {
    registry.addRunReset([] { putOffThisRun_ = false; });
    registry.component<ConcentAndPolicy>("ConcentAndPolicy")
        .field("consentPanel", &ConcentAndPolicy::consentPanel)
        .field("privacyPanel", &ConcentAndPolicy::privacyPanel)
        .op("AskConsent", &ConcentAndPolicy::AskConsent)
        .op("Accept", &ConcentAndPolicy::Accept)
        .op("Decline", &ConcentAndPolicy::Decline)
        .op("NotNow", &ConcentAndPolicy::NotNow)
        .op("ShowPrivacy", &ConcentAndPolicy::ShowPrivacy)
        .op("PrivacyOkay", &ConcentAndPolicy::PrivacyOkay);
}

}  // namespace ft
