// A whole game run without a window or an audio device: a fixed frame time, a scripted
// pointer and back key, and every sound call and log line recorded. Tests and the
// desktop build's --headless mode both use it.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/audio.h"
#include "platform/core/device.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/desktop/folder_content.h"

namespace pf {

class Settings;

class HeadlessRun {
public:
    struct Options {
        std::string contentRoot;  // the content folder
        Registry* registry = nullptr;
        Settings* settings = nullptr;  // null: an in-memory store owned by the run
        int width = 1280, height = 720;
        int fps = 60;
        std::uint64_t seed = 1;
        bool online = true;
    };
    explicit HeadlessRun(Options options);
    ~HeadlessRun();

    Engine& engine() { return *engine_; }
    RecordingLog& log() { return log_; }
    RecordingMixer& mixer() { return mixer_; }
    RecordingDevice& device() { return device_; }
    Settings& settings() { return *settings_; }
    double frameTime() const { return 1.0 / fps_; }
    void setFps(int fps) { fps_ = fps; }

    // Frames.
    void frame();
    void frames(int count);
    void seconds(double gameOrWallSeconds);  // wall-clock seconds at the fixed frame time

    // Pointer and back key, taking effect on the next frame.
    void pointerDown(Vec2 pixels);
    void pointerMove(Vec2 pixels);
    void pointerUp();
    void back(bool held) { backHeld_ = held; }
    Vec2 pointer() const { return pointer_; }

    // Convenience for tests: where an object is on the screen, and whole gestures.
    Vec2 screenPointOf(const SceneObject& object) const;
    void tap(Vec2 pixels);
    void tap(const SceneObject& object) { tap(screenPointOf(object)); }
    // Press at `from`, move to `to` over `steps` frames, keep holding.
    void dragTo(Vec2 from, Vec2 to, int steps);

private:
    int fps_;
    RecordingLog log_;
    RecordingMixer mixer_;
    RecordingDevice device_;
    FolderContent content_;
    std::unique_ptr<Settings> ownedSettings_;
    Settings* settings_;
    std::unique_ptr<Engine> engine_;
    Vec2 pointer_;
    Vec2 downAt_;  // where the latest press went down
    bool held_ = false, pendingDown_ = false, pendingUp_ = false, backHeld_ = false;
};

}  // namespace pf
