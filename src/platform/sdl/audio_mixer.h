// The game's mixer on SDL_mixer. Every channel the game opens reserves one SDL_mixer
// channel, so a source's play() replaces only its own sound; one-shots play on a
// pool of further channels so that they overlap, at their source's volume (which
// follows the source when it changes). Clips are loaded when first played and kept.
//
// The sound device opens only when openDevice() is called (after the first frame is
// on screen, so opening it never holds the first frame back). Until then the game's
// channels work as usual and a loop asked for (the music) starts once the device
// is open; one-shots asked for before are not heard. Without a device the mixer
// stays silent.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio.h"

struct Mix_Chunk;

namespace pf {

class ContentSource;
class Log;

class SdlMixer : public Mixer {
public:
    static constexpr int kSourceChannels = 32;  // grows when the game opens more
    static constexpr int kOneShotChannels = 24;

    // Sounds are read from `content`.
    SdlMixer(Log& log, const ContentSource& content);
    // Opens the audio device; false with `error` when there is none (the mixer then
    // stays silent). Only the first call does anything.
    bool openDevice(std::string* error);
    bool deviceOpen() const { return deviceOpen_; }
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    int openChannel() override;
    void closeChannel(int channel) override;
    void play(int channel, const AudioClip& clip, bool loop) override;
    void playOneShot(int channel, const AudioClip& clip) override;
    void stop(int channel) override;
    void setVolume(int channel, float volume) override;
    bool isPlaying(int channel) const override;
    void pauseAll(bool paused) override;

private:
    Mix_Chunk* chunk(const AudioClip& clip);
    bool valid(int channel) const { return channel >= 0 && channel < static_cast<int>(sources_.size()); }
    void growSources();
    void layOutPool();
    void haltOneShotsOf(int channel);

    struct Source {
        bool open = false;
        float volume = 1;
        const AudioClip* waitingLoop = nullptr;  // asked for before the device opened
    };
    Log& log_;
    const ContentSource& content_;
    bool deviceOpen_ = false, deviceTried_ = false;
    std::vector<Source> sources_;        // SDL_mixer channels 0 .. sources_.size()-1
    std::vector<int> oneShotOwner_;      // per pool channel: the source it plays for, or -1
    std::map<std::string, Mix_Chunk*> chunks_;  // by content path; null when it cannot be read
};

}  // namespace pf
