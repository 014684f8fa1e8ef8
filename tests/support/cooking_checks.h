// Checks that every cooking level's tables share, run through the real pointer on a
// level's run (CookingRun): a drop that misses, and what pulses while something is
// carried to it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/level_manager.h"
#include "framework/tool_controller.h"
#include "support/cooking_run.h"

namespace ft::testing {

// A table row's name as a test name: "cooked patty" becomes "cookedpatty".
inline std::string caseName(std::string name) {
    std::erase(name, ' ');
    return name;
}

// `object` carried to `missAt` and let go: it is back where it was at draw order 1,
// switched off, and `pulsed` (the object, or its group) pulses at `pickUpPulse` to be
// picked up again; while carried, `pulsed` rested at `restWhileCarried`.
inline void expectMissedDropPutsBack(CookingRun& level, pf::SceneObject& object, pf::SceneObject& pulsed,
                                     float restWhileCarried, float pickUpPulse, pf::Vec3 missAt) {
    // Its place on its tray or plate, which may pulse under it.
    const pf::Vec3 home = object.localPosition();
    const float homeY = object.worldPosition().y;
    level.press(object);
    EXPECT_FALSE(level.pulsing(pulsed));
    EXPECT_NEAR(level.scaleOf(pulsed), restWhileCarried, 1e-4);
    EXPECT_EQ(level.canvasOrder(object), 101);
    EXPECT_TRUE(object.get<ToolController>()->StartWorking);
    level.holdAt(level.screenOf(missAt));
    EXPECT_GT(std::abs(object.worldPosition().y - homeY), 0.5f);
    level.release();

    EXPECT_NEAR(object.localPosition().x, home.x, 1e-4);
    EXPECT_NEAR(object.localPosition().y, home.y, 1e-4);
    EXPECT_EQ(level.canvasOrder(object), 1);
    EXPECT_FALSE(object.get<ToolController>()->StartWorking);
    EXPECT_EQ(level.engine().findWithTag("Manager")->get<LevelManager>()->SelectedReference, nullptr);
    EXPECT_TRUE(level.pulsing(pulsed));
    EXPECT_NEAR(level.pulseTurn(pulsed), pickUpPulse, pickUpPulse * 0.03f);
    EXPECT_TRUE(level.shown(object));
}

// While `carried` is held the receivers pulse together at `pulse`; let go at `missAt`,
// they stop at `rest`.
inline void expectReceiversPulseWhileCarried(CookingRun& level, pf::SceneObject& carried,
                                             const std::function<std::vector<pf::SceneObject*>()>& receivers, float pulse,
                                             float rest, pf::Vec3 missAt) {
    level.press(carried);
    const std::vector<pf::SceneObject*> now = receivers();
    for (pf::SceneObject* r : now) EXPECT_TRUE(level.pulsing(*r)) << r->describe();
    EXPECT_NEAR(level.pulseTurn(*now.front(), 0.5), pulse, pulse * 0.03f);
    for (pf::SceneObject* r : now) EXPECT_EQ(level.scaleOf(*r), level.scaleOf(*now.front())) << r->describe();
    level.holdAt(level.screenOf(missAt));
    level.release();
    for (pf::SceneObject* r : receivers()) {
        EXPECT_FALSE(level.pulsing(*r)) << r->describe();
        EXPECT_NEAR(level.scaleOf(*r), rest, 1e-4) << r->describe();
    }
}

}  // namespace ft::testing
