// A headless run of the real game content, for play-through tests:
//
//     GameRun run;                       // fresh stored settings, online, 60 fps
//     run.load("0Title");
//     run.tap(run.object("Canvas/PlayButton"));
//     run.seconds(2.5);
#pragma once

#include <string>
#include <string_view>

#include "game/game_registry.h"
#include "game/scene_catalogue.h"
#include "platform/headless/headless_run.h"
#include "platform/scene_object.h"
#include "platform/settings_store.h"

namespace ft::testing {

inline std::string contentRoot() { return std::string(FOODTRUCK_SOURCE_DIR) + "/content"; }

struct GameRunOptions {
    pf::Settings* settings = nullptr;  // null: fresh in-memory settings
    int width = 1280, height = 720;
    int fps = 60;
    bool online = true;
    std::uint64_t seed = 1;
    std::string contentRoot = ft::testing::contentRoot();
};

class GameRun : public pf::HeadlessRun {
public:
    explicit GameRun(GameRunOptions o = {})
        : pf::HeadlessRun(Options{o.contentRoot, &gameRegistry(), o.settings, o.width, o.height, o.fps, o.seed, o.online}) {
        engine().setSceneCatalogue(sceneCatalogue());
    }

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
};

}  // namespace ft::testing
