// The sauce spoon, the sauce spreader and the topping pieces.
#include "framework/cooking/placement.h"
#include "framework/tool_effects.h"
#include "levels/pizza/pizza_manager.h"
#include "levels/pizza/pizza_tool_helpers.h"
#include "levels/pizza/pizza_tools.h"
#include "platform/core/engine.h"
#include "platform/time/tween.h"
#include "platform/ui/ui.h"
#include "shell/ui_switches.h"

namespace ft {

namespace {
constexpr float kSpoonfulSeconds = 2;
// The return has to come later than the 2 s pour: the spoon's sauce is reset to full size then,
// and a shrink tween still running would work against it.
constexpr float kSpoonReturnSeconds = 2.5f;
constexpr pf::Vec3 kSpoonTilt{0, 0, 10};
constexpr float kFirstBlob = 1;
constexpr float kSecondBlob = 1.5f;
// The unspread sauce starts this opaque and is gone at 70 % of the spreading.
constexpr float kUnspreadAlpha = 0.7f;
constexpr float kPizzaX = 315;  // where the finished pizza waits for the oven (its holder's units)

}  // namespace

// ---- Sauce spoon ----

void souseSpoonController::onPlaced(pf::SceneObject& spoon, const pf::RaycastHit& target) {
    if (target.object->name() != "Souse1Collider") return;  // the spoon pours only onto the base
    auto& level = manager<PizzaMakingManager>();
    playLoopEffect(&SoundManager::souseAdditionSound);
    // The spoonful is counted when it lands, so ResetSouseSpoon already finds the new total when
    // it runs 2.5 s later.
    const std::int32_t spoonful = ++PizzaMakingManager::souseSpoonCounter;
    if (level.souseTempLayer) {
        // The first spoonful grows the blob to scale 1, the second to 1.5. The second also
        // switches the collider off, so no third one can land.
        if (spoonful == 1) growTo(*level.souseTempLayer, pf::Vec3::uniform(kFirstBlob), kSpoonfulSeconds);
        if (spoonful == 2) {
            growTo(*level.souseTempLayer, pf::Vec3::uniform(kSecondBlob), kSpoonfulSeconds);
            setColliderOn(*target.object, false);
        }
    }
    // The load shrinks over the same 2 s in which the blob grows, so the sauce seems to flow from
    // spoon to base.
    if (pf::SceneObject* sauce = spoon.child(0)) growTo(*sauce, {0, 0, 0}, kSpoonfulSeconds);
    invoke("ResetSouseSpoon", kSpoonReturnSeconds);
    StartWorking = false;
    parkTool(spoon, target.object->worldPosition(), kSpoonTilt, level);
    if (level.doughBoard) pf::stopPulse(*level.doughBoard, PizzaMakingManager::kTargetRest);
}

void souseSpoonController::ResetSouseSpoon() {
    auto& level = manager<PizzaMakingManager>();
    stopLoopEffect();
    if (PizzaMakingManager::souseSpoonCounter == PizzaMakingManager::kSouseSpoonfuls) {
        level.SouseAdditionCompleted();
        return;
    }
    if (level.souseSpoon) returnTool(*level.souseSpoon, level, PizzaMakingManager::kToolPulse);
}

// ---- Sauce spreader ----

void souseSpreadingController::contactStarted(pf::SceneObject&) {
    auto& level = manager<PizzaMakingManager>();
    playLoopEffect(&SoundManager::souseSpreadingSound);
    if (level.doughBoard) pf::stopPulse(*level.doughBoard, PizzaMakingManager::kTargetRest);
}

void souseSpreadingController::showProgress(pf::SceneObject& sauce, float ratio) {
    // The unspread sauce is a child of the spread layer, and the two cross-fade: at a ratio of 0.5
    // the sauce is at 0.2 and the layer at 0.5.
    setAlpha(sauce, kUnspreadAlpha - ratio);
    if (pf::SceneObject* spread = sauce.parent()) setAlpha(*spread, ratio);
}

void souseSpreadingController::rubbed(pf::SceneObject&, float ratio) { manager<PizzaMakingManager>().setProgress(ratio); }

void souseSpreadingController::targetFinished(pf::SceneObject& sauce) {
    auto& level = manager<PizzaMakingManager>();
    // With its collider off, the finished sauce can no longer be hit by the spreader.
    setColliderOn(sauce, false);
    if (level.doughBoard) pf::stopPulse(*level.doughBoard, PizzaMakingManager::kTargetRest);
    // The bar is emptied but stays visible, because the grating fills it next and hides it when
    // done.
    level.setProgress(0);
    setShown(level.souseSpreadingSpoon, false);
    setShown(level.cheese, true);
    setShown(level.cheeseCrusher, true);
    setShown(level.cheeseLayer, true);
    if (level.cheese) pf::pulse(*level.cheese, PizzaMakingManager::kToolPulse);
    // The flag is cleared with the sound, so it does not claim a loop that has already stopped.
    if (soundStarted) {
        stopLoopEffect();
        soundStarted = false;
    }
    level.endDrag();
}

void souseSpreadingController::contactLost() {
    auto& level = manager<PizzaMakingManager>();
    stopLoopEffect();
    // The board calls the spreader back; contactStarted settles it again.
    if (level.doughBoard) pf::pulse(*level.doughBoard, PizzaMakingManager::kTargetPulse);
}

// ---- Toppings ----

void PizzaIngredientsPlacerController::onPlaced(pf::SceneObject& piece, const pf::RaycastHit& slot) {
    using M = PizzaMakingManager;
    auto& level = manager<PizzaMakingManager>();
    pf::SceneObject* plate = piece.parent();
    const std::string& kind = slot.object->name();
    // Adds one piece and, on exactly the last of its kind, makes the plate transparent: the sixth
    // chicken piece takes the counter from 5 to 6. The plate is tinted and not deactivated, so the
    // piece, its child, stays active for the steps below.
    auto count = [&](std::int32_t& counter, std::int32_t full) {
        if (++counter == full && plate) tint(*plate, pf::Color::white(0));
    };
    // The slot's name decides what is counted. A slot with another name is still filled below but
    // adds to no counter.
    if (kind == "chicken") count(M::meatCounter, M::kMeatPieces);
    else if (kind == "tomato") count(M::tomatoCounter, M::kTomatoPieces);
    else if (kind == "onion") count(M::onionCounter, M::kOnionPieces);

    // The test comes after the count, so whichever piece is the last of the 6 + 6 + 4 = 16 opens
    // the oven step, whatever its kind.
    if (M::meatCounter == M::kMeatPieces && M::tomatoCounter == M::kTomatoPieces && M::onionCounter == M::kOnionPieces) {
        if (level.finalPizza) level.finalPizza->setLocalPosition({kPizzaX, level.finalPizza->localPosition().y, 0});
        setShown(level.ovenEnv, true);
        // The pizza on the board has become the one to bake.
        setShown(level.toppingEnv, false);
        if (level.ovenCloseDoor) pf::pulse(*level.ovenCloseDoor, M::kOvenDoorPulse);
    }
    pf::stopPulse(*slot.object, 1);
    fillPlace(*this, piece, *slot.object);  // the topping shows on the pizza
    for (pf::SceneObject* p : {level.onionPlate, level.tomatoPlate, level.meatPlate})
        if (p) pf::pulse(*p, M::kToolPulse);
    // The piece is hidden only after fillPlace has used it, and the drag ends last, so the hand
    // does not keep hold of a hidden piece.
    piece.setActive(false);
    level.endDrag();
}

}  // namespace ft
