// The fields every tool controller of the levels has, its first-frame lookup of the
// level manager by the tag "Manager" and its ray from the working point; and the
// placer family's frame step, whose members differ only in what a placement does.
#pragma once

#include <cstddef>
#include <optional>

#include "framework/member_of.h"
#include "platform/content/field_codec.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace ft {

class LevelManager;

class ToolController : public pf::Component {
public:
    pf::LayerMask CurrentlySelectedLayer;  // the only colliders the ray may hit
    std::optional<pf::RaycastHit> hit;     // the last hit
    LevelManager* Manager = nullptr;       // found on the first frame
    bool StartWorking = false;             // the controller tests only while true

    // First frame: finds the level manager. A member that has its own start calls this one.
    void start() override;

    template <class M>
    M& manager() const { return static_cast<M&>(*Manager); }

    template <class T>
    static void describeTool(pf::ComponentDecl<T>& decl) {
        decl.field("CurrentlySelectedLayer", memberOf<T>(&ToolController::CurrentlySelectedLayer))
            .field("StartWorking", memberOf<T>(&ToolController::StartWorking));
    }

protected:
    // True while this controller is switched on and a drag is running.
    bool working() const;
    // The ray from the main camera through the screen point of `workingPoint`'s world
    // position, against CurrentlySelectedLayer; the result is kept in `hit`.
    const std::optional<pf::RaycastHit>& castFrom(const pf::SceneObject& workingPoint);
    // The dragged object (the manager's SelectedReference), or its child `index`.
    pf::SceneObject* dragged() const;
    pf::SceneObject* draggedChild(std::size_t index) const;
};

// A tool that places its dragged object on a target the moment the object's working
// point is over it (decoration and interior placers, the garbage pick-up).
class PlacerController : public ToolController {
public:
    pf::SpriteRenderer* respectiveObjShadow = nullptr;  // previews the destination while dragged

    // Every frame of its drag: log "Working", cast from the working point, check the
    // picture when the member matches by picture, then onPlaced.
    void update() override;

    template <class T>
    static void describePlacer(pf::ComponentDecl<T>& decl) {
        describeTool(decl);
        decl.field("respectiveObjShadow", memberOf<T>(&PlacerController::respectiveObjShadow));
    }

    // The point of `dragged` that must come over a target: the object itself or one of
    // its children (null when that child is missing).
    const pf::SceneObject* workingPointOf(const pf::SceneObject& dragged) const;
    // Whether a target takes the object only where its picture is the object's own.
    virtual bool matchesByPicture() const { return false; }

protected:
    // -1: the dragged object itself; otherwise its child at that index.
    virtual int workingChild() const { return -1; }
    // The member's success actions; each member ends the drag itself.
    virtual void onPlaced(pf::SceneObject& dragged, const pf::RaycastHit& target) = 0;

    // The usual ending of a placement: switched off, the dragged object back where its
    // drag began at unit scale, the drag over.
    void returnHome(pf::SceneObject& dragged);
};

// Registers a placer under the type name content uses, with the placer fields; the
// member's own operations can be added to the returned entry.
template <class T>
pf::ComponentDecl<T> registerPlacer(pf::Registry& registry, const char* name) {
    auto decl = registry.component<T>(name);
    PlacerController::describePlacer(decl);
    return decl;
}

// The sprite match: the dragged object's UI image shows the same picture as the
// target's sprite renderer.
bool samePicture(const pf::SceneObject& dragged, const pf::SceneObject& target);

}  // namespace ft
