// The monkey's recovery runs: in every level, from every stored state, at three screen
// shapes and two frame rates, a few seconds of a clumsy child's play (clumsy_input.h),
// then the autoplay takes over and must finish the level within the game time it needs
// on its own plus a minute. So that the clumsy child meets every stage of a level (tools
// slide in only when their task opens), the autoplay first plays a random share of the
// level (none in a quarter of the runs) and hands over with its finger up. Run n of seed
// s is the same run every time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clumsy_input.h"
#include "platform/desktop/input_source.h"
#include "run_plan.h"

namespace monkey {

inline constexpr double kRecoveryAllowance = 60;  // seconds beyond the autoplay's own time

struct RecoveryPlan {
    RunPlan run;
    double clumsySeconds = 5;
    double leadShare = 0;  // of the autoplay's own time, played before the clumsy child
};

// The scenes of the catalogue that are levels (their file has a level manager).
std::vector<std::string> levelScenes(const std::string& contentRoot);

RecoveryPlan planRecovery(const std::vector<std::string>& levels, std::uint64_t seed, int index);

// The autoplay for `leadSeconds` (until its finger is up), the clumsy child until it is
// done, then a fresh autoplay.
class RecoveryInput : public pf::InputSource {
public:
    RecoveryInput(pf::Engine& engine, std::uint64_t seed, double leadSeconds, double clumsySeconds);
    void fill(pf::InputState& state, std::uint64_t frame, double time, const pf::Engine& engine) override;
    // When the last autoplay took over, in the run's frame time.
    std::optional<double> handedOverAt() const { return handedOverAt_; }

private:
    pf::Engine& engine_;
    std::uint64_t seed_;
    double leadSeconds_;
    std::unique_ptr<pf::InputSource> lead_;
    bool leadOver_ = false;
    std::unique_ptr<ClumsyInput> clumsy_;
    double clumsySeconds_;
    std::unique_ptr<pf::InputSource> autoplay_;
    std::optional<double> handedOverAt_;
};

}  // namespace monkey
