#include "platform/sdl/desktop_app.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <iostream>

#include "platform/ads/local_ad_service.h"
#include "platform/core/engine.h"
#include "platform/desktop/autoplay.h"
#include "platform/desktop/input_recorder.h"
#include "platform/desktop/replay_input.h"
#include "platform/desktop/run_schedule.h"
#include "platform/desktop/screen_fit.h"
#include "platform/desktop/tee_log.h"
#include "platform/rate/rate_prompt.h"
#include "platform/sdl/audio_mixer.h"
#include "platform/sdl/desktop_device.h"
#include "platform/sdl/live_input.h"
#include "platform/sdl/open_content.h"
#include "platform/sdl/preferred_locales.h"
#include "platform/sdl/render_target.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/sdl_session.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/parental_gate.h"

#ifndef FOODTRUCK_SOURCE_DIR
#define FOODTRUCK_SOURCE_DIR ""
#endif

namespace pf {
namespace {

constexpr const char* kWindowTitle = "Food Truck";
constexpr double kLongestFrame = 0.1;     // a hitch must not make the game jump
constexpr double kUnpacedFps = 60;        // without vsync or --fps
constexpr Uint32 kPausedWaitMs = 50;

// Nanoseconds of the wall clock: a phone launches without --seed, and each launch
// must ask its own gate question and make its own random picks.
std::uint64_t clockReading() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count());
}

// SDL allocates the path, so it is copied and given back with SDL_free. Empty means failure, and
// SDL_GetError() then still tells why.
std::string prefFolder() {
    char* path = SDL_GetPrefPath("FoodTruckStudio", "FoodTruck");
    if (!path) return {};
    std::string out(path);
    SDL_free(path);
    return out;
}

// Rasters and screenshots are megabytes each and come and go: held in memory of
// their own, they go back to the system when freed. (glibc would otherwise raise
// its threshold after the first such free and keep them in its heap.)
void keepLargeBlocksSeparate() {
#if defined(__GLIBC__)
    // Blocks from 256 KiB up get their own mapping. Setting the threshold explicitly also turns
    // off glibc's automatic adjustment of it.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace

struct DesktopApp::Impl {
    Impl(CommandLine o, DesktopGame g) : opt(std::move(o)), game(std::move(g)) {}
    // Releases through shutdown() because the members' own reverse order of declaration is not the
    // order needed.
    ~Impl() { shutdown(); }

    CommandLine opt;
    std::uint64_t seed = 1;  // of every random choice, settled at start-up
    DesktopGame game;
    TeeLog log;
    std::vector<ReplayEvent> replay;
    std::unique_ptr<ContentSource> content;
    std::string startScene;

    std::unique_ptr<SdlSession> session;
    std::unique_ptr<RenderTarget> target;
    // The same object as target, kept under its own type for window-only calls; null when
    // headless.
    WindowTarget* window = nullptr;
    std::unique_ptr<SceneRenderer> renderer;
    std::unique_ptr<SdlMixer> sdlMixer;
    RecordingMixer silentMixer;
    // Never null: the silent mixer stands in unless a window run replaces it.
    Mixer* mixer = &silentMixer;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<ParentalGate> gate;
    std::unique_ptr<DesktopDevice> device;
    std::unique_ptr<LocalAdService> ads;
    // The prompt is a global instance, so shutdown() must know whether this run installed it.
    bool ratePromptInstalled = false;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<InputSource> input;
    // Points into input, and is set only when the player drives the run; null also means that
    // losing focus does not pause.
    LiveInput* live = nullptr;
    std::unique_ptr<InputRecorder> recorder;
    std::unique_ptr<RunSchedule> schedule;

    std::uint64_t frames = 0;
    double elapsed = 0;  // frame time run so far
    int shots = 0;
    int exitCode = 0;
    bool ended = false;
    bool quit = false;
    bool appBackground = false, minimized = false, unfocused = false, paused = false;
    bool paced = true;
    bool cursorShown = true;
    Uint64 lastCounter = 0;
    PixelRect area;

    // Returns 0 when frame() may be called, 2 for an unusable option or its file, and 1 when the
    // default content, the screen or the scene fails.
    int start();
    bool prepareFiles();
    bool openScreenAndSound();
    void openServices();
    bool frame();
    bool end(int code, bool screenshotNow);
    bool goalReached() const;
    void pumpEvents();
    void updatePause();
    void updateScreenSize();
    LiveInput::Mapping mapping() const;
    void drawAndPresent(bool screenshot);
    void indexScreenshot(const std::string& file);
    void openSoundDevice();
    void pace(Uint64 frameStart) const;
    void shutdown();
};

// ---- start-up ----

int DesktopApp::Impl::start() {
    keepLargeBlocksSeparate();
    if (!opt.logFile.empty() && !log.openFile(opt.logFile)) {
        std::cerr << "--log: cannot write " << opt.logFile << "\n";
        return 2;
    }
    seed = opt.seedOfRun(clockReading());
    if (!opt.seed && seed != 1) log.info("Seed " + std::to_string(seed) + " (play it again with --seed " + std::to_string(seed) + ")");
    if (!opt.replayFile.empty()) {
        ReplayParse parsed = loadReplayFile(opt.replayFile);
        if (!parsed.error.empty()) {
            log.error("--replay: " + parsed.error);
            return 2;
        }
        replay = std::move(parsed.events);
        if (!opt.seed && parsed.seed) seed = *parsed.seed;  // the recorded run's own
    }
    if (opt.autoplay && !autoplayFactory()) {
        log.error("autoplay is not available in this build");
        return 2;
    }
    std::string error;
    if (!opt.contentDir.empty()) {
        content = openContent(opt.contentDir, &error);
        if (!content) {
            log.error("--content: " + error);
            return 2;
        }
    } else {
        content = openDefaultContent(FOODTRUCK_SOURCE_DIR, &error);
        if (!content) {
            log.error(error);
            return 1;
        }
    }
    startScene = chooseStartScene(opt.scene, game.catalogue, *content, game.titleScene, game.fallbackScene, &error);
    if (startScene.empty()) {
        log.error(error);
        return 2;
    }
    if (!opt.language.empty()) {
        const std::vector<std::string> languages = TextTable::languages(*content);
        if (std::find(languages.begin(), languages.end(), opt.language) == languages.end()) {
            std::string known;
            for (const std::string& code : languages) known += (known.empty() ? "" : ", ") + code;
            log.error("--lang: no texts for \"" + opt.language + "\"; the content has " + known);
            return 2;
        }
    }
    if (!prepareFiles()) return 2;
    if (!openScreenAndSound()) return 1;
    openServices();
    updateScreenSize();
    if (!engine->loadSceneNow(startScene)) return 1;  // the engine logged why

    if (!replay.empty() || !opt.replayFile.empty()) {
        input = std::make_unique<ReplayInput>(std::move(replay));
    } else if (opt.autoplay) {
        input = autoplayFactory()(*engine, seed);
        if (!input) {
            log.error("autoplay is not available in this build");
            return 2;
        }
    } else if (window) {
        auto liveInput = std::make_unique<LiveInput>(engine->input());
        live = liveInput.get();
        input = std::move(liveInput);
    } else {
        input = std::make_unique<ReplayInput>(std::vector<ReplayEvent>{});  // headless: nobody touches the screen
    }
    schedule = std::make_unique<RunSchedule>(
        RunSchedule::Limits{opt.seconds, opt.autoplay, !opt.screenshotDir.empty(), opt.screenshotEvery});
    lastCounter = SDL_GetPerformanceCounter();
    return 0;
}

bool DesktopApp::Impl::prepareFiles() {
    if (!opt.recordFile.empty()) {
        recorder = std::make_unique<InputRecorder>(opt.recordFile, seed);
        if (!recorder->ok()) {
            log.error("--record: cannot write " + opt.recordFile);
            return false;
        }
    }
    if (!opt.screenshotDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(opt.screenshotDir, ec);
        if (!std::filesystem::is_directory(opt.screenshotDir, ec)) {
            log.error("--screenshot: cannot make the folder " + opt.screenshotDir);
            return false;
        }
    }
    return true;
}

bool DesktopApp::Impl::openScreenAndSound() {
    session = std::make_unique<SdlSession>(opt.headless ? SdlSession::Video::None : SdlSession::Video::Window);
    if (!session->ok()) {
        log.error(session->error());
        return false;
    }
    std::string error;
    if (opt.headless) {
        target = OffscreenTarget::create(opt.width, opt.height, &error);
    } else {
        auto w = WindowTarget::create(kWindowTitle, opt.width, opt.height, &error);
        window = w.get();
        target = std::move(w);
        // Which of SDL's renderers draws (a phone's is "opengles2"): SDL picks one by itself
        // and falls back without a word, so the log says.
        SDL_RendererInfo info;
        if (target && SDL_GetRendererInfo(target->renderer(), &info) == 0) log.info(std::string("Renderer: ") + info.name);
    }
    if (!target) {
        log.error(error + (opt.headless ? "" : " (without a display, use --headless)"));
        return false;
    }
    renderer = std::make_unique<SceneRenderer>(target->renderer(), log, *content);
    renderer->drawDirectlyInto(target->pixelsInMemory());
    renderer->setDamageTracking(target->keepsPicture());
    if (!opt.headless) {
        sdlMixer = std::make_unique<SdlMixer>(log, *content);  // its device opens after the first frame
        mixer = sdlMixer.get();
    }
    return true;
}

void DesktopApp::Impl::openServices() {
    std::string settingsPath = opt.settingsFile;
    if (settingsPath.empty() && !opt.headless) {
        const std::string folder = prefFolder();
        if (folder.empty()) log.error(std::string("No preferences folder (") + SDL_GetError() + "); settings are not kept");
        else settingsPath = folder + "settings.json";
    }
    // A headless run without --settings keeps its settings in memory, so tests and
    // scripted runs never touch the player's own.
    if (settingsPath.empty()) settings = std::make_unique<MemorySettings>();
    else settings = std::make_unique<FileSettings>(settingsPath, log);

    gate = std::make_unique<ParentalGate>(static_cast<std::uint32_t>(seed));
    device = std::make_unique<DesktopDevice>(log, *gate, DesktopDevice::Options{opt.headless, opt.offline});
    device->seed(seed);
    engine = std::make_unique<Engine>(EngineServices{game.registry, log, *settings, *device, *mixer, *content});
    engine->setSceneCatalogue(game.catalogue);
    // --lang was checked at start-up; a language the device asks for may be missing.
    engine->useLanguage(opt.language.empty() ? chooseLanguage(preferredLocales(), TextTable::languages(*content)) : opt.language);
    gate->useTexts(engine->texts());
    renderer->useLanguage(engine->texts());

    LocalAdConfig adConfig;
    adConfig.seed = static_cast<std::uint32_t>(seed);
    DesktopDevice* dev = device.get();
    adConfig.networkReachable = [dev] { return dev->networkReachable(); };
    // A press on an ad that would leave the game asks the parental gate first.
    adConfig.leaveGame = [dev](const std::string& url, std::function<void()> left) { dev->openUrl(url, std::move(left)); };
    ads = std::make_unique<LocalAdService>(log, adConfig);
    engine->provide<AdService>(*ads);
    engine->addOverlay(ads->overlay());
    LocalAdService* adService = ads.get();
    engine->addFrameStartHook([adService] { adService->deliverEvents(); });

    RatePromptOptions rate;
    rate.packageId = device->packageId();
    if (!settingsPath.empty()) rate.conditionsPath = (std::filesystem::path(settingsPath).parent_path() / "rate-prompt.json").string();
    rate.openLink = [dev](std::string url) { dev->openUrl(url); };
    rate.texts = engine->texts();
    RatePrompt::install(std::make_unique<RatePrompt>(std::move(rate), log));
    ratePromptInstalled = true;
    RatePrompt::instance().startSession();
    engine->addOverlay(RatePrompt::instance());
    engine->addOverlay(*gate);  // topmost: it guards links the other overlays open
    engine->provide<ParentalGate>(*gate);  // and the answers only a grown-up may give
}

// ---- frames ----

bool DesktopApp::Impl::frame() {
    if (ended) return false;
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    pumpEvents();
    if (quit || device->quitRequested()) return end(0, true);
    if (paused) {
        if (!appBackground && !minimized) drawAndPresent(false);  // keep the window's picture, time stands still
        SDL_WaitEventTimeout(nullptr, kPausedWaitMs);
        lastCounter = SDL_GetPerformanceCounter();
        return true;
    }
    if (sdlMixer && frames == 1) openSoundDevice();
    const std::optional<int> fps = opt.fixedFps();
    const Uint64 now = SDL_GetPerformanceCounter();
    double dt = fps ? 1.0 / *fps : static_cast<double>(now - lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter = now;
    if (!fps && dt > kLongestFrame) dt = kLongestFrame;  // a fixed rate is exact, however slow
    const double time = fps ? static_cast<double>(frames) / *fps : elapsed;

    updateScreenSize();
    InputState& state = engine->input();
    input->fill(state, frames, time, *engine);
    if (recorder) recorder->capture(state, time);
    engine->step(dt);
    ++frames;
    elapsed = fps ? static_cast<double>(frames) / *fps : elapsed + dt;

    if (window && engine->input().pointerVisible != cursorShown) {
        cursorShown = engine->input().pointerVisible;
        SDL_ShowCursor(cursorShown ? SDL_ENABLE : SDL_DISABLE);
    }
    RunSchedule::Verdict verdict = schedule->afterFrame(elapsed, goalReached());
    if (device->quitRequested()) verdict = {verdict.screenshot, true, 0};
    const bool screenshot = verdict.screenshot || (verdict.stop && schedule->screenshotAtEnd());
    if (window || screenshot) drawAndPresent(screenshot);
    // What a frame costs steers how much is made ahead, but not in a paced run at a fixed
    // rate (a test's or a screenshot run): what it shows then does not hang on the machine's load.
    if (window && (!fps || !paced))
        renderer->frameTook(static_cast<double>(SDL_GetPerformanceCounter() - frameStart) * 1000 / static_cast<double>(SDL_GetPerformanceFrequency()));
    silentMixer.clearEvents();  // nobody reads them; a long silent session must not pile them up
    if (verdict.stop) return end(verdict.exitCode, false);
    log.flushIfDue();
    if (window && paced) pace(frameStart);
    return true;
}

// What ends an autoplay run: the level it was started in finished, or, started in the
// title scene, the whole game.
bool DesktopApp::Impl::goalReached() const {
    // Needs all three: autoplay, the title scene as start, and a game that supplies the check.
    // Otherwise the current level decides.
    const bool wholeGame = opt.autoplay && startScene == game.titleScene && game.wholeGameFinished;
    return wholeGame ? game.wholeGameFinished(*settings) : engine->levelFinished();
}

bool DesktopApp::Impl::end(int code, bool screenshotNow) {
    if (screenshotNow && schedule && schedule->screenshotAtEnd()) drawAndPresent(true);
    exitCode = code;
    ended = true;
    if (settings) settings->flush();
    log.flush();
    return false;
}

// At the start of the second frame, once the first is on screen: opening the device
// takes long enough to be seen at start-up.
void DesktopApp::Impl::openSoundDevice() {
    std::string error;
    // Not an error: the mixer stays usable without a device, so the run simply goes on.
    if (!sdlMixer->openDevice(&error)) log.info("No sound device (" + error + "); the game runs silent");
}

void DesktopApp::Impl::drawAndPresent(bool screenshot) {
    renderer->render(*engine, area);
    if (screenshot) {
        char name[32];
        // Counted up first, so names begin at shot-0001.png.
        std::snprintf(name, sizeof name, "shot-%04d.png", ++shots);
        const std::string path = (std::filesystem::path(opt.screenshotDir) / name).string();
        std::string error;
        // Saved before present(), after which SDL no longer guarantees what the back buffer holds.
        if (!target->savePng(path, &error)) log.error("Cannot write the screenshot " + path + ": " + error);
        else indexScreenshot(name);
    }
    target->present();
}

// One line per screenshot in index.tsv beside them (file, game time, scene), so tools can
// tell which moment and which scene a picture shows.
void DesktopApp::Impl::indexScreenshot(const std::string& file) {
    const std::string indexPath = (std::filesystem::path(opt.screenshotDir) / "index.tsv").string();
    // The first shot starts the index anew, so lines of an earlier run in the same folder do not
    // mix with this one's; later shots append.
    if (std::FILE* index = std::fopen(indexPath.c_str(), shots == 1 ? "w" : "a")) {
        std::fprintf(index, "%s\t%.3f\t%s\n", file.c_str(), elapsed, engine->sceneName().c_str());
        std::fclose(index);
    }
}

void DesktopApp::Impl::pace(Uint64 frameStart) const {
    const std::optional<int> fps = opt.fixedFps();
    // A fixed rate is paced even with vsync, since the display's rate may differ from the one
    // asked for.
    if (!fps && target->vsync()) return;  // presenting already waited for the display
    const double period = 1.0 / (fps ? *fps : kUnpacedFps);
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / static_cast<double>(SDL_GetPerformanceFrequency());
    // At 60 fps the period is about 16.7 ms, so a frame that took 5 ms waits 11 ms, the fraction
    // being cut off. A frame over its period does not wait, and the lost time is not made up.
    if (spent < period) SDL_Delay(static_cast<Uint32>((period - spent) * 1000));
}

void DesktopApp::Impl::pumpEvents() {
    const LiveInput::Mapping m = mapping();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING: quit = true; break;
            case SDL_APP_WILLENTERBACKGROUND: appBackground = true; break;
            case SDL_APP_DIDENTERFOREGROUND: appBackground = false; break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED: minimized = true; break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_SHOWN: minimized = false; break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: unfocused = true; break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: unfocused = false; break;
                    // A software window's picture is made anew at a new size.
                    case SDL_WINDOWEVENT_SIZE_CHANGED: renderer->redrawAll(); break;
                    default: break;
                }
                break;
            case SDL_KEYDOWN:
                // Key repeats are ignored, or holding the key would flip the window back and
                // forth.
                if (window && e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat) window->toggleFullscreen();
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                // The textures may be gone (a phone back from the background): every
                // one is made again when next drawn.
                renderer->dropTextures();
                log.info(e.type == SDL_RENDER_DEVICE_RESET ? "Render device reset: textures are made again"
                                                           : "Render targets reset: textures are made again");
                break;
            default: break;
        }
        // Live input sees every event, including those handled above.
        if (live) live->handle(e, m);
    }
    // Done once the queue is empty, so focus lost and regained within one batch causes no pause.
    updatePause();
}

// The game stands still while it is in the background. Losing the focus only
// pauses a run the player drives; a replayed or autoplayed run goes on.
void DesktopApp::Impl::updatePause() {
    const bool shouldPause = appBackground || minimized || (unfocused && live);
    if (shouldPause == paused) return;
    paused = shouldPause;
    mixer->pauseAll(paused);
    if (paused) {
        settings->flush();
        log.flush();
        if (live) live->cancel();
    }
    lastCounter = SDL_GetPerformanceCounter();
}

void DesktopApp::Impl::updateScreenSize() {
    int w = 1, h = 1;
    target->pixelSize(w, h);
    area = fitPlayArea(w, h);
    // The engine learns only the size of the play area; its offset stays in `area` for drawing.
    engine->setScreenSize(area.w, area.h);
}

LiveInput::Mapping DesktopApp::Impl::mapping() const {
    LiveInput::Mapping m;
    if (window) window->unitsToPixels(m.unitsToPixelsX, m.unitsToPixelsY);
    target->pixelSize(m.drawableWidth, m.drawableHeight);
    // Uses the same fit as updateScreenSize(), so pointer positions are measured against the area
    // that is drawn.
    m.area = fitPlayArea(m.drawableWidth, m.drawableHeight);
    return m;
}

// Each step copes with a part that was never made, so this also cleans up after a start() that
// failed halfway.
void DesktopApp::Impl::shutdown() {
    if (settings) settings->flush();
    input.reset();  // a bot may hold on to the engine
    live = nullptr;
    engine.reset();
    // Must come before the device goes, because the prompt's openLink holds a pointer to it.
    if (ratePromptInstalled) RatePrompt::reset();
    ratePromptInstalled = false;
    ads.reset();
    device.reset();
    gate.reset();
    settings.reset();
    recorder.reset();
    renderer.reset();  // textures before their renderer
    target.reset();
    window = nullptr;
    // After the engine, which plays through it, and before the content, which the mixer and the
    // renderer both read from.
    sdlMixer.reset();
    mixer = &silentMixer;
    content.reset();
    session.reset();
}

// ---- the public face ----

DesktopApp::DesktopApp(CommandLine options, DesktopGame game) : impl_(std::make_unique<Impl>(std::move(options), std::move(game))) {}

// Defined here, where Impl is complete, as its unique_ptr needs that to delete it.
DesktopApp::~DesktopApp() = default;

int DesktopApp::start() { return impl_->start(); }

bool DesktopApp::frame() { return impl_->frame(); }

int DesktopApp::exitCode() const { return impl_->exitCode; }

// If start() fails its code is returned and no frame runs; the parts already made are released
// with the app.
int DesktopApp::run() {
    if (const int code = start(); code != 0) return code;
    while (frame()) {
    }
    return exitCode();
}

// Valid only after start() has succeeded, since the engine does not exist before; renderFrame()
// has the same condition.
Engine& DesktopApp::engine() { return *impl_->engine; }

void DesktopApp::renderFrame() { impl_->drawAndPresent(false); }

void DesktopApp::setPaced(bool paced) { impl_->paced = paced; }

int runDesktop(const std::string& program, const std::vector<std::string>& args, DesktopGame game) {
    const CommandLineResult parsed = parseCommandLine(args);
    switch (parsed.outcome) {
        case CommandLineResult::Outcome::Help: std::cout << usageText(program); return 0;
        // Uses the same code, 2, as start() gives for an option it cannot use, and prints to the
        // error stream, while asked-for help goes to standard output with 0.
        case CommandLineResult::Outcome::Error: std::cerr << program << ": " << parsed.error << "\n\n" << usageText(program); return 2;
        case CommandLineResult::Outcome::Run: break;
    }
    DesktopApp app(parsed.options, std::move(game));
    return app.run();
}

}  // namespace pf
