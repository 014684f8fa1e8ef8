#include "levels/exterior/exterior_registry.h"

#include "levels/exterior/exterior_garbage_controller.h"
#include "levels/exterior/exterior_manager.h"
#include "levels/exterior/exterior_rub_tools.h"
#include "platform/scene/registry.h"

namespace ft {
namespace {

void registerManager(pf::Registry& registry) {
    registry.addRunReset(&ExteriorManager::resetCounters);
    auto decl = registry.component<ExteriorManager>("ExteriorManager");
    LevelManager::describeFrame(decl);
    decl.field("grid", &ExteriorManager::grid)
        .field("dustbin", &ExteriorManager::dustbin)
        .field("garbageParent", &ExteriorManager::garbageParent)
        .field("floorCleaner", &ExteriorManager::floorCleaner)
        .field("waterCleaner", &ExteriorManager::waterCleaner)
        .field("soapGunCleaner", &ExteriorManager::soapGunCleaner)
        .field("spongeCleaner", &ExteriorManager::spongeCleaner)
        .field("towelCleaner", &ExteriorManager::towelCleaner)
        .field("floorDirtParent", &ExteriorManager::floorDirtParent)
        .field("floorWaterParent", &ExteriorManager::floorWaterParent)
        .field("truckBodyDirtParent", &ExteriorManager::truckBodyDirtParent)
        .field("truckBody", &ExteriorManager::truckBody)
        .field("truck", &ExteriorManager::truck)
        .field("truckWetSheen", &ExteriorManager::truckWetSheen)
        .field("dustPS", &ExteriorManager::dustPS)
        .field("waterPs", &ExteriorManager::waterPs)
        .field("finalPs", &ExteriorManager::finalPs)
        .field("nextButton", &ExteriorManager::nextButton)
        .op("showDustbin", &ExteriorManager::showDustbin)
        .op("showFloorCleanerTool", &ExteriorManager::showFloorCleanerTool)
        .op("showWaterCleanerTool", &ExteriorManager::showWaterCleanerTool)
        .op("showSoopGunTool", &ExteriorManager::showSoopGunTool)
        .op("showSpongeTool", &ExteriorManager::showSpongeTool)
        .op("showTowelTool", &ExteriorManager::showTowelTool)
        .op("garbageCollectionCompleted", &ExteriorManager::garbageCollectionCompleted);
}

}  // namespace

// Every component of this part of the game, by the type names content uses.
void registerExteriorComponents(pf::Registry& registry) {
    registerManager(registry);
    // The garbage controller is a placer, so describePlacer adds the declarations shared by that
    // family to its own.
    auto garbage = registry.component<ExteriorGarbageController>("ExteriorGarbageController");
    PlacerController::describePlacer(garbage);
    // The template argument picks the class and the string is the name content uses, so the two
    // must be kept paired.
    registerRubTool<FloorDirtCleaner>(registry, "FloorDirtCleaner");
    registerRubTool<FloorWaterCleaner>(registry, "FloorWaterCleaner");
    registerRubTool<soapGunController>(registry, "soapGunController");
    registerRubTool<spongeController>(registry, "spongeController");
    registerRubTool<TowelController>(registry, "TowelController");
}

}  // namespace ft
