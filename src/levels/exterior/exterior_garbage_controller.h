// A piece of garbage of the exterior level. Dragged, it is caught the moment it touches
// the bin, even with the finger still down: it rises over the bin's opening, drops in
// and vanishes with a burst, and the third landing closes the task.
#pragma once

#include "framework/tool_controller.h"
#include "platform/time/routine.h"

namespace ft {

class ExteriorGarbageController : public PlacerController {
public:
    // The drop into the bin, 0.6 s: up to one unit above the bin, then into it.
    pf::Routine GarbageAnimation(pf::SceneObject* selectedGarbage);

protected:
    void onPlaced(pf::SceneObject& dragged, const pf::RaycastHit& target) override;
};

}  // namespace ft
