// A loose item of the interior level. Dragged over its own place (the place whose
// picture is the item's), it is put there at once, even with the finger still down:
// the place shows the item, a burst goes off and the item's loose copy vanishes. The
// third item brings up the tool grid with the spray's icon open.
#pragma once

#include "framework/tool_controller.h"

namespace ft {

class ItemPlacerController : public PlacerController {
protected:
    int workingChild() const override { return 0; }  // "PlaceAbleItem"
    bool matchesByPicture() const override { return true; }
    void onPlaced(pf::SceneObject& item, const pf::RaycastHit& place) override;
};

}  // namespace ft
