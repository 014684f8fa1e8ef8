#include "levels/pasta/pasta_registry.h"

#include "levels/pasta/pasta_cooking_tools.h"
#include "levels/pasta/pasta_making_manager.h"
#include "levels/pasta/pasta_parts_anim.h"
#include "levels/pasta/pasta_serving_tools.h"
#include "platform/scene/registry.h"

namespace ft {
namespace {

void registerManager(pf::Registry& registry) {
    using M = PastaMakingManager;
    // The counters outlive any one manager, so a new run zeroes them here, apart from the reset in
    // onLevelStart.
    registry.addRunReset(&M::resetCounters);
    auto decl = registry.component<M>("PastaMakingManager");
    // The base classes add their own entries to the same declaration, so the manager is described
    // in one place together with what it inherits.
    LevelManager::describeFrame(decl);
    CookingManager::describeKitchen(decl);
    decl.field("stove", &M::stove)
        .field("stoveEnv", &M::stoveEnv)
        .field("pastaPlate", &M::pastaPlate)
        .field("waterJug", &M::waterJug)
        .field("oilBottle", &M::oilBottle)
        .field("stoveOnButton", &M::stoveOnButton)
        .field("switchoffButton", &M::switchoffButton)
        .field("spoonPastaWaterMixing", &M::spoonPastaWaterMixing)
        .field("spoonForPastaMixing", &M::spoonForPastaMixing)
        .field("finalPasta", &M::finalPasta)
        .field("finalPastaPlate", &M::finalPastaPlate)
        .field("finalPanPos", &M::finalPanPos)
        .field("finalPastaPlatePos", &M::finalPastaPlatePos)
        .field("closeBox", &M::closeBox)
        .field("soildSpoonSp", &M::soildSpoonSp)
        .field("trasperentSpoonSp", &M::trasperentSpoonSp)
        .field("spoonWithOilSp", &M::spoonWithOilSp)
        .field("waterJugSp", &M::waterJugSp)
        .field("waterPs", &M::waterPs)
        .field("oilPs", &M::oilPs)
        .field("steamSp", &M::steamSp)
        .field("pastaSousePs", &M::pastaSousePs)
        .field("steam1", &M::steam1)
        .field("steam2", &M::steam2)
        .field("steam3", &M::steam3)
        .op("EnablePastaAddition", &M::EnablePastaAddition)
        .op("EnableWaterAddition", &M::EnableWaterAddition)
        .op("EnableStoveOnFunction", &M::EnableStoveOnFunction)
        .op("switchOnStove", &M::switchOnStove)
        .op("EnableOilAddition", &M::EnableOilAddition)
        .op("SwitchOffStove", &M::SwitchOffStove)
        .op("EnablePastaCollection", &M::EnablePastaCollection)
        .op("EnablePasta", &M::EnablePasta);
}

}  // namespace

void registerPastaComponents(pf::Registry& registry) {
    registerManager(registry);
    registerPlacer<StovePlacerPastaController>(registry, "StovePlacerPastaController");
    // pour() gives this op as text for the call 0.5 s after the plate tips; that call fades the
    // plate and brings in the water jug.
    registerPlacer<PastaPlateControlller>(registry, "PastaPlateControlller")
        .op("EnalebleWarterAddition", &PastaPlateControlller::EnalebleWarterAddition);
    registerPlacer<WaterAdditionController>(registry, "WaterAdditionController")
        .op("EnalebleStoveOnFunction", &WaterAdditionController::EnalebleStoveOnFunction);
    registerPlacer<OilControllerPasta>(registry, "OilControllerPasta").op("DisableOil", &OilControllerPasta::DisableOil);
    // No op is needed here: onPlaced starts the routine directly with startRoutine, not by name.
    registerPlacer<PastaIngredientsAddition>(registry, "PastaIngredientsAddition");
    registerRubTool<SpoonWaterBoilerController>(registry, "SpoonWaterBoilerController");
    registerRubTool<SpoonFinalPastaMaking>(registry, "SpoonFinalPastaMaking");
    // Both ops are needed, as each move names the other as its completion.
    registry.component<PastaPartsAnim>("PastaPartsAnim")
        .op("PastaAnimation", &PastaPartsAnim::PastaAnimation)
        .op("PastaAnimation1", &PastaPartsAnim::PastaAnimation1);
    registerPlacer<PastaPlacementinPlateController>(registry, "PastaPlacementinPlateController");
    registerPlacer<PastaPackingInBoxController>(registry, "PastaPackingInBoxController")
        .op("EnableCloseBox", &PastaPackingInBoxController::EnableCloseBox);
    registerPlacer<FinalBoxDeliverControllerPasta>(registry, "FinalBoxDeliverControllerPasta");
}

}  // namespace ft
