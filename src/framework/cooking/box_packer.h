// The food dropped into the box (a cooking kit tool): carried over the box, the item
// is taken out of the finger's drag, rises above the box and falls into it (the drop
// routine GarbageAnimation), and a burst marks its landing. The box takes `itemsInBox`
// items (the food, then the fries); its collider goes off after the last. The member
// names its counter, the timing of the fall and what each landing does:
//
//     class FinalBurgerPlacerController : public BoxPacker {
//         std::int32_t& counter() const override { return BurgerMakingManager::finalBurgerCounter; }
//         Drop drop() const override { return {0.4f, 0.3f}; }
//         void settle(pf::SceneObject& item, std::int32_t count) override;   // before the fall
//         void landed(pf::SceneObject& item, std::int32_t count) override;   // in the box
//     };
//
// slideToCentre and the manager's callOneKid close the packing: the closed box slides
// to the middle of the screen and one kid comes for it (box_delivery.h).
#pragma once

#include <cstdint>

#include "framework/tool_controller.h"
#include "platform/time/routine.h"

namespace ft {

class CookingManager;

class BoxPacker : public PlacerController {
public:
    // The drop routine of one item; the count is read when each step runs.
    pf::Routine GarbageAnimation(pf::SceneObject* selectedGarbage);

protected:
    struct Drop {
        float riseSeconds = 0.4f;  // up to three units above the box
        float fallSeconds = 0.3f;  // down into it
    };
    static constexpr float kRiseHeight = 3;

    void onPlaced(pf::SceneObject& item, const pf::RaycastHit& box) override;

    virtual std::int32_t& counter() const = 0;
    virtual std::int32_t itemsInBox() const { return 2; }
    virtual Drop drop() const { return {}; }
    // At the top of the rise, after the item's canvas went to sorting order 2.
    virtual void settle(pf::SceneObject& item, std::int32_t count) { (void)item, (void)count; }
    // After the landing burst.
    virtual void landed(pf::SceneObject& item, std::int32_t count) = 0;

    CookingManager& kitchen() const;
};

// Moves an object to the middle of the screen's width at its own height, in `seconds`.
void slideToCentre(pf::SceneObject& object, float seconds = 1.0f);

}  // namespace ft
