// Which raster serves a picture drawn at a size, turned, mirrored and tinted: the one
// nearest in size when it is near enough, else whether a fresh one may be made this
// frame, resized from another or left to the renderer to scale; and which rasters are
// dropped when no longer drawn. Making rasters is in raster_making.cpp and
// raster_reshaping.cpp.
#include "platform/sdl/texture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/content/assets.h"
#include "platform/sdl/raster_looks.h"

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

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, Log& log, const ContentSource& content)
    : renderer_(renderer), log_(log), content_(content) {
    // A raster larger than the renderer's textures may be would fail; one capped below
    // its drawn size is scaled up every frame (and the software renderer then makes a
    // screen-sized buffer for each such copy).
    SDL_RendererInfo info;
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0)
        maxRasterSide_ = std::min({kMaxRasterSide, info.max_texture_width, info.max_texture_height});
}

TextureCache::~TextureCache() { dropTextures(); }

void TextureCache::dropTextures() {
    endSharpening();
    for (auto& [file, info] : files_) {
        for (auto& t : info.rasters)
            if (!t.alias) release(t);
        info.rasters.clear();
        info.madeAt.clear();
    }
    atlas_.clear();
}

void TextureCache::setReadable(bool on) {
    if (on == readable_) return;
    // Rasters of the one kind cannot serve the other (a place in the atlas cannot be read
    // back as a raster of its own): all are made again.
    dropTextures();
    readable_ = on;
}

void TextureCache::release(const Texture& t) {
    if (t.part.w > 0) atlas_.remove({t.texture, t.part});
    else if (t.stripes.empty()) SDL_DestroyTexture(t.texture);
    for (SDL_Texture* stripe : t.stripes) SDL_DestroyTexture(stripe);
}

void TextureCache::frameTook(double milliseconds) {
    const double own = std::max(0.0, milliseconds - rasterisedMsLastFrame_);
    if (ownMs_.size() < kQuietFrames) ownMs_.push_back(own);
    else ownMs_[nextOwn_] = own;
    nextOwn_ = (nextOwn_ + 1) % kQuietFrames;
    aheadReliefMs_ = own - *std::min_element(ownMs_.begin(), ownMs_.end());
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
    look.tint = rasterTint(look.tint);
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
        const float needed = neededWidth(info, width, height);
        // Drawn at the size it is being made ahead at, before the end: the rest of it now
        // (less than the whole).
        if (sharpening_ && sharpening_->ahead && sharpening_->file == file && std::abs(static_cast<float>(sharpening_->width) - needed) <= kSameSize)
            sharpenBand(true);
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
    if (chosen) chosen->lastUsed = now_, chosen->madeAhead = false;
    return chosen;
}

float TextureCache::neededWidth(const File& info, float width, float height) const {
    // One scale for both sides (the rasteriser keeps the aspect): wide enough that the
    // drawn height is covered too.
    const float cap = maxRasterSide_ * std::min(1.0f, info.aspect);
    return std::clamp(std::max(std::abs(width), std::abs(height) * info.aspect), 4.0f, cap);
}

bool TextureCache::makeAhead(const Sprite& sprite, float width, float height, Look look, float range) {
    const std::string& file = sprite.filePath;
    if (broken_.count(file)) return true;
    // Not in the frame after one that made many first rasters (a scene's first frame):
    // a GPU renderer is still taking those in.
    const bool timeLeft = rasterisedMs_ < aheadMs() && rasterisedPixelsLastFrame_ <= aheadPixels_;
    if (!isSvg(file)) {
        if (timeLeft) get(sprite, width, height, look);  // loaded once, at its own size
        return timeLeft;
    }
    File& info = files_[file];
    look.angle = 0;
    look.tint = rasterTint(look.tint);
    // One made already is kept until it is drawn, however this frame's time was spent.
    if (info.probed) {
        if (info.plain.plainColour && plainColours_) return true;
        float distance = 0;
        if (Texture* t = nearest(info, neededWidth(info, width, height), look, distance); t && !t->resized && distance <= std::log(range) + 1e-4f) {
            t->lastUsed = now_;
            return true;
        }
    }
    if (!timeLeft) return false;
    const std::string shown = "art/" + sprite.path;
    if (!info.probed) {
        if (!probe(info, file, shown)) return true;
        if (info.plain.plainColour && plainColours_) return true;
    }
    const float needed = neededWidth(info, width, height);
    const int w = static_cast<int>(std::lround(needed));
    const double pixels = needed * needed / info.aspect;
    const bool asDrawn = !look.mirrorX && !look.mirrorY && look.tint == Color::white();
    if (asDrawn && (pixels > aheadPixels_ || costOf(info, pixels) > aheadMs())) {
        if (!sharpening_) beginBandsAhead(info, file, w, look);
        return true;  // (made over the next frames, beside the others)
    }
    if (rasterisedPixels_ > 0 && rasterisedPixels_ + pixels > aheadPixels_) return false;
    // What it will cost must fit in what is left (the first of a frame is made whatever it costs).
    if (rasterisedMs_ > 0 && rasterisedMs_ + costOf(info, pixels) > aheadMs()) return false;
    if (Texture* made = load(info, file, w, 0, look, shown)) made->madeAhead = true;
    return true;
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
    // One made ahead for another object's size (a card on the next page) serves only
    // that size: this one gets a raster of its own, as if none had been made ahead.
    const bool madeForAnother = best && best->madeAhead && std::abs(static_cast<float>(best->uprightWidth) - needed) > kSameSize;
    if (best && distance <= std::log(kExactRange) + 1e-4f && !madeForAnother) {
        if (best->resized) drawnResized(info, file, *best);
        return best;
    }
    const bool steady = look.angle == 0 || (++info.turns[look.angle] >= kSteadyTurns && turnedRasters(info) < kMostTurnedRasters);
    const bool mayMake = steady && mayRasteriseAgain(info);
    if (mayMake && (look.angle != 0 || rasterisingFits(info, needed * needed / info.aspect))) return nullptr;
    if (look.angle == 0 && needed * needed / info.aspect >= kSmallestResized) {
        if (Texture* made = resized(info, file, needed, look, shown)) return made;
        // Where pixels cannot be read (a GPU renderer, which scales while drawing at no
        // cost), the nearest raster stands in, and a sharp one is made in bands once the
        // picture stays at this size.
        if (!readable_ && best && distance <= std::log(kStandInRange) + 1e-4f) {
            standIn(info, file, needed, look);
            return best;
        }
    }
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

std::size_t TextureCache::turnedRasters(const File& info) {
    return static_cast<std::size_t>(std::count_if(info.rasters.begin(), info.rasters.end(), [](const Texture& t) { return t.angle != 0; }));
}

bool TextureCache::mayRasteriseAgain(File& info) const {
    std::erase_if(info.madeAt, [this](unsigned long made) { return frame_ - made >= kFreshWindow; });
    return static_cast<int>(info.madeAt.size()) < kFreshRastersPerSecond && freshThisFrame_ < kFreshRastersPerFrame;
}

void TextureCache::endFrame(double now) {
    previousFirst_ = frameBegun_ ? firstThisFrame_ : std::string();
    frameBegun_ = false;
    sharpenBand();
    ++frame_;
    freshThisFrame_ = stampsThisFrame_ = 0;
    rasterisedMsLastFrame_ = std::exchange(rasterisedMs_, 0);
    rasterisedPixelsLastFrame_ = std::exchange(rasterisedPixels_, 0);
    // A larger screen has larger pictures to make ahead in the same time before a cover
    // goes (and its frames cost more whatever is drawn).
    int screenWidth = 0, screenHeight = 0;
    if (renderer_ && SDL_GetRendererOutputSize(renderer_, &screenWidth, &screenHeight) == 0)
        aheadScale_ = std::max(1.0, static_cast<double>(screenWidth) * screenHeight / (1920.0 * 1080.0));
    aheadPixels_ = kMakingAheadPixels * aheadScale_;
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
            // One made ahead at a size the picture did not come to be drawn at goes as
            // soon as it is no longer asked for (the picture drawn at another size keeps
            // a large raster otherwise).
            if (t.madeAhead && now_ - t.lastUsed > kKeepLargeSeconds) keep = 0;
            const auto shared = sharedLastDrawn.find(t.texture);
            const double lastUsed = shared == sharedLastDrawn.end() ? t.lastUsed : std::max(t.lastUsed, shared->second);
            if (now_ - lastUsed <= keep) return false;
            release(t);
            destroyed.insert(t.texture);
            return true;
        });
        std::erase_if(info.rasters, [&](const Texture& t) {
            return t.alias && (destroyed.count(t.texture) || now_ - t.lastUsed > kKeepStampSeconds);
        });
    }
}

}  // namespace pf
