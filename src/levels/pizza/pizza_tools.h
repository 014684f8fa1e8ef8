// The tools of the pizza level that are picked up through the manager's drag table. Each
// is a member of a shared family: the placers (placer step of tool_controller.h) act the
// moment the tool's working point is over their target; the whisk and the sauce spreader
// are rub tools (rub_tool.h).
#pragma once

#include "framework/cooking/box_delivery.h"
#include "framework/cooking/pouring_tool.h"
#include "framework/rub_tool.h"
#include "framework/tool_controller.h"

namespace ft {

// Four spoonfuls of flour into the bowl; the spoon comes back 2.5 s after each.
class FlourSpoonController : public PlacerController {
public:
    void ResetFlourSpoon();
    void EnableFlourSpoon();

protected:
    int workingChild() const override { return 0; }
    void onPlaced(pf::SceneObject& spoon, const pf::RaycastHit& target) override;
};

// An egg, broken on the egg slot it reaches.
class EggContrller : public PlacerController {
protected:
    void onPlaced(pf::SceneObject& egg, const pf::RaycastHit& slot) override;
};

// The dry yeast, poured into the bowl once.
class YeastController : public PlacerController {
public:
    void ResetFlourSpoon();
    void EnableFlourSpoon();

protected:
    void onPlaced(pf::SceneObject& yeast, const pf::RaycastHit& target) override;
};

// The water jug, poured into the bowl once (the kit's pouring tool); the whisk comes in
// 3 s later.
class waterJugControllerPizza : public PouringTool {
public:
    void EnalebleMixingFunction();

protected:
    Pour pour() const override;
    // Tilted to 97 degrees in the world, with the pouring picture, over the bowl.
    void takePouringPose(pf::SceneObject& jug, const pf::SceneObject& target) override;
};

// The whisk, rubbed over the mixture until the dough is ready; the bar shows how far.
class wiskController : public RubTool {
protected:
    void contactStarted(pf::SceneObject& mixture) override;
    void showProgress(pf::SceneObject&, float) override {}
    void rubbed(pf::SceneObject& mixture, float ratio) override;
    void targetFinished(pf::SceneObject& mixture) override;
    void contactLost() override;
};

// The sauce spoon: two spoonfuls onto the rolled base, 2.5 s each.
class souseSpoonController : public PlacerController {
public:
    void ResetSouseSpoon();

protected:
    int workingChild() const override { return 0; }
    void onPlaced(pf::SceneObject& spoon, const pf::RaycastHit& target) override;
};

// The spreader, rubbed over the sauce until it covers the base.
class souseSpreadingController : public RubTool {
protected:
    void contactStarted(pf::SceneObject& sauce) override;
    void showProgress(pf::SceneObject& sauce, float ratio) override;
    void rubbed(pf::SceneObject& sauce, float ratio) override;
    void targetFinished(pf::SceneObject& sauce) override;
    void contactLost() override;
};

// A topping piece onto its own slot on the pizza ("chicken", "tomato" or "onion").
class PizzaIngredientsPlacerController : public PlacerController {
protected:
    void onPlaced(pf::SceneObject& piece, const pf::RaycastHit& slot) override;
};

// The pizza: into the oven while raw, out of it onto its place on the counter once baked.
class finalPizzaInOvenController : public PlacerController {
public:
    pf::SpriteRenderer* objShadow = nullptr;  // the place on the counter; child 0 the "Pizza" to box

protected:
    void onPlaced(pf::SceneObject& pizza, const pf::RaycastHit& target) override;
};

// The baked pizza into the open box.
class finalPizzaInBoxPlacer : public PlacerController {
protected:
    void onPlaced(pf::SceneObject& pizza, const pf::RaycastHit& place) override;
};

// The closed box to the kid who came for it (the kit's delivery); the rotation moves
// from the pizza (2) on to the random choice (3).
class finalBoxBoxDeleveringController : public BoxDelivery {
protected:
    int rotationBefore() const override { return 2; }
};

}  // namespace ft
