// The drag half of LevelManager: a press on a "SelectAble" element picks it up, the
// element trails the finger while it is held, and the release puts it back.
#include <algorithm>

#include "framework/level_manager.h"
#include "framework/tool_controller.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/ui.h"
#include "shell/ui_animator.h"

namespace ft {

namespace {
constexpr const char* kDraggableTag = "SelectAble";
constexpr int kDraggedOrder = 101;  // above every other UI element while dragged
constexpr int kRestingOrder = 1;
// The dragged element closes this share of its gap to the finger per second of frame
// time, so it trails the finger on short frames and sits under it from 0.1 s on.
constexpr float kFollowRate = 10;

// Only the element's own canvas: one it draws with through a parent is not its to change.
void setOwnCanvasOrder(pf::SceneObject& element, int order) {
    if (auto* canvas = element.get<pf::Canvas>()) canvas->sortingOrder = order;
}
}  // namespace

void LevelManager::handleDrag() {
    const pf::InputState& in = engine().input();
    if (in.pointerWentDown) {
        pressDrag();
        // A tap shorter than a frame brings its release in the same frame; the drag
        // ends with it instead of waiting for a release that has already happened.
        if (in.pointerWentUp && SelectedReference) releaseDrag();
    } else if (in.pointerHeld) {
        if (SelectedReference) holdDrag();
    } else if (in.pointerWentUp) {
        if (SelectedReference) releaseDrag();
    }
}

void LevelManager::pressDrag() {
    pf::SceneObject* pressed = engine().ui().selected();
    if (!pressed || pressed->tag() != kDraggableTag) return;
    // Still sliding in (or out), alone or on its plate: the press would stop it half way.
    if (onItsWay(*pressed)) return;
    SelectedReference = pressed;
    initialPos = pressed->worldPosition();
    // Home is kept in the parent's space: a tray that pulses (or stops pulsing at this
    // press) changes where its items are in the world, not where they sit on it.
    homeInParent_ = pressed->localPosition();
    setOwnCanvasOrder(*pressed, kDraggedOrder);
    if (const DragRow* row = rowFor(*pressed); row && row->press) row->press(*pressed);
}

void LevelManager::holdDrag() { followFinger(std::min(engine().deltaTime() * kFollowRate, 1.0f)); }

void LevelManager::followFinger(float share) {
    const pf::Camera* camera = engine().mainCamera();
    if (!camera) return;
    const pf::Vec3 finger = camera->screenToWorld(engine().input().pointerPosition);
    const pf::Vec3 from = SelectedReference->worldPosition();
    SelectedReference->setWorldPosition(pf::lerp(from, {finger.x, finger.y, from.z}, share));
}

void LevelManager::releaseDrag() {
    pf::SceneObject& released = *SelectedReference;
    // A quick child lifts the finger on the target before the item has caught up with
    // it: the drop counts where the finger lifted. The item goes there and its placer
    // looks once more; a placement ends the drag, and nothing goes home.
    followFinger(1);
    if (auto* placer = released.get<PlacerController>(); placer && placer->isActiveAndEnabled()) placer->update();
    if (SelectedReference != &released) return;
    if (const DragRow* row = rowFor(released); row && row->release) row->release(released);
    setOwnCanvasOrder(released, kRestingOrder);
    putBackHome(released);
    SelectedReference = nullptr;
}

void LevelManager::putBackHome(pf::SceneObject& dragged) { dragged.setLocalPosition(homeInParent_); }

void LevelManager::dropHeldPiece() {
    if (SelectedReference) releaseDrag();
}

const DragRow* LevelManager::rowFor(pf::SceneObject& dragged) {
    const std::string name = dragName(dragged);
    const pf::SceneObject* first = dragged.child(0);
    for (const DragRow& row : rows_) {
        const bool matches = row.byFirstChild ? first && first->name() == row.name : row.name == name;
        if (matches) return &row;
    }
    return nullptr;
}

pf::SceneObject* LevelManager::dragTargetOf(pf::SceneObject& draggable) {
    const DragRow* row = rowFor(draggable);
    return row && row->leadsTo ? row->leadsTo(draggable) : nullptr;
}

std::string LevelManager::dragName(pf::SceneObject& dragged) const { return dragged.name(); }

}  // namespace ft
