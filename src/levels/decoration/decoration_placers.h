// The three placers of the decoration level, members of the placer family
// (framework/tool_controller.h): each fits its dragged object onto the truck the moment
// the object is over its place, with the finger still down.
#pragma once

#include <cstdint>

#include "framework/tool_controller.h"

namespace ft {

class AssemblingManager;

// A body part: fits only onto the place that shows its picture, once. The part goes
// back to its slot, done and no longer usable, and the place stops taking parts.
class TruckBodyItemsPlacerController : public PlacerController {
protected:
    bool matchesByPicture() const override { return true; }
    void onPlaced(pf::SceneObject& part, const pf::RaycastHit& place) override;
};

// An awning or sticker option: any option goes onto the one place of its choice, as
// often as the child likes, each time replacing the picture there. The first placement
// brings the choice's done button.
class OptionPlacerController : public PlacerController {
protected:
    void onPlaced(pf::SceneObject& option, const pf::RaycastHit& place) override;
    virtual std::int32_t& placedCounter() const = 0;
    virtual pf::SceneObject* doneButton(AssemblingManager& level) const = 0;
};

class ShedPlacerController : public OptionPlacerController {
protected:
    std::int32_t& placedCounter() const override;
    pf::SceneObject* doneButton(AssemblingManager& level) const override;
};

class TattooPlacerController : public OptionPlacerController {
protected:
    std::int32_t& placedCounter() const override;
    pf::SceneObject* doneButton(AssemblingManager& level) const override;
};

namespace decoration {
// After a placement the dragged object is back in its slot: drawn among the other slots
// again, not above every panel of the screen (the exit panel, the settings' mask).
void backInItsSlot(pf::SceneObject& dragged);
}  // namespace decoration

}  // namespace ft
