#include "platform/time/tween.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/scene_fixture.h"

namespace pf {
namespace {

using testing::SceneFixture;

TEST(Pulse, PingPongHasNoDriftAfterMinutesAtAnyFrameRate) {
    for (int fps : {30, 60, 144, 7}) {
        SCOPED_TRACE(fps);
        SceneFixture f({}, fps);
        SceneObject& o = f.engine().createObject("Pulsing");
        pulse(o, 1.5f, 0.4f);
        // Five minutes; the scale must follow the ideal triangle wave of the game time
        // that has passed since the pulse started (before the first frame).
        const int frames = 300 * fps;
        double worst = 0;
        for (int i = 1; i <= frames; ++i) {
            f.run().frame();
            const double t = i / static_cast<double>(fps);
            const double legs = t / 0.4;
            double phase = legs - std::floor(legs);
            if (static_cast<long long>(std::floor(legs)) % 2 == 1) phase = 1 - phase;
            worst = std::max(worst, std::abs(o.localScale().x - (1 + 0.5 * phase)));
        }
        EXPECT_LT(worst, 1e-3);
    }
}

// A pulse given no leg time turns at 0.4 s: still growing a frame before, shrinking a
// frame after, and back at its start a frame after 0.8 s.
TEST(Pulse, ALegLastsFourTenthsOfASecondUnlessGivenAnother) {
    SceneFixture f({}, 60);
    SceneObject& o = f.engine().createObject("Pulsing");
    pulse(o, 1.5f);
    std::vector<float> scales{o.localScale().x};
    for (int i = 0; i < 60; ++i) {
        f.run().frame();
        scales.push_back(o.localScale().x);
    }
    // scales[i] at i / 60 s: the turn at frame 24, the way back ends at frame 48.
    EXPECT_GT(scales[23], scales[22]) << "growing a frame before 0.4 s";
    EXPECT_NEAR(scales[24], 1.5f, 1e-3f);
    EXPECT_LT(scales[25], scales[24]) << "shrinking a frame after";
    EXPECT_LT(scales[47], scales[46]) << "still shrinking a frame before 0.8 s";
    EXPECT_NEAR(scales[48], 1.0f, 1e-3f);
    EXPECT_GT(scales[49], scales[48]) << "growing again a frame after";
}

TEST(Pulse, StopRemovesEveryTweenAndSetsTheRestScale) {
    SceneFixture f;
    SceneObject& o = f.engine().createObject("Pulsing");
    pulse(o, 1.2f);
    f.engine().tweens().rotateLocal(o, {0, 0, 90}, 5);
    f.run().frames(10);
    stopPulse(o, 100);
    f.run().frames(10);
    EXPECT_EQ(o.localScale(), Vec3::uniform(100));
    EXPECT_FALSE(f.engine().tweens().isTweening(o));
    EXPECT_LT(o.localEuler().z, 90);  // the rotation stopped where it was
}

TEST(Tweens, StandStillAtTimeScaleZeroAndGoOnAfterwards) {
    SceneFixture f;
    SceneObject& o = f.engine().createObject("Mover");
    f.engine().tweens().move(o, {10, 0, 0}, 1.0f);
    f.run().frames(30);  // half way
    const float halfWay = o.worldPosition().x;
    EXPECT_NEAR(halfWay, 5, 1e-3);
    f.engine().setTimeScale(0);
    f.run().frames(600);
    EXPECT_FLOAT_EQ(o.worldPosition().x, halfWay);
    f.engine().setTimeScale(1);
    f.run().frames(30);
    EXPECT_FLOAT_EQ(o.worldPosition().x, 10);
}

TEST(Tweens, DelayCompletionAndValueCallbacks) {
    SceneFixture f;
    SceneObject& o = f.engine().createObject("Owner");
    std::vector<float> values;
    int completions = 0;
    f.engine().tweens().value(o, 0, 1, 0.5f).delay(0.25f).onUpdate([&](float v) { values.push_back(v); }).onComplete([&] { ++completions; });
    f.run().frames(15);  // 0.25 s of delay: nothing yet
    EXPECT_TRUE(values.empty() || values.front() == 0);
    f.run().frames(60);
    EXPECT_EQ(completions, 1);
    ASSERT_FALSE(values.empty());
    EXPECT_FLOAT_EQ(values.back(), 1);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(f.engine().tweens().count(), 0u);
}

TEST(Tweens, AnchoredAxesMoveIndependently) {
    SceneFixture f;
    SceneObject& o = f.engine().createObject("Panel");
    o.makeUi({});
    o.setAnchoredPosition({1, 2, 3});
    f.engine().tweens().moveAnchored(o, 0, 5, 0.5f);
    f.engine().tweens().moveAnchored(o, 1, -2, 0.5f).ease(Ease::OutBack);
    f.run().frames(40);
    EXPECT_EQ(o.anchoredPosition(), (Vec3{5, -2, 3}));
}

TEST(Tweens, ACallbackMayCancelAndStartTweens) {
    SceneFixture f;
    SceneObject& o = f.engine().createObject("Owner");
    int restarted = 0;
    f.engine().tweens().value(o, 0, 1, 0.1f).onComplete([&] {
        f.engine().tweens().cancelAll(o);
        f.engine().tweens().scale(o, {2, 2, 2}, 0.1f).onComplete([&] { ++restarted; });
    });
    f.run().frames(30);
    EXPECT_EQ(restarted, 1);
    EXPECT_EQ(o.localScale(), (Vec3{2, 2, 2}));
}

class Listener : public Component {
public:
    int hits = 0;
    void Hit() { ++hits; }
};

TEST(Tweens, ANamedCallbackEndsWithTheObjectOfItsComponent) {
    SceneFixture f([](Registry& r) { r.component<Listener>("Listener").op("Hit", &Listener::Hit); });
    f.writeScene("Two", R"({"objects": [{"name": "Mover"}, {"name": "Ear", "components": [{"type": "Listener"}]}]})");
    ASSERT_TRUE(f.start("Two"));
    SceneObject& mover = *f.find("Mover");
    f.engine().tweens().value(mover, 0, 1, 0.2f).onComplete(f.find("Ear")->get<Listener>(), "Hit");
    f.engine().destroy(*f.find("Ear"));
    f.run().frames(30);  // the listener is freed: the tween must not call it (sanitizers)
    EXPECT_EQ(f.engine().tweens().count(), 0u);
}

TEST(Tweens, NothingCompletesWhileTimeStandsStill) {
    SceneFixture f;
    SceneObject& o = f.engine().createObject("Instant");
    int completions = 0;
    f.engine().setTimeScale(0);
    f.engine().tweens().scale(o, {3, 3, 3}, 0).onComplete([&] { ++completions; });
    f.run().frames(10);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(o.localScale(), Vec3::one());
    f.engine().setTimeScale(1);
    f.run().frame();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(o.localScale(), (Vec3{3, 3, 3}));
}

TEST(Tweens, PauseHoldsOnlyThatObject) {
    SceneFixture f;
    SceneObject& a = f.engine().createObject("A");
    SceneObject& b = f.engine().createObject("B");
    f.engine().tweens().move(a, {1, 0, 0}, 0.5f);
    f.engine().tweens().move(b, {1, 0, 0}, 0.5f);
    f.engine().tweens().pause(a, true);
    f.run().frames(40);
    EXPECT_FLOAT_EQ(a.worldPosition().x, 0);
    EXPECT_FLOAT_EQ(b.worldPosition().x, 1);
    f.engine().tweens().pause(a, false);
    f.run().frames(40);
    EXPECT_FLOAT_EQ(a.worldPosition().x, 1);
}

}  // namespace
}  // namespace pf
