/*
 * Turns a run's index into its whole plan by reading it as a number with mixed digits: scene
 * changes fastest, then stored state, screen shape and frame rate. Nothing carries over between
 * calls, so one run can be planned alone.
 */
#include "run_plan.h"

#include <filesystem>
#include <random>

#include "game/scene_catalogue.h"

namespace monkey {
namespace {

struct ScreenShape {
    int width, height;
};
// A 16:9 laptop window, a 20:9 phone and a 4:3 tablet.
constexpr ScreenShape kShapes[] = {{1280, 720}, {2400, 1080}, {2048, 1536}};
constexpr int kFrameRates[] = {60, 30};

}  // namespace

std::vector<std::string> scenesWithFiles(const std::string& contentRoot) {
    std::vector<std::string> scenes;
    for (const auto& [name, file] : ft::sceneCatalogue())
        if (std::filesystem::exists(std::filesystem::path(contentRoot) / "scenes" / file)) scenes.push_back(name);
    return scenes;
}

RunPlan planRun(const std::vector<std::string>& scenes, std::uint64_t seed, int index, double seconds) {
    const auto states = storedStates();
    // Consecutive runs walk through every scene and state first, then shapes and rates.
    const std::size_t combos = scenes.size() * states.size();
    const std::size_t i = static_cast<std::size_t>(index);
    RunPlan plan;
    plan.index = index;
    // With 5 scenes and 4 states, combos is 20 and run 47 gets scene 2, state 1 (47 / 5 = 9, 9 %
    // 4), shape 2 and 60 fps.
    plan.scene = scenes[i % scenes.size()];
    plan.state = states[(i / scenes.size()) % states.size()];
    const ScreenShape shape = kShapes[(i / combos) % std::size(kShapes)];
    plan.width = shape.width;
    plan.height = shape.height;
    plan.fps = kFrameRates[(i / combos / std::size(kShapes)) % std::size(kFrameRates)];
    // The seed goes in as two halves because seed_seq keeps 32 bits of each value.
    std::seed_seq mix{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32), static_cast<std::uint32_t>(index)};
    std::mt19937_64 random(mix);
    plan.seed = random() % 1'000'000'000;
    plan.seconds = seconds;
    plan.eventsPerSecond = std::uniform_real_distribution<double>(20, 50)(random);
    return plan;
}

}  // namespace monkey
