// Draws one frame of the engine with an SDL renderer: the main camera's background,
// the engine's draw list back to front (world units to pixels through the camera),
// then the platform overlays above everything. Only the play area is drawn in; the
// rest of the target stays black.
//
// The fast paths, which are what keeps the software renderer near the cost of one
// full-screen copy: upright pictures, fills and mirrored pictures are plain copies
// of rasters made at their drawn size and mirroring; plain-colour pictures are
// filled rectangles (translucent ones blended straight into the picture in memory
// when there is one); nothing drawn under an opaque picture that covers the screen.
// Whole turned pictures are copies of rasters made at their angle; the rest of
// what is turned is blended straight into the picture in memory when there is one,
// and goes through the general path, textured triangles, otherwise. Drawn all
// through the general path, every scene looks the same (a test compares the two).
//
// A frame is recorded first, as a list of low-level drawing commands, and then
// played. Where the target keeps its pixels between frames (a picture in memory, a
// software window), only what differs from the last frame's list is played again
// (see frame_damage.h); everything is drawn again on the first frame, after a
// change of size or play area, of paths, or when the textures were dropped.
#pragma once

#include <SDL_stdinc.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/desktop/screen_fit.h"
#include "platform/render/render_list.h"
#include "platform/sdl/draw_command.h"
#include "platform/sdl/frame_damage.h"
#include "platform/sdl/quad_shapes.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/texture_cache.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace pf {

class ContentSource;
class Engine;
class Log;
struct OverlayBox;

class SceneRenderer {
public:
    // Pictures and fonts are read from `content`.
    SceneRenderer(SDL_Renderer* renderer, Log& log, const ContentSource& content);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // `area` is where the engine's screen lies on the target (engine.screenSize() big).
    void render(const Engine& engine, PixelRect area);

    TextureCache& textures() { return textures_; }
    // What the last frame cost in all, where it is presented (see TextureCache::frameTook).
    void frameTook(double milliseconds) { textures_.frameTook(milliseconds); }
    // Drops every texture and raster (after a render device reset); each is made
    // again when next drawn.
    void dropTextures();
    // Texts in the language's fonts, direction and script (see TextCache::useLanguage).
    void useLanguage(const TextTable& texts) { texts_.useLanguage(texts); }

    enum class Paths { Fast, General };
    void setPaths(Paths paths);
    // The renderer's own target in memory (a software renderer's surface): fills it
    // and copies with a fade it cannot do fast are done there directly.
    void drawDirectlyInto(SDL_Surface* pixels) {
        pixels_ = pixels;
        textures_.setReadable(pixels != nullptr);
        redrawAll();
    }
    // On where the target keeps what was drawn until it is drawn over (a picture in
    // memory, a software window): each frame then draws only what changed since the
    // last. Off (accelerated renderers, whose back buffers are not kept), every frame
    // is drawn whole.
    void setDamageTracking(bool on) {
        trackDamage_ = on;
        redrawAll();
    }
    // The next frame is drawn whole (something else drew into the target, or it lost
    // its pixels).
    void redrawAll() { trusted_ = false; }
    // What the last frame drew again (everything, or its rectangles).
    const FrameDamage& lastDamage() const { return damage_; }
    // How often the last frame's drawing took up another texture than the one it drew
    // from before, the first included (tests and diagnostics: each switch costs a GPU
    // renderer far more than a copy).
    int textureSwitchesLastFrame() const;
    // Called after each frame is drawn, while its textures are all still there (tests
    // compare what damage tracking drew with drawLastFrameWhole()).
    void afterEachFrame(std::function<void()> call) { afterEachFrame_ = std::move(call); }
    // Draws the last frame again, whole, from the same commands and textures.
    void drawLastFrameWhole();

    // Normal: alpha blending; Additive: the shine; Opaque: a plain copy.
    enum class Blend { Normal, Additive, Opaque };

private:
    // A parallelogram on the target: uv (0,0) at `origin`, u along `u`, v along `v`.
    struct Quad {
        float ox = 0, oy = 0;
        float ux = 0, uy = 0;
        float vx = 0, vy = 0;
        void at(UV p, float& x, float& y) const {
            x = ox + p.u * ux + p.v * vx;
            y = oy + p.u * uy + p.v * vy;
        }
        bool axisAligned() const;
        bool mirroredX() const { return ux < 0; }
        bool mirroredY() const { return vy > 0; }  // v runs up the picture, y down the target
        bool mirrored() const { return ux * vy - uy * vx > 0; }  // turned or not
    };
    struct View {
        float pixelsPerUnit = 1;
        float cameraX = 0, cameraY = 0;
        float width = 1, height = 1;  // the engine's screen in pixels
        double time = 0;
    };

    Quad quadOf(const DrawItem& item, const View& view) const;
    static float turnStep(float width, float height);
    static float roundedAngle(float degrees, float step);
    bool coversTheScreen(const DrawItem& item, const View& view);
    // Makes ahead the rasters an upright picture will be drawn with, without drawing
    // it; false once this frame's time for that is spent.
    bool prepare(const DrawItem& item, const View& view, float range = TextureCache::kExactRange);
    // prepare() for each of `items`, the last first; false once the time is spent.
    bool prepareAll(const std::vector<DrawItem>& items, const View& view, float range = TextureCache::kExactRange);
    // Makes ahead what the scene a scene change will load draws (seen through its own camera).
    bool prepareExpectedScene(const Engine& engine, View view);
    void drawPicture(const DrawItem& item, const View& view);
    void drawTint(const DrawItem& item, const View& view);
    void drawText(const DrawItem& item, const View& view);
    void drawOverlayBox(const OverlayBox& box, const View& view);
    void drawText(const std::string& text, bool bold, float pixelSize, Text::Align align, float boxWidth, float boxHeight,
                  float centreX, float centreY, float rotation, Color color);
    // A raster as drawn: a texture, or the part of one that holds it (a place in the atlas).
    // A stripe of a large raster holds only the rows of the picture from `vLow` to `vHigh`.
    struct Raster {
        Raster(SDL_Texture* t = nullptr, SDL_Rect p = {0, 0, 0, 0}) : texture(t), part(p) {}
        SDL_Texture* texture;
        SDL_Rect part;  // empty: the whole texture
        float vLow = 0, vHigh = 1;
        // Where `u`, `v` (0 to 1 across the picture, v up) lie in the texture, 0 to 1 down.
        SDL_FPoint at(float u, float v) const;
    };
    // `polygon` of a picture's raster, stripe by stripe where it is in stripes.
    void drawRaster(const Quad& quad, const Polygon& polygon, const TextureCache::Texture& t, Color color, Blend blend);
    // `polygon` of `quad`, textured (or plain when the raster has no texture); `mirroredX/Y`
    // say how the raster is already mirrored.
    void drawPolygon(const Quad& quad, const Polygon& polygon, const Raster& raster, Color color, Blend blend = Blend::Normal,
                     bool mirroredX = false, bool mirroredY = false);
    void copyRect(SDL_Rect dst, const Raster& raster, float u0, float v0, float u1, float v1, const SDL_Color& c, Blend blend);
    void fillRect(const SDL_Rect& dst, const SDL_Color& c, Blend blend);
    bool canBlendDirectly(const Raster& raster) const;
    void addTriangles(const Quad& quad, const Polygon& polygon, const Raster& raster, const SDL_Color& c, Blend blend);
    static bool placeOf(const Quad& quad, const Polygon& polygon, TurnedPlace& place);
    void addTriangle(DrawCommand& batch, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth = 0);
    // Adds `command` to the frame's list (closing an open batch of triangles first).
    void record(DrawCommand command);
    void finish(DrawCommand& command) const;
    void closeBatch();
    // Plays the frame's list into the target: everything, or what changed.
    void play();

    SDL_Renderer* renderer_;
    SDL_Surface* pixels_ = nullptr;
    Paths paths_ = Paths::Fast;
    TextureCache textures_;
    TextCache texts_;
    // The frame being recorded: its commands are in the play area's coordinates
    // (or the target's, where they say so).
    std::vector<DrawCommand> commands_;
    SDL_Rect target_{0, 0, 0, 0}, area_{0, 0, 0, 0};
    // Consecutive textured triangles with the same texture go out in one call: the
    // last command, while open.
    bool batchOpen_ = false;
    // The last frame played, and whether the target still holds it.
    std::vector<DrawCommand> drawn_;
    bool trackDamage_ = false;
    bool trusted_ = false;
    SDL_Rect drawnTarget_{0, 0, 0, 0}, drawnArea_{0, 0, 0, 0};
    FrameDamage damage_;
    std::function<void()> afterEachFrame_;
};

}  // namespace pf
