#include "platform/sdl/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/content/content_source.h"
#include "platform/content/utf8.h"
#include "platform/core/log.h"
#include "platform/sdl/cjk_line_breaks.h"
#include "platform/sdl/memory_reader.h"

namespace pf {
namespace {

constexpr double kKeepSeconds = 10;  // of game time, however often frames are drawn
constexpr int kMaxFontPixels = 512;
constexpr std::size_t kMaxFittedSizes = 1024;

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
    fittedSizes_.clear();
}

void TextCache::useLanguage(const TextTable& texts) {
    dropTextures();
    languageFont_ = texts.font();
    rightToLeft_ = texts.rightToLeft();
    script_ = texts.script();
}

TTF_Font* TextCache::font(const std::string& file, int size, bool thickened) {
    if (brokenFonts_.count(file)) return nullptr;
    auto it = fonts_.find({file, size, thickened});
    if (it != fonts_.end()) return it->second;
    // FreeType reads the font while drawing, so its bytes stay for the cache's life.
    auto bytes = fontFiles_.find(file);
    std::string error;
    if (bytes == fontFiles_.end()) {
        if (auto read = content_.read(file, &error)) bytes = fontFiles_.emplace(file, std::move(*read)).first;
    }
    TTF_Font* f = nullptr;
    if (bytes != fontFiles_.end()) {
        SDL_RWops* rw = memoryReader(bytes->second);
        f = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
        if (!f) error = TTF_GetError();
    }
    if (!f) {
        brokenFonts_.insert(file);
        log_.error("Cannot open the font " + file + ": " + error);
        return nullptr;
    }
    if (file == languageFont_ && rightToLeft_) TTF_SetFontDirection(f, TTF_DIRECTION_RTL);
    if (file == languageFont_ && !script_.empty()) TTF_SetFontScriptName(f, script_.c_str());
    if (thickened) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    fonts_[{file, size, thickened}] = f;
    return f;
}

TTF_Font* TextCache::fontFor(const std::string& text, bool bold, int size) {
    if (!languageFont_.empty()) {
        if (TTF_Font* f = font(languageFont_, size, bold)) {
            const auto points = codePoints(text);
            const bool covers = std::all_of(points.begin(), points.end(), [f](char32_t cp) {
                return cp == '\n' || TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp));
            });
            if (covers) return f;
        }
    }
    return font(bold ? "fonts/DejaVuSans-Bold.ttf" : "fonts/DejaVuSans.ttf", size);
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
    TTF_Font* f = fontFor(text, bold, size);
    if (!f) return nullptr;
    TTF_SetFontWrappedAlign(f, wrappedAlign(align));
    SDL_Surface* surface = nullptr;
    if (wrap > 0 && hasCjkWriting(text)) {
        // Broken by our own rules, then drawn line by line as given.
        std::string lines;
        for (const std::string& line : cjkLines(text, static_cast<float>(wrap), [f](std::string_view piece) {
                 int w = 0;
                 return TTF_SizeUTF8(f, std::string(piece).c_str(), &w, nullptr) == 0 ? static_cast<float>(w) : 0.0f;
             }))
            lines += (lines.empty() ? "" : "\n") + line;
        surface = TTF_RenderUTF8_Blended_Wrapped(f, lines.c_str(), rgb, 0);
    } else {
        surface = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), rgb, static_cast<Uint32>(wrap));
    }
    if (!surface) return nullptr;  // e.g. only white space
    SDL_Texture* texture = makeTexture(surface);
    const int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return &(blocks_[key] = Block{texture, w, h, scale, now_});
}

const TextCache::Block* TextCache::getFitted(const std::string& text, bool bold, float pixelSize, float wrapWidth, float boxHeight,
                                             Text::Align align, Color colour) {
    const FitKey key{text, bold, pixelSize, wrapWidth, boxHeight};
    if (auto it = fittedSizes_.find(key); it != fittedSizes_.end()) return get(text, bold, it->second, wrapWidth, align, colour);
    constexpr float kStep = 0.95f;
    float size = pixelSize;
    const Block* block = get(text, bold, size, wrapWidth, align, colour);
    auto fits = [&](const Block* b) {
        return !b || ((wrapWidth <= 0 || static_cast<float>(b->width) * b->scale <= wrapWidth + 1) &&
                      (boxHeight <= 0 || static_cast<float>(b->height) * b->scale <= boxHeight + 1));
    };
    while (!fits(block) && size * kStep >= pixelSize * kSmallestFit) {
        size *= kStep;
        block = get(text, bold, size, wrapWidth, align, colour);
    }
    fittedSizes_[key] = size;
    return block;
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
    if (fittedSizes_.size() > kMaxFittedSizes) fittedSizes_.clear();  // texts that change all the time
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
