// Rasters made from other rasters in memory, where their pixels can be read: a new
// size resized from the nearest raster (and later made sharp in bands of rows, a band
// a frame), and stamps: small pictures turned in fixed point for showers of pieces.
#include "platform/sdl/texture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/content/content_source.h"
#include "platform/sdl/raster_looks.h"
#include "platform/sdl/turned_rasters.h"

namespace pf {
namespace {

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
        release(*oldest);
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
    if (!readSvg(info, file)) return;  // (read before: the resized raster stays)
    Look look;
    look.mirrorX = t.mirroredX, look.mirrorY = t.mirroredY, look.tint = t.tint;
    sharpening_ = Sharpening{file, look, t.width, t.height, 0, nullptr};
}

void TextureCache::standIn(File& info, const std::string& file, float needed, const Look& look) {
    if (std::abs(info.standInWidth - needed) > kSameSize) info.standInWidth = needed, info.standInDraws = 0;
    if (++info.standInDraws < kSteadyDraws || sharpening_) return;
    info.standInDraws = 0;
    const int width = static_cast<int>(std::lround(needed));
    if (!readSvg(info, file)) return;
    const std::optional<int> height = svgHeightAt(info.svg, width);
    if (height && *height > 0 && *height <= maxRasterSide_) sharpening_ = Sharpening{file, look, width, *height, 0, nullptr};
}

// One band of rows of the sharp raster being made, as many as this frame's fresh
// pixels allow; the finished raster takes the place of the resized one.
void TextureCache::sharpenBand(bool theRest) {
    if (!sharpening_) return;
    Sharpening& job = *sharpening_;
    File& info = files_[job.file];
    // A band costs reading the whole picture (what its small probe cost) plus its rows,
    // at what the last band's rows cost (the first band: at what large rasters cost a pixel).
    const double msPerRow = job.msPerRow > 0 ? job.msPerRow : msPerPixelOf(info) * job.width;
    auto rowsIn = [&](double ms) { return msPerRow > 0 ? static_cast<int>(std::clamp((ms - info.readMs) / msPerRow, 0.0, 1e6)) : 0; };
    int rows = 0;
    if (theRest) {
        rows = job.height - job.rowsDone;
    } else if (job.ahead) {
        // A picture made ahead gets what is left of the frame's time and pixels for making
        // ahead; one dear to read gets a frame of its own, with a band that spends as long
        // on rows as on reading (bands of a few rows would not be done before the cover goes).
        const double frameMs = std::max(aheadMs(), 2 * info.readMs);
        if (frameMs > aheadMs() && rasterisedMs_ > 0) return;  // next frame
        // A stripe's texture is made in the frame of its first band, and counts in its time;
        // a band stays within its stripe.
        const bool striped = isStriped(job);
        if (striped && !stripeAt(job, job.rowsDone)) {
            endSharpening();  // it is made when first drawn instead
            return;
        }
        rows = std::min(rowsIn(frameMs - rasterisedMs_), static_cast<int>((aheadPixels_ - rasterisedPixels_) / job.width));
        if (striped) rows = std::min(rows, (job.rowsDone / kStripeRows + 1) * kStripeRows - job.rowsDone);
        if (rows < kFewestBandRows) {
            if (rasterisedMs_ > 0) return;  // next frame
            rows = kFewestBandRows;
        }
    } else {
        // As many rows as its share of the frame's time allows (it is not urgent: the
        // resized raster is drawn meanwhile).
        rows = rowsIn(rasterisingMs_ * kSharpeningShare - rasterisedMs_);
        if (rows < kFewestBandRows) {
            // A picture dear to read again gets its fewest rows now and then, in a frame
            // that rasterised nothing else: it is made sharp in the end, at little cost a frame.
            if (rasterisedMs_ > 0 || frame_ % kFramesBetweenFewestBands != 0) return;
            rows = kFewestBandRows;
        }
    }
    rows = std::min(rows, job.height - job.rowsDone);
    const auto document = svgRows(info.svg, job.width, job.height, job.rowsDone, rows);
    const double before = rasterisedMs_;
    SDL_Surface* band = document ? rasterise(nullptr, *document, 0, 0) : nullptr;
    const double bandMs = rasterisedMs_ - before;
    job.msPerRow = std::max(bandMs - info.readMs, bandMs / 4) / rows;  // (reading it again is never all of a band)
    if (job.ahead) {
        bandAhead(band, rows);
        return;
    }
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
        release(t);
        return true;
    });
}

bool TextureCache::isStriped(const Sharpening& job) const { return !readable_ && job.height > kStripeRows; }

// The texture that holds `row` of the picture being made ahead, made now where it is not
// yet (timed into this frame's making); nullptr when it cannot be made.
SDL_Texture* TextureCache::stripeAt(Sharpening& job, int row) {
    const std::size_t index = static_cast<std::size_t>(row / kStripeRows);
    if (index < job.stripes.size()) return job.stripes[index];
    const Uint64 start = SDL_GetPerformanceCounter();
    while (job.stripes.size() <= index) {
        const int top = static_cast<int>(job.stripes.size()) * kStripeRows;
        SDL_Texture* stripe = SDL_CreateTexture(renderer_, rendererFormat(), SDL_TEXTUREACCESS_STATIC, job.width, std::min(kStripeRows, job.height - top));
        if (!stripe) return nullptr;
        SDL_SetTextureBlendMode(stripe, SDL_BLENDMODE_BLEND);
        job.stripes.push_back(stripe);
    }
    rasterisedMs_ += msSince(start);
    return job.stripes[index];
}

// `count` rows (in `job.rows`, from row `job.rowsDone` on) into the raster's texture or stripes.
bool TextureCache::uploadAhead(Sharpening& job, int count) {
    const int pitch = job.width * 4;
    if (!isStriped(job)) {
        if (!job.texture)
            job.texture = SDL_CreateTexture(renderer_, rendererFormat(), readable_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, job.width, job.height);
        const SDL_Rect place{0, job.rowsDone, job.width, count};
        return job.texture && SDL_UpdateTexture(job.texture, &place, job.rows.data(), pitch) == 0;
    }
    for (int row = job.rowsDone; row < job.rowsDone + count;) {
        SDL_Texture* stripe = stripeAt(job, row);
        const int top = row / kStripeRows * kStripeRows;
        const int rows = std::min(top + kStripeRows, job.rowsDone + count) - row;
        const SDL_Rect place{0, row - top, job.width, rows};
        if (!stripe || SDL_UpdateTexture(stripe, &place, job.rows.data() + static_cast<std::size_t>(row - job.rowsDone) * job.width, pitch) != 0)
            return false;
        row += rows;
    }
    return true;
}

void TextureCache::bandAhead(SDL_Surface* band, int rows) {
    Sharpening& job = *sharpening_;
    const Uint32 format = rendererFormat();
    const int count = band ? std::min(rows, band->h) : 0;
    job.rows.resize(static_cast<std::size_t>(job.width) * static_cast<std::size_t>(std::max(count, 0)));
    const int pitch = job.width * 4;
    bool made = count > 0 && band->w == job.width &&
                SDL_ConvertPixels(job.width, count, band->format->format, band->pixels, band->pitch, format, job.rows.data(), pitch) == 0;
    // Opaque but for the outermost ring of pixels, as whole rasters are judged.
    const Uint32 alpha = made ? band->format->Amask : 0;
    for (int y = 0; y < count && alpha && job.opaque; ++y) {
        const int row = job.rowsDone + y;
        if (row == 0 || row == job.height - 1) continue;
        const auto* pixels = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(band->pixels) + y * band->pitch);
        for (int x = 1; x + 1 < job.width && job.opaque; ++x) job.opaque = (pixels[x] & alpha) == alpha;
    }
    made = made && uploadAhead(job, count);
    SDL_FreeSurface(band);
    if (!made) {
        endSharpening();  // it is made when first drawn instead
        return;
    }
    job.rowsDone += count;
    if (job.rowsDone < job.height) return;
    std::vector<SDL_Texture*> stripes = std::exchange(job.stripes, {});
    SDL_Texture* texture = stripes.empty() ? std::exchange(job.texture, nullptr) : stripes.front();
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    files_[job.file].rasters.push_back(Texture{.texture = texture, .stripes = std::move(stripes), .width = job.width, .height = job.height,
                                               .uprightWidth = job.width, .opaque = job.opaque, .lastUsed = now_, .madeAhead = true});
    sharpening_.reset();
}

void TextureCache::beginBandsAhead(File& info, const std::string& file, int width, const Look& look) {
    if (!readSvg(info, file)) return;  // (read before, for the probe: it is made when drawn)
    const std::optional<int> height = svgHeightAt(info.svg, width);
    if (!height || *height <= 0 || *height > maxRasterSide_) return;
    sharpening_ = Sharpening{.file = file, .look = look, .width = width, .height = *height, .ahead = true};
}

void TextureCache::endSharpening() {
    if (sharpening_) SDL_FreeSurface(sharpening_->surface);
    if (sharpening_ && sharpening_->texture) SDL_DestroyTexture(sharpening_->texture);
    if (sharpening_)
        for (SDL_Texture* stripe : sharpening_->stripes) SDL_DestroyTexture(stripe);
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

}  // namespace pf
