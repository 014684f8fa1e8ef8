// The closed box handed to the kid who came for it (a cooking kit tool), the last task
// of every cooking level. The controller's layer holds the two kids' receiving
// colliders, and only the called kid's is on. On delivery: a burst at the kid, both
// kids leave, the good-job sound, the celebration, the settings sub-buttons come out
// with time running (scaletimetoZaro), and the cooking rotation moves on from this
// level's state to the next ("CurrentlyLoadedScene": the burger moves it from 0 to 1,
// the pasta from 1 to 2, the pizza from 2 to 3; any other value stays). A level's
// member only names its place in the rotation:
//
//     class FinlBoxDeleverController : public BoxDelivery {
//         int rotationBefore() const override { return 0; }
//     };
#pragma once

#include "framework/tool_controller.h"

namespace ft {

class BoxDelivery : public PlacerController {
protected:
    void onPlaced(pf::SceneObject& closedBox, const pf::RaycastHit& receiver) override;

    // The rotation state this level's delivery advances from.
    virtual int rotationBefore() const = 0;
};

}  // namespace ft
