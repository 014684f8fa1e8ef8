// A headless game run of the framework's test level, through the real shell: a boot
// scene brings the run-long services (sound, ads, the title controller that creates
// the loading panel) as the title scene would, then the test level starts.
//
//     FrameTestRun level({.online = false});
//     level.start();                    // boot, then FrameTestLevel's first frame
//     level.run().tap(*level.object("Frame/SettingsButton"));
//
// Its content folder is a temporary one: the real art, sounds and templates beside the
// fixture scenes; "0Title" and "1Selection" lead to a small stand-in scene.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <unistd.h>

#include "framework/frame_test_level.h"
#include "shell/main.h"
#include "shell/sound_manager.h"
#include "support/game_run.h"

namespace ft::testing {

inline constexpr const char* kFrameTestLevel = "FrameTestLevel";
inline constexpr double kOverlaySeconds = 2.4;

struct FrameRunOptions {
    bool online = true;
    double adLatencySeconds = 1.0;  // the local ad service's load latency
    double adFillRate = 1.0;
    LevelFrameConfig row = kInteriorFrame;
    int fps = 60;
};

namespace detail {
// <temp>/foodtruck-frame-<pid>-<n>/ with links to the real content and the fixture scenes.
struct FrameContentRoot {
    std::filesystem::path path;

    FrameContentRoot() {
        static std::atomic<int> counter{0};
        path = std::filesystem::temp_directory_path() /
               ("foodtruck-frame-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        const std::filesystem::path source = FOODTRUCK_SOURCE_DIR;
        for (const char* folder : {"art", "sounds", "templates", "texts"})
            std::filesystem::create_directory_symlink(source / "content" / folder, path / folder);
        std::filesystem::create_directory_symlink(source / "tests" / "fixtures" / "scenes", path / "scenes");
    }
    ~FrameContentRoot() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

inline GameRunOptions gameRunOptions(const FrameRunOptions& o, const std::filesystem::path& contentRoot) {
    registerFrameTestLevel();
    FrameTestManager::nextRow = o.row;
    GameRunOptions options;
    options.online = o.online;
    options.fps = o.fps;
    options.contentRoot = contentRoot.string();
    options.adConfig.loadLatencySeconds = o.adLatencySeconds;
    options.adConfig.fillRate = o.adFillRate;
    return options;
}
}  // namespace detail

class FrameTestRun {
public:
    explicit FrameTestRun(FrameRunOptions options = {})
        : run_(std::make_unique<GameRun>(detail::gameRunOptions(options, content_.path))) {
        run_->engine().setSceneCatalogue({
            {"FrameTestBoot", "FrameTestBoot.json"},
            {kFrameTestLevel, "FrameTestLevel.json"},
            {"0Title", "FrameTestElsewhere.json"},
            {"1Selection", "FrameTestElsewhere.json"},
        });
    }

    GameRun& run() { return *run_; }
    pf::Engine& engine() { return run_->engine(); }

    // The run-long services come up, as in the title scene; advertising starts (the
    // privacy notice counts as acknowledged). False on broken content.
    bool boot() {
        run_->settings().setInt("PrivacyPolicyPanelShownOnce", 1);
        if (!run_->load("FrameTestBoot")) return false;
        run_->frame();  // the ad service completes its initialisation
        return true;
    }
    // The test level runs its first frame.
    bool startLevel() { return run_->load(kFrameTestLevel); }
    bool start() { return boot() && startLevel(); }

    // start(), then past the start-up overlay, which takes every press while it is up,
    // and past the advertisement it may have shown.
    bool startAndWaitForOverlay() {
        if (!start()) return false;
        run_->seconds(kOverlaySeconds + 0.1);
        return closeAdIfShown();
    }

    // Closes the advertisement on screen, as a child would; false if it cannot be closed.
    bool closeAdIfShown() {
        if (!run_->ads().modal()) return true;
        if (!run_->tapOverlay(run_->ads().overlay(), "Close")) return false;
        run_->frame();  // the ad service reports the close
        return true;
    }

    pf::SceneObject* object(std::string_view path) const { return run_->object(path); }
    FrameTestManager& manager() const { return *run_->engine().findWithTag("Manager")->get<FrameTestManager>(); }
    SoundManager& sound() const { return *SoundManager::instance; }

    int timesPlayed(const pf::AudioClip* SoundManager::*clip) const {
        const pf::AudioClip* c = SoundManager::instance->*clip;
        return c ? run_->mixer().timesStarted(c->name) : 0;
    }

private:
    detail::FrameContentRoot content_;  // first: it outlives the run
    std::unique_ptr<GameRun> run_;
};

}  // namespace ft::testing
