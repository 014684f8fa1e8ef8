// Pictures as textures. SVG art is rasterised at the size it is drawn, and again
// at the new size once it is drawn more than 25% larger or smaller than an existing
// raster: a pulsing picture keeps its raster, a picture drawn much larger gets a
// new, sharp one, and a picture drawn at its raster size is copied without scaling
// (which is what keeps the software renderer fast). PNG art is loaded once.
// Rasters not drawn for a while are dropped.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace pf {

class Log;
struct Sprite;

class TextureCache {
public:
    // A raster serves drawn sizes from raster / kReuseRange to raster * kReuseRange.
    static constexpr float kReuseRange = 1.25f;
    static constexpr int kMaxRasterSide = 4096;

    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool opaque = false;  // no transparent pixel: drawn untinted, it is a plain copy
        unsigned long lastUsed = 0;
    };

    TextureCache(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture to draw `sprite` at `width` x `height` pixels; nullptr when the art
    // cannot be read (logged once per file).
    const Texture* get(const Sprite& sprite, float width, float height);
    // Drops what was not drawn in the last frames; call once per rendered frame.
    void endFrame();
    // Rasters held for one file (tests and diagnostics).
    std::size_t rasterCount(const std::string& file) const;

private:
    Texture* load(const std::string& file, int rasterWidth, const std::string& shown);
    void failed(const std::string& file, const std::string& shown, const std::string& why);

    SDL_Renderer* renderer_;
    Log& log_;
    std::map<std::string, std::vector<Texture>> rasters_;  // by file
    std::map<std::string, float> aspect_;  // SVG width / height, learnt from the first raster
    std::set<std::string> broken_;
    unsigned long frame_ = 0;
};

}  // namespace pf
