// Audio sources play clips on mixer channels. The mixer is the backend's: SDL_mixer on
// the desktop, a recorder in headless runs.
#pragma once

#include <string>
#include <vector>

#include "platform/content/assets.h"
#include "platform/scene/component.h"

namespace pf {

class Mixer {
public:
    virtual ~Mixer() = default;
    virtual int openChannel() = 0;
    virtual void closeChannel(int channel) = 0;
    // Replaces whatever the channel plays.
    virtual void play(int channel, const AudioClip& clip, bool loop) = 0;
    // Plays over the channel's sound without stopping it; follows the channel's volume.
    virtual void playOneShot(int channel, const AudioClip& clip) = 0;
    virtual void stop(int channel) = 0;
    virtual void setVolume(int channel, float volume) = 0;
    virtual bool isPlaying(int channel) const = 0;
    virtual void pauseAll(bool paused) = 0;
};

// Records every call; a channel "plays" a loop until stopped, a one-shot never counts as playing.
class RecordingMixer : public Mixer {
public:
    struct Event {
        enum Kind { Play, OneShot, Stop, Volume } kind;
        int channel;
        std::string clip;  // clip name, empty for Stop/Volume
        float volume;  // the channel's volume when it happened
        bool loop;
    };
    int openChannel() override;
    void closeChannel(int channel) override;
    void play(int channel, const AudioClip& clip, bool loop) override;
    void playOneShot(int channel, const AudioClip& clip) override;
    void stop(int channel) override;
    void setVolume(int channel, float volume) override;
    bool isPlaying(int channel) const override;
    void pauseAll(bool paused) override { paused_ = paused; }

    const std::vector<Event>& events() const { return events_; }
    // The clip a channel is playing right now, "" when silent.
    std::string playingClip(int channel) const;
    float volume(int channel) const;
    // Number of times `clip` was started (played or one-shot) on any channel.
    int timesStarted(const std::string& clip) const;
    bool paused() const { return paused_; }
    void clearEvents() { events_.clear(); }

private:
    struct Channel {
        bool open = false;
        std::string clip;
        bool loop = false;
        float volume = 1;
    };
    std::vector<Channel> channels_;
    std::vector<Event> events_;
    bool paused_ = false;
};

class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;

    void awake() override;
    void onDestroy() override;

    void play();
    void stop();
    void playOneShot(const AudioClip* oneShot);
    void setVolume(float v);
    bool isPlaying() const;
    int channel() const { return channel_; }

private:
    int channel_ = -1;
};

}  // namespace pf
