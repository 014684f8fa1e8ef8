// What every placer of the cooking kit does to the place it has just filled, and a level's
// own placers too (the buns, the patties): the place shows its picture fully, takes nothing
// more, the destination preview goes and the placer switches off.
//
//     fillPlace(*this, bun, *target.object);   // then the member's own actions
#pragma once

namespace pf {
class SceneObject;
}

namespace ft {

class PlacerController;

void fillPlace(PlacerController& placer, pf::SceneObject& carried, pf::SceneObject& place);

}  // namespace ft
