// The second half of the burger level: the buns, the burger and the fries into the box
// (or, in a scene that offers them, the box's parts), and the closed box handed to the
// kid who came for it. The packing and the delivery are members of cooking-kit tools.
#pragma once

#include <cstdint>

#include "framework/cooking/box_delivery.h"
#include "framework/cooking/box_packer.h"
#include "framework/tool_controller.h"

namespace ft {

// The bottom bun onto the burger base; the ingredients come next.
class BunBottomLayerPlacerController : public PlacerController {
protected:
    void onPlaced(pf::SceneObject& bun, const pf::RaycastHit& base) override;
};

// The top bun onto the burger; packing comes next.
class BunTopPlacerController : public PlacerController {
protected:
    void onPlaced(pf::SceneObject& bun, const pf::RaycastHit& burger) override;
};

// The burger, then the fries, dropped into the box. After the fries the closed box
// slides to the middle and one kid comes for it.
class FinalBurgerPlacerController : public BoxPacker {
public:
    void EnableFinalBoxPlacement();

protected:
    std::int32_t& counter() const override;
    Drop drop() const override { return {0.4f, 0.3f}; }
    void settle(pf::SceneObject& item, std::int32_t count) override;
    void landed(pf::SceneObject& item, std::int32_t count) override;
};

// The box closed from its parts (the lid, the ribbon), each onto the place that shows
// its picture; after the second the box slides to the middle and one kid comes for it.
class BoxUpperPartsPlacer : public PlacerController {
public:
    void EnableFinalBoxPlacement();

protected:
    bool matchesByPicture() const override { return true; }
    void onPlaced(pf::SceneObject& part, const pf::RaycastHit& place) override;
};

// The closed box to the kid; the burger moves the cooking rotation from 0 to 1.
class FinlBoxDeleverController : public BoxDelivery {
protected:
    int rotationBefore() const override { return 0; }
};

}  // namespace ft
