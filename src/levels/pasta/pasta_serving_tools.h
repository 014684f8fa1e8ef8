// The serving half of the pasta level: the cooked pasta poured from the pan onto the
// serving plate, the pasta and the fries dropped into the box, and the closed box
// handed to the kid who came for it. The packing and the delivery are members of
// cooking-kit tools.
#pragma once

#include <cstdint>

#include "framework/cooking/box_delivery.h"
#include "framework/cooking/box_packer.h"
#include "framework/tool_controller.h"
#include "platform/time/routine.h"

namespace ft {

// The pan carried over the serving plate takes its pouring pose there: the sauce runs,
// the heap on the plate grows for 0.8 s, the pan empties for 2 s, and then the plate
// shows the served pasta and the cooking corner makes way.
class PastaPlacementinPlateController : public PlacerController {
public:
    pf::Routine pastaGoingInAnimation(pf::SceneObject* reference, pf::SceneObject* hitCollider);

protected:
    void onPlaced(pf::SceneObject& pan, const pf::RaycastHit& plate) override;
};

// The served pasta, then the fries, dropped into the box; a second after the fries the
// closed box slides in and one kid comes for it.
class PastaPackingInBoxController : public BoxPacker {
public:
    void EnableCloseBox();

protected:
    std::int32_t& counter() const override;
    Drop drop() const override { return {0.3f, 0.3f}; }
    void settle(pf::SceneObject& item, std::int32_t count) override;
    void landed(pf::SceneObject& item, std::int32_t count) override;
};

// The closed box to the kid; the pasta moves the cooking rotation from 1 to 2.
class FinalBoxDeliverControllerPasta : public BoxDelivery {
protected:
    int rotationBefore() const override { return 1; }
};

}  // namespace ft
