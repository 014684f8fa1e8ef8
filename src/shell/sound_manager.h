// The game's one sound service: six channels on its children and the table of clips.
// Created with the title scene, kept for the whole run, reached through `instance`.
#pragma once

#include "platform/audio/audio.h"
#include "platform/scene/component.h"

namespace pf {
class Registry;
}

namespace ft {

class SoundManager : public pf::Component {
public:
    static SoundManager* instance;

    // Channels (audio sources on direct children; the music child is named "loopsound").
    pf::AudioSource* effectSource = nullptr;
    pf::AudioSource* loopSource = nullptr;
    pf::AudioSource* loopSource1 = nullptr;
    pf::AudioSource* loopSource2 = nullptr;
    pf::AudioSource* effectloopSource = nullptr;
    pf::AudioSource* effectloopSource1 = nullptr;

    // Clips.
    const pf::AudioClip* buttonClick = nullptr;
    const pf::AudioClip* BGSound = nullptr;
    const pf::AudioClip* CongratsSound = nullptr;
    const pf::AudioClip* CongratsSound1 = nullptr;
    const pf::AudioClip* goodJobSound = nullptr;
    const pf::AudioClip* trashSound = nullptr;
    const pf::AudioClip* beepSoundMachine = nullptr;
    const pf::AudioClip* ovenOpenSound = nullptr;
    const pf::AudioClip* ovenCloseSound = nullptr;
    const pf::AudioClip* eggBreakingSound = nullptr;
    const pf::AudioClip* cheeseCuttingSound = nullptr;
    const pf::AudioClip* ovenTimerSound = nullptr;
    const pf::AudioClip* stoveFireSound = nullptr;
    const pf::AudioClip* pettyBackingSound = nullptr;
    const pf::AudioClip* waterBoilingSound = nullptr;
    const pf::AudioClip* floorDirtAndWaterCleanerSound = nullptr;
    const pf::AudioClip* spongeCleaningSound = nullptr;
    const pf::AudioClip* waterSpraySound = nullptr;
    const pf::AudioClip* webCleanerSound = nullptr;
    const pf::AudioClip* oilPouringSound = nullptr;
    const pf::AudioClip* waterPouringSound = nullptr;
    const pf::AudioClip* flourPouringSound = nullptr;
    const pf::AudioClip* wiskMixingSound = nullptr;
    const pf::AudioClip* souseAdditionSound = nullptr;
    const pf::AudioClip* souseSpreadingSound = nullptr;

    // Creation: the first service of the run becomes `instance` and survives scene
    // loads; a later one (the title scene entered again) removes itself at once.
    void awake() override;
    void onDestroy() override;

    void PlayEffect(const pf::AudioClip* clip);
    void PlayLoop(const pf::AudioClip* clip);
    void PlayLoop1(const pf::AudioClip* clip);
    void PlayLoop2(const pf::AudioClip* clip);
    void PlayLoopEffect(const pf::AudioClip* clip);
    void PlayLoopEffect1(const pf::AudioClip* clip);
    void StopEffect();
    void StopLoop();
    void StopLoop1();
    void StopLoop2();
    void StopLoopEffect();
    void StopLoopEffect1();

    static void describe(pf::Registry& registry);
};

// Plays the button click when the sound service exists.
void playClick();
void playEffect(const pf::AudioClip* SoundManager::*clip);

}  // namespace ft
