#include "framework/framework_registry.h"
#include "framework/hint_hand.h"
#include "framework/tool_icon_look.h"
#include "framework/web_distance.h"
#include "platform/content/field_codec.h"
#include "platform/scene/registry.h"

namespace ft {

// The components the framework owns itself. Level managers and tool controllers register
// the frame's and the drag's fields and operations on their own entries
// (LevelManager::describeFrame, ToolController::describeTool, PlacerController::describePlacer).
void registerFrameworkComponents(pf::Registry& registry) {
    // The rub progress of a rubbable target, shared by every rub tool of every level.
    registry.component<WebDistance>("WebDistance")
        .field("currentDist", &WebDistance::currentDist)
        .field("requiredDist", &WebDistance::requiredDist)
        .field("LastPos", &WebDistance::LastPos);
    // The live / not yet / done look of a tool grid's icons.
    ToolIconLook::describe(registry);
    // The hand that shows a waiting child the next gesture (in the level frame template).
    HintHand::describe(registry);
}

}  // namespace ft
