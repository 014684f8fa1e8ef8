#include "recovery.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "game/scene_catalogue.h"
#include "platform/desktop/autoplay.h"

namespace monkey {

std::vector<std::string> levelScenes(const std::string& contentRoot) {
    std::vector<std::string> levels;
    for (const std::string& scene : scenesWithFiles(contentRoot)) {
        std::ifstream file(std::filesystem::path(contentRoot) / "scenes" / ft::sceneCatalogue().find(scene)->second);
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        if (text.find(R"("tag":"Manager")") != std::string::npos || text.find(R"("tag": "Manager")") != std::string::npos) levels.push_back(scene);
    }
    return levels;
}

RecoveryPlan planRecovery(const std::vector<std::string>& levels, std::uint64_t seed, int index) {
    RecoveryPlan plan{planRun(levels, seed, index, 0)};
    std::mt19937_64 random(plan.run.seed);
    plan.clumsySeconds = std::uniform_real_distribution<double>(3, 12)(random);
    const double lead = std::uniform_real_distribution<double>(-0.33, 1)(random);
    plan.leadShare = std::max(lead, 0.0);
    return plan;
}

RecoveryInput::RecoveryInput(pf::Engine& engine, std::uint64_t seed, double leadSeconds, double clumsySeconds)
    : engine_(engine), seed_(seed), leadSeconds_(leadSeconds), clumsySeconds_(clumsySeconds) {}

void RecoveryInput::fill(pf::InputState& state, std::uint64_t frame, double time, const pf::Engine& engine) {
    if (!leadOver_) {
        // The lead hands over only with its finger up, so that no touch is cut off.
        leadOver_ = time >= leadSeconds_ && !state.pointerHeld;
        if (!leadOver_) {
            if (!lead_) lead_ = pf::makeAutoplay(engine_, seed_ + 1);
            lead_->fill(state, frame, time, engine);
            return;
        }
    }
    if (!clumsy_) clumsy_ = std::make_unique<ClumsyInput>(engine_, seed_, clumsySeconds_);
    if (!clumsy_->done()) {
        clumsy_->fill(state, frame, time, engine);
        if (!clumsy_->done()) return;
    }
    if (!autoplay_) {
        autoplay_ = pf::makeAutoplay(engine_, seed_);
        handedOverAt_ = time;
    }
    autoplay_->fill(state, frame, time, engine);
}

}  // namespace monkey
