// From nothing to the first frame on screen, for the title as a player first sees
// it, headless and (with a display) in a window at 1280x720; beside it, in the same
// iterations, the floor: SDL started, the window (or in-memory screen) and renderer
// made, one SVG rasterised and one line of text drawn, presented, all taken down.
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>

#include "bench_support.h"
#include "platform/sdl/scene_renderer.h"

namespace {

using bench::Clock;

constexpr int kWidth = 1280, kHeight = 720;

enum class Screen { Headless, Window };

double floorColdStart(Screen screen) {
    const auto start = Clock::now();
    SDL_Init(screen == Screen::Window ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : 0);
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    SDL_Window* window = nullptr;
    SDL_Surface* memory = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (screen == Screen::Window) {
        window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, SDL_WINDOW_SHOWN);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    } else {
        memory = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(memory);
    }
    SDL_RWops* svg = SDL_RWFromFile((bench::contentDir() + "/art/title/title-bg.svg").c_str(), "rb");
    SDL_Surface* picture = IMG_LoadSizedSVG_RW(svg, 0, kHeight);  // as the title draws it, covering the screen
    SDL_RWclose(svg);
    TTF_Font* font = TTF_OpenFont((bench::contentDir() + "/fonts/DejaVuSans-Bold.ttf").c_str(), 64);
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Food Truck", SDL_Color{255, 255, 255, 255});
    SDL_Texture* pictureTexture = SDL_CreateTextureFromSurface(renderer, picture);
    SDL_Texture* lineTexture = SDL_CreateTextureFromSurface(renderer, line);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, pictureTexture, nullptr, nullptr);
    SDL_RenderCopy(renderer, lineTexture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    SDL_RenderFlush(renderer);
    const double ms = bench::millisecondsSince(start);
    SDL_DestroyTexture(lineTexture);
    SDL_DestroyTexture(pictureTexture);
    SDL_FreeSurface(line);
    SDL_FreeSurface(picture);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (memory) SDL_FreeSurface(memory);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return ms;
}

// The game's start-up, its first step and its first frame presented.
double gameColdStart(Screen screen, bool& ok) {
    pf::CommandLine run = bench::headlessRun("", kWidth, kHeight);
    run.headless = screen == Screen::Headless;
    const auto start = Clock::now();
    pf::DesktopApp app(run, bench::game());
    ok = app.start() == 0;
    if (!ok) return 0;
    app.frame();  // a window presents its first frame here
    if (screen == Screen::Headless) app.renderFrame();
    return bench::millisecondsSince(start);
}

void BM_ColdStartFirstFrame(benchmark::State& state, Screen screen) {
    std::vector<double> floorMs, gameMs;
    for (auto _ : state) {
        floorMs.push_back(floorColdStart(screen));
        bool ok = false;
        gameMs.push_back(gameColdStart(screen, ok));
        if (!ok) {
            state.SkipWithError("the title does not start");
            return;
        }
        state.SetIterationTime(gameMs.back() / 1000);
    }
    const double floor = bench::statsOf(floorMs).median;
    state.counters["floor_median_ms"] = floor;
    bench::report(state, bench::statsOf(gameMs), floor);
}

bool registerColdStarts() {
    benchmark::RegisterBenchmark("BM_ColdStartFirstFrame/headless", BM_ColdStartFirstFrame, Screen::Headless)
        ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
    const char* display = std::getenv("DISPLAY");
    if (display && *display)
        benchmark::RegisterBenchmark("BM_ColdStartFirstFrame/window", BM_ColdStartFirstFrame, Screen::Window)
            ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
    return true;
}
const bool registered = registerColdStarts();

}  // namespace
