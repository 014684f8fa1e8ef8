// The cooking half of the burger level: the stove onto its slot, oil into the pan, the
// patty into the pan, cooking it with the spoon, the cooked patty out, and the five
// ingredients. Each is a member of a cooking-kit tool (src/framework/cooking/).
#pragma once

#include <cstdint>

#include "framework/cooking/cooking_spoon.h"
#include "framework/cooking/ingredient_placer.h"
#include "framework/cooking/pouring_tool.h"
#include "framework/cooking/stove_slot_placer.h"

namespace ft {

// The stove onto the slot that shows its picture; the oil comes next.
class StovePlacer : public StoveSlotPlacer {
protected:
    const pf::AudioClip* SoundManager::*placedSound() const override { return &SoundManager::CongratsSound; }
    void stovePlaced() override;
};

// Oil poured into the pan: the oil layer grows for 3 s; 3.1 s after the bottle reached
// the pan DisableOil sends it away and offers the switch-on button.
class OilController : public PouringTool {
public:
    void DisableOil();

protected:
    Pour pour() const override;
};

// The raw patty into the pan: it shows there, steams and sizzles; the spoon comes in.
class meatController : public PlacerController {
protected:
    void onPlaced(pf::SceneObject& meat, const pf::RaycastHit& pan) override;
};

// Cooks the patty by rubbing: the cooked patty fades in over the raw one. Cooked, the
// pan makes way for the cooked patty and the switch-off button comes.
class SpoonController : public CookingSpoon {
protected:
    Looks looks() const override;
    pf::SceneObject* marker() const override;
    void stirStarted(pf::SceneObject& patty) override;
    void stirring(pf::SceneObject& patty, float ratio) override;
    void stirStopped() override;
    void cooked(pf::SceneObject& patty) override;
};

// The cooked patty out of the pan onto the burger base; the buns come next.
class BackedPettyCollectionController : public PlacerController {
protected:
    void onPlaced(pf::SceneObject& patty, const pf::RaycastHit& base) override;
};

// Each ingredient onto the place that shows its picture. The groups are suggested in the
// order 2, 4, 3, 1, 0; any five placements finish the burger.
class BurgerIngredientsController : public IngredientPlacer {
protected:
    std::int32_t& counter() const override;
    void ingredientPlaced(pf::SceneObject& item, std::int32_t count) override;
};

}  // namespace ft
