// The cooking half of the pasta level: the stove onto its slot, the raw pasta, the water
// and the oil into the pot, stirring the boiling pasta, the four ingredients and the
// mixing. Each is a member of a cooking-kit tool (src/framework/cooking/).
#pragma once

#include "framework/cooking/cooking_spoon.h"
#include "framework/cooking/pouring_tool.h"
#include "framework/cooking/stove_slot_placer.h"
#include "platform/time/routine.h"

namespace ft {

// The stove onto the slot that shows its picture; the raw pasta comes next.
class StovePlacerPastaController : public StoveSlotPlacer {
protected:
    const pf::AudioClip* SoundManager::*placedSound() const override { return &SoundManager::CongratsSound1; }
    void stovePlaced() override;
};

// The plate of raw pasta tipped over the pot: the pieces slide in; half a second later
// the empty plate fades and the water comes.
class PastaPlateControlller : public PouringTool {
public:
    void EnalebleWarterAddition();

protected:
    Pour pour() const override;
    void takePouringPose(pf::SceneObject& plate, const pf::SceneObject& target) override;
};

// Water poured into the pot: the water layer grows for 3 s and starts to boil; when it
// is full the jug leaves and the switch-on button is offered.
class WaterAdditionController : public PouringTool {
public:
    void EnalebleStoveOnFunction();

protected:
    Pour pour() const override;
    void takePouringPose(pf::SceneObject& jug, const pf::SceneObject& target) override;
    void pourStarted(pf::SceneObject& jug) override;
};

// Oil into the pot; 3.1 s later the bottle leaves and the four ingredients come.
class OilControllerPasta : public PouringTool {
public:
    void DisableOil();

protected:
    Pour pour() const override;
};

// Each ingredient tipped into the pot, which takes all four. While one pours the others
// are locked; 0.3 s later its bowl fades, leaving its pieces in the pot, and those not
// yet poured take presses again. After the fourth the sizzling starts and the mixing
// spoon comes.
class PastaIngredientsAddition : public PlacerController {
public:
    pf::Routine EnalebleIngredientsLayer(pf::SceneObject* selectedObj);

protected:
    void onPlaced(pf::SceneObject& ingredient, const pf::RaycastHit& pot) override;
};

// What both pasta spoons share: they fade their target out as they stir (it stays
// fully visible for the first 30 % of the travel) and keep the pieces bobbing only
// while they touch the pot.
class PastaSpoon : public CookingSpoon {
protected:
    pf::SceneObject* marker() const override;
    void stirring(pf::SceneObject& target, float ratio) override;
    void stirStopped() override { pauseAll(); }
    // The pieces this spoon moves, all bobbing or all still.
    virtual void resumeAll() = 0;
    virtual void pauseAll() = 0;
};

// Stirs the boiling pasta: at the end the boiling stops and the oil comes.
class SpoonWaterBoilerController : public PastaSpoon {
protected:
    Looks looks() const override;
    void stirStarted(pf::SceneObject& foam) override;
    void cooked(pf::SceneObject& foam) override;
    void resumeAll() override;
    void pauseAll() override;
};

// Mixes the pasta with the ingredients: at the end the pot makes way for the pan of
// cooked pasta and the switch-off button comes.
class SpoonFinalPastaMaking : public PastaSpoon {
protected:
    Looks looks() const override;
    void stirStarted(pf::SceneObject& sauce) override;
    void cooked(pf::SceneObject& sauce) override;
    void resumeAll() override;
    void pauseAll() override;
};

// The sprites of the pieces under `pieces` at sorting order `order`.
void setPiecesOrder(pf::SceneObject* pieces, int order);
// An ingredient's pieces and the front of its bowl drawn above everything while it is
// carried (102 and 104, over the carried bowl at 101), or back at rest (2 and 4).
void carryIngredientAbove(pf::SceneObject& ingredient, bool carried);

}  // namespace ft
