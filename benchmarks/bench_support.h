// What the desktop benchmarks share: the game as the desktop build runs it, frame
// timing (median and worst of a run of frames), and the floor, the least the same
// libraries can do for a frame (clear, one full-screen opaque copy, present), so
// that every figure can be read as a ratio to the floor measured in the same run.
#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "game/game_registry.h"
#include "game/scene_catalogue.h"
#include "platform/sdl/desktop_app.h"

namespace bench {

using Clock = std::chrono::steady_clock;

inline double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

inline pf::DesktopGame game() { return {ft::gameRegistry(), ft::sceneCatalogue(), ft::kTitleScene}; }

inline std::string contentDir() { return std::string(FOODTRUCK_SOURCE_DIR) + "/content"; }

// A headless run of `scene` at a fixed 60 fps, in memory settings (a first run:
// the title shows its privacy notice).
inline pf::CommandLine headlessRun(const std::string& scene, int width, int height) {
    pf::CommandLine o;
    o.scene = scene;
    o.headless = true;
    o.seconds = 1e9;
    o.width = width;
    o.height = height;
    o.contentDir = contentDir();
    return o;
}

struct FrameStats {
    double median = 0, p99 = 0, worst = 0;
};

inline FrameStats statsOf(std::vector<double> ms) {
    if (ms.empty()) return {};
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[(ms.size() - 1) * 99 / 100], ms.back()};
}

// Median, 99th percentile and worst in ms, and as multiples of the floor when it
// was measured.
inline void report(benchmark::State& state, FrameStats stats, double floorMs) {
    state.counters["median_ms"] = stats.median;
    state.counters["p99_ms"] = stats.p99;
    state.counters["worst_ms"] = stats.worst;
    if (floorMs > 0) {
        state.counters["median_x_floor"] = stats.median / floorMs;
        state.counters["p99_x_floor"] = stats.p99 / floorMs;
        state.counters["worst_x_floor"] = stats.worst / floorMs;
    }
}

// The floor's full-screen opaque picture: noise, which no renderer can shortcut.
inline SDL_Texture* noisePicture(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xff000000u | static_cast<Uint32>(i * 2654435761u >> 8);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    return texture;
}

// Clear, one full-screen opaque copy and present with SDL's software renderer on
// an in-memory screen, as the headless game draws.
class FloorScreen {
public:
    FloorScreen(int width, int height) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (renderer_) texture_ = noisePicture(renderer_, width, height);
    }
    ~FloorScreen() {
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    FloorScreen(const FloorScreen&) = delete;
    FloorScreen& operator=(const FloorScreen&) = delete;

    bool ok() const { return texture_ != nullptr; }
    void frame() {
        SDL_SetRenderDrawColor(renderer_, 20, 30, 40, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
        SDL_RenderFlush(renderer_);
    }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

}  // namespace bench
