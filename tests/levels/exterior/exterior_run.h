// The exterior level in front of a returning player (see support/level_run.h), with
// the level's own objects at hand.
#pragma once

#include "levels/exterior/exterior_manager.h"
#include "support/level_run.h"

namespace ft::testing {

class ExteriorRun : public LevelRun {
public:
    explicit ExteriorRun(int width = 1280, int height = 720, pf::Settings* stored = nullptr)
        : LevelRun("2TruckExterior", width, height, stored) {}

    ExteriorManager& level() const { return manager<ExteriorManager>(); }
    pf::SceneObject& garbage(std::size_t i) const { return *level().garbageParent->child(i); }
};

}  // namespace ft::testing
