// Every scene of the catalogue played through a real window, as a player runs it:
// the whole autoplayed run from the first frame to its end (the level's reveal from
// behind the loading panel and its celebration included) and, where the scene hands
// over to another, a second of the next one. Once with the renderer SDL picks (OpenGL
// under Mesa here, GLES2 on a phone) and once with SDL's software renderer, each
// beside a window floor made the same way in the same iteration: a window of the same
// size and renderer that clears, copies one full-screen picture and presents, a few
// of its frames after every two seconds of the game's.
//
// Frames are timed at every present, unpaced and without waiting for the display; the first (the start-up's, timed by the
// cold start benchmarks) is left out of the figures, and frame 1 is reported alone.
// Needs a display (under xvfb-run, a screen at least as large as the window).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "bench_support.h"
#include "platform/core/engine.h"
#include "platform/desktop/autoplay.h"

namespace {

using bench::Clock;

constexpr int kFps = 60;
constexpr long kMostFrames = 200L * kFps;    // longer than any level's autoplayed run
constexpr long kFramesOfNextScene = kFps;    // timed after a hand-over
constexpr int kFloorEvery = 120, kFloorFrames = 12;  // floor frames, every so many game frames

struct Renderer {
    const char* name;    // in the benchmark's name
    const char* driver;  // SDL's render driver, nullptr: the one SDL picks
};

// A window and renderer made as the game makes its own, showing one full-screen
// opaque picture each frame.
class WindowFloor {
public:
    WindowFloor(int width, int height) {
        window_ = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
        if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (window_ && !renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        int w = 0, h = 0;
        if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
        if (w > 0 && h > 0) texture_ = bench::noisePicture(renderer_, w, h);
    }
    ~WindowFloor() {
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }
    WindowFloor(const WindowFloor&) = delete;
    WindowFloor& operator=(const WindowFloor&) = delete;

    bool ok() const { return texture_ != nullptr; }
    std::string rendererName() const {
        SDL_RendererInfo info;
        return renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "?";
    }
    std::vector<double> frames(int count) {
        std::vector<double> ms;
        for (int i = 0; i < count; ++i) {
            const auto start = Clock::now();
            SDL_PumpEvents();
            SDL_SetRenderDrawColor(renderer_, 20, 30, 40, 255);
            SDL_RenderClear(renderer_);
            SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
            SDL_RenderPresent(renderer_);
            ms.push_back(bench::millisecondsSince(start));
        }
        return ms;
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

// A first run's settings (the title shows its privacy notice), in a file of its own
// so that the player's own are never touched.
std::string freshSettingsFile() {
    const std::string path = (std::filesystem::temp_directory_path() / "foodtruck_window_bench_settings.json").string();
    std::ofstream(path) << "{}";
    return path;
}

void BM_WindowFrame(benchmark::State& state, const std::string& scene, Renderer renderer, int width, int height) {
    std::vector<double> ms, floorMs, frameOne;
    double worstAt = 0, worstMs = -1;
    std::string rendererName;
    for (auto _ : state) {
        if (renderer.driver) SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderer.driver);
        else SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");  // each frame's own cost, not the display's pace
        pf::CommandLine o = bench::headlessRun(scene, width, height);
        o.headless = false;
        o.autoplay = true;
        o.fps = kFps;
        o.settingsFile = freshSettingsFile();
        pf::DesktopApp app(o, bench::game());
        if (app.start() != 0) {
            state.SkipWithError("the scene does not start in a window");
            return;
        }
        app.setPaced(false);
        WindowFloor floor(width, height);
        if (!floor.ok()) {
            state.SkipWithError(SDL_GetError());
            return;
        }
        rendererName = floor.rendererName();
        const std::string started = app.engine().sceneName();
        std::vector<double> run;
        long handedOverAt = -1;
        for (long frame = 0; frame < kMostFrames; ++frame) {
            // The floor's frames between the game's, so that both meet the same load
            // of a shared machine.
            // (the first of them, the floor window's first frames, are not counted)
            if (frame % kFloorEvery == 0) {
                const std::vector<double> floorRun = floor.frames(kFloorFrames);
                if (frame > 0) floorMs.insert(floorMs.end(), floorRun.begin(), floorRun.end());
            }
            const auto start = Clock::now();
            const bool goesOn = app.frame();
            run.push_back(bench::millisecondsSince(start));
            if (!goesOn) break;
            if (handedOverAt < 0 && app.engine().sceneName() != started) handedOverAt = frame;
            if (handedOverAt >= 0 && frame - handedOverAt >= kFramesOfNextScene) break;
        }
        if (run.size() < 2) continue;
        frameOne.push_back(run[1]);
        for (std::size_t i = 1; i < run.size(); ++i)
            if (run[i] > worstMs) worstMs = run[i], worstAt = static_cast<double>(i) / kFps;
        state.SetIterationTime(bench::statsOf(run).median / 1000);
        ms.insert(ms.end(), run.begin() + 1, run.end());
    }
    const bench::FrameStats floorStats = bench::statsOf(floorMs);
    const double floor = floorStats.median;
    state.SetLabel(rendererName);
    state.counters["floor_median_ms"] = floor;
    // The floor's own spread: how far the machine alone moves a frame that does the same
    // work every time (a game frame cannot be held nearer than that).
    if (floor > 0) state.counters["floor_p99_x"] = floorStats.p99 / floor, state.counters["floor_worst_x"] = floorStats.worst / floor;
    state.counters["frames"] = static_cast<double>(ms.size());
    state.counters["worst_at_s"] = worstAt;
    if (floor > 0 && !frameOne.empty()) state.counters["frame1_x_floor"] = bench::statsOf(frameOne).worst / floor;
    bench::report(state, bench::statsOf(ms), floor);
}

bool registerWindowFrames() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return false;
    pf::autoplayFactory() = pf::makeAutoplay;
    const Renderer renderers[] = {{"picked", nullptr}, {"software", "software"}};
    for (const Renderer& renderer : renderers) {
        for (const auto& [name, file] : ft::sceneCatalogue()) {
            if (!std::filesystem::is_regular_file(bench::contentDir() + "/scenes/" + file)) continue;
            const std::string label = std::string("BM_WindowFrame1080p/") + renderer.name + "/" + name;
            benchmark::RegisterBenchmark(label.c_str(), BM_WindowFrame, name, renderer, 1920, 1080)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(1);
        }
        // How a frame's cost grows with the screen: one level at three sizes.
        for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{3840, 2160}}) {
            const std::string label = std::string("BM_WindowFrameSize/") + renderer.name + "/2TruckExterior/" + std::to_string(h) + "p";
            benchmark::RegisterBenchmark(label.c_str(), BM_WindowFrame, "2TruckExterior", renderer, w, h)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(1);
        }
    }
    return true;
}
const bool registered = registerWindowFrames();

}  // namespace
