// The drag table of the burger level, in the order its tests are tried: what pressing
// and releasing each draggable object does besides the pick-up and put-back of every
// level. Most rows are the cooking kit's (cooking_drag_rows.h).
#include "framework/cooking/cooking_drag_rows.h"
#include "framework/cooking/cooking_spoon.h"
#include "framework/drag_actions.h"
#include "framework/tool_effects.h"
#include "levels/burger/burger_making_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/time/tween.h"

namespace ft {

namespace {
constexpr float kUnit = 1;
}  // namespace

std::vector<DragRow> BurgerMakingManager::dragTable() {
    // Let go, the spoon keeps its oily look once it has touched the patty, and the pan
    // stops sizzling.
    auto putDownSpoon = [this](pf::SceneObject& spoon) {
        if (auto* cook = spoon.get<CookingSpoon>()) cook->putDown(spoon, changewSpoonSP);
        if (petty && petty->parent()) setAnimation(*petty->parent(), false);
    };
    // An ingredient leaves its group's pulse for the time it is carried.
    auto pressIngredient = [](pf::SceneObject& item) {
        if (item.parent()) pf::stopPulse(*item.parent(), kUnit);
        setShadow(item, kShadowShown);
    };
    auto releaseIngredient = [](pf::SceneObject& item) {
        if (item.parent()) pf::pulse(*item.parent(), kToolPulse);
        setShadow(item, 0);
    };

    return {
        shadowRow("Stove", kStoveRest, kStovePulse),
        markerRow("Oil", oilPlaceIndicator, kToolPulse, kToolPulse),
        shadowRow("meat", kUnit, kPlatePulse),
        markerRow("Spoon", oilPlaceIndicator, kToolPulse, kToolPulse, putDownSpoon),
        shadowRow("BackedPetty", kBackedPettyRest, kBackedPettyPulse),
        shadowRow("bun", kUnit, kPlatePulse),
        leadingTo(toolRow("Ingredient", pressIngredient, releaseIngredient, true), shadowOf),
        shadowRow("boxParts", kUnit, kToolPulse, true),
        shadowRow("bunUpperLayer", kUnit, kPlatePulse),
        packingRow(*this, "Burger", finalBurgerCounter, {{kBurgerRest, kBurgerPulse}, {kUnit, kPlatePulse}}),
        deliveryRow(*this, "TempBox"),
    };
}

}  // namespace ft
