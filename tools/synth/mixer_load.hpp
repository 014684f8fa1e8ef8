// Loads a clip the way the game does (src/platform/sdl/audio_mixer.cpp): SDL_mixer opened at
// 44100 Hz, 16-bit stereo whatever the hardware runs at, and Mix_LoadWAV_RW, which decodes the
// whole clip and converts it to that rate. A loop plays that converted chunk over and over, so its seam is checked
// there too: a clip stored at another rate is resampled on loading, and the resampler sees
// silence beyond the clip's ends. No sound is played (SDL's dummy audio driver).
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

class GameMixer {
public:
    static constexpr int kDeviceRate = 44100;

    GameMixer() {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error_ = SDL_GetError();
            return;
        }
        if (Mix_OpenAudioDevice(kDeviceRate, MIX_DEFAULT_FORMAT, 2, 1024, nullptr, 0) != 0) {
            error_ = Mix_GetError();
            return;
        }
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        if (rate != kDeviceRate || format != AUDIO_S16SYS || channels != 2) error_ = "the mixer did not open at 44100 Hz, 16-bit stereo";
        open_ = error_.empty();
    }
    ~GameMixer() {
        if (open_) Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    GameMixer(const GameMixer&) = delete;
    GameMixer& operator=(const GameMixer&) = delete;

    const std::string& error() const { return error_; }

    // The left channel of the clip as the game's mixer holds it, or empty with `error` set.
    std::vector<std::int16_t> load(const std::string& path, std::string& error) const {
        if (!open_) {
            error = "no mixer: " + error_;
            return {};
        }
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) {
            error = std::string("the mixer cannot load it: ") + Mix_GetError();
            return {};
        }
        const auto* frames = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        std::vector<std::int16_t> left(chunk->alen / 4);
        for (std::size_t i = 0; i < left.size(); ++i) left[i] = frames[2 * i];
        Mix_FreeChunk(chunk);
        return left;
    }

private:
    std::string error_;
    bool open_ = false;
};

}  // namespace synth
