// The UI animator's rules, on a small scene of one animated element.
#include "shell/ui_animator.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/scene_fixture.h"

namespace ft {
namespace {

using pf::testing::SceneFixture;

// PlayTween takes the index into tweenProperties: 0 grows from 0.5 to 2, 1 is left empty to show
// the defaults, 2 moves without an initialVector, and 3 plays by itself after a wait of one
// second.
constexpr const char* kScene = R"({"objects": [
  {"name": "Main Camera", "components": [{"type": "Camera"}]},
  {"name": "Canvas", "ui": {}, "components": [{"type": "Canvas", "screen": true}], "children": [
    {"name": "Element", "ui": {"position": [2, 1], "size": [1, 1]}, "components": [{"type": "UIAnimator", "tweenProperties": [
      {"tweenType": "scale", "initialVector": [0.5, 0.5, 1], "finalVector": [2, 2, 1], "time": 1, "animationType": "linear"},
      {},
      {"tweenType": "position", "finalVector": [4, 1, 0], "time": 1, "animationType": "linear"},
      {"tweenType": "scale", "initialVector": [0.5, 0.5, 1], "finalVector": [1, 1, 1], "time": 0.5, "animationType": "linear", "OnStartPlay": true, "waitInStart": 1}
    ]}]}
  ]}
]})";

struct Animator : ::testing::Test {
    SceneFixture f{[](pf::Registry& r) { UIAnimator::describe(r); }};
    pf::SceneObject* element = nullptr;
    UIAnimator* animator = nullptr;

    void SetUp() override {
        f.writeScene("Animated", kScene);
        ASSERT_TRUE(f.start("Animated"));
        element = f.find("Element");
        animator = element->get<UIAnimator>();
        // One second of waiting and half a second of growing end at 1.5 s, so after two seconds
        // the tests begin with the scale at rest on 1 and x still at 2.
        f.run().seconds(2);  // the entry played on activation is over
        ASSERT_FLOAT_EQ(element->localScale().x, 1);
    }
    float scale() const { return element->localScale().x; }
    float x() const { return element->anchoredPosition().x; }
};

TEST_F(Animator, AnEntryWithoutWaitActsOneFrameLater) {
    animator->PlayTween(0);
    // The call itself changes nothing yet: the next frame sets initialVector, and the one after
    // that takes the first step towards finalVector.
    EXPECT_FLOAT_EQ(scale(), 1);
    f.run().frame();
    EXPECT_FLOAT_EQ(scale(), 0.5f);
    f.run().frame();
    EXPECT_GT(scale(), 0.5f);
}

TEST_F(Animator, AScaleEntrySnapsToItsStartEvenWhilePlaying) {
    animator->PlayTween(0);
    f.run().seconds(0.5);
    // Above the resting scale of 1, so the drop back to about 0.5 below can only come from the
    // second call.
    ASSERT_GT(scale(), 1.1f);
    animator->PlayTween(0);
    f.run().frames(2);  // acts, then the new animation takes its first step
    // The way from 0.5 to 2 is 1.5 in 60 frames, so one step adds 0.025 and gives 0.525.
    EXPECT_NEAR(scale(), 0.5f + 1.5f / 60, 1e-4);
    f.run().seconds(0.9);
    // About 55 of the 60 steps are done, near 1.875. The first animation, left to run on, would
    // have reached 2 by now.
    EXPECT_LT(scale(), 2);  // still on its way: it started again from the beginning
    f.run().seconds(0.2);
    EXPECT_FLOAT_EQ(scale(), 2);
}

TEST_F(Animator, APositionEntryStartsFromWhereverTheElementIs) {
    animator->PlayTween(2);
    // This frame lets the entry act; the half second after it then covers half of the way from 2
    // to 4, which is 3.
    f.run().frame();
    f.run().seconds(0.5);
    ASSERT_NEAR(x(), 3, 1e-3);
    animator->PlayTween(2);
    f.run().frame();
    f.run().seconds(0.5);
    // A restart from the original x of 2 would give 3 here instead.
    EXPECT_NEAR(x(), 3.5f, 1e-3);  // half of the way from 3 to 4
    f.run().seconds(0.6);
    EXPECT_FLOAT_EQ(x(), 4);
}

TEST_F(Animator, TheDefaultEntryIsAOneSecondBackEasedMoveToTheAnchor) {
    animator->PlayTween(1);
    f.run().frame();
    float lowest = x(), highest = x();
    // 57 frames here and three more below make up the 60 of the default second, so the element is
    // still short of the anchor after the loop and exactly on it at the end.
    for (int i = 0; i < 57; ++i) {  // 0.95 s
        f.run().frame();
        lowest = std::min(lowest, x());
        highest = std::max(highest, x());
    }
    EXPECT_GT(highest, 2.01f);  // it backs off first...
    EXPECT_LT(lowest, -0.01f);  // ...and overshoots the anchor before settling
    EXPECT_NE(x(), 0);
    f.run().frames(3);
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_FLOAT_EQ(element->anchoredPosition().y, 0);
}

TEST_F(Animator, EntriesMarkedForTheStartPlayOnEveryActivation) {
    // Switching the element off and on starts entry 3 afresh, with its full wait.
    element->setActive(false);
    element->setActive(true);
    f.run().seconds(0.5);
    EXPECT_FLOAT_EQ(scale(), 1);  // still waiting its second
    f.run().seconds(0.55);
    // At 1.05 s the entry has snapped to 0.5 and grown for about 0.05 s at one unit a second, so
    // it is near 0.55. This is the check that shows the replay, as the scale is 1 both before and
    // after it.
    EXPECT_LT(scale(), 0.6f);
    f.run().seconds(0.5);
    EXPECT_FLOAT_EQ(scale(), 1);
}

TEST(ScaleObjAnimation, PulsesToOnePointOneAndBackInLegsOfFourTenthsOfASecond) {
    SceneFixture f{[](pf::Registry& r) { ScaleObjAnimation::describe(r); }};
    f.writeScene("Pulsing", R"({"objects": [{"name": "Piece", "components": [{"type": "ScaleObjAnimation"}]}]})");
    ASSERT_TRUE(f.start("Pulsing"));  // its first frame: the pulse begins
    pf::SceneObject& piece = *f.find("Piece");
    // Taken after the first frame, so the times below count from the start of the pulse.
    const double began = f.engine().time();
    // The turning points of the first two legs: the highest scale and the lowest after it.
    float highest = 0, lowest = 2;
    // The strict comparisons keep the first frame that reaches each extreme. The lowest value
    // counts only from 0.1 s after the latest high, which keeps the small scales of the rising leg
    // out of it.
    double highestAt = 0, lowestAt = 0;
    for (int i = 0; i < 60; ++i) {  // 1 s
        f.run().frame();
        const float k = piece.localScale().x;
        const double t = f.engine().time() - began;
        if (k > highest) highest = k, highestAt = t;
        if (t > highestAt + 0.1 && k < lowest) lowest = k, lowestAt = t;
    }
    // Half a frame of tolerance means that a turn coming one frame early or late fails.
    const double halfAFrame = f.run().frameTime() / 2;
    EXPECT_NEAR(highest, 1.1f, 1e-4);
    EXPECT_NEAR(highestAt, 0.4, halfAFrame);
    EXPECT_NEAR(lowest, 1, 1e-4);
    EXPECT_NEAR(lowestAt, 0.8, halfAFrame);
    EXPECT_FLOAT_EQ(piece.localScale().y, piece.localScale().x);
}

}  // namespace
}  // namespace ft
