#include "levels/interior/interior_registry.h"

#include "levels/interior/interior_manager.h"
#include "levels/interior/interior_rub_tools.h"
#include "levels/interior/item_placer_controller.h"
#include "platform/scene/registry.h"

namespace ft {
namespace {

void registerManager(pf::Registry& registry) {
    // The counters are static and outlive each manager, so a new run has to reset them without
    // needing an instance.
    registry.addRunReset(&InteriorManager::resetCounters);
    auto decl = registry.component<InteriorManager>("InteriorManager");
    LevelManager::describeFrame(decl);
    // These strings are the names content uses: renaming a C++ member is harmless as long as its
    // string stays, odd capitals such as "showWebCLeanerTool" included.
    decl.field("grid", &InteriorManager::grid)
        .field("placeAbleItemsParent", &InteriorManager::placeAbleItemsParent)
        .field("waterSpray", &InteriorManager::waterSpray)
        .field("dirtParent", &InteriorManager::dirtParent)
        .field("sponge", &InteriorManager::sponge)
        .field("webCleanerTool", &InteriorManager::webCleanerTool)
        .field("websParent", &InteriorManager::websParent)
        .field("waterCleaner", &InteriorManager::waterCleaner)
        .field("floorWaterParent", &InteriorManager::floorWaterParent)
        .field("towelTool", &InteriorManager::towelTool)
        .field("towelTarget", &InteriorManager::towelTarget)
        .field("waterPs", &InteriorManager::waterPs)
        .field("finalPs", &InteriorManager::finalPs)
        .field("nextButton", &InteriorManager::nextButton)
        .op("showWaterSprayTool", &InteriorManager::showWaterSprayTool)
        .op("showSpongeTool", &InteriorManager::showSpongeTool)
        .op("showWebCLeanerTool", &InteriorManager::showWebCLeanerTool)
        .op("showWaterCLeanerTool", &InteriorManager::showWaterCLeanerTool)
        .op("showTowelTool", &InteriorManager::showTowelTool)
        .op("EnableWaterSpray", &InteriorManager::EnableWaterSpray)
        .op("EnableSponge", &InteriorManager::EnableSponge);
}

}  // namespace

// Every component of this part of the game, by the type names content uses.
void registerInteriorComponents(pf::Registry& registry) {
    registerManager(registry);
    // Not a registerRubTool call, because this class derives from PlacerController, not RubTool.
    auto placer = registry.component<ItemPlacerController>("ItemPlacerController");
    PlacerController::describePlacer(placer);
    registerRubTool<WaterSprayController>(registry, "WaterSprayController");
    registerRubTool<SpongeControllerInterior>(registry, "SpongeControllerInterior");
    registerRubTool<webCleaner>(registry, "webCleaner");
    registerRubTool<FloorWaterCleanerInterior>(registry, "FloorWaterCleanerInterior");
    registerRubTool<TowelControllerInterior>(registry, "TowelControllerInterior");
}

}  // namespace ft
