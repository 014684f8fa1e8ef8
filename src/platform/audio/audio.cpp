#include "platform/audio/audio.h"

#include "platform/core/engine.h"

namespace pf {

int RecordingMixer::openChannel() {
    channels_.push_back({true});
    return static_cast<int>(channels_.size()) - 1;
}

void RecordingMixer::closeChannel(int channel) {
    if (channel >= 0 && channel < static_cast<int>(channels_.size())) channels_[channel] = {};
}

void RecordingMixer::play(int channel, const AudioClip& clip, bool loop) {
    auto& c = channels_.at(channel);
    c.clip = clip.name;
    c.loop = loop;
    events_.push_back({Event::Play, channel, clip.name, c.volume, loop});
}

void RecordingMixer::playOneShot(int channel, const AudioClip& clip) {
    events_.push_back({Event::OneShot, channel, clip.name, channels_.at(channel).volume, false});
}

void RecordingMixer::stop(int channel) {
    channels_.at(channel).clip.clear();
    events_.push_back({Event::Stop, channel, "", 0, false});
}

void RecordingMixer::setVolume(int channel, float volume) {
    channels_.at(channel).volume = volume;
    events_.push_back({Event::Volume, channel, "", volume, false});
}

bool RecordingMixer::isPlaying(int channel) const { return !channels_.at(channel).clip.empty(); }

std::string RecordingMixer::playingClip(int channel) const { return channels_.at(channel).clip; }

float RecordingMixer::volume(int channel) const { return channels_.at(channel).volume; }

int RecordingMixer::timesStarted(const std::string& clip) const {
    int n = 0;
    for (const auto& e : events_) n += (e.kind == Event::Play || e.kind == Event::OneShot) && e.clip == clip;
    return n;
}

void AudioSource::awake() {
    channel_ = engine().mixer().openChannel();
    engine().mixer().setVolume(channel_, volume);
    if (playOnAwake) play();
}

void AudioSource::onDestroy() {
    if (channel_ >= 0) engine().mixer().closeChannel(channel_);
    channel_ = -1;
}

void AudioSource::play() {
    if (channel_ < 0) return;
    if (!clip) {
        engine().mixer().stop(channel_);
        return;
    }
    engine().mixer().play(channel_, *clip, loop);
}

void AudioSource::stop() {
    if (channel_ >= 0) engine().mixer().stop(channel_);
}

void AudioSource::playOneShot(const AudioClip* oneShot) {
    if (channel_ >= 0 && oneShot) engine().mixer().playOneShot(channel_, *oneShot);
}

void AudioSource::setVolume(float v) {
    volume = v;
    if (channel_ >= 0) engine().mixer().setVolume(channel_, v);
}

bool AudioSource::isPlaying() const { return channel_ >= 0 && engine().mixer().isPlaying(channel_); }

}  // namespace pf
