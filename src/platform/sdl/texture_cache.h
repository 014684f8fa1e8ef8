// Pictures as textures, made so that drawing them is a plain copy wherever it can be
// (scaling or flipping while blending is most of the software renderer's work):
//  - SVG art is rasterised at the size it is drawn, mirrored as it is drawn; a raster
//    serves sizes within kExactRange of its own and is then copied at its own size.
//    A picture whose size keeps changing (a pop-in, a growing bar) gets at most
//    kFreshRastersPerSecond new rasters a second (and all pictures together
//    kFreshRastersPerFrame a frame, so no frame does much rasterising beyond a
//    picture's first raster) and is otherwise scaled from the nearest raster within
//    kReuseRange;
//  - rasterising an SVG again costs far more a pixel than anything else the renderer
//    does (a 450 px pizza: 6 ms), so a new size beyond a picture's first raster is
//    rasterised at once only while it fits the frame's time for rasterising (each
//    picture's cost a pixel is learnt from its rasters); past that, where pixels can
//    be read, it is resized in memory from the nearest raster of the picture (a
//    fraction of the cost), and once the picture stays at that size (kSteadyDraws) a
//    sharp raster is rasterised in bands of rows, a band a frame within the same
//    time, and takes the resized one's place;
//  - a picture of one plain colour (a backdrop, a panel of white) is never rasterised
//    beyond a small probe: it is drawn as a filled rectangle of that colour;
//  - where pixels can be read, a turned SVG picture gets a raster drawn at its angle
//    (rounded to a step small enough that no edge moves by more than about a pixel),
//    copied like an upright one, once it has been drawn at that angle kSteadyTurns
//    times, for at most kMostTurnedRasters angles; otherwise (and while fresh rasters
//    are made too often, and always on a GPU renderer) the renderer turns the upright raster;
//  - a small turned picture (a spark, a piece of confetti) whose pixels can be read
//    is turned from its upright raster in memory, its angle and size rounded more
//    coarsely (kStampAngleStep, kStampRange), so that a few dozen of these stamps
//    serve a whole shower of particles; a picture that a part turn brings back to
//    itself (confetti after half a turn) shares the stamps of the angles within it;
//  - a tinted picture gets a raster in its tint (a tint while copying would take the
//    software renderer off its fast copy); one whose tint keeps changing is tinted
//    from its untinted raster while copying; a GPU renderer, which tints for nothing,
//    always tints while it copies;
//  - where pixels cannot be read (a GPU renderer), rasters up to TextureAtlas::kLargestSide
//    share the atlas's pages, a picture's rasters in one page where they fit: going from
//    texture to texture is what costs such a renderer most in a frame of many pieces;
//  - PNG art is loaded once, and mirrored or tinted copies of it made as drawn.
//  - where pixels cannot be read (a GPU renderer, which scales for nothing while it
//    draws), a new size beyond the frame's time is drawn from the nearest raster within
//    kStandInRange, scaled, and made sharp in bands once it stays;
//  - what a scene will draw once a cover goes (a loading panel over it, or the next
//    scene while the panel is up), and then what it switches on later (a panel, a tray
//    of the next task, a door shut at the end), is made ahead at its drawn size, a
//    share of each frame's time (kMakingAheadShare), a large picture a band of rows a
//    frame, so that no frame, the first after the cover included, makes many pictures
//    at once; a frame that costs more than the quiet ones gets less of that time.
// Rasters not drawn for a while are dropped, large ones, resized ones and stamps
// sooner. A large picture (a background) is rasterised a band at a time straight into
// its texture (made ahead on a GPU renderer: into stripes of kStripeRows rows, each a
// texture of its own), and the last frame's cover goes before a new one's raster is made, so
// that no screen-sized raster is held twice.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/sdl/texture_atlas.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace pf {

class ContentSource;
class Log;
struct Sprite;

// How a picture is drawn, as far as its raster can hold it.
struct RasterLook {
    bool mirrorX = false, mirrorY = false;
    Color tint;        // only red, green and blue count
    float angle = 0;   // degrees counter-clockwise, 0 <= angle < 360 (SVG art only)
};

class TextureCache {
public:
    using Look = RasterLook;
    static constexpr float kExactRange = 1.03f;
    static constexpr float kReuseRange = 1.25f;
    static constexpr float kStandInRange = 1.6f;  // a raster scaled by a GPU renderer, for a few frames
    static constexpr float kSameSize = 1.5f;      // pixels of width: a raster made for this very size
    static constexpr int kFreshRastersPerSecond = 6;
    static constexpr int kFreshRastersPerFrame = 1;
    static constexpr int kSteadyTurns = 20;
    static constexpr std::size_t kMostTurnedRasters = 8;  // a picture's angles with rasters of their own
    static constexpr std::size_t kMostStamps = 1024;      // a small picture's stamps (16 kB each at most)
    static constexpr int kMaxRasterSide = 8192;  // where the renderer's textures may be as large (a background at 4K is 4800 px wide)
    static constexpr float kLargestStamp = 64;  // pixels, the longer side
    static constexpr float kStampAngleStep = 10;  // degrees
    static constexpr float kStampRange = 1.12f;  // a piece of a shower drawn a little larger or smaller shows no difference
    static constexpr int kStampsPerFrame = 48;  // each about as dear as drawing one turned piece as triangles
    static constexpr int kProbeWidth = 64;
    static constexpr double kRasterisingMsPerFrame = 1;  // SVG rasterising beyond pictures' first
    static constexpr float kResizedPixelsPerFrame = 512 * 1024;  // resized in memory
    static constexpr float kSmallestResized = 128 * 128;  // smaller ones are cheap to rasterise or scale
    static constexpr double kSharpeningShare = 0.3;  // of that time, for a band of a sharp raster
    static constexpr double kMakingAheadShare = 2;   // that time times this, for pictures made ahead (more on a larger screen)
    static constexpr double kLeastAheadShare = 0.5;  // of that, in a frame that costs far more than the quiet ones
    static constexpr std::size_t kQuietFrames = 300;  // the frames a quiet frame's cost is the cheapest of
    static constexpr double kMakingAheadPixels = 128 * 1024;  // and at most so many pixels a frame at 1080p (more on a larger screen); larger ones in bands
    static constexpr int kFewestBandRows = 8;
    static constexpr double kFirstMsPerPixel = 2.5e-5;  // rasterising, before any large raster was timed (a background at 1080p: 50 ms)
    static constexpr unsigned long kFramesBetweenFewestBands = 8;        // a sharp raster's band when nothing else was rasterised
    static constexpr int kSteadyDraws = 20;          // a resized raster drawn this often is made sharp
    static constexpr std::size_t kMostResized = 4;   // a picture's resized rasters (of one look)
    static constexpr float kLargeRasterPixels = 512 * 512;  // kept briefly when not drawn
    static constexpr float kBandedPixels = 1024 * 1024;     // rasterised a band at a time into the texture
    static constexpr int kBands = 4;
    static constexpr int kStripeRows = 256;  // of a large raster made ahead where pixels cannot be read
    // Whether a picture drawn `width` x `height` pixels turned is drawn as a stamp.
    static bool isStampSize(float width, float height) { return std::max(std::abs(width), std::abs(height)) < kLargestStamp; }  // the raster that tells a plain colour of a picture first drawn large

    struct Texture {
        SDL_Texture* texture = nullptr;  // null for a plain-colour picture
        SDL_Rect part{0, 0, 0, 0};       // where in `texture` the raster is (a place in the atlas); empty: all of it
        // A large raster made ahead on a GPU renderer: kStripeRows rows a texture, top
        // first (`texture` is the first). Making one screen-sized texture costs such a
        // renderer several milliseconds in one frame (its memory is taken and cleared).
        std::vector<SDL_Texture*> stripes;
        int width = 0, height = 0;
        bool mirroredX = false, mirroredY = false;  // the raster is drawn mirrored
        Color tint;                                  // red, green and blue the raster is tinted by
        float angle = 0;       // the raster shows the picture turned by this much, inside its bounding box
        int uprightWidth = 0;  // the picture's width before turning
        bool opaque = false;  // no transparent pixel: drawn untinted, it is a plain copy
        std::optional<Color> plainColour;  // the picture is this one colour
        double lastUsed = 0;  // game seconds
        bool resized = false;  // made from another raster in memory, not from the picture: a little soft
        bool stamp = false;    // a small picture turned in memory
        bool alias = false;    // another angle's stamp, the same pixels (the texture is that stamp's)
        int draws = 0;         // times drawn (resized rasters only)
        bool madeAhead = false;  // made for a picture not yet drawn at this size: dropped soon when it is not
    };

    // Pictures are read from `content`.
    TextureCache(SDL_Renderer* renderer, Log& log, const ContentSource& content);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture to draw `sprite` at `width` x `height` pixels as `look` asks (what
    // it does not have of the tint is left to the copy); nullptr when the art cannot
    // be read (logged once per file).
    const Texture* get(const Sprite& sprite, float width, float height, Look look = {});
    // Makes ahead the upright raster `sprite` will be drawn with at `width` x `height`
    // pixels, while this frame's time and pixels for making ahead last (a large picture
    // a band of rows a frame, from the end of this frame on). False once they are spent
    // (the rest waits for the next frame).
    // `range`: how far in size a raster held may be and still do (a picture that is not
    // drawn yet and pulses meanwhile is not made again at every size it passes).
    bool makeAhead(const Sprite& sprite, float width, float height, Look look = {}, float range = kExactRange);
    // Off, plain-colour pictures are rasterised like any other (the general drawing
    // path, which the fast ones are compared with).
    void setPlainColours(bool on) { plainColours_ = on; }
    // On, textures are made so that their pixels can be read back (the software
    // renderer's own pictures in memory, which the renderer then blends itself), and
    // small turned pictures are stamps.
    // Off, small rasters share the atlas's textures. A change drops every texture.
    void setReadable(bool on);
    // Drops what was not drawn in the last seconds of game time; call once per
    // rendered frame.
    void endFrame(double now);
    // What the last frame cost in all, measured where it is presented (a window's frames;
    // nothing elsewhere). A frame that costs more than the quiet ones (a celebration's
    // shower) leaves that much of the time for making pictures ahead to its own drawing.
    void frameTook(double milliseconds);
    // A frame's time for making pictures ahead (tests and diagnostics).
    double makingAheadMs() const { return aheadMs(); }
    // Drops every texture (what was learnt of each picture stays); each is made again
    // when next asked for.
    void dropTextures();
    // Rasters held for one file (tests and diagnostics).
    std::size_t rasterCount(const std::string& file) const;
    // Pixels of SVG art the last frame rasterised (tests and diagnostics).
    double rasterisedPixelsLastFrame() const { return rasterisedPixelsLastFrame_; }
    // Whether a sharp raster is being made, a band of rows a frame (tests and diagnostics).
    bool sharpening() const { return sharpening_.has_value(); }
    // The time a frame may spend rasterising SVG art beyond pictures' first rasters
    // (tests set it, so that their outcome does not hang on the machine's speed).
    void setRasterisingTime(double milliseconds) { rasterisingMs_ = milliseconds; }

private:
    struct File {
        bool probed = false;
        std::string svg;  // the file's text, kept once a turned raster is made
        float aspect = 1;  // width / height
        Texture plain;  // what a plain-colour picture is drawn as
        std::vector<Texture> rasters;
        std::vector<unsigned long> madeAt;  // frames of the last fresh rasters
        std::map<float, int> turns;         // times drawn at each angle without a raster of it
        double msPerPixel = 0, costLearntFrom = 0;  // what rasterising it cost, learnt from a raster of so many pixels
        double readMs = 0;  // what any raster of it costs, however small (its probe's time)
        float standInWidth = 0;  // the size another size's raster stands in for,
        int standInDraws = 0;    // drawn so often in a row
        int rotationalOrder = 0;  // turns that bring it back to itself (0: not known yet)
    };
    bool probe(File& info, const std::string& file, const std::string& shown);
    void learn(File& info, SDL_Surface* firstRaster);
    Texture* choose(File& info, const std::string& file, float needed, const Look& look, const std::string& shown);
    Texture* stamp(File& info, const std::string& file, float needed, const Look& look, const std::string& shown);
    Texture* nearest(File& info, float needed, const Look& look, float& distance);
    // The raster width that covers `width` x `height` drawn (one scale for both sides).
    float neededWidth(const File& info, float width, float height) const;
    // Begins the banded making of `file`'s sharp raster `width` wide, for makeAhead.
    void beginBandsAhead(File& info, const std::string& file, int width, const Look& look);
    bool mayRasteriseAgain(File& info) const;
    // Whether rasterising `pixels` more of the picture fits in this frame's time.
    bool rasterisingFits(const File& info, double pixels) const { return rasterisedMs_ + info.msPerPixel * pixels <= rasterisingMs_; }
    // A frame's time for making pictures ahead.
    double aheadMs() const {
        const double full = rasterisingMs_ * kMakingAheadShare * aheadScale_;
        return std::max(full * kLeastAheadShare, full - aheadReliefMs_);
    }
    // What a raster of `pixels` of the picture will cost: reading it, and its pixels at what
    // its own large rasters cost, or, before it has one, at what large rasters cost lately.
    double msPerPixelOf(const File& info) const { return info.costLearntFrom >= kLargeRasterPixels / 4 ? info.msPerPixel : msPerPixelSeen_; }
    double costOf(const File& info, double pixels) const { return info.readMs + msPerPixelOf(info) * pixels; }
    // Rasterises an SVG document (fitted into rasterWidth x rasterHeight; 0 x 0: at its
    // own size), timed into this frame's rasterising and `info`'s cost a pixel.
    SDL_Surface* rasterise(File* info, const std::string& svg, int rasterWidth, int rasterHeight);
    // A raster of `needed` resized in memory from the nearest raster of `look`; nullptr
    // when none can be read or this frame's allowance is spent.
    Texture* resized(File& info, const std::string& file, float needed, const Look& look, const std::string& shown);
    // A resized raster drawn again: once it is steady, its sharp replacement is begun.
    void drawnResized(File& info, const std::string& file, Texture& t);
    // Another size's raster drawn for `needed` (scaled by the renderer): once the
    // picture stays at that size, its sharp raster is begun.
    void standIn(File& info, const std::string& file, float needed, const Look& look);
    // Keeps the picture's text for making rasters in bands; false when it cannot be read.
    bool readSvg(File& info, const std::string& file);
    // The next band of the raster being made; `theRest`: all its rows left, in one band.
    void sharpenBand(bool theRest = false);
    // Puts `band` (the next `rows` rows, taken) of the picture made ahead into its texture.
    void bandAhead(SDL_Surface* band, int rows);
    struct Sharpening;
    bool isStriped(const Sharpening& job) const;
    SDL_Texture* stripeAt(Sharpening& job, int row);
    bool uploadAhead(Sharpening& job, int count);
    void dropReplacedCover(const std::string& file);
    void endSharpening();
    static std::size_t turnedRasters(const File& info);
    // SVG art fitted into rasterWidth x rasterHeight (0: by the width alone); PNG art
    // (0 x 0) at its own size.
    Texture* load(File& info, const std::string& file, int rasterWidth, int rasterHeight, const Look& look, const std::string& shown);
    SDL_Surface* read(File& info, const std::string& file, int rasterWidth, int rasterHeight);
    // The picture turned by `look.angle`, `width` x `height` before turning.
    Texture* loadInBands(File& info, const std::string& file, int width);
    Texture* loadTurned(File& info, const std::string& file, int width, int height, const Look& look, const std::string& shown);
    SDL_Surface* toRendererFormat(SDL_Surface* surface);
    std::uint32_t rendererFormat() const;
    Texture* keep(File& info, SDL_Surface* surface, const Look& look, const std::string& file, const std::string& shown);
    void failed(const std::string& file, const std::string& shown, const std::string& why);
    // The tint a raster is made in: none where the renderer is a GPU's, which tints for
    // nothing while it draws (one raster then serves pieces of every colour).
    Color rasterTint(Color tint) const { return readable_ ? tint.withAlpha(1) : Color::white(); }
    // Milliseconds since `counter` (SDL's performance counter).
    static double msSince(std::uint64_t counter);
    // Frees a raster's texture, or its place in the atlas.
    void release(const Texture& t);

    SDL_Renderer* renderer_;
    int maxRasterSide_ = kMaxRasterSide;  // what the renderer's textures allow
    Log& log_;
    const ContentSource& content_;
    std::map<std::string, File> files_;
    // The sharp raster being made for a resized one, a band of rows a frame.
    struct Sharpening {
        std::string file;
        Look look;
        int width = 0, height = 0, rowsDone = 0;
        SDL_Surface* surface = nullptr;  // the whole raster, upright, in the renderer's format
        double msPerRow = 0;             // what the last band cost
        // Made ahead (not for a resized raster): its bands go straight into its
        // texture, so that the picture is never held twice while it is made.
        bool ahead = false;
        SDL_Texture* texture = nullptr;  // where pixels can be read: the whole raster's
        std::vector<SDL_Texture*> stripes;  // elsewhere: its stripes, made as the bands reach them
        bool opaque = true;
        std::vector<std::uint32_t> rows;  // a band in the renderer's format
    };
    std::optional<Sharpening> sharpening_;
    std::set<std::string> broken_;
    unsigned long frame_ = 0;  // rendered frames
    int freshThisFrame_ = 0, stampsThisFrame_ = 0;
    double rasterisingMs_ = kRasterisingMsPerFrame, rasterisedMs_ = 0;  // of this frame
    float resizedPixelsThisFrame_ = 0;
    double rasterisedPixels_ = 0, rasterisedPixelsLastFrame_ = 0;
    double aheadScale_ = 1;  // the screen's pixels, in screens of 1080p (at least 1)
    double aheadPixels_ = kMakingAheadPixels;  // a frame's, for this screen
    double msPerPixelSeen_ = kFirstMsPerPixel;  // of large rasters lately, whatever the picture
    double rasterisedMsLastFrame_ = 0;
    std::vector<double> ownMs_;  // the last kQuietFrames frames' cost without their rasterising (a ring)
    std::size_t nextOwn_ = 0;
    double aheadReliefMs_ = 0;  // what the last frame cost beyond the quiet ones
    double now_ = 0;
    bool frameBegun_ = false;
    std::string firstThisFrame_, previousFirst_;  // the file each frame asked for first
    bool plainColours_ = true;
    bool readable_ = false;
    TextureAtlas atlas_{renderer_, rendererFormat()};  // declared last: made once the renderer is known
};

}  // namespace pf
