#include "platform/sdl/scene_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/overlay.h"

namespace pf {
namespace {

Uint8 byte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

SDL_Color toSdl(Color c) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}; }

constexpr float kShineStrength = 0.55f;
const Polygon kWholeQuad{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// The uv bounds of a rectangle polygon (fills other than radial).
bool rectangleBounds(const Polygon& p, float& u0, float& v0, float& u1, float& v1) {
    if (p.size() != 4) return false;
    u0 = v0 = 1;
    u1 = v1 = 0;
    for (const UV& q : p) {
        u0 = std::min(u0, q.u), u1 = std::max(u1, q.u);
        v0 = std::min(v0, q.v), v1 = std::max(v1, q.v);
    }
    for (const UV& q : p)
        if ((q.u != u0 && q.u != u1) || (q.v != v0 && q.v != v1)) return false;
    return true;
}

SDL_BlendMode blendMode(SceneRenderer::Blend blend) {
    switch (blend) {
        case SceneRenderer::Blend::Additive: return SDL_BLENDMODE_ADD;
        case SceneRenderer::Blend::Opaque: return SDL_BLENDMODE_NONE;
        case SceneRenderer::Blend::Normal: break;
    }
    return SDL_BLENDMODE_BLEND;
}

}  // namespace

bool SceneRenderer::Quad::axisAligned() const { return std::abs(uy) < 1e-3f && std::abs(vx) < 1e-3f; }

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Log& log, std::string fontDir)
    : renderer_(renderer), textures_(renderer, log), texts_(renderer, log, std::move(fontDir)) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::render(const Engine& engine, PixelRect area) {
    SDL_Rect whole{0, 0, 0, 0};
    SDL_GetRendererOutputSize(renderer_, &whole.w, &whole.h);
    const Camera* camera = engine.mainCamera();
    const Color background = camera ? camera->background : Color{0, 0, 0, 1};
    const bool bars = area.x != 0 || area.y != 0 || area.w != whole.w || area.h != whole.h;
    SDL_RenderSetViewport(renderer_, nullptr);
    const SDL_Color bg = toSdl(bars ? Color{0, 0, 0, 1} : background);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect viewport{area.x, area.y, area.w, area.h};
    SDL_RenderSetViewport(renderer_, &viewport);
    if (bars) {
        const SDL_Color c = toSdl(background);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_RenderFillRect(renderer_, nullptr);
    }

    View view;
    view.width = engine.screenSize().x;
    view.height = engine.screenSize().y;
    view.time = engine.time();
    if (camera) {
        view.pixelsPerUnit = camera->pixelsPerUnit();
        const Vec3 eye = camera->object().worldPosition();
        view.cameraX = eye.x;
        view.cameraY = eye.y;
        for (const DrawItem& item : buildDrawList(engine)) {
            switch (item.kind) {
                case DrawItem::Kind::Picture: drawPicture(item, view); break;
                case DrawItem::Kind::Tint: drawTint(item, view); break;
                case DrawItem::Kind::Text: drawText(item, view); break;
            }
        }
    }
    for (const Overlay* overlay : engine.overlays()) {
        if (!overlay->visible()) continue;
        std::vector<OverlayBox> boxes;
        overlay->draw(boxes);
        for (const OverlayBox& box : boxes) drawOverlayBox(box, view);
    }
    flush();
    textures_.endFrame();
    texts_.endFrame();
}

SceneRenderer::Quad SceneRenderer::quadOf(const DrawItem& item, const View& view) const {
    // Engine pixels have y up; the target's have y down.
    const float cx = (item.center.x - view.cameraX) * view.pixelsPerUnit + view.width / 2;
    const float cy = view.height - ((item.center.y - view.cameraY) * view.pixelsPerUnit + view.height / 2);
    const float rad = item.rotation * std::numbers::pi_v<float> / 180;
    const float cs = std::cos(rad), sn = std::sin(rad);
    const float w = item.size.x * view.pixelsPerUnit, h = item.size.y * view.pixelsPerUnit;
    Quad q;
    q.ux = cs * w;
    q.uy = -sn * w;
    q.vx = -sn * h;
    q.vy = -cs * h;
    q.ox = cx - (q.ux + q.vx) / 2;
    q.oy = cy - (q.uy + q.vy) / 2;
    return q;
}

void SceneRenderer::drawPicture(const DrawItem& item, const View& view) {
    if (!item.sprite || item.color.a <= 0) return;
    const float w = item.size.x * view.pixelsPerUnit, h = item.size.y * view.pixelsPerUnit;
    if (std::abs(w) < 0.5f || std::abs(h) < 0.5f) return;
    const TextureCache::Texture* t = textures_.get(*item.sprite, w, h);
    if (!t) return;
    const Quad quad = quadOf(item, view);
    const Polygon shape = fillPolygon(item.fill, item.fillAmount, item.fillOrigin);
    if (shape.empty()) return;
    // An opaque picture drawn untinted needs no blending (backgrounds: most of the screen).
    const bool plain = t->opaque && item.color == Color::white();
    drawPolygon(quad, shape, t->texture, item.color, plain ? Blend::Opaque : Blend::Normal);
    if (item.shine) {
        const Polygon band = shineBand(view.time);
        if (!band.empty()) drawPolygon(quad, band, t->texture, Color::white(kShineStrength * item.color.a), Blend::Additive);
    }
}

void SceneRenderer::drawTint(const DrawItem& item, const View& view) {
    if (item.color.a <= 0) return;
    const Polygon shape = fillPolygon(item.fill, item.fillAmount, item.fillOrigin);
    if (!shape.empty()) drawPolygon(quadOf(item, view), shape, nullptr, item.color);
}

void SceneRenderer::drawText(const DrawItem& item, const View& view) {
    if (item.color.a <= 0) return;
    const float cx = (item.center.x - view.cameraX) * view.pixelsPerUnit + view.width / 2;
    const float cy = view.height - ((item.center.y - view.cameraY) * view.pixelsPerUnit + view.height / 2);
    drawText(item.text, item.bold, item.fontSize * view.pixelsPerUnit, item.align, std::abs(item.size.x) * view.pixelsPerUnit,
             std::abs(item.size.y) * view.pixelsPerUnit, cx, cy, item.rotation, item.color);
}

void SceneRenderer::drawText(const std::string& text, bool bold, float pixelSize, Text::Align align, float boxWidth,
                             float boxHeight, float centreX, float centreY, float rotation, Color color) {
    const TextCache::Block* block = texts_.get(text, bold, pixelSize, boxWidth, align);
    if (!block) return;
    const float bw = static_cast<float>(block->width) * block->scale, bh = static_cast<float>(block->height) * block->scale;
    // Where the block sits in the box, from the box's centre, x right and y up.
    float left = -bw / 2;
    if (align == Text::Align::Left) left = -boxWidth / 2;
    else if (align == Text::Align::Right) left = boxWidth / 2 - bw;
    const float bottom = -bh / 2;  // vertically centred
    (void)boxHeight;
    const float rad = rotation * std::numbers::pi_v<float> / 180;
    const float cs = std::cos(rad), sn = std::sin(rad);
    Quad q;
    q.ux = cs * bw;
    q.uy = -sn * bw;
    q.vx = -sn * bh;
    q.vy = -cs * bh;
    // The block's bottom-left corner, turned with the box around its centre.
    q.ox = centreX + cs * left - sn * bottom;
    q.oy = centreY - (sn * left + cs * bottom);
    drawPolygon(q, kWholeQuad, block->texture, color);
}

void SceneRenderer::drawOverlayBox(const OverlayBox& box, const View& view) {
    const float x = box.rect.x0 * view.width, y = (1 - box.rect.y1) * view.height;
    const float w = box.rect.width() * view.width, h = box.rect.height() * view.height;
    if (box.fill.a > 0) {
        flush();
        const SDL_Color c = toSdl(box.fill);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        const SDL_FRect r{x, y, w, h};
        SDL_RenderFillRectF(renderer_, &r);
    }
    if (!box.text.empty())
        drawText(box.text, true, box.textHeight * view.height, Text::Align::Center, w * 0.92f, h, x + w / 2, y + h / 2, 0,
                 box.textColor);
}

void SceneRenderer::drawPolygon(const Quad& quad, const Polygon& polygon, SDL_Texture* texture, Color color, Blend blend) {
    const SDL_Color c = toSdl(color);
    float u0, v0, u1, v1;
    // Upright rectangles go out as plain copies: the software renderer copies a
    // picture drawn at its raster size without any scaling.
    if (quad.axisAligned() && rectangleBounds(polygon, u0, v0, u1, v1)) {
        flush();
        float xa, ya, xb, yb;
        quad.at({u0, v0}, xa, ya);
        quad.at({u1, v1}, xb, yb);
        // Whole pixels, and the raster's own size when it is within a pixel of it,
        // so that the software renderer copies instead of scaling.
        SDL_Rect dst{static_cast<int>(std::lround(std::min(xa, xb))), static_cast<int>(std::lround(std::min(ya, yb))),
                     static_cast<int>(std::lround(std::abs(xb - xa))), static_cast<int>(std::lround(std::abs(yb - ya)))};
        if (!texture) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRect(renderer_, &dst);
            return;
        }
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        const SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround((1 - v1) * th)),
                           static_cast<int>(std::lround((u1 - u0) * tw)), static_cast<int>(std::lround((v1 - v0) * th))};
        if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
        if (std::abs(dst.w - src.w) <= 1 && std::abs(dst.h - src.h) <= 1) {
            dst.w = src.w;
            dst.h = src.h;
        }
        int flip = SDL_FLIP_NONE;
        if (quad.ux < 0) flip |= SDL_FLIP_HORIZONTAL;
        if (quad.vy > 0) flip |= SDL_FLIP_VERTICAL;
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_SetTextureBlendMode(texture, blendMode(blend));
        if (flip == SDL_FLIP_NONE) SDL_RenderCopy(renderer_, texture, &src, &dst);
        else SDL_RenderCopyEx(renderer_, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        if (blend != Blend::Normal) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return;
    }
    if (polygon.size() < 3) return;
    if (texture != batchTexture_ || blend != batchBlend_ || !texture) flush();
    batchTexture_ = texture;
    batchBlend_ = blend;
    const int first = static_cast<int>(vertices_.size());
    for (const UV& p : polygon) {
        SDL_Vertex v;
        quad.at(p, v.position.x, v.position.y);
        v.color = c;
        v.tex_coord = {p.u, 1 - p.v};
        vertices_.push_back(v);
    }
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
        indices_.push_back(first);
        indices_.push_back(first + i);
        indices_.push_back(first + i + 1);
    }
    if (!texture) flush();
}

void SceneRenderer::flush() {
    if (vertices_.empty()) return;
    if (batchTexture_) {
        // Vertex colours do the tinting here.
        SDL_SetTextureColorMod(batchTexture_, 255, 255, 255);
        SDL_SetTextureAlphaMod(batchTexture_, 255);
        SDL_SetTextureBlendMode(batchTexture_, blendMode(batchBlend_));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    if (batchTexture_ && batchBlend_ != Blend::Normal) SDL_SetTextureBlendMode(batchTexture_, SDL_BLENDMODE_BLEND);
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
    batchBlend_ = Blend::Normal;
}

}  // namespace pf
