// Making rasters from the picture itself: SVG art rasterised whole at a size (timed
// into the frame's rasterising), a large picture in bands straight into its texture,
// one turned at its angle, PNG art loaded as it is; the small probe that tells a
// plain-colour picture, and the last cover's large rasters dropped before a new one is made.
#include "platform/sdl/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/content/content_source.h"
#include "platform/core/log.h"
#include "platform/sdl/memory_reader.h"
#include "platform/sdl/raster_looks.h"
#include "platform/sdl/turned_rasters.h"

namespace pf {
namespace {

// Every pixel of a 32-bit surface, as read from memory.
template <typename Visit>
void forEachPixel(SDL_Surface* surface, Visit visit) {
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if (!visit(row[x])) return;
    }
}

// No transparent pixel inside the outermost ring: the rasteriser leaves the ring
// partly covered where the picture's edge falls between pixels, and a copy without
// blending shows it in the picture's own edge colour all the same.
bool fullyOpaque(SDL_Surface* surface) {
    const Uint32 mask = surface->format->Amask;
    if (!mask) return true;
    for (int y = 1; y + 1 < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 1; x + 1 < surface->w; ++x)
            if ((row[x] & mask) != mask) return false;
    }
    return true;
}

std::optional<Color> plainColourOf(SDL_Surface* surface) {
    const Uint32 first = *static_cast<const Uint32*>(surface->pixels);
    bool plain = true;
    forEachPixel(surface, [&](Uint32 pixel) { return plain = pixel == first; });
    if (!plain) return std::nullopt;
    Uint8 r, g, b, a;
    SDL_GetRGBA(first, surface->format, &r, &g, &b, &a);
    return Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// Mirrors a 32-bit surface in place.
void mirror(SDL_Surface* surface, bool x, bool y) {
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    if (x) {
        for (int row = 0; row < surface->h; ++row) {
            auto* p = reinterpret_cast<Uint32*>(pixels + row * surface->pitch);
            std::reverse(p, p + surface->w);
        }
    }
    if (y) {
        std::vector<Uint8> swap(static_cast<std::size_t>(surface->pitch));
        for (int top = 0, bottom = surface->h - 1; top < bottom; ++top, --bottom) {
            Uint8* a = pixels + top * surface->pitch;
            Uint8* b = pixels + bottom * surface->pitch;
            std::copy(a, a + surface->pitch, swap.data());
            std::copy(b, b + surface->pitch, a);
            std::copy(swap.begin(), swap.end(), b);
        }
    }
}

// Multiplies red, green and blue of a 32-bit surface by `tint`: every byte of a pixel
// by the same byte of the tint in the surface's own format (its alpha byte 255).
void applyTint(SDL_Surface* surface, Color tint) {
    if (tint == Color::white()) return;
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    const Uint32 packed = SDL_MapRGBA(surface->format, byte(tint.r), byte(tint.g), byte(tint.b), 255);
    const Uint32 by[4] = {packed & 0xff, (packed >> 8) & 0xff, (packed >> 16) & 0xff, packed >> 24};
    auto times = [](Uint32 c, Uint32 m) { return (c * m + 128) * 257 >> 16; };  // c * m / 255, rounded
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const Uint32 p = row[x];
            row[x] = times(p & 0xff, by[0]) | times((p >> 8) & 0xff, by[1]) << 8 | times((p >> 16) & 0xff, by[2]) << 16 |
                     times(p >> 24, by[3]) << 24;
        }
    }
}

}  // namespace

// A small raster tells the picture's aspect and whether it is one plain colour.
bool TextureCache::probe(File& info, const std::string& file, const std::string& shown) {
    const double before = rasterisedMs_;
    SDL_Surface* surface = read(info, file, kProbeWidth, 0);
    info.readMs = rasterisedMs_ - before;  // a small raster costs about what reading the picture does
    if (!surface) {
        failed(file, shown, IMG_GetError());
        return false;
    }
    learn(info, surface);
    SDL_FreeSurface(surface);
    return true;
}

void TextureCache::learn(File& info, SDL_Surface* firstRaster) {
    info.probed = true;
    info.aspect = static_cast<float>(firstRaster->w) / static_cast<float>(firstRaster->h);
    if (const auto colour = plainColourOf(firstRaster)) {
        info.plain.plainColour = colour;
        info.plain.opaque = colour->a >= 1;
    }
}

SDL_Surface* TextureCache::read(File& info, const std::string& file, int rasterWidth, int rasterHeight) {
    std::string error;
    const auto bytes = content_.read(file, &error);
    if (!bytes) {
        SDL_SetError("%s", error.c_str());  // what the caller reports
        return nullptr;
    }
    if (rasterWidth > 0) {
        // (given a height, the raster is that high whatever the document says)
        const int mostHeight = rasterHeight > 0 ? std::numeric_limits<int>::max() : maxRasterSide_;
        if (!bytes->empty() && !rasterisableAt(*bytes, rasterWidth, mostHeight)) {
            SDL_SetError("not an SVG picture of a size that can be read and drawn");
            return nullptr;
        }
        return rasterise(&info, *bytes, rasterWidth, rasterHeight);
    }
    SDL_RWops* rw = memoryReader(*bytes);
    if (!rw) return nullptr;
    // SDL_image would make an SVG document's raster at whatever size it says.
    if (IMG_isSVG(rw)) {
        SDL_RWclose(rw);
        SDL_SetError("an SVG picture in a file not named .svg");
        return nullptr;
    }
    return toRendererFormat(IMG_Load_RW(rw, 1));
}

bool TextureCache::readSvg(File& info, const std::string& file) {
    if (!info.svg.empty()) return true;
    std::string error;
    auto bytes = content_.read(file, &error);
    if (!bytes) return false;
    info.svg = std::move(*bytes);
    return true;
}

double TextureCache::msSince(std::uint64_t counter) {
    return static_cast<double>(SDL_GetPerformanceCounter() - counter) * 1000 / static_cast<double>(SDL_GetPerformanceFrequency());
}

SDL_Surface* TextureCache::rasterise(File* info, const std::string& svg, int rasterWidth, int rasterHeight) {
    const Uint64 start = SDL_GetPerformanceCounter();
    SDL_RWops* rw = memoryReader(svg);
    if (!rw) return nullptr;
    SDL_Surface* surface = toRendererFormat(IMG_LoadSizedSVG_RW(rw, rasterWidth, rasterHeight));
    SDL_RWclose(rw);
    const double ms = msSince(start);
    rasterisedMs_ += ms;
    // The cost a pixel, from the largest raster so far (a small one is mostly the cost of reading the file).
    const double pixels = surface ? static_cast<double>(surface->w) * surface->h : 0;
    rasterisedPixels_ += pixels;
    if (info && pixels >= info->costLearntFrom) info->msPerPixel = ms / pixels, info->costLearntFrom = pixels;
    if (pixels >= kLargeRasterPixels / 4) msPerPixelSeen_ = 0.8 * msPerPixelSeen_ + 0.2 * ms / pixels;
    return surface;
}

SDL_Surface* TextureCache::toRendererFormat(SDL_Surface* surface) {
    if (surface && (surface->w <= 0 || surface->h <= 0)) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    if (!surface) return nullptr;
    // 32 bits a pixel, so that it can be mirrored and converted in place (SVG rasters are).
    if (surface->format->BytesPerPixel != 4) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    return surface;
}

// The renderer's own pixel format: drawing then never converts pixels (which is most
// of the software renderer's work otherwise).
Uint32 TextureCache::rendererFormat() const {
    SDL_RendererInfo rendererInfo;
    if (SDL_GetRendererInfo(renderer_, &rendererInfo) == 0 && rendererInfo.num_texture_formats > 0 &&
        SDL_BYTESPERPIXEL(rendererInfo.texture_formats[0]) == 4)
        return rendererInfo.texture_formats[0];
    return SDL_PIXELFORMAT_ARGB8888;
}

TextureCache::Texture* TextureCache::load(File& info, const std::string& file, int rasterWidth, int rasterHeight, const Look& look,
                                          const std::string& shown) {
    const float pixels = static_cast<float>(rasterWidth) * static_cast<float>(rasterWidth) / info.aspect;
    if (pixels >= kLargeRasterPixels) dropReplacedCover(file);
    const bool asDrawn = !look.mirrorX && !look.mirrorY && look.tint == Color::white();
    if (readable_ && info.probed && rasterHeight == 0 && asDrawn && pixels >= kBandedPixels && frame_ > 0 && isSvg(file))
        if (Texture* made = loadInBands(info, file, rasterWidth)) return made;
    SDL_Surface* surface = read(info, file, rasterWidth, rasterHeight);
    if (!surface) {
        failed(file, shown, IMG_GetError());
        return nullptr;
    }
    if (!info.probed && isSvg(file)) learn(info, surface);
    const int uprightWidth = surface->w;
    Texture* kept = keep(info, surface, look, file, shown);
    if (kept) kept->uprightWidth = uprightWidth;
    return kept;
}

// A large picture rasterised a band of rows at a time straight into its texture: a
// whole raster beside its texture would hold a screen's size twice (20 MB on a phone)
// while it is made. The first frame rasterises whole (reading the file a few times
// more would hold back the first picture on screen).
TextureCache::Texture* TextureCache::loadInBands(File& info, const std::string& file, int width) {
    if (!readSvg(info, file)) return nullptr;
    const std::optional<int> height = svgHeightAt(info.svg, width);
    if (!height || *height <= 0 || *height > maxRasterSide_) return nullptr;
    const Uint32 format = rendererFormat();
    SDL_Texture* texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, width, *height);
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    const int rows = std::max(64, (*height + kBands - 1) / kBands);
    bool made = true;
    for (int top = 0; top < *height && made; top += rows) {
        const int count = std::min(rows, *height - top);
        const auto band = svgRows(info.svg, width, *height, top, count);
        SDL_Surface* surface = band ? rasterise(nullptr, *band, 0, 0) : nullptr;
        made = surface && surface->w == width && surface->h >= count &&
               SDL_ConvertPixels(width, count, surface->format->format, surface->pixels, surface->pitch, format,
                                 static_cast<Uint8*>(pixels) + top * pitch, pitch) == 0;
        SDL_FreeSurface(surface);
    }
    bool opaque = false;
    if (made) {
        SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, *height, 32, pitch, format);
        opaque = view && fullyOpaque(view);
        SDL_FreeSurface(view);
    }
    SDL_UnlockTexture(texture);
    if (!made) {
        SDL_DestroyTexture(texture);
        return nullptr;  // the caller rasterises it whole
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    info.rasters.push_back(Texture{.texture = texture, .width = width, .height = *height, .uprightWidth = width, .opaque = opaque, .lastUsed = now_});
    return &info.rasters.back();
}

// Takes `surface` (in the renderer's format), mirrors and tints it as `look` asks and
// makes it a texture.
TextureCache::Texture* TextureCache::keep(File& info, SDL_Surface* surface, const Look& look, const std::string& file,
                                          const std::string& shown) {
    mirror(surface, look.mirrorX, look.mirrorY);
    applyTint(surface, look.tint);
    const int w = surface->w, h = surface->h;
    const bool opaque = fullyOpaque(surface);
    // Converted in place and copied once into the texture: a screen-sized raster is
    // held twice at most while it is made, not three times.
    const Uint32 format = rendererFormat();
    SDL_Texture* texture = nullptr;
    SDL_Rect part{0, 0, 0, 0};
    if (SDL_ConvertPixels(w, h, surface->format->format, surface->pixels, surface->pitch, format, surface->pixels, surface->pitch) == 0) {
        // A small raster that is never read back goes into the atlas, beside others.
        const auto sibling = std::find_if(info.rasters.rbegin(), info.rasters.rend(), [](const Texture& t) { return t.part.w > 0; });
        const std::optional<TextureAtlas::Place> place =
            readable_ ? std::nullopt
                      : atlas_.add(surface->pixels, surface->pitch, w, h, sibling == info.rasters.rend() ? nullptr : sibling->texture);
        if (place) {
            texture = place->texture, part = place->rect;
        } else {
            texture = SDL_CreateTexture(renderer_, format, readable_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h);
            if (texture && SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0) {
                SDL_DestroyTexture(texture);
                texture = nullptr;
            }
            if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
    }
    SDL_FreeSurface(surface);
    if (!texture) {
        failed(file, shown, SDL_GetError());
        return nullptr;
    }
    info.rasters.push_back(Texture{.texture = texture, .part = part, .width = w, .height = h, .mirroredX = look.mirrorX, .mirroredY = look.mirrorY,
                                   .tint = look.tint, .angle = look.angle, .uprightWidth = w, .opaque = opaque, .lastUsed = now_});
    return &info.rasters.back();
}

TextureCache::Texture* TextureCache::loadTurned(File& info, const std::string& file, int width, int height, const Look& look,
                                                const std::string& shown) {
    if (info.svg.empty()) {
        std::string error;
        auto bytes = content_.read(file, &error);
        if (!bytes) {
            failed(file, shown, error);
            return nullptr;
        }
        info.svg = std::move(*bytes);
    }
    const std::optional<std::string> turned = turnedSvg(info.svg, width, height, look.angle);
    if (!turned) {
        failed(file, shown, "cannot read the picture's size");
        return nullptr;
    }
    SDL_Surface* surface = rasterise(nullptr, *turned, 0, 0);
    if (!surface) {
        failed(file, shown, IMG_GetError());
        return nullptr;
    }
    Texture* kept = keep(info, surface, look, file, shown);
    if (kept) kept->uprightWidth = width;
    return kept;
}

void TextureCache::failed(const std::string& file, const std::string& shown, const std::string& why) {
    broken_.insert(file);
    log_.error("Cannot draw " + shown + ": " + why);
}

// The first picture a frame asks for is the one over the whole screen (the background,
// or a panel covering it). When it is another than the last frame's and gets a large
// raster, the last one's large rasters go first: at a change of scene the two
// backgrounds would otherwise both be held for a moment, 10 MB each on a phone.
void TextureCache::dropReplacedCover(const std::string& file) {
    if (file != firstThisFrame_ || previousFirst_.empty() || previousFirst_ == file) return;
    auto it = files_.find(previousFirst_);
    if (it == files_.end()) return;
    std::erase_if(it->second.rasters, [&](const Texture& t) {
        if (t.alias || t.lastUsed >= now_ || t.width * t.height < kLargeRasterPixels) return false;  // (drawn this frame: kept)
        release(t);
        return true;
    });
}

}  // namespace pf
