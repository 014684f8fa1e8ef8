// The drag table of the pasta level, in the order its tests are tried: what pressing
// and releasing each draggable object does besides the pick-up and put-back of every
// level. Most rows are the cooking kit's (cooking_drag_rows.h).
#include "framework/cooking/cooking_drag_rows.h"
#include "framework/cooking/cooking_spoon.h"
#include "framework/drag_actions.h"
#include "levels/pasta/pasta_cooking_tools.h"
#include "levels/pasta/pasta_making_manager.h"
#include "levels/pasta/pasta_parts_anim.h"
#include "platform/scene/scene_object.h"
#include "platform/time/tween.h"

namespace ft {

namespace {
constexpr float kUnit = 1;
}  // namespace

std::vector<DragRow> PastaMakingManager::dragTable() {
    // A spoon let go keeps its resting look (the mixing spoon stays oily once it has been
    // in the pot; the boiling spoon's oily look is its plain one), and the pieces it moves
    // stand still where they are.
    auto putDownSpoon = [this](pf::SceneObject& spoon) {
        if (auto* cook = spoon.get<CookingSpoon>()) cook->putDown(spoon, changewSpoonSP);
        pausePieces(pastaPieces());
    };
    auto putDownMixer = [this, putDownSpoon](pf::SceneObject& spoon) {
        putDownSpoon(spoon);
        for (int k = 1; k <= kIngredients; ++k) pausePieces(ingredientPieces(k));
    };
    // A carried ingredient draws its pieces and its bowl's front above everything.
    auto pressIngredient = [this](pf::SceneObject& item) {
        carryIngredientAbove(item, true);
        pf::stopPulse(item, kUnit);
        if (potMarker_) pf::pulse(*potMarker_, kPotPulse);
    };
    auto releaseIngredient = [this](pf::SceneObject& item) {
        carryIngredientAbove(item, false);
        if (potMarker_) pf::stopPulse(*potMarker_, kUnit);
        pf::pulse(item, kIngredientPickUpPulse);
    };

    return {
        // The ingredients are tested first, before any other row.
        leadingTo(toolRow("PastaIngredent", pressIngredient, releaseIngredient), potMarker_),
        shadowRow("Stove", kStoveRest, kStovePulse),
        markerRow("pastaPlate", potMarker_, kPotPulse, kToolPulse),
        markerRow("WaterJug", potMarker_, kPotPulse, kToolPulse),
        markerRow("Spoon", potMarker_, kPotPulse, kToolPulse, putDownSpoon),
        markerRow("Oil", potMarker_, kPotOilPulse, kPotOilPulse),
        markerRow("SpoonMixer", potMarker_, kPotPulse, kToolPulse, putDownMixer),
        shadowRow("FinalPasta", kUnit, kPanPulse),
        packingRow(*this, "Pasta", finalPastaCounter, {{kUnit, kToolPulse}, {kUnit, kToolPulse}}),
        deliveryRow(*this, "CloseBox"),
    };
}

}  // namespace ft
