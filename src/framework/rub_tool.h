// The rub tools of every level (the cleaning tools: floor scrubber, wiper, soap gun,
// sponge, towel, spray, cobweb brush; the cooking spoons) share one frame step, told here once:
//
//   1. nothing unless the tool is switched on and dragged;
//   2. cast the ray from the tool's working point against its layer;
//   3. no hit: if a contact was running, end it (contactLost);
//   4. first frame of a contact: contactStarted;
//   5. every frame of contact: inContact, and showProgress with the target's progress
//      ratio as it was before this frame's travel;
//   6. add the finger's travel to the target's WebDistance (and, for a spraying tool,
//      what the spray builds up while it is held there, moving or not), then rubbed with
//      the progress ratio reached now (a progress bar shows it);
//   7. once the travel is reached: showProgress at ratio 1 (a finished target looks
//      finished, not one frame short of it), targetFinished, then the member's counter
//      goes up, and at its threshold taskCompleted.
//
// A member is one row of hooks below; it never changes this frame step. After a finished
// target the contact effects stay off until the ray has missed once (soundStarted stays
// set), so they restart at the next contact start.
#pragma once

#include <cstdint>

#include "framework/tool_controller.h"
#include "platform/scene/registry.h"

namespace ft {

class RubTool : public ToolController {
public:
    bool soundStarted = false;  // the contact effects (loop sound, particles, animation) run
    float tempdist = 0;         // the travel added in the current frame

    void update() final;
    // The release of the tool: switched off, no contact running.
    void switchOff();

protected:
    // The member's counter, raised once per finished target, and the count that
    // completes its task. No counter: the task ends with its one target.
    struct Tally {
        std::int32_t* counter = nullptr;
        std::int32_t threshold = 0;
    };

    // The child of the dragged tool the ray is cast from.
    virtual int workingChild() const { return 0; }
    virtual void contactStarted(pf::SceneObject& target) = 0;
    // Effects that follow the contact every frame (log lines, particles moved along).
    virtual void inContact(pf::SceneObject& target) { (void)target; }
    // How the target shows `ratio` of its rub (its transparency, or its layer's).
    virtual void showProgress(pf::SceneObject& target, float ratio) = 0;
    // After this frame's travel, with the progress reached now (a progress bar shows it).
    virtual void rubbed(pf::SceneObject& target, float ratio) { (void)target, (void)ratio; }
    virtual void targetFinished(pf::SceneObject& target) = 0;
    virtual Tally tally() const { return {}; }
    // A spray works where it is held: the share of a target's required travel that
    // contact alone adds per second of game time, on top of the finger's travel.
    virtual float buildUpPerSecond() const { return 0; }
    virtual void taskCompleted() {}
    // The ray missed after a contact.
    virtual void contactLost() = 0;

    // What closes every tool's task: the tool plays its leaving move (UIAnimator entry 1),
    // the drag ends and the controller switches off. The tool can no longer be picked
    // up, so a quick press on it as it goes cannot stop its move (a press stops every
    // tween on the pressed tool) and keep it on screen.
    void leaveTask();

private:
    void finish(pf::SceneObject& target);
};

// Registers a member of the family under the type name content uses, with the tool fields.
template <class T>
void registerRubTool(pf::Registry& registry, const char* name) {
    auto decl = registry.component<T>(name);
    ToolController::describeTool(decl);
}

}  // namespace ft
