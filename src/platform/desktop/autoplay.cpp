#include "platform/desktop/autoplay.h"

#include "platform/autoplay/autoplay_bot.h"

namespace pf {
namespace {

// The bot as the run's pointer: it looks at the engine it was made for every frame.
class AutoplayInput : public InputSource {
public:
    AutoplayInput(Engine& engine, std::uint64_t seed) : engine_(engine), bot_(seed) {}
    void fill(InputState& state, std::uint64_t, double, const Engine&) override {
        bot_.fill(state, engine_);
        state.backHeld = false;
    }

private:
    Engine& engine_;
    AutoplayBot bot_;
};

}  // namespace

std::unique_ptr<InputSource> makeAutoplay(Engine& engine, std::uint64_t seed) {
    return std::make_unique<AutoplayInput>(engine, seed);
}

}  // namespace pf
