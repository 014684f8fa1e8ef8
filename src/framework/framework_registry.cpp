#include "platform/registry.h"

namespace ft {

// The framework has no component of its own: every level manager and tool controller
// registers the frame's and the drag's fields and operations on its own entry
// (LevelManager::describeFrame, ToolController::describeTool, PlacerController::describePlacer).
void registerFrameworkComponents(pf::Registry& registry) {
    (void)registry;
}

}  // namespace ft
