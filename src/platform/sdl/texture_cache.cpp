#include "platform/sdl/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/assets.h"
#include "platform/log.h"

namespace pf {
namespace {

constexpr unsigned long kKeepFrames = 600;  // about ten seconds at 60 fps

bool fullyOpaque(SDL_Surface* surface) {
    if (!surface->format->Amask) return true;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    bool opaque = true;
    const int bpp = surface->format->BytesPerPixel;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            Uint32 pixel = 0;
            SDL_memcpy(&pixel, row + x * bpp, static_cast<size_t>(bpp));
            if ((pixel & surface->format->Amask) != surface->format->Amask) {
                opaque = false;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return opaque;
}

bool isSvg(const std::string& file) {
    return file.size() > 4 && SDL_strcasecmp(file.c_str() + file.size() - 4, ".svg") == 0;
}

}  // namespace

TextureCache::~TextureCache() {
    for (auto& [file, list] : rasters_)
        for (auto& t : list) SDL_DestroyTexture(t.texture);
}

std::size_t TextureCache::rasterCount(const std::string& file) const {
    auto it = rasters_.find(file);
    return it == rasters_.end() ? 0 : it->second.size();
}

const TextureCache::Texture* TextureCache::get(const Sprite& sprite, float width, float height) {
    const std::string& file = sprite.filePath;
    if (broken_.count(file)) return nullptr;
    std::vector<Texture>& list = rasters_[file];
    Texture* best = nullptr;
    if (!isSvg(file)) {
        best = list.empty() ? load(file, 0, "art/" + sprite.path) : &list.front();
    } else {
        // One scale for both sides (the rasteriser keeps the aspect): wide enough
        // that the drawn height is covered too.
        width = std::abs(width);
        height = std::abs(height);
        auto aspect = aspect_.find(file);
        float needed = aspect != aspect_.end() ? std::max(width, height * aspect->second) : std::max(width, height);
        float cap = kMaxRasterSide;
        if (aspect != aspect_.end() && aspect->second < 1) cap *= aspect->second;
        needed = std::clamp(needed, 4.0f, cap);
        float bestDistance = std::log(kReuseRange) + 1e-4f;
        for (Texture& t : list) {
            const float distance = std::abs(std::log(static_cast<float>(t.width) / needed));
            if (distance <= bestDistance) {
                bestDistance = distance;
                best = &t;
            }
        }
        if (!best) best = load(file, static_cast<int>(std::lround(needed)), "art/" + sprite.path);
    }
    if (best) best->lastUsed = frame_;
    return best;
}

TextureCache::Texture* TextureCache::load(const std::string& file, int rasterWidth, const std::string& shown) {
    SDL_Surface* surface = nullptr;
    if (rasterWidth > 0) {
        SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
        if (rw) {
            surface = IMG_LoadSizedSVG_RW(rw, rasterWidth, 0);
            SDL_RWclose(rw);
        }
    } else {
        surface = IMG_Load(file.c_str());
    }
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        if (surface) SDL_FreeSurface(surface);
        failed(file, shown, IMG_GetError());
        return nullptr;
    }
    if (rasterWidth > 0) aspect_[file] = static_cast<float>(surface->w) / static_cast<float>(surface->h);
    // In the renderer's own pixel format, drawing never converts pixels (which is
    // most of the software renderer's work otherwise).
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.num_texture_formats > 0 && surface->format->format != info.texture_formats[0]) {
        if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, info.texture_formats[0], 0)) {
            SDL_FreeSurface(surface);
            surface = converted;
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    const int w = surface->w, h = surface->h;
    const bool opaque = fullyOpaque(surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        failed(file, shown, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    std::vector<Texture>& list = rasters_[file];
    list.push_back(Texture{texture, w, h, opaque, frame_});
    return &list.back();
}

void TextureCache::failed(const std::string& file, const std::string& shown, const std::string& why) {
    broken_.insert(file);
    log_.error("Cannot draw " + shown + ": " + why);
}

void TextureCache::endFrame() {
    ++frame_;
    if (frame_ % kKeepFrames != 0) return;
    for (auto& [file, list] : rasters_) {
        std::erase_if(list, [this](const Texture& t) {
            if (frame_ - t.lastUsed <= kKeepFrames) return false;
            SDL_DestroyTexture(t.texture);
            return true;
        });
    }
}

}  // namespace pf
