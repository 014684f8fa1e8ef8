#include "platform/time/sequencer.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "support/scene_fixture.h"

namespace pf {
namespace {

using testing::SceneFixture;

// A component whose routines and operations the tests drive.
class Probe : public Component {
public:
    Routine destroysItself() {
        engine().destroy(object());
        co_await wait(0.1f);
        record(99);
    }
    std::vector<std::pair<int, std::uint64_t>> steps;  // (step, frame it ran in)
    int pings = 0;
    void Ping() { ++pings; }
    void record(int step) { steps.push_back({step, engine().frameCount()}); }

    Routine waits(std::vector<float> seconds) {
        record(0);
        for (std::size_t i = 0; i < seconds.size(); ++i) {
            co_await wait(seconds[i]);
            record(static_cast<int>(i) + 1);
        }
    }
};

void registerProbe(Registry& r) { r.component<Probe>("Probe").op("Ping", &Probe::Ping); }

struct Rig {
    explicit Rig(int fps = 60) : fixture(registerProbe, fps) {
        fixture.writeScene("Rig", R"({"objects": [{"name": "P", "components": [{"type": "Probe"}]}]})");
        EXPECT_TRUE(fixture.start("Rig"));
        probe = fixture.find("P")->get<Probe>();
    }
    SceneFixture fixture;
    Probe* probe = nullptr;
};

TEST(Sequences, RunAtOnceToTheFirstWaitAndAWaitOfZeroLastsOneFrame) {
    Rig rig;
    const auto startFrame = rig.fixture.engine().frameCount();
    rig.probe->startRoutine(rig.probe->waits({0, 0, 0}));
    ASSERT_EQ(rig.probe->steps.size(), 1u);
    EXPECT_EQ(rig.probe->steps[0].second, startFrame);
    rig.fixture.run().frames(3);
    ASSERT_EQ(rig.probe->steps.size(), 4u);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(rig.probe->steps[i].second, startFrame + i);
}

TEST(Sequences, WaitsAddUpExactlyAtEveryFrameRate) {
    // The loading routine's waits: 2.4 s in all must end on the frame where 2.4 s have passed.
    const std::vector<float> waits{0.2f, 0.2f, 0.2f, 0.5f, 0.2f, 0.2f, 0.5f, 0.2f, 0.2f};
    for (int fps : {30, 60, 144}) {
        SCOPED_TRACE(fps);
        Rig rig(fps);
        const auto startFrame = rig.fixture.engine().frameCount();
        rig.probe->startRoutine(rig.probe->waits(waits));
        rig.fixture.run().frames(static_cast<int>(2.4 * fps) + 2);
        ASSERT_EQ(rig.probe->steps.size(), waits.size() + 1);
        EXPECT_EQ(rig.probe->steps.back().second - startFrame, static_cast<std::uint64_t>(std::lround(2.4 * fps)));
    }
}

TEST(Sequences, StandStillAtTimeScaleZero) {
    Rig rig;
    rig.probe->startRoutine(rig.probe->waits({0.5f}));
    rig.fixture.engine().setTimeScale(0);
    rig.fixture.run().frames(120);
    EXPECT_EQ(rig.probe->steps.size(), 1u);
    rig.fixture.engine().setTimeScale(1);
    rig.fixture.run().frames(31);
    EXPECT_EQ(rig.probe->steps.size(), 2u);
}

TEST(Sequences, EndWhenStoppedOrWhenTheirObjectIsDestroyed) {
    Rig rig;
    const RoutineId stopped = rig.probe->startRoutine(rig.probe->waits({0.1f, 0.1f}));
    rig.probe->stopRoutine(stopped);
    rig.fixture.run().frames(30);
    EXPECT_EQ(rig.probe->steps.size(), 1u);

    rig.probe->startRoutine(rig.probe->waits({0.1f}));
    rig.probe->invoke("Ping", 0.1f);
    rig.fixture.engine().destroy(rig.probe->object());
    rig.fixture.run().frames(30);
    EXPECT_EQ(rig.fixture.engine().sequences().runningRoutines(), 0u);
    EXPECT_EQ(rig.fixture.engine().sequences().pendingInvokes(), 0u);
}

TEST(Sequences, ARoutineWhoseFirstStepDestroysItsObjectNeverRunsAgain) {
    Rig rig;
    rig.probe->startRoutine(rig.probe->destroysItself());
    rig.probe->invoke("Ping", 0.1f);  // asked for after the destroy: ignored
    EXPECT_EQ(rig.fixture.engine().sequences().runningRoutines(), 0u);
    EXPECT_EQ(rig.fixture.engine().sequences().pendingInvokes(), 0u);
    rig.fixture.run().frames(30);  // the object is freed; nothing may touch it (sanitizers)
}

TEST(DelayedCalls, ACallLeftPendingByASceneUnloadIsNeverFollowedToItsFreedOwner) {
    // The title's 0.4 s "EnableButton" case: the scene goes while the call waits; its
    // owner is freed at once, and a destroy before the next update must not read it.
    Rig rig;
    rig.fixture.writeScene("Next", R"({"objects": [{"name": "Leaving"}, {"name": "Staying"}]})");
    rig.probe->invoke("Ping", 0.4f);
    ASSERT_TRUE(rig.fixture.engine().loadSceneNow("Next"));
    rig.fixture.engine().destroy(*rig.fixture.find("Leaving"));  // under the sanitizers: no use after free
    rig.fixture.run().frames(30);
    EXPECT_EQ(rig.fixture.engine().sequences().pendingInvokes(), 0u);
    EXPECT_NE(rig.fixture.find("Staying"), nullptr);
}

TEST(DelayedCalls, CallTheOperationByNameOnceAfterItsTime) {
    Rig rig;
    rig.probe->invoke("Ping", 0.5f);
    rig.fixture.run().frames(29);
    EXPECT_EQ(rig.probe->pings, 0);
    rig.fixture.run().frames(1);
    EXPECT_EQ(rig.probe->pings, 1);
    rig.fixture.run().frames(60);
    EXPECT_EQ(rig.probe->pings, 1);
}

TEST(DelayedCalls, AnUnknownOperationIsAnErrorNotASilentNoOp) {
    Rig rig;
    rig.probe->invoke("Pong", 0.1f);
    EXPECT_TRUE(rig.fixture.run().log().contains("\"Pong\""));
    EXPECT_EQ(rig.fixture.engine().sequences().pendingInvokes(), 0u);
}

}  // namespace
}  // namespace pf
