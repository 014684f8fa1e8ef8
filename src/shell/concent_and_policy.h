// The advertising consent question: asked once, its answer kept in "ConsentSet";
// answering, or finding an answer already stored, starts the ad service, but never
// before the privacy notice has been acknowledged. Also shows and hides a privacy text.
#pragma once

#include "platform/component.h"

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
    // without one the question is shown.
    void start() override;

    void Accept();
    void Decline();
    void ShowPrivacy();
    void PrivacyOkay();

    static void describe(pf::Registry& registry);

private:
    void answer(int consent);
    void startAdService();
};

}  // namespace ft
