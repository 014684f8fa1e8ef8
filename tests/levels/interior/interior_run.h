// The interior level in front of a returning player (see support/level_run.h), with
// the level's own objects at hand.
#pragma once

#include "framework/tool_controller.h"
#include "levels/interior/interior_manager.h"
#include "support/level_run.h"

namespace ft::testing {

class InteriorRun : public LevelRun {
public:
    explicit InteriorRun(int width = 1280, int height = 720, pf::Settings* stored = nullptr)
        : LevelRun("3TruckInterior", width, height, stored) {}

    InteriorManager& level() const { return manager<InteriorManager>(); }
    pf::SceneObject& item(std::size_t i) const { return *level().placeAbleItemsParent->child(i); }
    // The place an item belongs to: the object of its placer's preview.
    pf::SceneObject& placeOf(const pf::SceneObject& item) const {
        return item.get<PlacerController>()->respectiveObjShadow->object();
    }
    pf::SceneObject& spot(std::size_t i) const { return *level().dirtParent->child(i); }
    pf::SceneObject& wetLayer(std::size_t i) const { return *spot(i).child(0); }

    // Opens a task as if the tasks before it were done: the items put away, the grid
    // up with the icon open; then taps the icon for its tool.
    void openTask(std::string_view gridPath) {
        for (const auto& loose : level().placeAbleItemsParent->children()) loose->setActive(false);
        LevelRun::openTask(gridPath);
    }

    // With the item held, brings its working point ("PlaceAbleItem") over `world` and
    // holds it there until the item has caught up. The finger stays down.
    void carryItemTo(const pf::SceneObject& item, pf::Vec3 world, int frames = 40) {
        aimAt(item, *item.child(0), world, frames);
    }
    // Picks the item up and carries it onto its own place.
    void putBack(pf::SceneObject& item) {
        const pf::Vec3 place = placeOf(item).worldPosition();
        press(item);
        carryItemTo(item, place);
        release();
    }

    std::vector<pf::SceneObject*> childrenOf(pf::SceneObject* parent) const {
        std::vector<pf::SceneObject*> out;
        for (const auto& child : parent->children()) out.push_back(child.get());
        return out;
    }
    std::vector<pf::SceneObject*> wetLayers() const {
        std::vector<pf::SceneObject*> out;
        for (const auto& s : level().dirtParent->children()) out.push_back(s->child(0));
        return out;
    }
};

}  // namespace ft::testing
