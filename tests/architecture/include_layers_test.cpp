// The layers of src/, read from its #include lines. Each file may include its own layer and
// the layers below it, never one above:
//
//   engine     src/platform/ except the backends: no SDL, nothing of the game
//   backends   src/platform/sdl, headless, desktop: the engine and each other
//   ads        src/ads         the ad wrapper and the rate-prompt calls, over the engine
//   shell      src/shell       title, selection, loading panel, sound, stored keys
//   framework  src/framework   the level frame, the drag, the rub family, the cooking kit
//   levels     src/levels/X    one level; never another level (what two share is framework)
//   game       src/game        the registry and the scene catalogue of the whole game
//   entry      src/main.cpp    the desktop entry: the only game file that reaches a backend
//
// The game reaches the engine's ad and rate-prompt services (platform/ads, platform/rate) only
// through ads/, and SDL's headers are included by the SDL backend alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace ft::testing {
namespace {

namespace fs = std::filesystem;

enum class Layer { Engine, Backend, Ads, Shell, Framework, Level, Game, Entry };

const char* layerName(Layer layer) {
    switch (layer) {
        case Layer::Engine: return "engine";
        case Layer::Backend: return "backend";
        case Layer::Ads: return "ads";
        case Layer::Shell: return "shell";
        case Layer::Framework: return "framework";
        case Layer::Level: return "level";
        case Layer::Game: return "game";
        case Layer::Entry: return "entry";
    }
    return "?";
}

struct Place {
    Layer layer;
    std::string level;         // the level's folder, for Layer::Level
    bool adServices = false;  // platform/ads or platform/rate
};

// Where a file of src/ belongs, from its path relative to src/; nothing for a folder that
// has no layer yet (a new top folder must be given one here).
std::optional<Place> placeOf(const std::string& path) {
    const auto slash = path.find('/');
    const std::string top = path.substr(0, slash);
    const std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    const std::string second = rest.substr(0, rest.find('/'));
    const bool in_folder = rest.find('/') != std::string::npos;  // below top/, not at its top
    if (path == "main.cpp") return Place{Layer::Entry, ""};
    if (slash == std::string::npos) return std::nullopt;
    if (top == "platform") {
        const bool backend = in_folder && (second == "sdl" || second == "headless" || second == "desktop");
        const bool ad_services = in_folder && (second == "ads" || second == "rate");
        return Place{backend ? Layer::Backend : Layer::Engine, "", ad_services};
    }
    if (top == "ads") return Place{Layer::Ads, ""};
    if (top == "shell") return Place{Layer::Shell, ""};
    if (top == "framework") return Place{Layer::Framework, ""};
    if (top == "levels" && in_folder) return Place{Layer::Level, second};
    if (top == "game") return Place{Layer::Game, ""};
    return std::nullopt;
}

// Why `from` may not include `target` (both relative to src/), or nothing when it may.
std::optional<std::string> layerFault(const std::string& from, const std::string& target) {
    const auto a = placeOf(from);
    const auto b = placeOf(target);
    if (!a) return from + " lies in no layer";
    if (!b) return target + " lies in no layer";
    const std::string names = std::string(" (") + layerName(a->layer) + " includes " + layerName(b->layer) + ")";
    if (b->layer == Layer::Entry) return "nothing includes the entry" + names;
    if (a->layer == Layer::Engine && b->layer != Layer::Engine) return "the engine includes only the engine" + names;
    if (a->layer == Layer::Backend && b->layer != Layer::Engine && b->layer != Layer::Backend)
        return "a backend includes only the engine and the backends" + names;
    if (b->layer == Layer::Backend && a->layer != Layer::Backend && a->layer != Layer::Entry)
        return "only the backends and the desktop entry include a backend" + names;
    if (b->adServices && a->layer > Layer::Ads && a->layer < Layer::Entry)
        return "the game reaches the ad and rate-prompt services only through ads/" + names;
    if (a->layer == Layer::Level && b->layer == Layer::Level && a->level != b->level)
        return "a level never includes another level: what two levels share is in framework/" + names;
    if (b->layer > a->layer) return "a layer above its own" + names;
    return std::nullopt;
}

TEST(IncludeLayers, RuleTellsEachCrossingApart) {
    struct Case {
        const char* from;
        const char* target;
        bool allowed;
    };
    const Case cases[] = {
        // the game's layers, upwards refused and downwards allowed
        {"ads/mob_ads_network.cpp", "shell/stored_keys.h", false},
        {"shell/main.cpp", "ads/mob_ads_network.h", true},
        {"shell/sound_manager.cpp", "framework/level_manager.h", false},
        {"framework/level_manager.cpp", "shell/sound_manager.h", true},
        {"framework/cooking/box_delivery.cpp", "levels/burger/burger_registry.h", false},
        {"levels/burger/burger_making_manager.cpp", "framework/cooking/cooking_manager.h", true},
        {"levels/pasta/pasta_making_manager.cpp", "levels/pasta/pasta_parts_anim.h", true},
        {"levels/pasta/pasta_making_manager.cpp", "levels/burger/burger_cooking_tools.h", false},
        {"levels/pizza/pizza_manager.cpp", "game/game_registry.h", false},
        {"game/game_registry.cpp", "levels/pizza/pizza_registry.h", true},
        // the engine sees nothing of the game or of a backend
        {"platform/core/engine.cpp", "shell/stored_keys.h", false},
        {"platform/core/engine.cpp", "platform/sdl/scene_renderer.h", false},
        {"platform/rate/rate_prompt.h", "platform/desktop/start_up.h", false},
        {"platform/ads/ad_service.h", "platform/ads/ad_event.h", true},
        // the ad services: reached from the game through the ad wrapper only
        {"ads/mob_ads_network.h", "platform/ads/ad_service.h", true},
        {"ads/rate_prompt_calls.cpp", "platform/rate/rate_prompt.h", true},
        {"shell/main.cpp", "platform/ads/ad_service.h", false},
        {"levels/decoration/assembling_manager.cpp", "platform/rate/rate_prompt.h", false},
        {"levels/decoration/assembling_manager.cpp", "ads/rate_prompt_calls.h", true},
        // the backends: the engine and each other, reached only from the desktop entry
        {"platform/sdl/desktop_app.cpp", "platform/desktop/autoplay.h", true},
        {"platform/headless/headless_run.h", "platform/desktop/folder_content.h", true},
        {"platform/sdl/desktop_app.cpp", "platform/rate/rate_prompt.h", true},
        {"platform/sdl/desktop_app.cpp", "game/game_registry.h", false},
        {"shell/main.cpp", "platform/sdl/desktop_app.h", false},
        {"levels/exterior/exterior_manager.cpp", "platform/headless/headless_run.h", false},
        {"main.cpp", "platform/sdl/desktop_app.h", true},
        {"main.cpp", "game/game_registry.h", true},
        {"game/scene_catalogue.cpp", "main.cpp", false},
        // a place with no layer is a fault, not a pass
        {"tools/x.cpp", "platform/core/engine.h", false},
        {"shell/main.cpp", "unknown/thing.h", false},
        {"levels/loose_file.h", "platform/core/engine.h", false},
    };
    for (const Case& c : cases) {
        const auto fault = layerFault(c.from, c.target);
        EXPECT_EQ(!fault.has_value(), c.allowed) << c.from << " -> " << c.target << ": " << fault.value_or("allowed");
    }
}

struct Include {
    std::string target;  // relative to src/, or the header's name for <...>
    bool system = false;
    int line = 0;
};

std::vector<Include> includesOf(const fs::path& file, const fs::path& src) {
    static const std::regex line_form(R"re(^\s*#\s*include\s*([<"])([^>"]+)[>"])re");
    std::vector<Include> found;
    std::ifstream in(file);
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        std::smatch m;
        if (!std::regex_search(text, m, line_form)) continue;
        Include include{m[2].str(), m[1].str() == "<", number};
        // A quoted name that is not rooted at src/ is beside the including file.
        if (!include.system && !fs::exists(src / include.target))
            include.target = fs::relative(file.parent_path() / include.target, src).generic_string();
        found.push_back(include);
    }
    return found;
}

TEST(IncludeLayers, EveryIncludeOfTheSourcesKeepsToTheLayers) {
    const fs::path src = fs::path(FOODTRUCK_SOURCE_DIR) / "src";
    std::vector<std::string> faults;
    std::vector<int> files_per_layer(static_cast<int>(Layer::Entry) + 1, 0);
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        const std::string from = fs::relative(entry.path(), src).generic_string();
        const auto place = placeOf(from);
        if (!place) {
            faults.push_back(from + " lies in no layer");
            continue;
        }
        ++files_per_layer[static_cast<int>(place->layer)];
        const bool sdl_backend = from.starts_with("platform/sdl/");
        for (const Include& include : includesOf(entry.path(), src)) {
            const std::string where = from + ":" + std::to_string(include.line) + " includes " + include.target + ": ";
            if (include.system) {
                if (include.target.starts_with("SDL") && !sdl_backend) faults.push_back(where + "SDL only in platform/sdl");
                continue;
            }
            if (!fs::exists(src / include.target)) {
                faults.push_back(where + "no such file in src/");
                continue;
            }
            if (const auto fault = layerFault(from, include.target)) faults.push_back(where + *fault);
        }
    }
    for (int layer = 0; layer < static_cast<int>(files_per_layer.size()); ++layer)
        EXPECT_GT(files_per_layer[layer], 0) << "no file found in the " << layerName(static_cast<Layer>(layer)) << " layer";
    std::string listed;
    for (const std::string& fault : faults) listed += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " includes cross the layers:" << listed;
}

// The engine's folders are its map: a new engine file goes into the folder of its concern
// (docs/architecture.md lists them), never loose beside them.
TEST(IncludeLayers, TheEngineKeepsNoFileOutsideItsFolders) {
    const fs::path platform = fs::path(FOODTRUCK_SOURCE_DIR) / "src" / "platform";
    for (const fs::path& tree : {platform, fs::path(FOODTRUCK_SOURCE_DIR) / "tests" / "platform"})
        for (const auto& entry : fs::directory_iterator(tree))
            EXPECT_TRUE(entry.is_directory()) << entry.path().lexically_relative(FOODTRUCK_SOURCE_DIR).generic_string()
                                              << " lies loose at the top of the engine; put it in its concern's folder";
}

}  // namespace
}  // namespace ft::testing
