// Renders the engine of a headless run with the real SDL renderer into an
// in-memory picture, and reads pixels back with y up like the engine's screen.
// Pictures and fonts come from the real content folder.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/desktop/folder_content.h"
#include "platform/desktop/screen_fit.h"
#include "platform/sdl/render_target.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/sdl_session.h"

namespace pf::testing {

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline Rgb rgbOf(Color c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b)};
}

inline bool near(Rgb a, Rgb b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::ostream& operator<<(std::ostream& os, Rgb c) { return os << "rgb(" << c.r << "," << c.g << "," << c.b << ")"; }

// What a frame may rasterise, unbounded: what is drawn then does not hang on the machine's
// speed (the cache's own tests, and those that draw as the game does, set it).
inline constexpr double kUnboundedRasterising = 1e9;

class Offscreen {
public:
    Offscreen(int width, int height, double rasterisingMs = kUnboundedRasterising)
        : content_(std::string(FOODTRUCK_SOURCE_DIR) + "/content"), session_(SdlSession::Video::None) {
        std::string error;
        target_ = OffscreenTarget::create(width, height, &error);
        if (target_) renderer_ = std::make_unique<SceneRenderer>(target_->renderer(), log_, content_);
        if (renderer_) renderer_->drawDirectlyInto(target_->surface());
        if (renderer_) renderer_->setDamageTracking(target_->keepsPicture());
        if (renderer_) renderer_->textures().setRasterisingTime(rasterisingMs);
    }
    bool ok() const { return session_.ok() && renderer_ != nullptr; }

    void render(const Engine& engine) {
        int w = 0, h = 0;
        target_->pixelSize(w, h);
        renderer_->render(engine, fitPlayArea(w, h));
        flush();
    }
    // Runs what is still queued.
    void flush() { SDL_RenderFlush(target_->renderer()); }

    // Engine screen pixels: origin bottom-left.
    Rgb at(float x, float y) const {
        SDL_Surface* s = target_->surface();
        const int px = std::clamp(static_cast<int>(x), 0, s->w - 1);
        const int py = std::clamp(s->h - 1 - static_cast<int>(y), 0, s->h - 1);
        const Uint32 pixel = static_cast<const Uint32*>(s->pixels)[py * (s->pitch / 4) + px];
        Uint8 r, g, b;
        SDL_GetRGB(pixel, s->format, &r, &g, &b);
        return {r, g, b};
    }
    Rgb at(Vec2 p) const { return at(p.x, p.y); }

    bool savePng(const std::string& path) const { return target_->savePng(path, nullptr); }
    SDL_Surface* surface() const { return target_->surface(); }
    SceneRenderer& renderer() { return *renderer_; }
    RecordingLog& log() { return log_; }

private:
    RecordingLog log_;
    FolderContent content_;
    SdlSession session_;
    std::unique_ptr<OffscreenTarget> target_;
    std::unique_ptr<SceneRenderer> renderer_;
};

}  // namespace pf::testing
