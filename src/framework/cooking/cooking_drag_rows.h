// The rows of a cooking level's drag table that repeat from level to level. Each row
// switches the dragged object's tool controller on at the press and off at the release
// (a rub tool also loses its contact), and adds the pulses and shadows named below.
// A cooking manager builds its table from them and adds its own rows:
//
//     std::vector<DragRow> BurgerMakingManager::dragTable() {
//         return {
//             shadowRow("Stove", 0.01f, 0.012f),
//             markerRow("Oil", oilPlaceIndicator, 0.9f, 0.9f),
//             markerRow("Spoon", oilPlaceIndicator, 0.9f, 0.9f, putDownSpoon),
//             packingRow(*this, "Burger", finalBurgerCounter, {{0.01f, 0.011f}, {1, 1.1f}}),
//             deliveryRow(*this, "TempBox"),
//         };
//     }
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/level_manager.h"

namespace ft {

class CookingManager;

using DragAction = std::function<void(pf::SceneObject&)>;

// A row whose press also switches the object's tool controller on and whose release
// switches it off. `byFirstChild`: the row tests the name of the object's child 0.
DragRow toolRow(std::string name, DragAction press, DragAction release, bool byFirstChild = false);

// A placer whose destination previews while it is carried: press, shadow 0.5 and the
// object at `rest`; release, shadow 0 and the object pulses at `pickUpPulse`.
DragRow shadowRow(std::string name, float rest, float pickUpPulse, bool byFirstChild = false);

// A tool carried to a marker (the pan, the pot, the pizza's bowl): press, the object at
// scale 1 and the marker pulsing at `markerPulse`; release, `alsoOnRelease` (a spoon's
// look, its animations), the marker back at `markerRest` and the object pulsing at
// `pickUpPulse`.
DragRow markerRow(std::string name, pf::SceneObject*& marker, float markerPulse, float pickUpPulse,
                  DragAction alsoOnRelease = {}, float markerRest = 1);

// One item of the food going into the box, by how many are in already.
struct PackingStep {
    float rest;         // the item's scale when picked up
    float pickUpPulse;  // its pulse when let go outside the box
};

// The food carried to the box: press, the box pulses at 110 and the item stops pulsing
// (at its step's rest); release, the box back at 100 and the item pulsing again. Counts
// past the steps get neither rest nor pulse.
DragRow packingRow(CookingManager& kitchen, std::string name, const std::int32_t& counter, std::vector<PackingStep> steps);

// The closed box carried to the kids: press, the box at 0.5 and both kids pulsing at
// 110; release, the kids back at 100, the box at 1 and pulsing at 1.1.
DragRow deliveryRow(CookingManager& kitchen, std::string name);

// How visible a placer's destination preview is while its object is carried.
inline constexpr float kShadowShown = 0.5f;

// The placer's destination preview (respectiveObjShadow) at `alpha`. A placer that has
// placed its object sets it back to 0 itself: the drag's release does not run then.
void setShadow(pf::SceneObject& dragged, float alpha);

}  // namespace ft
