#include "platform/sdl/audio_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/content/content_source.h"
#include "platform/core/log.h"
#include "platform/sdl/memory_reader.h"

namespace pf {
namespace {

constexpr int kPoolTag = 1;

int mixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlMixer::SdlMixer(Log& log, const ContentSource& content) : log_(log), content_(content) { sources_.resize(kSourceChannels); }

bool SdlMixer::openDevice(std::string* error) {
    if (deviceTried_) return deviceOpen_;
    deviceTried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    // Exactly 44.1 kHz stereo whatever the hardware runs at (many phones: 48 kHz): SDL then
    // resamples the mixed sound as one stream. Let the device's rate through instead and every
    // clip is resampled alone when loaded, which cuts a few frames off a loop and dips its
    // last samples towards zero: a click at every turn of the music.
    if (Mix_OpenAudioDevice(44100, MIX_DEFAULT_FORMAT, 2, 1024, nullptr, 0) != 0) {
        if (error) *error = Mix_GetError();
        // The audio subsystem stays up until the end: taking it down now would wait for
        // its device-watching thread (about 100 ms of ALSA's, in the middle of a frame).
        return false;
    }
    deviceOpen_ = true;
    layOutPool();
    for (std::size_t channel = 0; channel < sources_.size(); ++channel) {
        const AudioClip* waiting = std::exchange(sources_[channel].waitingLoop, nullptr);
        if (waiting) play(static_cast<int>(channel), *waiting, true);
    }
    return true;
}

SdlMixer::~SdlMixer() {
    if (!deviceTried_) return;
    if (deviceOpen_) {
        Mix_HaltChannel(-1);
        for (auto& [file, c] : chunks_)
            if (c) Mix_FreeChunk(c);
        Mix_CloseAudio();
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Channels below the sources' count are only ever played by number; the pool
// above them is a group that one-shots pick free channels from.
void SdlMixer::layOutPool() {
    const int sources = static_cast<int>(sources_.size());
    Mix_AllocateChannels(sources + kOneShotChannels);
    Mix_ReserveChannels(sources);
    Mix_GroupChannels(0, sources - 1, -1);
    Mix_GroupChannels(sources, sources + kOneShotChannels - 1, kPoolTag);
    oneShotOwner_.assign(kOneShotChannels, -1);
}

void SdlMixer::growSources() {
    // The pool moves up; its one-shots (short sounds) are cut.
    if (deviceOpen_)
        for (int i = 0; i < kOneShotChannels; ++i) Mix_HaltChannel(static_cast<int>(sources_.size()) + i);
    sources_.resize(sources_.size() * 2);
    if (deviceOpen_) layOutPool();
}

int SdlMixer::openChannel() {
    auto it = std::find_if(sources_.begin(), sources_.end(), [](const Source& s) { return !s.open; });
    if (it == sources_.end()) {
        growSources();
        it = std::find_if(sources_.begin(), sources_.end(), [](const Source& s) { return !s.open; });
    }
    *it = Source{true, 1, nullptr};
    const int channel = static_cast<int>(it - sources_.begin());
    if (deviceOpen_) Mix_Volume(channel, MIX_MAX_VOLUME);
    return channel;
}

void SdlMixer::closeChannel(int channel) {
    if (!valid(channel)) return;
    stop(channel);
    sources_[channel] = {};
}

Mix_Chunk* SdlMixer::chunk(const AudioClip& clip) {
    auto it = chunks_.find(clip.filePath);
    if (it != chunks_.end()) return it->second;
    std::string error;
    Mix_Chunk* c = nullptr;
    // The chunk is decoded whole, so the file's bytes are not needed once it is made.
    if (const auto bytes = content_.read(clip.filePath, &error)) {
        SDL_RWops* rw = memoryReader(*bytes);
        c = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!c) error = Mix_GetError();
    }
    if (!c) log_.error("Cannot play " + clip.filePath + ": " + error);
    chunks_[clip.filePath] = c;
    return c;
}

void SdlMixer::play(int channel, const AudioClip& clip, bool loop) {
    if (!valid(channel)) return;
    if (!deviceOpen_) {
        sources_[channel].waitingLoop = loop && !deviceTried_ ? &clip : nullptr;
        return;
    }
    Mix_Chunk* c = chunk(clip);
    Mix_HaltChannel(channel);
    if (!c) return;
    Mix_Volume(channel, mixVolume(sources_[channel].volume));
    Mix_PlayChannel(channel, c, loop ? -1 : 0);
}

void SdlMixer::playOneShot(int channel, const AudioClip& clip) {
    if (!valid(channel) || !deviceOpen_) return;
    Mix_Chunk* c = chunk(clip);
    if (!c) return;
    int pooled = Mix_GroupAvailable(kPoolTag);
    if (pooled < 0) {
        pooled = Mix_GroupOldest(kPoolTag);  // every pool channel busy: the oldest sound gives way
        if (pooled < 0) return;
        Mix_HaltChannel(pooled);
    }
    Mix_Volume(pooled, mixVolume(sources_[channel].volume));
    if (Mix_PlayChannel(pooled, c, 0) >= 0) oneShotOwner_[pooled - sources_.size()] = channel;
}

void SdlMixer::haltOneShotsOf(int channel) {
    for (std::size_t i = 0; i < oneShotOwner_.size(); ++i) {
        if (oneShotOwner_[i] != channel) continue;
        Mix_HaltChannel(static_cast<int>(sources_.size() + i));
        oneShotOwner_[i] = -1;
    }
}

void SdlMixer::stop(int channel) {
    if (!valid(channel)) return;
    sources_[channel].waitingLoop = nullptr;
    if (!deviceOpen_) return;
    Mix_HaltChannel(channel);
    haltOneShotsOf(channel);
}

void SdlMixer::setVolume(int channel, float volume) {
    if (!valid(channel)) return;
    sources_[channel].volume = volume;
    if (!deviceOpen_) return;
    const int v = mixVolume(volume);
    Mix_Volume(channel, v);
    for (std::size_t i = 0; i < oneShotOwner_.size(); ++i) {
        const int pooled = static_cast<int>(sources_.size() + i);
        if (oneShotOwner_[i] == channel && Mix_Playing(pooled)) Mix_Volume(pooled, v);
    }
}

bool SdlMixer::isPlaying(int channel) const {
    if (!valid(channel)) return false;
    return deviceOpen_ ? Mix_Playing(channel) != 0 : sources_[channel].waitingLoop != nullptr;
}

void SdlMixer::pauseAll(bool paused) {
    if (!deviceOpen_) return;
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

}  // namespace pf
