#include "shell/sound_manager.h"

#include "platform/core/engine.h"
#include "platform/scene/registry.h"

namespace ft {

// Null before the first awake() and again once the owner is destroyed, so callers test it before
// use.
SoundManager* SoundManager::instance = nullptr;

void SoundManager::awake() {
    // The title scene brings a sound service each time it is entered; the first one
    // of the run keeps playing and a later copy goes before its channels open.
    if (instance && instance != this) {
        engine().destroy(object());
        // Leaving here keeps `instance` on the first service and keeps the copy from being marked
        // to survive scene loads.
        return;
    }
    instance = this;
    engine().dontDestroyOnLoad(object());
}

void SoundManager::onDestroy() {
    // A copy turned away by awake() ends up here too; without the test it would wipe the pointer
    // to the service that is still playing.
    if (instance == this) instance = nullptr;
}

namespace {
// Makes `clip` the channel's clip and starts it from the beginning; an empty clip plays nothing.
void replace(pf::AudioSource* channel, const pf::AudioClip* clip) {
    if (!channel) return;
    channel->clip = clip;
    if (clip) channel->play();
    else channel->stop();
}

void clear(pf::AudioSource* channel) {
    if (!channel) return;
    channel->stop();
    channel->clip = nullptr;
}
}  // namespace

void SoundManager::PlayEffect(const pf::AudioClip* clip) {
    // A null clip is ignored here, while in the loop calls below it silences the channel.
    if (effectSource && clip) effectSource->playOneShot(clip);
}
// Each loop call has a channel of its own, so a new clip replaces only what that channel held and
// the other loops go on.
void SoundManager::PlayLoop(const pf::AudioClip* clip) { replace(loopSource, clip); }
void SoundManager::PlayLoop1(const pf::AudioClip* clip) { replace(loopSource1, clip); }
void SoundManager::PlayLoop2(const pf::AudioClip* clip) { replace(loopSource2, clip); }
void SoundManager::PlayLoopEffect(const pf::AudioClip* clip) { replace(effectloopSource, clip); }
void SoundManager::PlayLoopEffect1(const pf::AudioClip* clip) { replace(effectloopSource1, clip); }
// Leaves effectSource without a clip, which does not hinder later effects, because PlayEffect()
// hands over its clip with each call.
void SoundManager::StopEffect() { clear(effectSource); }
void SoundManager::StopLoop() { clear(loopSource); }
void SoundManager::StopLoop1() { clear(loopSource1); }
void SoundManager::StopLoop2() { clear(loopSource2); }
void SoundManager::StopLoopEffect() { clear(effectloopSource); }
void SoundManager::StopLoopEffect1() { clear(effectloopSource1); }

void playClick() {
    if (SoundManager::instance) SoundManager::instance->PlayEffect(SoundManager::instance->buttonClick);
}

// The clip is named by member, as in playEffect(&SoundManager::trashSound), so the caller never
// touches `instance` and it is read only after the null test.
void playEffect(const pf::AudioClip* SoundManager::*clip) {
    if (SoundManager::instance) SoundManager::instance->PlayEffect(SoundManager::instance->*clip);
}

void SoundManager::describe(pf::Registry& registry) {
    // A pointer left from an earlier run would make the next run's first service take itself for a
    // copy and destroy itself.
    registry.addRunReset([] { instance = nullptr; });
    // The strings are the names content uses, so renaming one breaks the content that refers to
    // it. Of the sound calls only the stops are registered; the play calls need a clip and come
    // from code.
    registry.component<SoundManager>("SoundManager")
        .field("effectSource", &SoundManager::effectSource)
        .field("loopSource", &SoundManager::loopSource)
        .field("loopSource1", &SoundManager::loopSource1)
        .field("loopSource2", &SoundManager::loopSource2)
        .field("effectloopSource", &SoundManager::effectloopSource)
        .field("effectloopSource1", &SoundManager::effectloopSource1)
        .field("buttonClick", &SoundManager::buttonClick)
        .field("BGSound", &SoundManager::BGSound)
        .field("CongratsSound", &SoundManager::CongratsSound)
        .field("CongratsSound1", &SoundManager::CongratsSound1)
        .field("goodJobSound", &SoundManager::goodJobSound)
        .field("trashSound", &SoundManager::trashSound)
        .field("beepSoundMachine", &SoundManager::beepSoundMachine)
        .field("ovenOpenSound", &SoundManager::ovenOpenSound)
        .field("ovenCloseSound", &SoundManager::ovenCloseSound)
        .field("eggBreakingSound", &SoundManager::eggBreakingSound)
        .field("cheeseCuttingSound", &SoundManager::cheeseCuttingSound)
        .field("ovenTimerSound", &SoundManager::ovenTimerSound)
        .field("stoveFireSound", &SoundManager::stoveFireSound)
        .field("pettyBackingSound", &SoundManager::pettyBackingSound)
        .field("waterBoilingSound", &SoundManager::waterBoilingSound)
        .field("floorDirtAndWaterCleanerSound", &SoundManager::floorDirtAndWaterCleanerSound)
        .field("spongeCleaningSound", &SoundManager::spongeCleaningSound)
        .field("waterSpraySound", &SoundManager::waterSpraySound)
        .field("webCleanerSound", &SoundManager::webCleanerSound)
        .field("oilPouringSound", &SoundManager::oilPouringSound)
        .field("waterPouringSound", &SoundManager::waterPouringSound)
        .field("flourPouringSound", &SoundManager::flourPouringSound)
        .field("wiskMixingSound", &SoundManager::wiskMixingSound)
        .field("souseAdditionSound", &SoundManager::souseAdditionSound)
        .field("souseSpreadingSound", &SoundManager::souseSpreadingSound)
        .op("StopEffect", &SoundManager::StopEffect)
        .op("StopLoop", &SoundManager::StopLoop)
        .op("StopLoop1", &SoundManager::StopLoop1)
        .op("StopLoop2", &SoundManager::StopLoop2)
        .op("StopLoopEffect", &SoundManager::StopLoopEffect)
        .op("StopLoopEffect1", &SoundManager::StopLoopEffect1);
}

}  // namespace ft
