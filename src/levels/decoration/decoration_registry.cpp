#include "levels/decoration/decoration_registry.h"

#include "levels/decoration/assembling_manager.h"
#include "levels/decoration/decoration_placers.h"
#include "platform/scene/registry.h"

namespace ft {
namespace {

void registerManager(pf::Registry& registry) {
    registry.addRunReset(&AssemblingManager::resetCounters);
    auto decl = registry.component<AssemblingManager>("AssemblingManager");
    LevelManager::describeFrame(decl);
    decl.field("firstSet", &AssemblingManager::firstSet)
        .field("secondSet", &AssemblingManager::secondSet)
        .field("thirdSet", &AssemblingManager::thirdSet)
        .field("fourthSet", &AssemblingManager::fourthSet)
        .field("fifthSet", &AssemblingManager::fifthSet)
        .field("stickerSpot", &AssemblingManager::stickerSpot)
        .field("truckShadow", &AssemblingManager::truckShadow)
        .field("truckLights", &AssemblingManager::truckLights)
        .field("doneShedChangingButton", &AssemblingManager::doneShedChangingButton)
        .field("doneTattooChangingButton", &AssemblingManager::doneTattooChangingButton)
        .field("grid", &AssemblingManager::grid)
        .field("nextButton", &AssemblingManager::nextButton)
        .field("finalPs", &AssemblingManager::finalPs)
        .op("shedChangingDone", &AssemblingManager::shedChangingDone)
        .op("tattooChangingDone", &AssemblingManager::tattooChangingDone);
}

}  // namespace

// Every component of this part of the game, by the type names content uses.
void registerDecorationComponents(pf::Registry& registry) {
    registerManager(registry);
    registerPlacer<TruckBodyItemsPlacerController>(registry, "TruckBodyItemsPlacerController");
    registerPlacer<ShedPlacerController>(registry, "ShedPlacerController");
    registerPlacer<TattooPlacerController>(registry, "TattooPlacerController");
}

}  // namespace ft
