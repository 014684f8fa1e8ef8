// The rest scales the levels' objects stand at in the scenes: a pulse of one of them goes a
// little above or below its rest, and stopping the pulse puts it back there, so a scene
// that placed it at another scale would make it jump at the first pulse.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "levels/burger/burger_run.h"
#include "levels/exterior/exterior_run.h"
#include "levels/interior/interior_run.h"

namespace ft::testing {
namespace {

struct Rest {
    std::string what;
    const pf::SceneObject* object;
    float scale;
};

// Every child of `parent`, each at `scale`.
void childrenAt(std::vector<Rest>& out, const std::string& what, const pf::SceneObject* parent, float scale) {
    ASSERT_NE(parent, nullptr) << what;
    ASSERT_GT(parent->childCount(), 0u) << what;
    for (std::size_t i = 0; i < parent->childCount(); ++i) out.push_back({what + " " + std::to_string(i), parent->child(i), scale});
}

void expectAtRest(const std::vector<Rest>& rests) {
    for (const Rest& r : rests) {
        ASSERT_NE(r.object, nullptr) << r.what;
        EXPECT_EQ(r.object->localScale(), pf::Vec3::uniform(r.scale)) << r.what;
    }
}

TEST(RestScalesContent, TheCleaningLevelsObjectsStandAtTheirRestScales) {
    ExteriorRun exterior;
    ASSERT_TRUE(exterior.loaded);
    const ExteriorManager& e = exterior.level();
    std::vector<Rest> rests{{"the truck body", e.truckBody, 100}};
    childrenAt(rests, "exterior dirt patch", e.floorDirtParent, 100);
    childrenAt(rests, "truck body spot", e.truckBodyDirtParent, 100);
    expectAtRest(rests);

    InteriorRun interior;
    ASSERT_TRUE(interior.loaded);
    const InteriorManager& i = interior.level();
    rests = {{"the cobweb brush", i.webCleanerTool, 2}};
    childrenAt(rests, "interior dirty spot", i.dirtParent, 100);
    childrenAt(rests, "cobweb", i.websParent, 100);
    expectAtRest(rests);
}

TEST(RestScalesContent, TheBurgerLevelsObjectsStandAtTheirRestScales) {
    BurgerRun burger;
    ASSERT_TRUE(burger.loaded);
    const BurgerMakingManager& b = burger.level();
    expectAtRest({{"the open box", b.box, 100}, {"the finished burger", b.finalBurger, 0.01f}, {"the boy", b.boy, 100}, {"the girl", b.girl, 100}});
}

}  // namespace
}  // namespace ft::testing
