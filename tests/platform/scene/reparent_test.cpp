// An object moved under a new parent keeps where it is, how it is turned and how big it
// is in the world (the burger dropped into the box stays where it landed); a move that
// would make a loop, or of a root, is refused and changes nothing.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "support/scene_fixture.h"

namespace pf {
namespace {

using testing::SceneFixture;

TEST(MoveUnderKeepingPlace, KeepsPlaceTurnAndSizeInTheWorld) {
    SceneFixture f;
    SceneObject& plate = f.engine().createObject("Plate");
    plate.setLocalPosition({3, -2, 0});
    SceneObject& burger = f.engine().createObject("Burger", &plate);
    burger.setLocalPosition({0, 1, 0});
    burger.setLocalScale({0.01f, 0.01f, 1});
    burger.setLocalEuler({0, 0, 10});
    SceneObject& box = f.engine().createObject("Box");
    box.setLocalPosition({-3, -2, 0});
    box.setLocalScale({100, 100, 1});
    box.setLocalEuler({0, 0, 30});

    const Vec3 place = burger.worldPosition();
    ASSERT_TRUE(burger.moveUnderKeepingPlace(box));
    EXPECT_EQ(burger.parent(), &box);
    EXPECT_EQ(box.child(0), &burger);
    EXPECT_EQ(plate.childCount(), 0u);
    EXPECT_NEAR(burger.worldPosition().x, place.x, 1e-4);
    EXPECT_NEAR(burger.worldPosition().y, place.y, 1e-4);
    EXPECT_NEAR(burger.worldRotationZ(), 10, 1e-4);
    EXPECT_NEAR(burger.lossyScale().x, 0.01f, 1e-6);
    EXPECT_NEAR(burger.lossyScale().y, 0.01f, 1e-6);

    // Hidden with its new parent.
    box.setActive(false);
    EXPECT_FALSE(burger.activeInHierarchy());
}

TEST(MoveUnderKeepingPlace, RefusesLoopsAndRoots) {
    SceneFixture f;
    SceneObject& root = f.engine().createObject("Root");
    SceneObject& child = f.engine().createObject("Child", &root);
    SceneObject& grandchild = f.engine().createObject("Grandchild", &child);
    EXPECT_FALSE(child.moveUnderKeepingPlace(grandchild));
    EXPECT_FALSE(child.moveUnderKeepingPlace(child));
    EXPECT_FALSE(root.moveUnderKeepingPlace(grandchild));
    EXPECT_EQ(child.parent(), &root);
    EXPECT_EQ(grandchild.parent(), &child);
}

}  // namespace
}  // namespace pf
