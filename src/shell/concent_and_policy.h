// The grown-ups' question about personalised ads. It comes once the privacy notice
// has been acknowledged, and on every start of the game until it is answered; the answer
// ("ConsentSet": 1 yes, 0 no) counts only behind the parental gate, is kept for good
// and never overwritten. Answering, finding an answer stored, or putting the question
// off ("Not now") starts the ad service, but never before the notice. Put off, it stays
// away for the rest of the run, however often the child comes back to the title; the
// privacy notice's OK still brings it. Also shows and hides a privacy text.
#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace pf {
class Registry;
class SceneObject;
}  // namespace pf

namespace ft {

class ConcentAndPolicy : public pf::Component {
public:
    pf::SceneObject* consentPanel = nullptr;
    pf::SceneObject* privacyPanel = nullptr;

    // First frame: a stored answer hides the question and starts the ad service;
    // without one the question is shown, if the privacy notice has been acknowledged.
    void start() override;
    // Gone with its scene: an answer still waiting on the gate is dropped.
    void onDestroy() override;

    // The privacy notice's OK: the question follows it while it is unanswered.
    void AskConsent();
    // The question's buttons: the answer waits for the parental gate.
    void Accept();
    void Decline();
    // The question goes away unanswered (a child alone, a grown-up in a hurry): the ads
    // stay non-personalised and the question comes again when the game is next started.
    void NotNow();
    void ShowPrivacy();
    void PrivacyOkay();

    static void describe(pf::Registry& registry);

private:
    bool answered() const;
    void askGrownUp(int consent);
    void answer(int consent);
    void startAdService();

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // watched by the gate's callback
    static bool putOffThisRun_;  // "Not now" was pressed in this run
};

}  // namespace ft
