// A headless run of the real game content, for play-through tests:
//
//     GameRun run;                       // fresh stored settings, online, 60 fps
//     run.load("0Title");
//     run.tap(run.object("Canvas/PlayButton"));
//     run.seconds(2.5);
//
// Like the desktop build, every run has our local ad service (run.ads(): its test
// ads are drawn as an overlay, its events arrive at the start of a frame and its
// clock moves with the frames), a fresh rate prompt (run.ratePrompt()) and the
// parental gate in front of the grown-ups' answers (run.gate()).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_registry.h"
#include "game/scene_catalogue.h"
#include "platform/ads/local_ad_service.h"
#include "platform/headless/headless_run.h"
#include "platform/rate/rate_prompt.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/parental_gate.h"

namespace ft::testing {

inline std::string contentRoot() { return std::string(FOODTRUCK_SOURCE_DIR) + "/content"; }

// The rate prompt's clock when a test gives none: a fixed moment, so no run depends on the date.
inline constexpr std::int64_t kRateClockStart = 1'700'000'000;

struct GameRunOptions {
    pf::Settings* settings = nullptr;  // null: fresh in-memory settings
    int width = 1280, height = 720;
    int fps = 60;
    bool online = true;
    std::uint64_t seed = 1;
    std::string contentRoot = ft::testing::contentRoot();
    // The local ad service: fill rate, load latency, failure messages, ... Unless set
    // here, its network is reachable exactly when the run's device is online.
    pf::LocalAdConfig adConfig;
    // The rate prompt: its clock in Unix seconds (unset: kRateClockStart, standing
    // still) and its conditions file (empty: kept in memory for this run only).
    std::function<std::int64_t()> rateClock;
    std::string rateConditionsPath;
    // The grown-ups' language (a file of content/texts/); empty: English.
    std::string language;
};

namespace detail {
// What a run owns beside the engine. Listed as GameRun's first base, it is torn
// down after the engine, so nothing in a scene outlives the services it talks to.
struct RunServices {
    std::unique_ptr<pf::LocalAdService> adService;
    std::unique_ptr<pf::ParentalGate> gate;
    const pf::RatePrompt* installedPrompt = nullptr;  // the one this run installed
    ~RunServices() {
        if (&pf::RatePrompt::instance() == installedPrompt) pf::RatePrompt::reset();
    }
};
}  // namespace detail

class GameRun : private detail::RunServices, public pf::HeadlessRun {
public:
    explicit GameRun(GameRunOptions o = {})
        : pf::HeadlessRun(Options{o.contentRoot, &gameRegistry(), o.settings, o.width, o.height, o.fps, o.seed, o.online}) {
        engine().setSceneCatalogue(sceneCatalogue());
        if (!o.language.empty()) engine().useLanguage(o.language);  // logs an error when it has no texts
        installParentalGate(o.seed);
        installAds(std::move(o.adConfig));
        installRatePrompt(std::move(o.rateClock), std::move(o.rateConditionsPath));
        engine().addOverlay(*RunServices::gate);  // topmost, as on the desktop: it guards what the layers below ask for
    }

    pf::LocalAdService& ads() { return *adService; }
    pf::ParentalGate& gate() { return *RunServices::gate; }
    pf::RatePrompt& ratePrompt() { return pf::RatePrompt::instance(); }

    // Loads a scene at once and runs its first frame; fails the test on a broken scene.
    bool load(std::string_view scene) {
        if (!engine().loadSceneNow(scene)) return false;
        frame();
        return true;
    }

    // An object by a path of names from the scene's roots, e.g. "Canvas/Grid/Page0".
    pf::SceneObject* object(std::string_view path) const {
        pf::SceneObject* current = nullptr;
        std::size_t start = 0;
        while (start <= path.size()) {
            const auto slash = path.find('/', start);
            const std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
            pf::SceneObject* next = nullptr;
            if (!current) {
                for (const auto& r : const_cast<GameRun*>(this)->engine().roots())
                    if (r->name() == part && !r->destroyed()) next = r.get();
            } else {
                next = current->findChild(part);
            }
            if (!next) return nullptr;
            current = next;
            if (slash == std::string_view::npos) break;
            start = slash + 1;
        }
        return current;
    }

    // Taps, through the real input path, the pressable box labelled `text` of a
    // platform overlay (a test ad's "Close", the rate prompt's "Later", ...);
    // false when no such box is drawn.
    bool tapOverlay(const pf::Overlay& overlay, std::string_view text) {
        std::vector<pf::OverlayBox> boxes;
        overlay.draw(boxes);
        for (const auto& box : boxes) {
            if (box.text != text || box.pressId < 0) continue;
            const pf::Vec2 screen = engine().screenSize();
            tap(pf::Vec2{(box.rect.x0 + box.rect.x1) / 2 * screen.x, (box.rect.y0 + box.rect.y1) / 2 * screen.y});
            return true;
        }
        return false;
    }

private:
    void installAds(pf::LocalAdConfig config) {
        if (!config.networkReachable) config.networkReachable = [this] { return device().networkReachable(); };
        // As on the desktop: a press on an ad that would leave the game asks the gate first.
        if (!config.leaveGame)
            config.leaveGame = [this](const std::string& url, std::function<void()> left) {
                gate().ask(url, [this, left = std::move(left)](const std::string& answered) {
                    left();
                    device().openUrl(answered);
                });
            };
        adService = std::make_unique<pf::LocalAdService>(log(), std::move(config));
        engine().provide<pf::AdService>(*adService);
        engine().addOverlay(adService->overlay());
        engine().addFrameStartHook([this] { adService->deliverEvents(); });
    }

    // One run is one session of the app, as on a phone. The prompt's store link
    // goes out through the device, like every other link.
    void installRatePrompt(std::function<std::int64_t()> clock, std::string conditionsPath) {
        pf::RatePromptOptions options;
        options.packageId = device().packageId();
        options.conditionsPath = std::move(conditionsPath);
        options.clock = clock ? std::move(clock) : std::function<std::int64_t()>([] { return kRateClockStart; });
        options.openLink = [this](std::string url) { device().openUrl(url); };
        options.texts = engine().texts();
        auto prompt = std::make_unique<pf::RatePrompt>(std::move(options), log());
        prompt->startSession();
        engine().addOverlay(*prompt);
        installedPrompt = prompt.get();
        pf::RatePrompt::install(std::move(prompt));
    }

    void installParentalGate(std::uint64_t seed) {
        RunServices::gate = std::make_unique<pf::ParentalGate>(static_cast<std::uint32_t>(seed), engine().texts());
        engine().provide<pf::ParentalGate>(*RunServices::gate);
    }
};

}  // namespace ft::testing
