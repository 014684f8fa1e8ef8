// What the renderer draws into: a window on screen, or an in-memory picture drawn
// by SDL's software renderer (headless runs, tests, benchmarks).
#pragma once

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace pf {

class RenderTarget {
public:
    virtual ~RenderTarget() = default;
    SDL_Renderer* renderer() const { return renderer_; }
    // The size in pixels (a high-DPI window has more pixels than window units).
    void pixelSize(int& width, int& height) const;
    virtual void present() = 0;
    // Whether present() waits for the display (else the run paces itself).
    virtual bool vsync() const { return false; }
    // The picture in memory the renderer draws into, when it is one (else nullptr).
    virtual SDL_Surface* pixelsInMemory() const { return nullptr; }
    // Whether what was drawn stays in the target until it is drawn over, present()
    // or not (else each frame must be drawn whole).
    virtual bool keepsPicture() const { return false; }
    // The picture drawn so far, as a PNG; call before present().
    virtual bool savePng(const std::string& path, std::string* error) const;

protected:
    SDL_Renderer* renderer_ = nullptr;
};

class OffscreenTarget : public RenderTarget {
public:
    // nullptr (and `error`) when it cannot be made.
    static std::unique_ptr<OffscreenTarget> create(int width, int height, std::string* error);
    ~OffscreenTarget() override;
    // Runs every drawing command still queued, so the picture is complete.
    void present() override;
    SDL_Surface* surface() const { return surface_; }
    SDL_Surface* pixelsInMemory() const override { return surface_; }
    bool keepsPicture() const override { return true; }
    // Straight from the picture in memory, without a copy of it.
    bool savePng(const std::string& path, std::string* error) const override;

private:
    SDL_Surface* surface_ = nullptr;
};

class WindowTarget : public RenderTarget {
public:
    // Resizable, high-DPI aware, `width` x `height` window units.
    static std::unique_ptr<WindowTarget> create(const std::string& title, int width, int height, std::string* error);
    ~WindowTarget() override;
    void present() override;
    bool vsync() const override { return vsync_; }
    // A software renderer draws into the window's own picture in memory, which X11
    // keeps between presents; accelerated renderers and other systems swap buffers.
    bool keepsPicture() const override { return keepsPicture_; }

    SDL_Window* window() const { return window_; }
    unsigned windowId() const;
    void toggleFullscreen();
    // Window units to drawable pixels.
    void unitsToPixels(float& x, float& y) const;

private:
    SDL_Window* window_ = nullptr;
    bool vsync_ = false;
    bool keepsPicture_ = false;
};

}  // namespace pf
