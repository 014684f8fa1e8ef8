// The content targets: a copy of the content folder whose scenes and templates are
// links to the real ones, beside which the input is written as one more file, and a
// headless game run over it with every component type of the game.
#pragma once

#include <string>

#include "fuzz_support.h"
#include "support/game_run.h"

namespace fuzz {

// The content folder of the scratch folder (made once): art, sounds and texts linked, every
// scene and template file linked one by one, so the input can sit among them.
inline std::string fuzzContentRoot() {
    static const std::string root = [] {
        namespace fs = std::filesystem;
        const fs::path real = fs::path(FOODTRUCK_SOURCE_DIR) / "content";
        const fs::path copy = scratchFolder() / "content";
        fs::create_directories(copy);
        fs::create_directory_symlink(real / "art", copy / "art");
        fs::create_directory_symlink(real / "sounds", copy / "sounds");
        fs::create_directory_symlink(real / "texts", copy / "texts");
        for (const char* folder : {"scenes", "templates"}) {
            fs::create_directories(copy / folder);
            for (const auto& entry : fs::directory_iterator(real / folder)) fs::create_symlink(entry.path(), copy / folder / entry.path().filename());
        }
        return copy.string();
    }();
    return root;
}

// A game run on the scratch content with the catalogue plus the scene "Fuzz".
struct FuzzRun : ft::testing::GameRun {
    FuzzRun() : ft::testing::GameRun(options()) {
        auto catalogue = ft::sceneCatalogue();
        catalogue["Fuzz"] = "Fuzz.json";
        engine().setSceneCatalogue(catalogue);
    }
    static ft::testing::GameRunOptions options() {
        ft::testing::GameRunOptions o;
        o.contentRoot = fuzzContentRoot();
        return o;
    }
    // A few frames with a tap in the middle, so start steps, updates and a button run.
    void play() {
        frames(3);
        tap(pf::Vec2{640, 360});
        frames(3);
    }
};

}  // namespace fuzz
