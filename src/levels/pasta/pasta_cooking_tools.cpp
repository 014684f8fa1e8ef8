#include "levels/pasta/pasta_cooking_tools.h"

#include <algorithm>

#include "framework/tool_effects.h"
#include "levels/pasta/pasta_making_manager.h"
#include "levels/pasta/pasta_parts_anim.h"
#include "platform/core/engine.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/time/tween.h"
#include "platform/ui/ui.h"
#include "shell/locked_look.h"
#include "shell/ui_switches.h"

namespace ft {

namespace {
constexpr float kPlateTurn = 60;
constexpr float kJugTurn = 97;
constexpr float kPlateFadesAfter = 0.5f;
constexpr float kFillSeconds = 3.0f;
constexpr float kWaterEndsAfter = 3.0f;
constexpr float kOilEndsAfter = 3.1f;
constexpr float kIngredientSettles = 0.3f;
// The spoons' targets stay fully visible for the first 30 % of the stirring.
constexpr float kFadeHeadStart = 1.3f;
// While carried an ingredient's pieces and its bowl's front draw above everything
// (above the carried bowl at 101); at rest they sit just above their own bowl.
constexpr int kCarriedPiecesOrder = 102;
// The front stays two above the pieces in both states (104 over 102, 4 over 2), so the pieces look
// as if they lie inside the bowl.
constexpr int kCarriedFrontOrder = 104;
constexpr int kRestingPiecesOrder = 2;
constexpr int kRestingFrontOrder = 4;

PastaMakingManager& level(const ToolController& tool) { return tool.manager<PastaMakingManager>(); }

pf::SceneObject* layerOfPot(const PastaMakingManager& l, std::size_t child) {
    pf::SceneObject* pot = l.pot();
    return pot ? pot->child(child) : nullptr;
}

void turnTo(pf::SceneObject& tool, float degrees) { tool.setLocalEuler({0, 0, degrees}); }

// Calls `fn` on every ingredient of the level.
template <class Fn>
void forEachIngredient(const PastaMakingManager& l, Fn fn) {
    for (int k = 1; k <= PastaMakingManager::kIngredients; ++k)
        if (pf::SceneObject* item = l.ingredient(k)) fn(*item);
}
}  // namespace

void setPiecesOrder(pf::SceneObject* pieces, int order) {
    if (!pieces) return;
    for (const auto& piece : pieces->children())
        if (auto* sprite = piece->get<pf::SpriteRenderer>()) sprite->sortingOrder = order;
}

void carryIngredientAbove(pf::SceneObject& ingredient, bool carried) {
    setPiecesOrder(ingredient.child(0), carried ? kCarriedPiecesOrder : kRestingPiecesOrder);
    if (pf::SceneObject* front = ingredient.child(1))
        if (auto* canvas = front->get<pf::Canvas>()) canvas->sortingOrder = carried ? kCarriedFrontOrder : kRestingFrontOrder;
}

// ---- the stove ------------------------------------------------------------------

void StovePlacerPastaController::stovePlaced() { level(*this).EnablePastaAddition(); }

// ---- the raw pasta --------------------------------------------------------------

PouringTool::Pour PastaPlateControlller::pour() const {
    // With no layer, particles or sound and 0 fill seconds, what remains is the pose over the pot
    // and the follow-up after 0.5 s. That method is given as text, so the name must match the op
    // in pasta_registry.cpp.
    return {nullptr, level(*this).pot(), nullptr, nullptr, 0, "EnalebleWarterAddition", kPlateFadesAfter};
}

void PastaPlateControlller::takePouringPose(pf::SceneObject& plate, const pf::SceneObject& target) {
    plate.setWorldPosition(target.worldPosition());
    turnTo(plate, kPlateTurn);
    if (pf::SceneObject* pieces = plate.child(0)) setAnimation(*pieces, true);
}

void PastaPlateControlller::EnalebleWarterAddition() {
    auto& l = level(*this);
    // Only the plate's own image goes. The pieces are its child 0 and have to stay in view,
    // because both spoons still move them.
    setImageAlpha(l.pastaPlate, 0);
    setPiecesOrder(l.pastaPieces(), kRestingPiecesOrder);
    l.EnableWaterAddition();
}

// ---- the water ------------------------------------------------------------------

PouringTool::Pour WaterAdditionController::pour() const {
    auto& l = level(*this);
    return {layerOfPot(l, 3), l.pot(), l.waterPs, &SoundManager::waterPouringSound, kFillSeconds, "EnalebleStoveOnFunction",
            kWaterEndsAfter};
}

void WaterAdditionController::takePouringPose(pf::SceneObject& jug, const pf::SceneObject& target) {
    jug.setWorldPosition(target.worldPosition());
    turnTo(jug, kJugTurn);
    setPicture(&jug, level(*this).waterJugSp);
}

// The water boils from the moment it is poured until the stirring is over.
void WaterAdditionController::pourStarted(pf::SceneObject&) {
    if (SoundManager* sound = SoundManager::instance) sound->PlayLoop1(sound->waterBoilingSound);
}

void WaterAdditionController::EnalebleStoveOnFunction() {
    endPour();
    // Undoes the 97 degree turn that takePouringPose gave the jug.
    turnTo(object(), 0);
    level(*this).EnableStoveOnFunction();
}

// ---- the oil --------------------------------------------------------------------

PouringTool::Pour OilControllerPasta::pour() const {
    auto& l = level(*this);
    // The follow-up comes 0.1 s after the 3 s fill, whereas the water's two times are equal.
    return {layerOfPot(l, 1), l.pot(), l.oilPs, &SoundManager::oilPouringSound, kFillSeconds, "DisableOil", kOilEndsAfter};
}

void OilControllerPasta::DisableOil() {
    endPour();
    forEachIngredient(level(*this), [](pf::SceneObject& item) {
        item.setActive(true);
        pf::pulse(item, PastaMakingManager::kToolPulse);
    });
}

// ---- the ingredients ------------------------------------------------------------

void PastaIngredientsAddition::onPlaced(pf::SceneObject& ingredient, const pf::RaycastHit& hitPot) {
    auto& l = level(*this);
    pf::SceneObject& target = *hitPot.object;
    StartWorking = false;
    setWorldTurn(ingredient, target.localEuler().z);
    ingredient.setWorldPosition(target.worldPosition());
    setInteractable(&ingredient, false);
    // It pours now: not greyed like the bowls that wait.
    showInUse(ingredient);
    if (pf::SceneObject* pouring = ingredient.child(0)) setAnimation(*pouring, true);
    if (pf::SceneObject* pot = l.pot()) pf::stopPulse(*pot, 1);
    // The counter is static, so all the bowls add to the same count. It rises before the
    // comparison: pours one to three leave the pot open as a target, and the fourth makes it 4 and
    // retires it.
    if (++PastaMakingManager::ingredientsCounter == PastaMakingManager::kIngredients) {
        if (SoundManager* sound = SoundManager::instance) sound->PlayLoop1(sound->pettyBackingSound);
        retireTarget(target, false);
    }
    // This includes the bowl just placed. EnalebleIngredientsLayer unlocks the full ones 0.3 s
    // later, so no other bowl can be picked up meanwhile and the counter holds still during the
    // wait.
    forEachIngredient(l, [](pf::SceneObject& item) { setInteractable(&item, false); });
    startRoutine(EnalebleIngredientsLayer(&ingredient));
    l.endDrag();
}

pf::Routine PastaIngredientsAddition::EnalebleIngredientsLayer(pf::SceneObject* selectedObj) {
    co_await pf::wait(kIngredientSettles);
    auto& l = level(*this);
    // The image alpha has to be 0 before the loop below, which tells poured bowls from full ones
    // by alpha alone. After the second pour two bowls read 0 and stay locked, and the two at
    // exactly 1 open again.
    setImageAlpha(selectedObj, 0);
    setImageAlpha(selectedObj->child(1), 0);
    setPiecesOrder(selectedObj->child(0), kRestingPiecesOrder);
    // Only the bowls still full take presses again: a poured one is see-through.
    forEachIngredient(l, [](pf::SceneObject& item) {
        const auto* image = item.get<pf::Image>();
        if (image && image->color.a == 1) setInteractable(&item, true);
    });
    if (PastaMakingManager::ingredientsCounter == PastaMakingManager::kIngredients && l.spoonForPastaMixing) {
        playTween(*l.spoonForPastaMixing, 0);
        pf::pulse(*l.spoonForPastaMixing, PastaMakingManager::kToolPulse);
    }
}

// ---- the spoons -----------------------------------------------------------------

pf::SceneObject* PastaSpoon::marker() const { return level(*this).pot(); }

// The cap matters early on: ratio 0.2 would give 1.1 and is held at 1, ratio 0.8 gives 0.5, and
// ratio 1 leaves 0.3, which each cooked then clears by alpha 0 or by switching the target off.
void PastaSpoon::stirring(pf::SceneObject& target, float ratio) { setAlpha(target, std::min(1.0f, kFadeHeadStart - ratio)); }

CookingSpoon::Looks SpoonWaterBoilerController::looks() const {
    auto& l = level(*this);
    return {l.soildSpoonSp, l.trasperentSpoonSp, l.soildSpoonSp};
}

// Only the pasta moves here, because the ingredients are poured after this spoon's task.
void SpoonWaterBoilerController::resumeAll() { resumePieces(level(*this).pastaPieces()); }
void SpoonWaterBoilerController::pauseAll() { pausePieces(level(*this).pastaPieces()); }

void SpoonWaterBoilerController::stirStarted(pf::SceneObject&) {
    resumeAll();
    engine().log().info("PsPlayed");
}

void SpoonWaterBoilerController::cooked(pf::SceneObject& foam) {
    pauseAll();
    level(*this).EnableOilAddition();
    setAlpha(foam, 0);
    if (SoundManager* sound = SoundManager::instance) sound->StopLoop1();
}

CookingSpoon::Looks SpoonFinalPastaMaking::looks() const {
    auto& l = level(*this);
    return {l.soildSpoonSp, l.trasperentSpoonSp, l.spoonWithOilSp};
}

void SpoonFinalPastaMaking::resumeAll() {
    auto& l = level(*this);
    resumePieces(l.pastaPieces());
    for (int k = 1; k <= PastaMakingManager::kIngredients; ++k) resumePieces(l.ingredientPieces(k));
}

void SpoonFinalPastaMaking::pauseAll() {
    auto& l = level(*this);
    pausePieces(l.pastaPieces());
    for (int k = 1; k <= PastaMakingManager::kIngredients; ++k) pausePieces(l.ingredientPieces(k));
}

void SpoonFinalPastaMaking::stirStarted(pf::SceneObject&) {
    // Set at the first touch and not cleared in cooked, as the drag table hands it to putDown to
    // choose the resting look.
    level(*this).changewSpoonSP = true;
    resumeAll();
}

void SpoonFinalPastaMaking::cooked(pf::SceneObject& sauce) {
    auto& l = level(*this);
    pauseAll();
    forEachIngredient(l, [](pf::SceneObject& item) { item.setActive(false); });
    // The plate still holds the pasta pieces as its child 0, so hiding it takes them out of the
    // pot; its own image has been see-through since the pour.
    setShown(l.pastaPlate, false);
    sauce.setActive(false);
    setShown(l.finalPasta, true);
    setImageAlpha(l.finalPasta, 1);
    setShown(l.pot(), false);
    setShown(l.switchoffButton, true);
    offerSwitch(l.switchoffButton);
    if (SoundManager* sound = SoundManager::instance) sound->StopLoop1();
}

}  // namespace ft
