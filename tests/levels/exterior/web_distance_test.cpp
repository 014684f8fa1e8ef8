// Rub progress: content gives the travel for a 720-pixel-high screen and every screen
// gets the same effort; a target that needs no travel is refused; and every target
// of the level is a proper one.
#include <gtest/gtest.h>

#include "exterior_run.h"
#include "framework/framework_registry.h"
#include "platform/physics/physics.h"
#include "support/scene_fixture.h"
#include "support/screen_case.h"

namespace ft::testing {
namespace {

class RubEffort : public ::testing::TestWithParam<ScreenCase> {};

// The frames the test's scrub takes to clean the first floor patch on a screen.
int framesToScrubAPatch(ExteriorRun& level) {
    level.openTask("0/1/0");
    pf::SceneObject& scrubber = *level.level().floorCleaner;
    pf::SceneObject& patch = *level.level().floorDirtParent->child(0);
    level.press(scrubber);
    return level.rub(scrubber, *scrubber.child(0), patch, [&] { return patch.get<WebDistance>()->finished(); });
}

// One run at a time: a run owns the game's run-long services.
struct Scrub {
    float requiredDist = 0;
    int frames = 0;
};
Scrub scrubAPatch(int width, int height) {
    ExteriorRun level(width, height);
    EXPECT_TRUE(level.loaded);
    const float requiredDist = level.progressOf("FloorDirt/Patch0").requiredDist;
    return {requiredDist, framesToScrubAPatch(level)};
}

TEST_P(RubEffort, TheSameScrubCleansAPatchInTheSameTimeOnEveryScreen) {
    const Scrub reference = scrubAPatch(1280, 720);
    const Scrub here = scrubAPatch(GetParam().width, GetParam().height);
    EXPECT_FLOAT_EQ(here.requiredDist, reference.requiredDist * static_cast<float>(GetParam().height) / 720);
    EXPECT_GT(reference.frames, 60);  // seconds of scrubbing, not a touch
    // The first touch counts from the screen's corner, which moves with the aspect ratio.
    EXPECT_NEAR(here.frames, reference.frames, reference.frames / 10);
}

INSTANTIATE_TEST_SUITE_P(Exterior, RubEffort,
                         ::testing::Values(ScreenCase{1920, 1080}, ScreenCase{2048, 1536}, ScreenCase{2400, 1080}, ScreenCase{960, 540}),
                         screenName);

TEST(ExteriorRubDistance, ARubOfExactlyTheRequiredTravelFinishesTheTargetOnThatFrame) {
    ExteriorRun level;
    ASSERT_TRUE(level.loaded);
    level.openTask("0/1/0");
    pf::SceneObject& scrubber = *level.level().floorCleaner;
    pf::SceneObject& patch = *level.level().floorDirtParent->child(0);
    auto* progress = patch.get<WebDistance>();
    level.press(scrubber);
    level.aimAt(scrubber, *scrubber.child(0), patch.worldPosition());
    ASSERT_GT(progress->currentDist, 0);  // in contact
    ASSERT_FALSE(progress->finished());

    // The next frame's travel is a few pixels, and exactly what is still missing.
    const pf::Vec2 next = level.run->pointer() + pf::Vec2{3, 4};
    progress->requiredDist = progress->currentDist + pf::distance(progress->LastPos, pf::Vec3{next.x, next.y, 0});
    level.run->pointerMove(next);
    level.run->frame();
    EXPECT_EQ(progress->currentDist, progress->requiredDist);
    EXPECT_TRUE(progress->finished());
    EXPECT_FALSE(patch.activeSelf());
    EXPECT_EQ(ExteriorManager::floorDirtCounter, 1);
}

TEST(ExteriorRubDistance, ATargetThatNeedsNoTravelIsRefusedWithAClearError) {
    pf::testing::SceneFixture f(registerFrameworkComponents);
    f.writeScene("Targets", R"({"objects": [
      {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "Zero", "layer": 8, "components": [{"type": "BoxCollider"}, {"type": "WebDistance", "requiredDist": 0}]},
      {"name": "Negative", "layer": 8, "components": [{"type": "BoxCollider"}, {"type": "WebDistance", "requiredDist": -40}]},
      {"name": "Missing", "layer": 8, "components": [{"type": "BoxCollider"}, {"type": "WebDistance"}]},
      {"name": "Fine", "layer": 8, "components": [{"type": "BoxCollider"}, {"type": "WebDistance", "requiredDist": 500}]}
    ]})");
    ASSERT_TRUE(f.start("Targets"));
    for (const char* name : {"Zero", "Negative", "Missing"}) {
        bool reported = false;
        for (const auto& line : f.run().log().lines())
            reported = reported || (line.isError && line.text.find(name) != std::string::npos && line.text.find("requiredDist") != std::string::npos);
        EXPECT_TRUE(reported) << name;
        EXPECT_FALSE(f.find(name)->get<pf::BoxCollider>()->enabled()) << name;
    }
    EXPECT_TRUE(f.find("Fine")->get<pf::BoxCollider>()->enabled());
    EXPECT_EQ(f.run().log().lines().size(), 3u);
}

TEST(ExteriorRubDistance, EveryColliderOnARubLayerIsAProperTarget) {
    ExteriorRun level;
    ASSERT_TRUE(level.loaded);
    for (const auto& line : level.run->log().lines()) EXPECT_FALSE(line.isError) << line.text;
    int targets = 0;
    level.engine().forEachObject([&](pf::SceneObject& o) {
        if (o.layer() < 8 || o.layer() > 12 || !o.get<pf::BoxCollider>()) return;
        ++targets;
        const auto* progress = o.get<WebDistance>();
        ASSERT_NE(progress, nullptr) << o.describe();
        EXPECT_GT(progress->requiredDist, 0) << o.describe();
        EXPECT_TRUE(o.get<pf::BoxCollider>()->enabled()) << o.describe();
    });
    EXPECT_EQ(targets, 3 + 2 + 5 + 5 + 1);  // patches, puddles, spots, soap layers, truck body
}

}  // namespace
}  // namespace ft::testing
