#include "levels/burger/burger_cooking_tools.h"

#include "framework/cooking/placement.h"
#include "framework/tool_effects.h"
#include "levels/burger/burger_making_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/time/tween.h"
#include "shell/ui_switches.h"

namespace ft {

namespace {
constexpr float kPourSeconds = 3.0f;
// Kept a little longer than kPourSeconds, so the bottle is not sent away while the oil layer is
// still growing.
constexpr float kPourEndsAfter = 3.1f;
// After the n-th ingredient (1 to 4) the group at this index of burgerEnv opens.
constexpr std::size_t kNextGroup[] = {4, 3, 1, 0};
constexpr std::int32_t kIngredients = 5;

BurgerMakingManager& level(const ToolController& tool) { return tool.manager<BurgerMakingManager>(); }
}  // namespace

void StovePlacer::stovePlaced() { level(*this).EnableOil(); }

PouringTool::Pour OilController::pour() const {
    auto& l = level(*this);
    // Without a pan marker the layer is null as well, and both are passed on that way.
    pf::SceneObject* layer = l.oilPlaceIndicator ? l.oilPlaceIndicator->child(1) : nullptr;
    // The end of the pour is given by name; it has to stay the same as the op registered for
    // OilController.
    return {layer, l.oilPlaceIndicator, l.oilPs, &SoundManager::oilPouringSound, kPourSeconds, "DisableOil", kPourEndsAfter};
}

void OilController::DisableOil() {
    endPour();
    offerSwitch(level(*this).stoveOnButton);
}

void meatController::onPlaced(pf::SceneObject& meat, const pf::RaycastHit& hitPan) {
    auto& l = level(*this);
    pf::SceneObject& pattyInPan = *hitPan.object;
    showEffect(l.steamSp, true);
    fillPlace(*this, meat, pattyInPan);
    // The sizzling loop started here runs on through the cooking until switchOffStove stops it.
    if (SoundManager* sound = SoundManager::instance) sound->PlayLoop1(sound->pettyBackingSound);
    l.EnableSpoon();
    meat.setActive(false);
    l.endDrag();
}

CookingSpoon::Looks SpoonController::looks() const {
    auto& l = level(*this);
    return {l.soildSpoonSp, l.trasperentSpoonSp, l.spoonWithOilSp};
}

pf::SceneObject* SpoonController::marker() const { return level(*this).oilPlaceIndicator; }

void SpoonController::stirStarted(pf::SceneObject& patty) {
    // This flag outlives the single stir: the drag table reads it when the spoon is let go, to
    // choose the look the spoon keeps.
    level(*this).changewSpoonSP = true;
    // The animation belongs to the pan group, the patty's parent, not to the patty itself.
    if (patty.parent()) setAnimation(*patty.parent(), true);
}

// The cooked look shows as far as the cooking has gone.
void SpoonController::stirring(pf::SceneObject& patty, float ratio) { setAlpha(patty, ratio); }

// No patty is handed in here, so the one in the pan is taken from the manager.
void SpoonController::stirStopped() {
    auto& l = level(*this);
    if (l.petty && l.petty->parent()) setAnimation(*l.petty->parent(), false);
}

void SpoonController::cooked(pf::SceneObject& patty) {
    auto& l = level(*this);
    if (patty.parent()) setAnimation(*patty.parent(), false);
    setShown(l.stoveOffButton, true);
    offerSwitch(l.stoveOffButton);
    if (l.petty) setShown(l.petty->parent(), false);
    setShown(l.backedPetty, true);
    // The cooked patty is visible but locked until switchOffStove makes it interactable, so the
    // stove has to be switched off before the patty can be taken.
    setInteractable(l.backedPetty, false);
}

void BackedPettyCollectionController::onPlaced(pf::SceneObject& patty, const pf::RaycastHit& hitBase) {
    auto& l = level(*this);
    fillPlace(*this, patty, *hitBase.object);
    l.EnableBurgerMaking();
    patty.setActive(false);
    l.endDrag();
}

std::int32_t& BurgerIngredientsController::counter() const { return BurgerMakingManager::burgerIngredientsCounter; }

void BurgerIngredientsController::ingredientPlaced(pf::SceneObject& item, std::int32_t count) {
    auto& l = level(*this);
    if (item.parent()) playTween(*item.parent(), 0);
    // EnableBurgerItems has already pulsed group 2, so count 1 leads to group 4, count 2 to 3,
    // count 3 to 1 and count 4 to 0. The range test keeps the index inside the four entries; the
    // fifth placement has no next group and opens the top bun instead.
    if (count >= 1 && count <= 4 && l.burgerEnv)
        openIngredientGroup(l.burgerEnv->child(kNextGroup[count - 1]), BurgerMakingManager::kToolPulse);
    if (count == kIngredients) l.EnableUpperBunLayerPlacement();
}

}  // namespace ft
