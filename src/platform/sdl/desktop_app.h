// The desktop build of the game: a window (or, headless, an in-memory picture),
// SDL_mixer sound, the stored settings file, the platform overlays (test ads, rate
// prompt, parental gate) and the frame loop:
//     events -> input -> engine.step(dt) -> render -> present.
// The game hands in its component registry and scene catalogue, so this layer
// knows nothing of the game and the game never sees SDL.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/command_line.h"
#include "platform/desktop/start_up.h"

namespace pf {

class Engine;
class Registry;
class Settings;

struct DesktopGame {
    Registry& registry;
    SceneCatalogue catalogue;
    std::string titleScene;     // the start scene, once its file exists
    std::string fallbackScene = "Showcase";
    // An autoplay run started in the title scene plays the whole game and is done once this
    // says so (the game's own idea of "everything finished", from the stored settings).
    std::function<bool(const Settings&)> wholeGameFinished;
};

class DesktopApp {
public:
    DesktopApp(CommandLine options, DesktopGame game);
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // Opens everything and loads the start scene. 0 when the run can go on, else
    // the exit code to end with (the reason is already printed).
    int start();
    // One frame; false once the run is over.
    bool frame();
    // The run's exit code once frame() returned false.
    int exitCode() const;
    // start(), every frame, and a clean shutdown.
    int run();

    Engine& engine();
    // Draws the current state and presents it, whether or not the run would
    // (a headless run only draws the frames it takes screenshots of).
    void renderFrame();
    // Off, a window's frames follow each other at once instead of at the frame rate
    // (benchmarks time each frame's own work).
    void setPaced(bool paced);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The whole program: parses `args` (without the program name), prints help or
// errors, and runs. Returns the process exit code.
int runDesktop(const std::string& program, const std::vector<std::string>& args, DesktopGame game);

}  // namespace pf
