// The rest scales the levels' objects stand at in the scenes: a pulse of one of them goes a
// little above or below its rest, and stopping the pulse puts it back there, so a scene
// that placed it at another scale would make it jump at the first pulse.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "levels/burger/burger_run.h"
#include "levels/decoration/decoration_run.h"
#include "levels/exterior/exterior_run.h"
#include "levels/interior/interior_run.h"
#include "levels/pasta/pasta_run.h"
#include "levels/pizza/pizza_run.h"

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

// Child 0 of every slot of `set` (a body part, an awning or a sticker), each at `scale`.
void optionsAt(std::vector<Rest>& out, const std::string& what, const pf::SceneObject* set, float scale) {
    ASSERT_NE(set, nullptr) << what;
    ASSERT_GT(set->childCount(), 0u) << what;
    for (std::size_t i = 0; i < set->childCount(); ++i) out.push_back({what + " " + std::to_string(i), set->child(i)->child(0), scale});
}

void expectAtRest(const std::vector<Rest>& rests) {
    for (const Rest& r : rests) {
        ASSERT_NE(r.object, nullptr) << r.what;
        const pf::Vec3 s = r.object->localScale();
        EXPECT_TRUE(s == pf::Vec3::uniform(r.scale)) << r.what << " stands at (" << s.x << ", " << s.y << ", " << s.z << "), not at " << r.scale;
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

TEST(RestScalesContent, ThePastaLevelsObjectsStandAtTheirRestScales) {
    PastaRun pasta;
    ASSERT_TRUE(pasta.loaded);
    const PastaMakingManager& p = pasta.level();
    expectAtRest({{"the open box", p.box, 100}, {"the boy", p.boy, 100}, {"the girl", p.girl, 100}});
}

TEST(RestScalesContent, ThePizzaLevelsObjectsStandAtTheirRestScales) {
    PizzaRun pizza;
    ASSERT_TRUE(pizza.loaded);
    const PizzaMakingManager& p = pizza.level();
    expectAtRest({
        {"the water jug", p.waterJug, 1},
        {"the whisk", p.doughMixer, 1},
        {"the sauce spoon", p.souseSpoon, 1},
        {"the sauce spreader", p.souseSpreadingSpoon, 1},
        {"the bowl", p.bowl, 100},
        {"the dough board", p.doughBoard, 100},
        {"the rolling pin", p.CuttingMachine2, 100},
        {"the boy", p.boy, 100},
        {"the girl", p.girl, 100},
        {"the oven", p.ovenEnv->child(0), 90},
        {"the closed oven door", p.ovenCloseDoor, 0.01f},
        {"the open oven door", p.ovenOpenDoor, 0.01f},
        {"the first oven switch", p.ovenOnButton1, 0.01f},
        {"the second oven switch", p.ovenOnButton2, 0.01f},
        {"the boxed pizza", pizza.at("PizzaPlace").child(0), 0.01f},
    });
}

// The decoration's options rest at unit scale: a carried one grows to 3 (2 for a sticker)
// and goes back to 1 when let go.
TEST(RestScalesContent, TheDecorationsOptionsStandAtUnitScale) {
    DecorationRun decoration;
    ASSERT_TRUE(decoration.loaded);
    const AssemblingManager& d = decoration.level();
    std::vector<Rest> rests;
    optionsAt(rests, "body part of the first set", d.firstSet, 1);
    optionsAt(rests, "body part of the second set", d.secondSet, 1);
    optionsAt(rests, "body part of the third set", d.thirdSet, 1);
    optionsAt(rests, "awning", d.fourthSet, 1);
    optionsAt(rests, "sticker", d.fifthSet, 1);
    expectAtRest(rests);
}

}  // namespace
}  // namespace ft::testing
