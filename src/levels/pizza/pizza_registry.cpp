#include "levels/pizza/pizza_registry.h"

#include "levels/pizza/drag_event_tool.h"
#include "levels/pizza/pizza_manager.h"
#include "levels/pizza/pizza_tools.h"
#include "platform/scene/registry.h"

namespace ft {
namespace {

// The ops listed here take no arguments; BreakEgg, which needs an egg, is not among them.
// changewiskSP and pizzaCooked are not fields either: they are state of the running level and
// start as false.
void registerManager(pf::Registry& registry) {
    using M = PizzaMakingManager;
    // resetCounters is static, so the hook needs no manager instance and can clear the counters
    // between runs.
    registry.addRunReset(&M::resetCounters);
    auto decl = registry.component<M>("PizzaMakingManager");
    // Inherited members are described by the base classes that own them, so a change to the shared
    // frame or kitchen is made there and not in this list.
    LevelManager::describeFrame(decl);
    CookingManager::describeKitchen(decl);
    // Several op names below appear again as strings in pizza_manager.cpp: "EnableOvenButton2",
    // "SwitchOnLight", "OvenPizzaBackingComplete" and "enaleColoseBox". Renaming one means
    // changing both places, and the compiler does not notice a mismatch.
    decl.field("floorSpoon", &M::floorSpoon)
        .field("flourLayerInBowl", &M::flourLayerInBowl)
        .field("bowl", &M::bowl)
        .field("flourBuket", &M::flourBuket)
        .field("eggTray", &M::eggTray)
        .field("eggPos", &M::eggPos)
        .field("yeastJar", &M::yeastJar)
        .field("waterJug", &M::waterJug)
        .field("doughMixer", &M::doughMixer)
        .field("progressBar", &M::progressBar)
        .field("milkLayer", &M::milkLayer)
        .field("CuttingMachine2", &M::CuttingMachine2)
        .field("mini1", &M::mini1)
        .field("max1", &M::max1)
        .field("toppingEnv", &M::toppingEnv)
        .field("doughSmall", &M::doughSmall)
        .field("souseSpoon", &M::souseSpoon)
        .field("souseBowl", &M::souseBowl)
        .field("souseTempLayer", &M::souseTempLayer)
        .field("doughBoard", &M::doughBoard)
        .field("souseCollider", &M::souseCollider)
        .field("souseSpreadingSpoon", &M::souseSpreadingSpoon)
        .field("mini1Cheese", &M::mini1Cheese)
        .field("max1Cheese", &M::max1Cheese)
        .field("cheese", &M::cheese)
        .field("cheeseCrusher", &M::cheeseCrusher)
        .field("cheeseLayer", &M::cheeseLayer)
        .field("onionPlate", &M::onionPlate)
        .field("tomatoPlate", &M::tomatoPlate)
        .field("meatPlate", &M::meatPlate)
        .field("finalPizza", &M::finalPizza)
        .field("ovenEnv", &M::ovenEnv)
        .field("ovenCloseDoor", &M::ovenCloseDoor)
        .field("ovenOpenDoor", &M::ovenOpenDoor)
        .field("ovenOnButton1", &M::ovenOnButton1)
        .field("ovenOnButton2", &M::ovenOnButton2)
        .field("ovenLight", &M::ovenLight)
        .field("redLightObj", &M::redLightObj)
        .field("finalPackingBox", &M::finalPackingBox)
        .field("waterJugSp", &M::waterJugSp)
        .field("wiskOpenSp", &M::wiskOpenSp)
        .field("wiskCloseSp", &M::wiskCloseSp)
        .field("mixerSpWithCake", &M::mixerSpWithCake)
        .field("greenLightSp", &M::greenLightSp)
        .field("redLightSp", &M::redLightSp)
        .field("smokePs", &M::smokePs)
        .field("smokePs1", &M::smokePs1)
        .field("flourPs", &M::flourPs)
        .field("eggBreakPs", &M::eggBreakPs)
        .field("yeastPs", &M::yeastPs)
        .field("waterPs", &M::waterPs)
        .field("steamPs", &M::steamPs)
        .op("FlourAdditionCompleted", &M::FlourAdditionCompleted)
        .op("YeastAdditionCompleted", &M::YeastAdditionCompleted)
        .op("SouseAdditionCompleted", &M::SouseAdditionCompleted)
        .op("openTheOven", &M::openTheOven)
        .op("closeTheOven", &M::closeTheOven)
        .op("PressOvenButton1", &M::PressOvenButton1)
        .op("EnableOvenButton2", &M::EnableOvenButton2)
        .op("PressOvenButton2", &M::PressOvenButton2)
        .op("SwitchOnLight", &M::SwitchOnLight)
        .op("OvenPizzaBackingComplete", &M::OvenPizzaBackingComplete)
        .op("finalPizzaInBoxPlacingCompleted", &M::finalPizzaInBoxPlacingCompleted)
        .op("enaleColoseBox", &M::enaleColoseBox);
}

// Declares a tool with the description common to ToolController and returns the declaration, so
// the caller can chain its own ops and fields. It also serves tools that are not placers, such as
// the whisk, the sauce spreader and the box delivery.
template <class T>
pf::ComponentDecl<T> placer(pf::Registry& registry, const char* name) {
    auto decl = registry.component<T>(name);
    ToolController::describeTool(decl);
    return decl;
}

// The member pointer belongs to DragEventTool while the component is declared for T, so memberOf
// converts it to a member of T.
template <class T>
void dragEventTool(pf::Registry& registry, const char* name) {
    registry.component<T>(name).field("screenPoint", memberOf<T>(&DragEventTool::screenPoint));
}

}  // namespace

void registerPizzaComponents(pf::Registry& registry) {
    registerManager(registry);
    placer<FlourSpoonController>(registry, "FlourSpoonController")
        .op("ResetFlourSpoon", &FlourSpoonController::ResetFlourSpoon)
        .op("EnableFlourSpoon", &FlourSpoonController::EnableFlourSpoon);
    placer<EggContrller>(registry, "EggContrller");
    // These ops share their names with those of the flour spoon but are declared on a different
    // component and bound to YeastController's own methods.
    placer<YeastController>(registry, "YeastController")
        .op("ResetFlourSpoon", &YeastController::ResetFlourSpoon)
        .op("EnableFlourSpoon", &YeastController::EnableFlourSpoon);
    placer<waterJugControllerPizza>(registry, "waterJugControllerPizza")
        .op("EnalebleMixingFunction", &waterJugControllerPizza::EnalebleMixingFunction);
    placer<wiskController>(registry, "wiskController");
    // The op is what the spoon's delayed call names, 2.5 s after each spoonful.
    placer<souseSpoonController>(registry, "souseSpoonController").op("ResetSouseSpoon", &souseSpoonController::ResetSouseSpoon);
    placer<souseSpreadingController>(registry, "souseSpreadingController");
    // The topping pieces, and the boxed pizza below, are described by describePlacer, where the
    // placer template calls only describeTool.
    auto pieces = registry.component<PizzaIngredientsPlacerController>("PizzaIngredientsPlacerController");
    PlacerController::describePlacer(pieces);
    placer<finalPizzaInOvenController>(registry, "finalPizzaInOvenController")
        .field("objShadow", &finalPizzaInOvenController::objShadow);
    auto boxed = registry.component<finalPizzaInBoxPlacer>("finalPizzaInBoxPlacer");
    PlacerController::describePlacer(boxed);
    placer<finalBoxBoxDeleveringController>(registry, "finalBoxBoxDeleveringController");
    // The rolling pin and the cheese are moved by their own collider and not through the manager's
    // drag table, so they get a screenPoint field in place of the tool description.
    dragEventTool<Drag1>(registry, "Drag1");
    dragEventTool<CheeseChrushingController>(registry, "CheeseChrushingController");
}

}  // namespace ft
