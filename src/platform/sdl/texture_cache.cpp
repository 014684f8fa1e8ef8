#include "platform/sdl/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/assets.h"
#include "platform/log.h"
#include "platform/sdl/memory_reader.h"
#include "platform/sdl/turned_rasters.h"

namespace pf {
namespace {

// How long a raster not drawn is kept, in game time however often frames are drawn;
// a large one of a picture no longer drawn at all (a background of a scene left, a
// passing panel) only briefly.
constexpr double kKeepSeconds = 10;
constexpr double kKeepLargeSeconds = 0.25;
constexpr double kKeepResizedSeconds = 1;  // resized ones serve a size that is passing
constexpr double kKeepStampSeconds = 1;    // a shower's pieces need new angles all the time; a second is plenty
constexpr unsigned long kFreshWindow = 60;   // the "second" of kFreshRastersPerSecond

bool isSvg(const std::string& file) {
    return file.size() > 4 && SDL_strcasecmp(file.c_str() + file.size() - 4, ".svg") == 0;
}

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

bool sameTint(Color a, Color b) {
    auto byte = [](float v) { return std::lround(std::clamp(v, 0.0f, 1.0f) * 255); };
    return byte(a.r) == byte(b.r) && byte(a.g) == byte(b.g) && byte(a.b) == byte(b.b);
}

bool looksAs(const TextureCache::Texture& t, const RasterLook& look) {
    return t.mirroredX == look.mirrorX && t.mirroredY == look.mirrorY && t.angle == look.angle && sameTint(t.tint, look.tint);
}

// Runs `use` on the pixels of a texture made readable; false when they cannot be read.
template <typename Use>
bool withPixels(SDL_Texture* texture, Use use) {
    void* pixels = nullptr;
    int pitch = 0;
    Uint32 format = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0 || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0)
        return false;
    use(static_cast<const Uint32*>(pixels), pitch, format);
    SDL_UnlockTexture(texture);
    return true;
}

}  // namespace

TextureCache::~TextureCache() { dropTextures(); }

void TextureCache::dropTextures() {
    endSharpening();
    for (auto& [file, info] : files_) {
        for (auto& t : info.rasters)
            if (!t.alias) SDL_DestroyTexture(t.texture);
        info.rasters.clear();
        info.madeAt.clear();
    }
}

std::size_t TextureCache::rasterCount(const std::string& file) const {
    auto it = files_.find(file);
    return it == files_.end() ? 0 : it->second.rasters.size();
}

const TextureCache::Texture* TextureCache::get(const Sprite& sprite, float width, float height, Look look) {
    const std::string& file = sprite.filePath;
    if (broken_.count(file)) return nullptr;
    const std::string shown = "art/" + sprite.path;
    if (!frameBegun_) frameBegun_ = true, firstThisFrame_ = file;
    File& info = files_[file];
    look.tint = look.tint.withAlpha(1);
    Texture* chosen = nullptr;
    if (!isSvg(file)) {
        look.angle = 0;
        float distance = 0;
        chosen = nearest(info, 1, look, distance);
        if (!chosen) chosen = load(info, file, 0, 0, look, shown);
    } else {
        // A picture first drawn small is rasterised at once, fitted into the drawn
        // box; one first drawn large is probed first, as it may be a plain colour.
        if (!info.probed && std::max(std::abs(width), std::abs(height)) > 4 * kProbeWidth && !probe(info, file, shown)) return nullptr;
        if (!info.probed) {
            const int w = static_cast<int>(std::lround(std::max(4.0f, std::abs(width))));
            const int h = static_cast<int>(std::lround(std::max(4.0f, std::abs(height))));
            Look upright = look;
            upright.angle = 0;
            chosen = load(info, file, w, h, upright, shown);
            if (!chosen) return nullptr;
            if (look.angle != 0) chosen = nullptr;
        }
        if (info.plain.plainColour && plainColours_) return &info.plain;
        // One scale for both sides (the rasteriser keeps the aspect): wide enough
        // that the drawn height is covered too.
        const float cap = kMaxRasterSide * std::min(1.0f, info.aspect);
        const float needed = std::clamp(std::max(std::abs(width), std::abs(height) * info.aspect), 4.0f, cap);
        if (!chosen && look.angle != 0 && readable_ && isStampSize(width, height)) {
            // Stamps are untinted, tinted as they are blended: one set serves pieces of
            // every colour (a shower of confetti in four colours).
            Look untinted = look;
            untinted.tint = Color::white();
            chosen = stamp(info, file, needed, untinted, shown);
            if (!chosen) look.angle = 0;  // the upright raster, for the renderer to turn
        }
        if (!chosen) chosen = choose(info, file, needed, look, shown);
        if (!chosen) {
            const int w = static_cast<int>(std::lround(needed));
            if (look.angle != 0 && info.turns[look.angle] < kSteadyTurns) look.angle = 0;  // none near in size yet
            chosen = look.angle != 0 ? loadTurned(info, file, w, static_cast<int>(std::lround(needed / info.aspect)), look, shown)
                                     : load(info, file, w, 0, look, shown);
            if (chosen) info.madeAt.push_back(frame_), ++freshThisFrame_;
        }
    }
    if (chosen) chosen->lastUsed = now_;
    return chosen;
}

// A small raster tells the picture's aspect and whether it is one plain colour.
bool TextureCache::probe(File& info, const std::string& file, const std::string& shown) {
    SDL_Surface* surface = read(info, file, kProbeWidth, 0);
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

// The raster nearest in size to `needed` of those mirrored and tinted as `look` asks.
TextureCache::Texture* TextureCache::nearest(File& info, float needed, const Look& look, float& distance) {
    Texture* best = nullptr;
    for (Texture& t : info.rasters) {
        if (t.mirroredX != look.mirrorX || t.mirroredY != look.mirrorY || t.angle != look.angle || !sameTint(t.tint, look.tint)) continue;
        const float d = std::abs(std::log(static_cast<float>(t.uprightWidth) / needed));
        if (!best || d < distance) best = &t, distance = d;
    }
    return best;
}

// An existing raster that serves `needed`, or nullptr when a fresh one should be made.
// Beyond what this frame may rasterise, an upright one is resized from another raster
// of the picture; while fresh rasters are being made too often, an untinted one near
// enough in size serves, scaled and tinted while copying.
TextureCache::Texture* TextureCache::choose(File& info, const std::string& file, float needed, const Look& look,
                                            const std::string& shown) {
    float distance = 0;
    Texture* best = nearest(info, needed, look, distance);
    if (best && distance <= std::log(kExactRange) + 1e-4f) {
        if (best->resized) drawnResized(info, file, *best);
        return best;
    }
    const bool steady = look.angle == 0 || (++info.turns[look.angle] >= kSteadyTurns && turnedRasters(info) < kMostTurnedRasters);
    const bool mayMake = steady && mayRasteriseAgain(info);
    if (mayMake && (look.angle != 0 || rasterisingFits(info, needed * needed / info.aspect))) return nullptr;
    if (look.angle == 0 && needed * needed / info.aspect >= kSmallestResized)
        if (Texture* made = resized(info, file, needed, look, shown)) return made;
    if (mayMake) return nullptr;
    if (best && distance <= std::log(kReuseRange) + 1e-4f) return best;
    // What the renderer can turn, scale and tint while drawing.
    for (const Color tint : {look.tint, Color::white()}) {
        Look fallback = look;
        fallback.angle = 0;
        fallback.tint = tint;
        best = nearest(info, needed, fallback, distance);
        if (best && distance <= std::log(kReuseRange) + 1e-4f) return best;
    }
    if (!steady) {  // the upright raster at this size, for the renderer to turn
        Look upright = look;
        upright.angle = 0;
        return nearest(info, needed, upright, distance);
    }
    return nullptr;
}

TextureCache::Texture* TextureCache::resized(File& info, const std::string& file, float needed, const Look& look,
                                             const std::string& shown) {
    const int w = static_cast<int>(std::lround(needed)), h = std::max(1, static_cast<int>(std::lround(needed / info.aspect)));
    if (!readable_ || resizedPixelsThisFrame_ + static_cast<float>(w) * static_cast<float>(h) > kResizedPixelsPerFrame) return nullptr;
    // Shrinking keeps a picture sharp: the smallest raster larger than needed, else the
    // largest; one in the tint asked for, else an untinted one, tinted as it is resized.
    const Texture* source = nullptr;
    Look left;  // what the source does not have of `look`
    for (const Color tint : {look.tint, Color::white()}) {
        Look from = look;
        from.tint = tint;
        for (const Texture& t : info.rasters) {
            if (!looksAs(t, from)) continue;
            const bool better =
                !source || (t.width >= w ? source->width < w || t.width < source->width : source->width < w && t.width > source->width);
            if (better) source = &t;
        }
        if (source) {
            left.tint = sameTint(tint, look.tint) ? Color::white() : look.tint;
            break;
        }
    }
    if (!source) return nullptr;
    SDL_Surface* surface = nullptr;
    withPixels(source->texture, [&](const Uint32* pixels, int pitch, Uint32 format) {
        surface = resizedPixels(pixels, pitch, source->width, source->height, w, h, format);
    });
    if (!surface) return nullptr;
    resizedPixelsThisFrame_ += static_cast<float>(w) * static_cast<float>(h);
    // A size that keeps changing replaces the resized raster drawn longest ago.
    std::vector<Texture>& rasters = info.rasters;
    if (static_cast<std::size_t>(std::count_if(rasters.begin(), rasters.end(), [&](const Texture& t) { return t.resized && looksAs(t, look); })) >=
        kMostResized) {
        auto oldest = rasters.end();
        for (auto it = rasters.begin(); it != rasters.end(); ++it)
            if (it->resized && looksAs(*it, look) && (oldest == rasters.end() || it->lastUsed < oldest->lastUsed)) oldest = it;
        SDL_DestroyTexture(oldest->texture);
        rasters.erase(oldest);
    }
    Texture* kept = keep(info, surface, left, file, shown);  // mirrored as its source already
    if (!kept) return nullptr;
    kept->mirroredX = look.mirrorX, kept->mirroredY = look.mirrorY, kept->tint = look.tint;
    kept->resized = true;
    return kept;
}

void TextureCache::drawnResized(File& info, const std::string& file, Texture& t) {
    if (++t.draws < kSteadyDraws || sharpening_) return;
    t.draws = 0;
    if (info.svg.empty()) {
        std::string error;
        auto bytes = content_.read(file, &error);
        if (!bytes) return;  // (read before: the resized raster stays)
        info.svg = std::move(*bytes);
    }
    Look look;
    look.mirrorX = t.mirroredX, look.mirrorY = t.mirroredY, look.tint = t.tint;
    sharpening_ = Sharpening{file, look, t.width, t.height, 0, nullptr};
}

// One band of rows of the sharp raster being made, as many as this frame's fresh
// pixels allow; the finished raster takes the place of the resized one.
void TextureCache::sharpenBand() {
    if (!sharpening_) return;
    Sharpening& job = *sharpening_;
    File& info = files_[job.file];
    // As many rows as its share of the frame's time allows (it is not urgent: the
    // resized raster is drawn meanwhile), at what the last band cost a row (reading the
    // file again is part of every band), else at the picture's cost a pixel.
    const double msPerRow = job.msPerRow > 0 ? job.msPerRow : info.msPerPixel * job.width;
    const double left = rasterisingMs_ * kSharpeningShare - rasterisedMs_;
    int rows = msPerRow > 0 ? static_cast<int>(left / msPerRow) : 0;
    if (rows < kFewestBandRows) {
        // A picture dear to read again gets its fewest rows now and then, in a frame
        // that rasterised nothing else: it is made sharp in the end, at little cost a frame.
        if (rasterisedMs_ > 0 || frame_ % kFramesBetweenFewestBands != 0) return;
        rows = kFewestBandRows;
    }
    rows = std::min(rows, job.height - job.rowsDone);
    const auto document = svgRows(info.svg, job.width, job.height, job.rowsDone, rows);
    const double before = rasterisedMs_;
    SDL_Surface* band = document ? rasterise(nullptr, *document, 0, 0) : nullptr;
    job.msPerRow = (rasterisedMs_ - before) / rows;
    if (!job.surface && band) job.surface = SDL_CreateRGBSurfaceWithFormat(0, job.width, job.height, 32, band->format->format);
    if (!band || !job.surface || band->format->format != job.surface->format->format || band->w != job.width) {
        SDL_FreeSurface(band);
        endSharpening();  // the resized raster stays
        return;
    }
    for (int y = 0; y < std::min(rows, band->h); ++y)
        std::copy_n(static_cast<const Uint8*>(band->pixels) + y * band->pitch, job.width * 4,
                    static_cast<Uint8*>(job.surface->pixels) + (job.rowsDone + y) * job.surface->pitch);
    SDL_FreeSurface(band);
    job.rowsDone += rows;
    if (job.rowsDone < job.height) return;
    const Look look = job.look;
    const int width = job.width;
    SDL_Surface* surface = std::exchange(job.surface, nullptr);
    const std::string file = job.file;
    sharpening_.reset();
    if (!keep(info, surface, look, file, "art/" + file)) return;
    // The resized rasters of that size are no longer needed.
    std::erase_if(info.rasters, [&](const Texture& t) {
        if (!t.resized || !looksAs(t, look) || std::abs(t.width - width) > 1) return false;
        SDL_DestroyTexture(t.texture);
        return true;
    });
}

void TextureCache::endSharpening() {
    if (sharpening_) SDL_FreeSurface(sharpening_->surface);
    sharpening_.reset();
}

// A stamp at `look`'s angle near `needed` in size, made from the upright raster
// when there is none yet (and this frame's stamps allow); nullptr for the renderer
// to turn the upright raster itself.
TextureCache::Texture* TextureCache::stamp(File& info, const std::string& file, float needed, const Look& look, const std::string& shown) {
    float distance = 0;
    if (Texture* near = nearest(info, needed, look, distance); near && distance <= std::log(kStampRange) + 1e-4f) return near;
    if (turnedRasters(info) >= kMostStamps) return nullptr;
    // A picture that a part turn brings back to itself (a strip of confetti after half
    // a turn) is turned only within that part: other angles share those stamps.
    if (info.rotationalOrder > 1) {
        const float period = 360.0f / static_cast<float>(info.rotationalOrder);
        float within = std::round(std::fmod(look.angle, period) / kStampAngleStep) * kStampAngleStep;
        if (within >= period - kStampAngleStep / 2) within = 0;
        if (within != look.angle) {
            Look same = look;
            same.angle = within;
            Texture* shared = nearest(info, needed, same, distance);  // (at 0: the upright raster)
            if (!shared || distance > std::log(kStampRange) + 1e-4f) shared = stamp(info, file, needed, same, shown);
            if (!shared) return nullptr;
            Texture alias = *shared;
            alias.angle = look.angle;
            alias.alias = true;
            info.rasters.push_back(alias);
            return &info.rasters.back();
        }
    }
    if (stampsThisFrame_ >= kStampsPerFrame) return nullptr;
    // New stamps come in sizes kStampRange squared apart, so that each serves every size
    // near it and a shower of pieces of all sizes needs few of them.
    const float step = 2 * std::log(kStampRange);
    const float size = std::exp(std::round(std::log(needed) / step) * step);
    Look upright = look;
    upright.angle = 0;
    Texture* base = nearest(info, size, upright, distance);
    if (!base || distance > std::log(kStampRange) + 1e-4f) base = load(info, file, static_cast<int>(std::lround(size)), 0, upright, shown);
    if (!base) return nullptr;
    SDL_Surface* turned = nullptr;
    withPixels(base->texture, [&](const Uint32* pixels, int pitch, Uint32 format) {
        if (info.rotationalOrder == 0) info.rotationalOrder = rotationalOrder(pixels, pitch, base->width, base->height, format);
        turned = turnedPixels(pixels, pitch, base->width, base->height, look.angle, format);
    });
    if (!turned) return nullptr;
    const int uprightWidth = base->width;
    ++stampsThisFrame_;
    Look asIs;  // the tint is in the upright raster already
    asIs.angle = look.angle;
    Texture* kept = keep(info, turned, asIs, file, shown);
    if (kept) kept->tint = look.tint, kept->uprightWidth = uprightWidth, kept->stamp = true;
    return kept;
}

std::size_t TextureCache::turnedRasters(const File& info) {
    return static_cast<std::size_t>(std::count_if(info.rasters.begin(), info.rasters.end(), [](const Texture& t) { return t.angle != 0; }));
}

bool TextureCache::mayRasteriseAgain(File& info) const {
    std::erase_if(info.madeAt, [this](unsigned long made) { return frame_ - made >= kFreshWindow; });
    return static_cast<int>(info.madeAt.size()) < kFreshRastersPerSecond && freshThisFrame_ < kFreshRastersPerFrame;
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
        const int mostHeight = rasterHeight > 0 ? std::numeric_limits<int>::max() : kMaxRasterSide;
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

SDL_Surface* TextureCache::rasterise(File* info, const std::string& svg, int rasterWidth, int rasterHeight) {
    const Uint64 start = SDL_GetPerformanceCounter();
    SDL_RWops* rw = memoryReader(svg);
    if (!rw) return nullptr;
    SDL_Surface* surface = toRendererFormat(IMG_LoadSizedSVG_RW(rw, rasterWidth, rasterHeight));
    SDL_RWclose(rw);
    const double ms = static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000 / static_cast<double>(SDL_GetPerformanceFrequency());
    rasterisedMs_ += ms;
    // The cost a pixel, from the largest raster so far (a small one is mostly the cost of reading the file).
    const double pixels = surface ? static_cast<double>(surface->w) * surface->h : 0;
    if (info && pixels >= info->costLearntFrom) info->msPerPixel = ms / pixels, info->costLearntFrom = pixels;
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
    if (info.svg.empty()) {
        std::string error;
        auto bytes = content_.read(file, &error);
        if (!bytes) return nullptr;
        info.svg = std::move(*bytes);
    }
    const std::optional<int> height = svgHeightAt(info.svg, width);
    if (!height || *height <= 0 || *height > kMaxRasterSide) return nullptr;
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
    if (SDL_ConvertPixels(w, h, surface->format->format, surface->pixels, surface->pitch, format, surface->pixels, surface->pitch) == 0) {
        texture = SDL_CreateTexture(renderer_, format, readable_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h);
        if (texture && SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
    }
    SDL_FreeSurface(surface);
    if (!texture) {
        failed(file, shown, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    info.rasters.push_back(Texture{.texture = texture, .width = w, .height = h, .mirroredX = look.mirrorX, .mirroredY = look.mirrorY,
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
        SDL_DestroyTexture(t.texture);
        return true;
    });
}

void TextureCache::endFrame(double now) {
    previousFirst_ = frameBegun_ ? firstThisFrame_ : std::string();
    frameBegun_ = false;
    sharpenBand();
    ++frame_;
    freshThisFrame_ = stampsThisFrame_ = 0;
    rasterisedMs_ = 0;
    resizedPixelsThisFrame_ = 0;
    now_ = now;
    for (auto& [file, info] : files_) {
        // A large raster of a picture still drawn (at another pulse size) stays, and so
        // does a stamp whose angles that share it are still drawn.
        double pictureLastDrawn = 0;
        std::map<SDL_Texture*, double> sharedLastDrawn;
        for (const Texture& t : info.rasters) {
            pictureLastDrawn = std::max(pictureLastDrawn, t.lastUsed);
            if (t.alias) sharedLastDrawn[t.texture] = std::max(sharedLastDrawn[t.texture], t.lastUsed);
        }
        std::set<SDL_Texture*> destroyed;
        std::erase_if(info.rasters, [&](const Texture& t) {
            if (t.alias) return false;
            const bool large = t.width * t.height >= TextureCache::kLargeRasterPixels;
            double keep = large && now_ - pictureLastDrawn > kKeepLargeSeconds ? kKeepLargeSeconds : kKeepSeconds;
            if (t.resized) keep = std::min(keep, kKeepResizedSeconds);
            if (t.stamp) keep = std::min(keep, kKeepStampSeconds);
            const auto shared = sharedLastDrawn.find(t.texture);
            const double lastUsed = shared == sharedLastDrawn.end() ? t.lastUsed : std::max(t.lastUsed, shared->second);
            if (now_ - lastUsed <= keep) return false;
            SDL_DestroyTexture(t.texture);
            destroyed.insert(t.texture);
            return true;
        });
        std::erase_if(info.rasters, [&](const Texture& t) {
            return t.alias && (destroyed.count(t.texture) || now_ - t.lastUsed > kKeepStampSeconds);
        });
    }
}

}  // namespace pf
