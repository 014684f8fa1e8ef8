// Engine costs without rendering: a busy frame, a ray cast, loading a scene file.
#include <benchmark/benchmark.h>

#include <sstream>

#include "platform/content/field_codec.h"
#include "platform/core/engine.h"
#include "platform/particles/particles.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/tween.h"
#include "support/scene_fixture.h"

namespace {

using pf::testing::SceneFixture;

// A scene of `objects` sprites in groups of ten under a screen canvas, each with a collider.
std::string makeScene(int objects, int particleSystems) {
    std::ostringstream s;
    s << R"({"objects": [{"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},)";
    s << R"({"name": "World", "children": [)";
    // Integer division drops any remainder, so 205 objects would still give 20 groups of ten.
    // Groups fill rows of twenty: group 25 sits at x = 25 % 20 - 10 = -5, y = 25 / 20 - 2 = -1.
    for (int g = 0; g < objects / 10; ++g) {
        s << (g ? "," : "") << R"({"name": "Group)" << g << R"(", "position": [)" << (g % 20) - 10 << ", " << (g / 20) - 2 << R"(, 0], "children": [)";
        for (int i = 0; i < 10; ++i) {
            // Items stand 0.1 apart with boxes 0.3 wide, so neighbours in a group overlap; item 9
            // is at y 0.9, turned by 81 and drawn at order 9.
            s << (i ? "," : "") << R"({"name": "Item)" << i << R"(", "layer": 8, "position": [0.1, )" << i * 0.1 << R"(, 0], "rotation": )" << i * 9
              << R"(, "components": [{"type": "SpriteRenderer", "sprite": "particles/star.svg", "sortingOrder": )" << i
              << R"(}, {"type": "BoxCollider", "size": [0.3, 0.3]}]})";
        }
        s << "]}";
    }
    s << "]}";
    // Each system brings its own leading comma, so the JSON stays valid with none.
    for (int p = 0; p < particleSystems; ++p)
        s << R"(, {"name": "Sparks)" << p << R"(", "components": [{"type": "ParticleSystem", "sprite": "particles/sparkle.svg", "rate": 40, "looping": true, "playOnAwake": true, "maxParticles": 60}]})";
    s << "]}";
    return s.str();
}

void BM_BusyFrame(benchmark::State& state) {
    SceneFixture f;
    f.writeScene("Busy", makeScene(1000, 5));
    f.start("Busy");
    int tweens = 0;
    f.engine().forEachObject([&](pf::SceneObject& o) {
        // Only the first 300 sprites visited pulse; the rest stay still.
        if (tweens < 300 && o.get<pf::SpriteRenderer>()) {
            pf::pulse(o, 1.1f);
            ++tweens;
        }
    });
    f.run().frames(60);  // particles reach their steady count
    for (auto _ : state) f.run().frame();
    // Read from the engine after the timed frames, not from the local tally of pulses started.
    state.counters["tweens"] = static_cast<double>(f.engine().tweens().count());
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

void BM_RayCast200(benchmark::State& state) {
    SceneFixture f;
    f.writeScene("Rays", makeScene(200, 0));
    f.start("Rays");
    pf::LayerMask mask;
    // Bit 8 matches the "layer": 8 that makeScene gives its items.
    mask.bits = 1u << 8;
    // Worked out once, after the scene has started and has a camera, so the loop times the cast
    // alone.
    const pf::Vec2 screen = f.engine().mainCamera()->worldToScreen({0.1f, 0.45f, 0});
    for (auto _ : state) benchmark::DoNotOptimize(f.engine().physics().raycast(screen, mask));
}
BENCHMARK(BM_RayCast200)->Unit(benchmark::kMicrosecond);

void BM_Load500ObjectScene(benchmark::State& state) {
    SceneFixture f;
    // Written before the loop, so building the JSON is not timed.
    f.writeScene("Big", makeScene(500, 0));
    for (auto _ : state) {
        if (!f.engine().loadSceneNow("Big")) state.SkipWithError("scene did not load");
    }
}
BENCHMARK(BM_Load500ObjectScene)->Unit(benchmark::kMillisecond);

}  // namespace
