// Helpers for the game shell's play-through tests: a content folder holding the real
// title and selection scenes (with the real art, sounds and templates) and a stand-in
// for every level scene, so a test can follow a scene change to its end without the
// levels; and short names for what the tests look at.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "game/scene_catalogue.h"
#include "platform/ui/ui.h"
#include "shell/stored_keys.h"
#include "support/game_run.h"

namespace ft::testing {

class ShellContent {
public:
    ShellContent() {
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("foodtruck-shell-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "scenes");
        const std::filesystem::path real = std::filesystem::path(contentRoot());
        for (const char* folder : {"art", "sounds", "templates", "texts", "fonts"}) std::filesystem::create_directory_symlink(real / folder, root_ / folder);
        for (const auto& [scene, file] : sceneCatalogue()) {
            if (scene == "0Title" || scene == "1Selection")
                std::filesystem::create_symlink(real / "scenes" / file, root_ / "scenes" / file);
            else
                std::ofstream(root_ / "scenes" / file) << R"({"objects": [{"name": "Main Camera", "components": [{"type": "Camera"}]}]})";
        }
    }
    ~ShellContent() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    ShellContent(const ShellContent&) = delete;
    ShellContent& operator=(const ShellContent&) = delete;

    const std::filesystem::path& root() const { return root_; }
    GameRunOptions options(pf::Settings* settings = nullptr, int fps = 60) const {
        GameRunOptions o;
        o.settings = settings;
        o.fps = fps;
        o.contentRoot = root_.string();
        return o;
    }

private:
    std::filesystem::path root_;
};

// The object at `path` (names from the scene roots); fails the test when it is missing.
inline pf::SceneObject& at(GameRun& run, std::string_view path) {
    pf::SceneObject* object = run.object(path);
    if (!object) {
        ADD_FAILURE() << "no object at " << path;
        throw std::runtime_error("missing object");
    }
    return *object;
}

// Presses and releases the object through the real input path, at its screen point.
inline void press(GameRun& run, std::string_view path) { run.tap(at(run, path)); }

inline bool interactable(GameRun& run, std::string_view path) {
    const auto* button = at(run, path).get<pf::Button>();
    return button && button->interactable;
}

inline std::string spriteName(GameRun& run, std::string_view path) {
    const auto* image = at(run, path).get<pf::Image>();
    return image && image->sprite ? image->sprite->name : std::string{};
}

inline int clicks(GameRun& run) { return run.mixer().timesStarted("buttonClick"); }

inline bool shown(GameRun& run, std::string_view path) { return at(run, path).activeInHierarchy(); }

// The privacy notice was acknowledged on an earlier start.
inline void acknowledgeNotice(pf::Settings& settings) { settings.setInt(keys::kPrivacyPolicyPanelShownOnce, 1); }

// A grown-up went through both questions on an earlier start (and said no to
// personalised ads): the title opens straight onto play.
inline void answerGrownUpQuestions(pf::Settings& settings) {
    acknowledgeNotice(settings);
    settings.setInt(keys::kConsentSet, 0);
}

}  // namespace ft::testing
