// Ingredients placed by picture (a cooking kit tool): an ingredient carried over the
// place that shows its picture (the sprite match) fills that place, counts, and is used
// up; a wrong place refuses it and the drag goes on. The member names its counter and
// what each count opens:
//
//     class BurgerIngredientsController : public IngredientPlacer {
//         std::int32_t& counter() const override { return BurgerMakingManager::burgerIngredientsCounter; }
//         void ingredientPlaced(pf::SceneObject& item, std::int32_t count) override;
//     };
#pragma once

#include <cstdint>

#include "framework/tool_controller.h"

namespace ft {

class IngredientPlacer : public PlacerController {
protected:
    bool matchesByPicture() const override { return true; }
    // The place opaque and done with, the count raised, ingredientPlaced, the preview
    // gone, the item hidden and the drag over.
    void onPlaced(pf::SceneObject& item, const pf::RaycastHit& place) override;

    virtual std::int32_t& counter() const = 0;
    virtual void ingredientPlaced(pf::SceneObject& item, std::int32_t count) = 0;
};

// Opens a group of ingredients: the group pulses at `factor` and every item in it
// becomes interactable.
void openIngredientGroup(pf::SceneObject* group, float factor);

}  // namespace ft
