#include "framework/tool_controller.h"

#include "framework/level_manager.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"

namespace ft {

void ToolController::start() {
    pf::SceneObject* managerObject = engine().findWithTag("Manager");
    Manager = managerObject ? managerObject->get<LevelManager>() : nullptr;
}

bool ToolController::working() const { return StartWorking && Manager && Manager->SelectedReference; }

// The returned reference is the member itself, so the next cast overwrites it; copy the hit to
// keep it longer. With no camera it is emptied, so an old target cannot be taken for a new one.
const std::optional<pf::RaycastHit>& ToolController::castFrom(const pf::SceneObject& workingPoint) {
    const pf::Camera* camera = engine().mainCamera();
    if (camera) hit = engine().physics().raycast(camera->worldToScreen(workingPoint.worldPosition()), CurrentlySelectedLayer);
    else hit.reset();
    return hit;
}

pf::SceneObject* ToolController::dragged() const { return Manager ? Manager->SelectedReference : nullptr; }

pf::SceneObject* ToolController::draggedChild(std::size_t index) const {
    pf::SceneObject* object = dragged();
    return object ? object->child(index) : nullptr;
}

}  // namespace ft
