// The drag table of the pasta level, in the order its tests are tried: what pressing
// and releasing each draggable object does besides the pick-up and put-back of every
// level. Most rows are the cooking kit's (cooking_drag_rows.h).
#include "framework/cooking/cooking_drag_rows.h"
#include "framework/cooking/cooking_spoon.h"
#include "levels/pasta/pasta_cooking_tools.h"
#include "levels/pasta/pasta_making_manager.h"
#include "levels/pasta/pasta_parts_anim.h"
#include "platform/scene_object.h"
#include "platform/tween.h"

namespace ft {

namespace {
constexpr float kUnit = 1;
}  // namespace

std::vector<DragRow> PastaMakingManager::dragTable() {
    auto pressPotTool = [this](pf::SceneObject& tool) {
        pf::stopPulse(tool, kUnit);
        if (potMarker_) pf::pulse(*potMarker_, kPotPulse);
    };
    auto stopPot = [this] {
        if (potMarker_) pf::stopPulse(*potMarker_, kUnit);
    };
    // A spoon let go: its resting look (the mixing spoon stays oily once it has been in
    // the pot), the pot still, and the pieces it moves frozen where they are.
    auto releaseSpoon = [this, stopPot](pf::SceneObject& spoon) {
        if (auto* cook = spoon.get<CookingSpoon>()) cook->putDown(spoon, changewSpoonSP);
        stopPot();
        pf::pulse(spoon, kToolPulse);
        pausePieces(pastaPieces());
    };
    auto releaseMixer = [this, releaseSpoon](pf::SceneObject& spoon) {
        releaseSpoon(spoon);
        for (int k = 1; k <= kIngredients; ++k) pausePieces(ingredientPieces(k));
    };
    auto pressIngredient = [pressPotTool](pf::SceneObject& item) {
        carryIngredientAbove(item, true);
        pressPotTool(item);
    };
    auto releaseIngredient = [stopPot](pf::SceneObject& item) {
        carryIngredientAbove(item, false);
        stopPot();
        pf::pulse(item, kIngredientPickUpPulse);
    };

    return {
        // The ingredients are tested first, before any other row.
        toolRow("PastaIngredent", pressIngredient, releaseIngredient),
        shadowRow("Stove", kStoveRest, kStovePulse),
        markerRow("pastaPlate", potMarker_, kPotPulse, kToolPulse),
        markerRow("WaterJug", potMarker_, kPotPulse, kToolPulse),
        toolRow("Spoon", pressPotTool, releaseSpoon),
        markerRow("Oil", potMarker_, kPotOilPulse, kPotOilPulse),
        toolRow("SpoonMixer", pressPotTool, releaseMixer),
        shadowRow("FinalPasta", kUnit, kPanPulse),
        packingRow(*this, "Pasta", finalPastaCounter, {{kUnit, kToolPulse}, {kUnit, kToolPulse}}),
        deliveryRow(*this, "CloseBox"),
    };
}

}  // namespace ft
