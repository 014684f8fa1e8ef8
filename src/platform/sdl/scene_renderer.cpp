#include "platform/sdl/scene_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/sdl/command_player.h"
#include "platform/ui/overlay.h"

namespace pf {
namespace {

Uint8 byte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

SDL_Color toSdl(Color c) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}; }

constexpr float kShineStrength = 0.55f;
constexpr float kSmallestTurnedRaster = 64;  // pixels
// A picture switched on later comes on at whatever size its pulse or pop-in has then: a
// raster of it near that size is enough ahead of time.
constexpr float kWaitingRange = TextureCache::kReuseRange;
const Polygon kWholeQuad{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// Whether a side drawn `drawn` pixels long is within the cache's exact range of a raster's
// `held` pixels: then the raster is copied at its own size, without scaling.
bool withinExactRange(float drawn, int held) {
    return std::abs(std::abs(drawn) - static_cast<float>(held)) <= std::max(1.0f, static_cast<float>(held) * (TextureCache::kExactRange - 1));
}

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

// The step a turned raster's angle is rounded to: one that moves the picture's
// corners by about a pixel at most.
float SceneRenderer::turnStep(float width, float height) {
    const float radius = std::max(1.0f, std::hypot(width, height) / 2);
    return std::clamp(180 / std::numbers::pi_v<float> / radius * 2, 0.5f, 3.0f);
}

// `degrees` rounded to `step`, in 0 <= angle < 360.
float SceneRenderer::roundedAngle(float degrees, float step) {
    float angle = std::fmod(degrees, 360.0f);
    if (angle < 0) angle += 360;
    angle = std::round(angle / step) * step;
    return angle >= 360 - 1e-3f ? 0 : angle;
}

bool SceneRenderer::Quad::axisAligned() const { return std::abs(uy) < 1e-3f && std::abs(vx) < 1e-3f; }

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Log& log, const ContentSource& content)
    : renderer_(renderer), textures_(renderer, log, content), texts_(renderer, log, content) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::dropTextures() {
    textures_.dropTextures();
    texts_.dropTextures();
    redrawAll();
}

void SceneRenderer::setPaths(Paths paths) {
    paths_ = paths;
    textures_.setPlainColours(paths == Paths::Fast);
    redrawAll();
}

void SceneRenderer::render(const Engine& engine, PixelRect area) {
    SDL_Rect whole{0, 0, 0, 0};
    SDL_GetRendererOutputSize(renderer_, &whole.w, &whole.h);
    const Camera* camera = engine.mainCamera();
    const Color background = camera ? camera->background : Color{0, 0, 0, 1};
    const bool bars = area.x != 0 || area.y != 0 || area.w != whole.w || area.h != whole.h;

    View view;
    view.width = engine.screenSize().x;
    view.height = engine.screenSize().y;
    view.time = engine.time();
    std::vector<DrawItem> items;
    if (camera) {
        view.pixelsPerUnit = camera->pixelsPerUnit();
        const Vec3 eye = camera->object().worldPosition();
        view.cameraX = eye.x;
        view.cameraY = eye.y;
        items = buildDrawList(engine);
    }
    // An opaque picture over the whole screen (a background, a loading panel) leaves
    // nothing of the clear, or of what is drawn before it, to see.
    std::size_t first = 0;
    bool covered = false;
    for (std::size_t i = items.size(); i-- > 0 && !covered;)
        if (coversTheScreen(items[i], view)) first = i, covered = true;

    commands_.clear();
    target_ = whole;
    area_ = {area.x, area.y, area.w, area.h};
    // The clear, as an opaque fill (SDL's own clear would not keep to a clip).
    auto opaqueFill = [this](const SDL_Rect& dst, Color colour, bool wholeTarget) {
        DrawCommand fill;
        fill.kind = DrawCommand::Kind::Fill;
        fill.blend = SDL_BLENDMODE_NONE;
        fill.wholeTarget = wholeTarget;
        fill.dst = dst;
        fill.colour = toSdl(colour.withAlpha(1));
        record(std::move(fill));
    };
    if (bars || !covered) opaqueFill(whole, bars ? Color{0, 0, 0, 1} : background, true);
    if (bars && !covered) opaqueFill({0, 0, area.w, area.h}, background, false);
    for (std::size_t i = first; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        switch (item.kind) {
            case DrawItem::Kind::Picture: drawPicture(item, view); break;
            case DrawItem::Kind::Tint: drawTint(item, view); break;
            case DrawItem::Kind::Text: drawText(item, view); break;
        }
    }
    for (const Overlay* overlay : engine.overlays()) {
        if (!overlay->visible()) continue;
        std::vector<OverlayBox> boxes;
        overlay->draw(boxes);
        for (const OverlayBox& box : boxes) drawOverlayBox(box, view);
    }
    closeBatch();
    play();
    // What is hidden gets its rasters all the same, topmost first, so that they are
    // ready when the cover goes (a loading panel hides most of a level's first
    // rasterising); so does what the scene to come will draw, and then what this scene
    // shows later (no frame then makes several pictures at once as they come on).
    bool timeLeft = true;
    for (std::size_t i = first; i-- > 0 && timeLeft;) timeLeft = prepare(items[i], view);
    if (timeLeft) timeLeft = prepareExpectedScene(engine, view);
    if (timeLeft) prepareAll(buildWaitingList(engine.roots()), view, kWaitingRange);
    if (afterEachFrame_) afterEachFrame_();
    textures_.endFrame(view.time);
    texts_.endFrame(view.time);
}

bool SceneRenderer::prepare(const DrawItem& item, const View& view, float range) {
    if (item.kind != DrawItem::Kind::Picture || !item.sprite || item.color.a <= 0) return true;
    const Quad quad = quadOf(item, view);
    // (one that pops in from nothing is made at the size it comes to when it is drawn there)
    if (!quad.axisAligned() || std::max(std::abs(quad.ux), std::abs(quad.vy)) < 2) return true;
    return textures_.makeAhead(*item.sprite, std::abs(quad.ux), std::abs(quad.vy), {quad.mirroredX(), quad.mirroredY(), item.color}, range);
}

bool SceneRenderer::prepareAll(const std::vector<DrawItem>& items, const View& view, float range) {
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (!prepare(*it, view, range)) return false;
    return true;
}

bool SceneRenderer::prepareExpectedScene(const Engine& engine, View view) {
    const auto& roots = engine.expectedScene();
    const Camera* camera = nullptr;
    for (const auto& root : roots) {
        if (!root->activeSelf()) continue;
        if ((camera = root->get<Camera>())) break;
        std::vector<Camera*> nested;
        root->collectInChildren(nested, false);
        if (!nested.empty() && (camera = nested.front())) break;
    }
    if (!camera) return true;
    view.pixelsPerUnit = camera->pixelsPerUnit();
    const Vec3 eye = camera->object().worldPosition();
    view.cameraX = eye.x;
    view.cameraY = eye.y;
    // What it shows at once, then what it switches on (a panel over its own start).
    return prepareAll(buildDrawList(roots), view) && prepareAll(buildWaitingList(roots), view, kWaitingRange);
}

bool SceneRenderer::coversTheScreen(const DrawItem& item, const View& view) {
    if (paths_ != Paths::Fast || item.kind != DrawItem::Kind::Picture || !item.sprite || !(item.color == Color::white())) return false;
    if (item.fill != FillMethod::None && item.fillAmount < 1) return false;
    const Quad quad = quadOf(item, view);
    if (!quad.axisAligned()) return false;
    // The copy is centred on the quad at the raster's size (see drawPolygon).
    const float cx = quad.ox + (quad.ux + quad.vx) / 2, cy = quad.oy + (quad.uy + quad.vy) / 2;
    auto covers = [&](float halfW, float halfH) {
        return cx - halfW <= 0.5f && cy - halfH <= 0.5f && cx + halfW >= view.width - 0.5f && cy + halfH >= view.height - 0.5f;
    };
    if (!covers(std::abs(quad.ux) / 2, std::abs(quad.vy) / 2)) return false;
    const TextureCache::Texture* t = textures_.get(*item.sprite, std::abs(quad.ux), std::abs(quad.vy), {quad.mirroredX(), quad.mirroredY()});
    if (!t || !t->opaque) return false;
    return covers(static_cast<float>(t->texture ? t->width : std::abs(quad.ux)) / 2,
                  static_cast<float>(t->texture ? t->height : std::abs(quad.vy)) / 2);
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
    const Quad quad = quadOf(item, view);
    const bool fast = paths_ == Paths::Fast;
    // Upright pictures come mirrored from the cache, and whole turned ones turned,
    // so that they are plain copies.
    const bool mirror = fast && quad.axisAligned();
    const bool whole = item.fill == FillMethod::None || item.fillAmount >= 1;
    // Where the picture is in memory, small turned pictures (sparks, confetti) are stamps
    // and larger ones rasters made at their angle; a turned picture narrower than a stamp,
    // but longer, is always triangles. A GPU renderer turns the upright raster as it draws,
    // for nothing (a raster at each angle of a swaying banner cost it 3.5 ms each).
    const bool stamp = TextureCache::isStampSize(w, h);
    const bool turn = fast && pixels_ && !quad.axisAligned() && !quad.mirrored() && whole && !item.shine &&
                      (stamp || std::min(std::abs(w), std::abs(h)) >= kSmallestTurnedRaster);
    float angle = 0;
    if (turn && stamp) angle = roundedAngle(item.rotation, TextureCache::kStampAngleStep);
    else if (turn) angle = roundedAngle(item.rotation, turnStep(std::abs(w), std::abs(h)));
    const TextureCache::Texture* t =
        textures_.get(*item.sprite, w, h, {mirror && quad.mirroredX(), mirror && quad.mirroredY(), fast ? item.color : Color::white(), angle});
    if (!t) return;
    const Polygon shape = fillPolygon(item.fill, item.fillAmount, item.fillOrigin);
    if (shape.empty()) return;
    if (t->plainColour) {
        const Color c = *t->plainColour;
        const Color tinted{c.r * item.color.r, c.g * item.color.g, c.b * item.color.b, c.a * item.color.a};
        drawPolygon(quad, shape, nullptr, tinted);
        if (item.shine) {
            const Polygon band = shineBand(view.time);
            if (!band.empty()) drawPolygon(quad, band, nullptr, Color{c.r, c.g, c.b, kShineStrength * tinted.a}, Blend::Additive);
        }
        return;
    }
    // What the raster's own tint leaves to the copy; an opaque picture left nothing
    // needs no blending (backgrounds: most of the screen).
    auto rest = [](float wanted, float baked) { return baked > 0 ? std::min(1.0f, wanted / baked) : wanted; };
    const Color left{rest(item.color.r, t->tint.r), rest(item.color.g, t->tint.g), rest(item.color.b, t->tint.b), item.color.a};
    const bool plain = t->opaque && toSdl(left).r == 255 && toSdl(left).g == 255 && toSdl(left).b == 255 && toSdl(left).a == 255;
    if (turn && t->texture && t->angle == angle) {
        // The raster holds the turned picture in its bounding box, centred where the picture is.
        const float cx = quad.ox + (quad.ux + quad.vx) / 2, cy = quad.oy + (quad.uy + quad.vy) / 2;
        const SDL_Rect dst{static_cast<int>(std::lround(cx - t->width / 2.0f)), static_cast<int>(std::lround(cy - t->height / 2.0f)),
                           t->width, t->height};
        copyRect(dst, {t->texture, t->part}, 0, 0, 1, 1, toSdl(left), plain ? Blend::Opaque : Blend::Normal);
        return;
    }
    drawRaster(quad, shape, *t, left, plain ? Blend::Opaque : Blend::Normal);
    if (item.shine) {
        const Polygon band = shineBand(view.time);
        if (!band.empty()) drawRaster(quad, band, *t, Color::white(kShineStrength * item.color.a), Blend::Additive);
    }
}

void SceneRenderer::drawRaster(const Quad& quad, const Polygon& polygon, const TextureCache::Texture& t, Color color, Blend blend) {
    if (t.stripes.empty()) {
        drawPolygon(quad, polygon, {t.texture, t.part}, color, blend, t.mirroredX, t.mirroredY);
        return;
    }
    // (stripes are made upright, never mirrored) Drawn near its raster's size, the
    // picture is put at that size on whole pixels first, as a copy of one raster would be
    // (see copyRect): each stripe is then a plain copy, and they meet without a seam.
    Quad q = quad;
    if (paths_ == Paths::Fast && q.axisAligned() && withinExactRange(q.ux, t.width) && withinExactRange(q.vy, t.height)) {
        auto place = [](float from, float length, int held) {  // the raster's first pixel on this axis
            const long first = std::lround(std::min(from, from + length));
            return static_cast<float>(first + (std::lround(std::abs(length)) - held) / 2);
        };
        const float left = place(q.ox, q.ux, t.width), top = place(q.oy, q.vy, t.height);
        q.ux = std::copysign(static_cast<float>(t.width), q.ux);
        q.vy = std::copysign(static_cast<float>(t.height), q.vy);
        q.ox = q.ux > 0 ? left : left - q.ux;
        q.oy = q.vy > 0 ? top : top - q.vy;
    }
    const float height = static_cast<float>(t.height);
    for (std::size_t i = 0; i < t.stripes.size(); ++i) {
        Raster stripe(t.stripes[i]);
        stripe.vHigh = 1 - static_cast<float>(i) * TextureCache::kStripeRows / height;
        stripe.vLow = std::max(0.0f, 1 - static_cast<float>(i + 1) * TextureCache::kStripeRows / height);
        const Polygon part = clipPolygon(clipPolygon(polygon, 0, 1, stripe.vHigh), 0, -1, -stripe.vLow);
        if (part.size() >= 3) drawPolygon(q, part, stripe, color, blend);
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
    const TextCache::Block* block = texts_.getFitted(text, bold, pixelSize, boxWidth, boxHeight, align, color);
    if (!block) return;
    const float bw = static_cast<float>(block->width) * block->scale, bh = static_cast<float>(block->height) * block->scale;
    // Where the block sits in the box, from the box's centre, x right and y up.
    float left = -bw / 2;
    if (align == Text::Align::Left) left = -boxWidth / 2;
    else if (align == Text::Align::Right) left = boxWidth / 2 - bw;
    const float bottom = -bh / 2;  // vertically centred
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
    drawPolygon(q, kWholeQuad, block->texture, Color::white(color.a));
}

void SceneRenderer::drawOverlayBox(const OverlayBox& box, const View& view) {
    const float x = box.rect.x0 * view.width, y = (1 - box.rect.y1) * view.height;
    const float w = box.rect.width() * view.width, h = box.rect.height() * view.height;
    if (box.fill.a > 0) {
        const int left = static_cast<int>(std::lround(x)), top = static_cast<int>(std::lround(y));
        const SDL_Rect r{left, top, static_cast<int>(std::lround(x + w)) - left, static_cast<int>(std::lround(y + h)) - top};
        fillRect(r, toSdl(box.fill), Blend::Normal);
    }
    if (!box.text.empty())
        drawText(box.text, true, box.textHeight * view.height, Text::Align::Center, w * OverlayBox::kTextWidthShare, h, x + w / 2, y + h / 2, 0,
                 box.textColor);
}

SDL_FPoint SceneRenderer::Raster::at(float u, float v) const {
    const float down = (vHigh - v) / (vHigh - vLow);  // 0 at the raster's top row, 1 below its last
    if (part.w <= 0) return {u, down};
    int tw = 1, th = 1;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    return {(static_cast<float>(part.x) + u * static_cast<float>(part.w)) / static_cast<float>(tw),
            (static_cast<float>(part.y) + down * static_cast<float>(part.h)) / static_cast<float>(th)};
}

void SceneRenderer::drawPolygon(const Quad& quad, const Polygon& polygon, const Raster& raster, Color color, Blend blend,
                                bool mirroredX, bool mirroredY) {
    const SDL_Color c = toSdl(color);
    float u0, v0, u1, v1;
    // Upright rectangles of rasters mirrored as drawn go out as copies or fills.
    if (paths_ == Paths::Fast && quad.axisAligned() && quad.mirroredX() == mirroredX && quad.mirroredY() == mirroredY &&
        rectangleBounds(polygon, u0, v0, u1, v1)) {
        float xa, ya, xb, yb;
        quad.at({u0, v0}, xa, ya);
        quad.at({u1, v1}, xb, yb);
        const SDL_Rect dst{static_cast<int>(std::lround(std::min(xa, xb))), static_cast<int>(std::lround(std::min(ya, yb))),
                           static_cast<int>(std::lround(std::abs(xb - xa))), static_cast<int>(std::lround(std::abs(yb - ya)))};
        if (dst.w <= 0 || dst.h <= 0) return;
        if (!raster.texture) {
            fillRect(dst, c, blend);
            return;
        }
        // The raster's own pixels run the other way where it is mirrored.
        if (mirroredX) std::swap(u0 = 1 - u0, u1 = 1 - u1);
        if (mirroredY) std::swap(v0 = 1 - v0, v1 = 1 - v1);
        copyRect(dst, raster, u0, v0, u1, v1, c, blend);
        return;
    }
    addTriangles(quad, polygon, raster, c, blend);
}

void SceneRenderer::copyRect(SDL_Rect dst, const Raster& raster, float u0, float v0, float u1, float v1, const SDL_Color& c,
                             Blend blend) {
    SDL_Texture* texture = raster.texture;
    SDL_Rect whole = raster.part;
    if (whole.w <= 0) SDL_QueryTexture(texture, nullptr, nullptr, &whole.w, &whole.h);
    const float tw = static_cast<float>(whole.w), th = static_cast<float>(whole.h) / (raster.vHigh - raster.vLow);
    const SDL_Rect src{whole.x + static_cast<int>(std::lround(u0 * tw)), whole.y + static_cast<int>(std::lround((raster.vHigh - v1) * th)),
                       static_cast<int>(std::lround((u1 - u0) * tw)), static_cast<int>(std::lround((v1 - v0) * th))};
    if (src.w <= 0 || src.h <= 0) return;
    DrawCommand copy;
    copy.kind = DrawCommand::Kind::Copy;
    copy.blend = blendMode(blend);
    copy.texture = texture;
    copy.serial = textureSerial(texture);
    copy.src = src;
    copy.colour = c;
    // Within the cache's exact range of the raster's size, the raster's own size,
    // centred where the picture is: a copy without any scaling.
    if (withinExactRange(static_cast<float>(dst.w), src.w) && withinExactRange(static_cast<float>(dst.h), src.h)) {
        dst.x += (dst.w - src.w) / 2;
        dst.y += (dst.h - src.h) / 2;
        dst.w = src.w;
        dst.h = src.h;
    }
    if (blend == Blend::Normal && canBlendDirectly(raster)) copy.kind = DrawCommand::Kind::BlendCopy;
    copy.dst = dst;
    record(std::move(copy));
}

// Whether a blended copy of `raster` can go straight into the picture in
// memory: its pixels can be read, in the picture's own format.
bool SceneRenderer::canBlendDirectly(const Raster& raster) const {
    int access = 0;
    Uint32 format = 0;
    return pixels_ && raster.part.w <= 0 && SDL_QueryTexture(raster.texture, &format, &access, nullptr, nullptr) == 0 &&
           access == SDL_TEXTUREACCESS_STREAMING &&
           format == pixels_->format->format;
}

void SceneRenderer::fillRect(const SDL_Rect& dst, const SDL_Color& c, Blend blend) {
    if (blend == Blend::Normal && c.a == 255) blend = Blend::Opaque;
    DrawCommand fill;
    fill.kind = blend == Blend::Normal && pixels_ ? DrawCommand::Kind::BlendFill : DrawCommand::Kind::Fill;
    fill.blend = blendMode(blend);
    fill.dst = dst;
    fill.colour = c;
    record(std::move(fill));
}

void SceneRenderer::addTriangles(const Quad& quad, const Polygon& polygon, const Raster& raster, const SDL_Color& c, Blend blend) {
    if (polygon.size() < 3) return;
    SDL_Texture* texture = raster.texture;
    // Where the target is a picture in memory, a turned part of a picture (faded at
    // most) or of a plain colour is blended there, much faster than SDL's triangles.
    TurnedPlace place;
    const bool blendTurned = paths_ == Paths::Fast && pixels_ && blend != Blend::Opaque &&
                             (!texture || (c.r == 255 && c.g == 255 && c.b == 255 && canBlendDirectly(raster))) && placeOf(quad, polygon, place);
    // The general path draws untextured triangles blended, opaque or not.
    const SDL_BlendMode mode = blendMode(!texture && blend == Blend::Opaque ? Blend::Normal : blend);
    const bool continues = !blendTurned && batchOpen_ && texture && commands_.back().texture == texture && commands_.back().blend == mode;
    if (!continues) {
        DrawCommand batch;
        batch.kind = DrawCommand::Kind::Triangles;
        batch.blend = mode;
        batch.texture = texture;
        batch.serial = textureSerial(texture);
        record(std::move(batch));
        batchOpen_ = true;
    }
    auto vertex = [&](UV p) {
        SDL_Vertex v;
        quad.at(p, v.position.x, v.position.y);
        v.color = c;
        v.tex_coord = raster.at(p.u, p.v);
        return v;
    };
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i)
        addTriangle(commands_.back(), vertex(polygon[0]), vertex(polygon[i]), vertex(polygon[i + 1]));
    if (blendTurned) {
        // The picture's top left (uv (0, 1)), its rows along u and its columns down along -v.
        DrawCommand& turned = commands_.back();
        turned.kind = DrawCommand::Kind::BlendTurned;
        turned.colour = c;
        turned.turned = place;
    }
    if (!texture || blendTurned) closeBatch();
}

// Where `polygon` of `quad` lies, for blending it in memory; false when it is not convex.
bool SceneRenderer::placeOf(const Quad& quad, const Polygon& polygon, TurnedPlace& place) {
    // The picture's top left (uv (0, 1)), its rows along u and its columns down along -v.
    quad.at({0, 1}, place.ox, place.oy);
    place.ax = quad.ux, place.ay = quad.uy;
    place.dx = -quad.vx, place.dy = -quad.vy;
    float u0, v0, u1, v1;
    if (rectangleBounds(polygon, u0, v0, u1, v1)) {
        place.s0 = u0, place.s1 = u1, place.t0 = 1 - v1, place.t1 = 1 - v0;
        return true;
    }
    if (polygon.size() > static_cast<std::size_t>(TurnedPlace::kMostEdges)) return false;
    float s[TurnedPlace::kMostEdges], t[TurnedPlace::kMostEdges];
    for (std::size_t i = 0; i < polygon.size(); ++i) s[i] = polygon[i].u, t[i] = 1 - polygon[i].v;
    return place.setPart(s, t, static_cast<int>(polygon.size()));
}

// The software renderer maps textures onto large triangles wrongly (it runs out of
// precision): triangles are halved along their longest side until they are small.
void SceneRenderer::addTriangle(DrawCommand& batch, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth) {
    constexpr float kLongestSide = 256;
    auto length = [](const SDL_Vertex& p, const SDL_Vertex& q) { return std::hypot(p.position.x - q.position.x, p.position.y - q.position.y); };
    const float ab = length(a, b), bc = length(b, c), ca = length(c, a);
    if (std::max({ab, bc, ca}) > kLongestSide && depth < 12) {
        auto middle = [](const SDL_Vertex& p, const SDL_Vertex& q) {
            SDL_Vertex m = p;
            m.position = {(p.position.x + q.position.x) / 2, (p.position.y + q.position.y) / 2};
            m.tex_coord = {(p.tex_coord.x + q.tex_coord.x) / 2, (p.tex_coord.y + q.tex_coord.y) / 2};
            return m;
        };
        if (ab >= bc && ab >= ca) {
            const SDL_Vertex m = middle(a, b);
            addTriangle(batch, a, m, c, depth + 1), addTriangle(batch, m, b, c, depth + 1);
        } else if (bc >= ca) {
            const SDL_Vertex m = middle(b, c);
            addTriangle(batch, a, b, m, depth + 1), addTriangle(batch, a, m, c, depth + 1);
        } else {
            const SDL_Vertex m = middle(c, a);
            addTriangle(batch, a, b, m, depth + 1), addTriangle(batch, m, b, c, depth + 1);
        }
        return;
    }
    const int first = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), {a, b, c});
    batch.indices.insert(batch.indices.end(), {first, first + 1, first + 2});
}

void SceneRenderer::record(DrawCommand command) {
    closeBatch();
    commands_.push_back(std::move(command));
    if (commands_.back().kind != DrawCommand::Kind::Triangles) finish(commands_.back());
}

void SceneRenderer::finish(DrawCommand& command) const {
    if (command.wholeTarget) command.finish({0, 0}, target_);
    else command.finish({area_.x, area_.y}, area_);
}

void SceneRenderer::closeBatch() {
    if (!batchOpen_) return;
    batchOpen_ = false;
    if (commands_.back().vertices.empty()) {
        commands_.pop_back();
        return;
    }
    finish(commands_.back());
}

void SceneRenderer::play() {
    // The general path is the reference: always drawn whole.
    const bool kept = trackDamage_ && paths_ == Paths::Fast && trusted_ && SDL_RectEquals(&target_, &drawnTarget_) &&
                      SDL_RectEquals(&area_, &drawnArea_);
    if (kept) {
        damage_ = findDamage(drawn_, commands_, target_.w, target_.h);
    } else {
        damage_.everything = true;
        damage_.rects.clear();
    }
    if (damage_.everything) playCommands(renderer_, pixels_, commands_, area_, nullptr);
    for (const SDL_Rect& r : damage_.rects) playCommands(renderer_, pixels_, commands_, area_, &r);
    drawn_.swap(commands_);
    commands_.clear();
    trusted_ = true;
    drawnTarget_ = target_;
    drawnArea_ = area_;
}

int SceneRenderer::textureSwitchesLastFrame() const {
    int switches = 0;
    std::uint64_t last = 0;
    for (const DrawCommand& c : drawn_)
        if (c.serial && c.serial != last) ++switches, last = c.serial;
    return switches;
}

void SceneRenderer::drawLastFrameWhole() { playCommands(renderer_, pixels_, drawn_, drawnArea_, nullptr); }

}  // namespace pf
