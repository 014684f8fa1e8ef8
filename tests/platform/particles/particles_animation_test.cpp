#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/particles/particles.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/animation.h"

#include <set>
#include "support/scene_fixture.h"

namespace pf {
namespace {

using testing::SceneFixture;

const char* kScene = R"({"objects": [
  {"name": "Main Camera", "components": [{"type": "Camera"}]},
  {"name": "Burst", "position": [2, 1, 0], "components": [{"type": "ParticleSystem", "sprite": "particles/star.svg",
     "burst": 12, "rate": 0, "lifetime": [1, 1], "speed": [1, 1], "gravity": [0, 0], "playOnAwake": false}]},
  {"name": "Fountain", "components": [{"type": "ParticleSystem", "sprite": "particles/drop.svg",
     "rate": 30, "looping": true, "playOnAwake": true, "lifetime": [0.5, 0.5], "maxParticles": 100}]},
  {"name": "Wiggle", "components": [{"type": "AnimationPlayer", "enabled": false, "length": 1, "loop": true, "tracks": [
     {"property": "rotation", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [0, 0, 20]}, {"time": 1, "value": [0, 0, 0]}]},
     {"property": "sprite", "target": "0", "keys": [{"time": 0, "sprite": "ui/dot.svg"}, {"time": 0.5, "sprite": "ui/lock.svg"}]}]}],
   "children": [{"name": "Face", "components": [{"type": "SpriteRenderer"}]}]}
]})";

struct EffectsTest : ::testing::Test {
    SceneFixture f;
    void SetUp() override {
        f.writeScene("Effects", kScene);
        ASSERT_TRUE(f.start("Effects"));
    }
    ParticleSystem& ps(const char* name) { return *f.find(name)->get<ParticleSystem>(); }
};

TEST_F(EffectsTest, ABurstStartsAtItsObjectAndLivesItsLifetimeOnGameTime) {
    ParticleSystem& burst = ps("Burst");
    EXPECT_TRUE(burst.particles().empty());
    burst.play();
    ASSERT_EQ(burst.particles().size(), 12u);
    EXPECT_EQ(burst.particles()[0].position, (Vec3{2, 1, 0}));
    f.engine().setTimeScale(0);
    f.run().frames(120);  // frozen: nothing moves, nothing dies
    EXPECT_EQ(burst.particles().size(), 12u);
    EXPECT_EQ(burst.particles()[0].position, (Vec3{2, 1, 0}));
    f.engine().setTimeScale(1);
    f.run().frames(30);
    EXPECT_NEAR(distance(burst.particles()[0].position, {2, 1, 0}), 0.5f, 1e-3);  // speed 1 for half a second
    f.run().frames(31);
    EXPECT_TRUE(burst.particles().empty());
}

TEST_F(EffectsTest, ALoopingEffectKeepsASteadyCountAndStopEndsEmission) {
    ParticleSystem& fountain = ps("Fountain");
    EXPECT_TRUE(fountain.isPlaying());
    f.run().frames(120);
    EXPECT_NEAR(static_cast<double>(fountain.particles().size()), 15, 2);  // 30 per second, half a second each
    fountain.stop();
    EXPECT_FALSE(fountain.isPlaying());
    f.run().frames(40);
    EXPECT_TRUE(fountain.particles().empty());
}

TEST_F(EffectsTest, AnAnimationPlaysOnlyWhileSwitchedOnAndStopsWhereItIs) {
    SceneObject& wiggle = *f.find("Wiggle");
    auto& player = *wiggle.get<AnimationPlayer>();
    f.run().frames(30);
    EXPECT_EQ(wiggle.localEuler().z, 0);
    player.setEnabled(true);
    f.run().frames(15);  // a quarter of the clip: half way up
    EXPECT_NEAR(wiggle.localEuler().z, 10, 0.5f);
    EXPECT_EQ(wiggle.child(0)->get<SpriteRenderer>()->sprite->name, "dot");
    f.run().frames(15);
    EXPECT_EQ(wiggle.child(0)->get<SpriteRenderer>()->sprite->name, "lock");
    player.setEnabled(false);
    const float stoppedAt = wiggle.localEuler().z;
    f.run().frames(20);
    EXPECT_EQ(wiggle.localEuler().z, stoppedAt);
    player.setEnabled(true);  // switched on again: from the start
    f.run().frame();
    EXPECT_LT(wiggle.localEuler().z, 1);
}

TEST(DeviceRandom, IsSeededAndStaysInItsRanges) {
    RecordingDevice a, b;
    a.seed(42);
    b.seed(42);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int v = a.randomInt(0, 3);
        EXPECT_EQ(v, b.randomInt(0, 3));
        seen.insert(v);
        const float x = a.randomFloat(-1, 1);
        EXPECT_EQ(x, b.randomFloat(-1, 1));
        EXPECT_GE(x, -1);
        EXPECT_LE(x, 1);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));  // the upper bound is excluded
    EXPECT_EQ(a.randomInt(5, 5), 5);
}

}  // namespace
}  // namespace pf
