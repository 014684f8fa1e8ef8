// The title scene's quit question: the back key asks whether to leave the game
// (not while the privacy notice or the grown-ups' ads question is up, which it would
// open unseen behind); yes quits, no returns to the title page.
#pragma once

#include "platform/content/assets.h"
#include "platform/scene/component.h"

namespace pf {
class AudioSource;
class Registry;
class SceneObject;
}  // namespace pf

namespace ft {

class ExitPopUp : public pf::Component {
public:
    pf::SceneObject* ExitPopBg = nullptr;       // the question with its two buttons
    pf::SceneObject* playOfMainPage = nullptr;  // may be empty
    pf::SceneObject* rateOfMainPage = nullptr;  // may be empty
    pf::SceneObject* blackTexture = nullptr;    // the dark backdrop
    pf::SceneObject* privacyPanel = nullptr;
    pf::SceneObject* consentPanel = nullptr;    // the ads question; may be empty
    // The popup clicks on its own source, not through the sound service.
    pf::AudioSource* buttonAudioSource = nullptr;
    const pf::AudioClip* buttonClickSound = nullptr;

    // First frame: the question starts hidden.
    void start() override;
    // Every frame: the back key opens the question.
    void update() override;

    void YesButton();
    void NoButton();

    static void describe(pf::Registry& registry);

private:
    void click();
    void showQuestion(bool shown);
};

}  // namespace ft
