#include "levels/burger/burger_registry.h"

#include "levels/burger/burger_assembly_tools.h"
#include "levels/burger/burger_cooking_tools.h"
#include "levels/burger/burger_making_manager.h"
#include "platform/scene/registry.h"

namespace ft {
namespace {

void registerManager(pf::Registry& registry) {
    using M = BurgerMakingManager;
    // Registered apart from the component because the counters are static: they belong to no
    // instance and need a reset at each new run.
    registry.addRunReset(&M::resetCounters);
    auto decl = registry.component<M>("BurgerMakingManager");
    // The inherited parts are described by the base classes; references such as box and fries,
    // which the tools use but this class does not declare, are not in the list below.
    LevelManager::describeFrame(decl);
    CookingManager::describeKitchen(decl);
    // The list holds references only. The counters and changewSpoonSP are progress within a run,
    // so they are left out and start from their initial values.
    decl.field("stove", &M::stove)
        .field("oilBotel", &M::oilBotel)
        .field("oilPlaceIndicator", &M::oilPlaceIndicator)
        .field("stoveOnButton", &M::stoveOnButton)
        .field("stoveOffButton", &M::stoveOffButton)
        .field("meatPlate", &M::meatPlate)
        .field("spoonCooking", &M::spoonCooking)
        .field("petty", &M::petty)
        .field("backedPetty", &M::backedPetty)
        .field("burgerEnv", &M::burgerEnv)
        .field("bunBottomLayerPlate", &M::bunBottomLayerPlate)
        .field("buggerUpperLayerPlate", &M::buggerUpperLayerPlate)
        .field("burgerPackingEnv", &M::burgerPackingEnv)
        .field("finalBurger", &M::finalBurger)
        .field("boxUpperRibben", &M::boxUpperRibben)
        .field("tempBox", &M::tempBox)
        .field("tempBox2", &M::tempBox2)
        .field("greenButtonSp", &M::greenButtonSp)
        .field("redButtonSp", &M::redButtonSp)
        .field("soildSpoonSp", &M::soildSpoonSp)
        .field("trasperentSpoonSp", &M::trasperentSpoonSp)
        .field("spoonWithOilSp", &M::spoonWithOilSp)
        .field("oilPs", &M::oilPs)
        .field("steamSp", &M::steamSp)
        .field("steamPs1", &M::steamPs1)
        .field("steamPs3", &M::steamPs3)
        .op("switchOnStove", &M::switchOnStove)
        .op("switchOffStove", &M::switchOffStove)
        .op("EnableOil", &M::EnableOil)
        .op("EnableSpoon", &M::EnableSpoon)
        .op("EnableBurgerMaking", &M::EnableBurgerMaking)
        .op("EnableBurgerItems", &M::EnableBurgerItems)
        .op("EnableUpperBunLayerPlacement", &M::EnableUpperBunLayerPlacement)
        .op("EnableBurgerPacking", &M::EnableBurgerPacking);
}

}  // namespace

// A tool missing from this list would compile, but its type name in a scene would have nothing to
// resolve to.
void registerBurgerComponents(pf::Registry& registry) {
    registerManager(registry);
    registerPlacer<StovePlacer>(registry, "StovePlacer");
    // OilController::pour names this op as the end of the pour, so both strings have to match.
    registerPlacer<OilController>(registry, "OilController").op("DisableOil", &OilController::DisableOil);
    registerPlacer<meatController>(registry, "meatController");
    // The spoon is described as a plain tool instead of through registerPlacer: it works by
    // rubbing and is not dropped onto a place.
    auto spoon = registry.component<SpoonController>("SpoonController");
    ToolController::describeTool(spoon);
    registerPlacer<BackedPettyCollectionController>(registry, "BackedPettyCollectionController");
    registerPlacer<BurgerIngredientsController>(registry, "BurgerIngredientsController");
    registerPlacer<BunBottomLayerPlacerController>(registry, "BunBottomLayerPlacerController");
    registerPlacer<BunTopPlacerController>(registry, "BunTopPlacerController");
    // Both box tools register an op with this name. Each is tied to its own type, so the burger
    // tool's call hides tempBox2 and the box-parts tool's call hides the box.
    registerPlacer<FinalBurgerPlacerController>(registry, "FinalBurgerPlacerController")
        .op("EnableFinalBoxPlacement", &FinalBurgerPlacerController::EnableFinalBoxPlacement);
    registerPlacer<BoxUpperPartsPlacer>(registry, "BoxUpperPartsPlacer")
        .op("EnableFinalBoxPlacement", &BoxUpperPartsPlacer::EnableFinalBoxPlacement);
    registerPlacer<FinlBoxDeleverController>(registry, "FinlBoxDeleverController");
}

}  // namespace ft
