#include "platform/sdl/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/content_source.h"
#include "platform/log.h"
#include "platform/sdl/memory_reader.h"

namespace pf {
namespace {

constexpr double kKeepSeconds = 10;  // of game time, however often frames are drawn
constexpr int kMaxFontPixels = 512;

// The whole pixel size nearest the drawn one: the block is then copied at its own
// size (scaling while blending is slow in the software renderer).
int rasterFontSize(float pixels) { return static_cast<int>(std::lround(std::clamp(pixels, 4.0f, static_cast<float>(kMaxFontPixels)))); }

Uint8 byte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

int wrappedAlign(Text::Align align) {
    switch (align) {
        case Text::Align::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case Text::Align::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        case Text::Align::Center: break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, Log& log, const ContentSource& content)
    : renderer_(renderer), log_(log), content_(content) {}

TextCache::~TextCache() {
    dropTextures();
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

void TextCache::dropTextures() {
    for (auto& [key, b] : blocks_) SDL_DestroyTexture(b.texture);
    blocks_.clear();
}

TTF_Font* TextCache::font(bool bold, int size) {
    if (brokenFonts_.count(bold)) return nullptr;
    auto it = fonts_.find({bold, size});
    if (it != fonts_.end()) return it->second;
    const std::string file = bold ? "fonts/DejaVuSans-Bold.ttf" : "fonts/DejaVuSans.ttf";
    // FreeType reads the font while drawing, so its bytes stay for the cache's life.
    auto bytes = fontFiles_.find(bold);
    std::string error;
    if (bytes == fontFiles_.end()) {
        if (auto read = content_.read(file, &error)) bytes = fontFiles_.emplace(bold, std::move(*read)).first;
    }
    TTF_Font* f = nullptr;
    if (bytes != fontFiles_.end()) {
        SDL_RWops* rw = memoryReader(bytes->second);
        f = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
        if (!f) error = TTF_GetError();
    }
    if (!f) {
        brokenFonts_.insert(bold);
        log_.error("Cannot open the font " + file + ": " + error);
        return nullptr;
    }
    fonts_[{bold, size}] = f;
    return f;
}

const TextCache::Block* TextCache::get(const std::string& text, bool bold, float pixelSize, float wrapWidth, Text::Align align,
                                       Color colour) {
    if (text.empty() || pixelSize < 1) return nullptr;
    const int size = rasterFontSize(pixelSize);
    const float scale = pixelSize / static_cast<float>(size);
    const int wrap = wrapWidth > 0 ? std::max(1, static_cast<int>(std::floor(wrapWidth / scale))) : 0;
    const SDL_Color rgb{byte(colour.r), byte(colour.g), byte(colour.b), 255};
    const Key key{text, bold, size, wrap, align, static_cast<std::uint32_t>(rgb.r << 16 | rgb.g << 8 | rgb.b)};
    if (auto it = blocks_.find(key); it != blocks_.end()) {
        it->second.lastUsed = now_;
        it->second.scale = scale;
        return &it->second;
    }
    TTF_Font* f = font(bold, size);
    if (!f) return nullptr;
    TTF_SetFontWrappedAlign(f, wrappedAlign(align));
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), rgb, static_cast<Uint32>(wrap));
    if (!surface) return nullptr;  // e.g. only white space
    SDL_Texture* texture = makeTexture(surface);
    const int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return &(blocks_[key] = Block{texture, w, h, scale, now_});
}

// For SDL's software renderer, a texture in the renderer's own format whose pixels
// can be read: drawn unscaled, the renderer then blends it straight into its picture
// in memory, several times faster than SDL's own copy with a fade.
SDL_Texture* TextCache::makeTexture(SDL_Surface* surface) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE) || info.num_texture_formats == 0 ||
        SDL_BYTESPERPIXEL(info.texture_formats[0]) != 4)
        return SDL_CreateTextureFromSurface(renderer_, surface);
    const Uint32 format = info.texture_formats[0];
    SDL_Surface* converted = surface->format->format == format ? surface : SDL_ConvertSurfaceFormat(surface, format, 0);
    SDL_Texture* texture = converted ? SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h) : nullptr;
    if (texture && SDL_UpdateTexture(texture, nullptr, converted->pixels, converted->pitch) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    if (converted != surface) SDL_FreeSurface(converted);
    return texture;
}

void TextCache::endFrame(double now) {
    now_ = now;
    if (now - lastSweep_ < 1) return;
    lastSweep_ = now;
    for (auto it = blocks_.begin(); it != blocks_.end();) {
        if (now_ - it->second.lastUsed > kKeepSeconds) {
            SDL_DestroyTexture(it->second.texture);
            it = blocks_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace pf
