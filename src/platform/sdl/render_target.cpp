/*
 * Sets up SDL renderers over a surface in memory or a window, reports their size and writes what
 * they drew as a PNG. Both create functions fill in a target step by step and return nullptr on
 * failure, leaving the destructor to release what was already made. Saving offscreen works on the
 * surface's own pixels, while the general way reads them back through the renderer.
 */
#include "platform/sdl/render_target.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string>

namespace pf {

void RenderTarget::pixelSize(int& width, int& height) const {
    // A failed query gives 1 x 1, so callers can still divide by the size.
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) width = height = 1;
}

bool RenderTarget::savePng(const std::string& path, std::string* error) const {
    int w = 0, h = 0;
    pixelSize(w, h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        if (error) *error = SDL_GetError();
        return false;
    }
    // The whole target, whatever viewport the last drawing used.
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    // Reading with a null rectangle covers just the current viewport, so it is reset for the read
    // and put back afterwards.
    SDL_RenderSetViewport(renderer_, nullptr);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    SDL_RenderSetViewport(renderer_, &viewport);
    if (ok) ok = IMG_SavePNG(shot, path.c_str()) == 0;
    // SDL_image reports through SDL's error string, so this covers a failed read as well as a
    // failed write.
    if (!ok && error) *error = SDL_GetError();
    SDL_FreeSurface(shot);
    return ok;
}

std::unique_ptr<OffscreenTarget> OffscreenTarget::create(int width, int height, std::string* error) {
    auto target = std::unique_ptr<OffscreenTarget>(new OffscreenTarget);
    target->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (target->surface_) target->renderer_ = SDL_CreateSoftwareRenderer(target->surface_);
    // Also catches a failed surface, since the renderer then stays null.
    if (!target->renderer_) {
        if (error) *error = std::string("cannot create the software renderer: ") + SDL_GetError();
        return nullptr;
    }
    return target;
}

OffscreenTarget::~OffscreenTarget() {
    // The renderer draws into the surface, so it goes first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenTarget::present() { SDL_RenderFlush(renderer_); }

bool OffscreenTarget::savePng(const std::string& path, std::string* error) const {
    // SDL queues drawing commands; without the flush the surface could lack the latest ones.
    SDL_RenderFlush(renderer_);
    // The PNG writer wants its bytes in RGBA order and would make a converted copy of
    // the whole picture: it is converted in place for the writing, and back.
    constexpr Uint32 kPngOrder = SDL_PIXELFORMAT_ABGR8888;
    const Uint32 own = surface_->format->format;
    auto convert = [this](Uint32 from, Uint32 to) {
        return SDL_ConvertPixels(surface_->w, surface_->h, from, surface_->pixels, surface_->pitch, to, surface_->pixels, surface_->pitch) == 0;
    };
    const bool converted = convert(own, kPngOrder);
    // Wraps the same pixels without copying them, so freeing this surface leaves them in place.
    SDL_Surface* inPngOrder =
        converted ? SDL_CreateRGBSurfaceWithFormatFrom(surface_->pixels, surface_->w, surface_->h, 32, surface_->pitch, kPngOrder) : nullptr;
    const bool ok = inPngOrder ? IMG_SavePNG(inPngOrder, path.c_str()) == 0 : false;
    if (!ok && error) *error = SDL_GetError();
    if (inPngOrder) SDL_FreeSurface(inPngOrder);
    // Turned back even when the wrapping or writing failed: the renderer goes on drawing into
    // these pixels in their own format, and the plain way below reads them in it.
    if (converted) convert(kPngOrder, own);
    if (!inPngOrder) {  // the plain way, with the writer's own copy
        const bool plainOk = IMG_SavePNG(surface_, path.c_str()) == 0;
        if (!plainOk && error) *error = SDL_GetError();
        return plainOk;
    }
    return ok;
}

std::unique_ptr<WindowTarget> WindowTarget::create(const std::string& title, int width, int height, std::string* error) {
    auto target = std::unique_ptr<WindowTarget>(new WindowTarget);
    target->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
    if (!target->window_) {
        if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(target->window_, 320, 240);
    target->renderer_ = SDL_CreateRenderer(target->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without an accelerated vsync renderer, software drawing can still serve the window.
    if (!target->renderer_) target->renderer_ = SDL_CreateRenderer(target->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!target->renderer_) {
        if (error) *error = std::string("cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    const bool known = SDL_GetRendererInfo(target->renderer_, &info) == 0;
    // Read from the renderer actually made, as the software fallback does not request vsync.
    target->vsync_ = known && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    const char* driver = SDL_GetCurrentVideoDriver();
    target->keepsPicture_ = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0 && driver && std::string(driver) == "x11";
    return target;
}

WindowTarget::~WindowTarget() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void WindowTarget::present() { SDL_RenderPresent(renderer_); }

unsigned WindowTarget::windowId() const { return SDL_GetWindowID(window_); }

void WindowTarget::toggleFullscreen() {
    // The desktop flag includes the plain fullscreen bit, so either kind of fullscreen counts
    // here.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WindowTarget::unitsToPixels(float& x, float& y) const {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    pixelSize(pw, ph);
    // With 800 window units over 1600 pixels, x = 100 becomes 200; the floor of 1 avoids dividing
    // by a zero size.
    x *= static_cast<float>(pw) / static_cast<float>(std::max(ww, 1));
    y *= static_cast<float>(ph) / static_cast<float>(std::max(wh, 1));
}

}  // namespace pf
