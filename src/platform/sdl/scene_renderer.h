// Draws one frame of the engine with an SDL renderer: the main camera's background,
// the engine's draw list back to front (world units to pixels through the camera),
// then the platform overlays above everything. Only the play area is drawn in; the
// rest of the target stays black.
#pragma once

#include <string>
#include <vector>

#include "platform/desktop/screen_fit.h"
#include "platform/render_list.h"
#include "platform/sdl/quad_shapes.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/texture_cache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace pf {

class Engine;
class Log;
struct OverlayBox;

inline constexpr const char* kDefaultFontDir = "/usr/share/fonts/truetype/dejavu";

class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, Log& log, std::string fontDir = kDefaultFontDir);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // `area` is where the engine's screen lies on the target (engine.screenSize() big).
    void render(const Engine& engine, PixelRect area);

    TextureCache& textures() { return textures_; }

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
    };
    struct View {
        float pixelsPerUnit = 1;
        float cameraX = 0, cameraY = 0;
        float width = 1, height = 1;  // the engine's screen in pixels
        double time = 0;
    };

    Quad quadOf(const DrawItem& item, const View& view) const;
    void drawPicture(const DrawItem& item, const View& view);
    void drawTint(const DrawItem& item, const View& view);
    void drawText(const DrawItem& item, const View& view);
    void drawOverlayBox(const OverlayBox& box, const View& view);
    void drawText(const std::string& text, bool bold, float pixelSize, Text::Align align, float boxWidth, float boxHeight,
                  float centreX, float centreY, float rotation, Color color);
    // `polygon` of `quad`, textured (or plain when texture is null).
    void drawPolygon(const Quad& quad, const Polygon& polygon, SDL_Texture* texture, Color color, Blend blend = Blend::Normal);
    void flush();

    SDL_Renderer* renderer_;
    TextureCache textures_;
    TextCache texts_;
    // Consecutive textured triangles with the same texture go out in one call.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* batchTexture_ = nullptr;
    Blend batchBlend_ = Blend::Normal;
};

}  // namespace pf
