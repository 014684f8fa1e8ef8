// The garbage pick-up: pieces wait until the bin icon is tapped, are caught the moment
// they touch the bin and drop into it; the bin tells a catch from a miss by its size.
#include <gtest/gtest.h>

#include "exterior_run.h"
#include "platform/particles/particles.h"
#include "platform/render/render_list.h"

namespace ft::testing {
namespace {

struct ExteriorGarbage : ::testing::Test {
    ExteriorRun level;
    ExteriorManager& m() { return level.level(); }
    pf::SceneObject& bin() { return *m().dustbin; }

    // Drags the piece until the finger (and so, soon, the piece) is over `where` and holds it there.
    void dragTo(pf::SceneObject& piece, pf::Vec2 where) {
        level.press(piece);
        level.slideFinger(where, 20);
        level.run->frames(20);
    }
    // Place in the frame's drawing, back to front.
    std::size_t drawIndex(const pf::SceneObject& object) {
        const auto items = pf::buildDrawList(level.engine());
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].object == &object) return i;
        ADD_FAILURE() << object.name() << " is not drawn";
        return 0;
    }
    // Three pieces right beside the bin, thrown in one after the other within 0.6 s: all
    // three are falling at once.
    void throwAllThreeInQuickSuccession() {
        for (std::size_t i = 0; i < 3; ++i)
            level.garbage(i).setWorldPosition(bin().worldPosition() + pf::Vec3{-2, 1.7f * (static_cast<float>(i) - 1), 0});
        for (std::size_t i = 0; i < 3; ++i) {
            level.press(level.garbage(i));
            level.slideFinger(level.screenOf(bin()), 3);
            for (int frame = 0; frame < 30 && ExteriorManager::garbageCounter == static_cast<int>(i); ++frame) level.run->frame();
            level.release();
        }
    }
    int burstParticles() {
        std::size_t n = 0;
        for (pf::ParticleSystem* burst : m().itemPlacingPs) n += burst->particles().size();
        return static_cast<int>(n);
    }
};

TEST_F(ExteriorGarbage, BeforeTheBinIconIsTappedThePiecesDoNotReact) {
    pf::SceneObject& piece = level.garbage(0);
    const pf::Vec3 start = piece.worldPosition();
    EXPECT_FALSE(level.pulsing(piece));
    dragTo(piece, level.screenOf(pf::Vec3{5, -2.6f, 0}));
    EXPECT_EQ(m().SelectedReference, nullptr);
    EXPECT_EQ(piece.worldPosition(), start);
    level.release();
    EXPECT_EQ(ExteriorManager::garbageCounter, 0);
}

TEST_F(ExteriorGarbage, TheBinIsLeftBiggerAfterACatchThanAfterAMiss) {
    level.tapIcon("0/0/0");
    pf::SceneObject& missed = level.garbage(0);
    const pf::Vec3 home = missed.worldPosition();

    dragTo(missed, level.screenOf(pf::Vec3{0, 2, 0}));  // up in the sky, far from the bin
    EXPECT_TRUE(level.pulsing(bin()));
    level.release();
    EXPECT_FALSE(level.pulsing(bin()));
    EXPECT_FLOAT_EQ(level.scaleOf(bin()), 90);
    EXPECT_EQ(missed.worldPosition(), home);
    EXPECT_TRUE(level.pulsing(missed));
    level.run->frames(18);
    EXPECT_GT(level.scaleOf(missed), 1.1f);  // on its way to 1.2

    pf::SceneObject& caught = level.garbage(1);
    dragTo(caught, level.screenOf(bin()));
    EXPECT_EQ(m().SelectedReference, nullptr);  // caught with the finger still down
    EXPECT_FALSE(level.pulsing(bin()));
    EXPECT_FLOAT_EQ(level.scaleOf(bin()), 100);
    EXPECT_EQ(ExteriorManager::garbageCounter, 1);
    EXPECT_EQ(level.run->mixer().timesStarted("trashSound"), 1);
    level.release();
    EXPECT_FLOAT_EQ(level.scaleOf(bin()), 100);  // the release of a caught piece changes nothing
}

TEST_F(ExteriorGarbage, ACaughtPieceRisesOverTheBinDropsInAndVanishes) {
    level.tapIcon("0/0/0");
    pf::SceneObject& piece = level.garbage(2);
    level.run->setFps(10);  // a frame of 0.1 s puts the piece right under the finger
    level.press(piece);
    level.run->pointerMove(level.screenOf(bin()));
    level.run->frame();
    ASSERT_EQ(ExteriorManager::garbageCounter, 1);
    EXPECT_FALSE(piece.get<pf::Button>()->interactable);

    // Up for 0.3 s, still above everything; then down into the bin for 0.3 s.
    const pf::Vec3 binAt = bin().worldPosition();
    level.run->frames(2);
    EXPECT_GT(piece.worldPosition().y, binAt.y);
    EXPECT_EQ(level.canvasOrder(piece), 101);
    ASSERT_NE(bin().findChild("Front"), nullptr) << "the bin's front, drawn over what falls in";
    pf::SceneObject& binFront = *bin().findChild("Front");
    EXPECT_GT(drawIndex(piece), drawIndex(binFront)) << "rising in front of the bin";
    level.run->frame();
    EXPECT_NEAR(piece.worldPosition().y, binAt.y + 1, 0.01f);
    EXPECT_NEAR(piece.worldPosition().x, binAt.x, 0.01f);
    EXPECT_EQ(level.canvasOrder(piece), 1);
    EXPECT_TRUE(level.shown(piece));
    EXPECT_EQ(burstParticles(), 0);
    level.run->frame();
    EXPECT_LT(drawIndex(piece), drawIndex(binFront)) << "sinking behind the bin's front";
    level.run->frames(2);
    EXPECT_NEAR(piece.worldPosition().y, binAt.y, 0.01f);
    EXPECT_FALSE(level.shown(piece));
    EXPECT_GT(burstParticles(), 0);
    // Where it landed, all of it lies below the front edge of the bin's rim (the lip's
    // top, 69 of the bin picture's 240 from its top), so none of it showed above it.
    constexpr float kLipFromTop = 69.0f / 240;
    const float binHeight = binFront.rectSize().y * binFront.lossyScale().y;
    const float lipTop = binFront.worldPosition().y + binHeight * (0.5f - kLipFromTop);
    const float pieceTop = piece.worldPosition().y + piece.rectSize().y * piece.lossyScale().y / 2;
    EXPECT_LT(pieceTop, lipTop);
}

TEST_F(ExteriorGarbage, PiecesCaughtInQuickSuccessionAllLandAndTheTaskClosesAtTheFirstLandingAfterTheThird) {
    level.tapIcon("0/0/0");
    throwAllThreeInQuickSuccession();
    ASSERT_EQ(ExteriorManager::garbageCounter, 3);
    EXPECT_TRUE(level.shown(bin()));

    // The first piece lands: the bin goes and the grid comes back with the next icon,
    // while the other two are still on their way down.
    while (level.shown(level.garbage(0))) level.run->frame();
    EXPECT_FALSE(level.shown(bin()));
    EXPECT_TRUE(level.shown(*m().grid));
    EXPECT_TRUE(level.pulsing(level.icon("0/1/0")));
    EXPECT_TRUE(level.shown(level.garbage(1)));
    EXPECT_TRUE(level.shown(level.garbage(2)));

    // Each later landing has its own burst; the task stays closed, with one pulse on the icon.
    for (std::size_t i = 1; i < 3; ++i) {
        const int before = burstParticles();
        while (level.shown(level.garbage(i))) level.run->frame();
        EXPECT_GT(burstParticles(), before) << "landing " << i;
    }
    EXPECT_TRUE(level.pulsing(level.icon("0/1/0")));
    EXPECT_TRUE(level.icon("0/1/0").get<pf::Image>()->raycastTarget);
}

// A quick child taps the next icon as soon as it pulses, while the other pieces still fall:
// their landings must not bring the grid back over the floor cleaner.
TEST_F(ExteriorGarbage, PiecesLandingAfterTheTaskClosedLeaveTheNextToolAlone) {
    level.tapIcon("0/0/0");
    throwAllThreeInQuickSuccession();
    for (int frame = 0; frame < 120 && level.shown(level.garbage(0)); ++frame) level.run->frame();
    ASSERT_FALSE(level.shown(level.garbage(0)));
    ASSERT_TRUE(level.shown(level.garbage(2))) << "the last piece is still falling";
    ASSERT_TRUE(level.pulsing(level.icon("0/1/0")));
    level.run->tap(level.icon("0/1/0"));
    ASSERT_FALSE(level.shown(*m().grid));

    for (int frame = 0; frame < 120 && level.shown(level.garbage(2)); ++frame) level.run->frame();
    ASSERT_FALSE(level.shown(level.garbage(2)));
    level.run->seconds(0.5);
    EXPECT_FALSE(level.shown(*m().grid)) << "the grid stays away while the floor cleaner is out";
    EXPECT_TRUE(level.shown(*m().floorCleaner));
    EXPECT_FALSE(level.pulsing(level.icon("0/1/0")));
}

}  // namespace
}  // namespace ft::testing
