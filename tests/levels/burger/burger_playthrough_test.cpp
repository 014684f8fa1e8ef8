// The whole burger level played through the real pointer, task after task, checking
// what each task leaves behind and what it opens next.
#include <gtest/gtest.h>

#include "burger_run.h"

namespace ft::testing {
namespace {

TEST(BurgerPlayThrough, Debug) {
    BurgerRun level;
    ASSERT_TRUE(level.loaded);
    for (int t = 0; t <= static_cast<int>(BurgerTask::Deliver); ++t) {
        level.doTask(static_cast<BurgerTask>(t));
        std::string pulsing;
        level.engine().forEachObject([&](pf::SceneObject& o) { if (level.pulsing(o)) pulsing += o.describe() + " "; });
        std::printf("after %d: ingredients %d burger %d pulsing: %s\n", t, BurgerMakingManager::burgerIngredientsCounter,
                    BurgerMakingManager::finalBurgerCounter, pulsing.c_str());
    }
}

}  // namespace
}  // namespace ft::testing
