// The rub tools of every level (the cleaning tools: floor scrubber, wiper, soap gun,
// sponge, towel, spray, cobweb brush; the cooking spoons) share one frame step, told here once:
//
//   1. nothing unless the tool is switched on and dragged;
//   2. cast the ray from the tool's working point against its layer;
//   3. no hit: if a contact was running, end it (contactLost);
//   4. first frame of a contact: contactStarted;
//   5. every frame of contact: inContact, with the target's progress ratio as it was
//      before this frame's travel;
//   6. add the finger's travel to the target's WebDistance, then rubbed with the
//      progress ratio reached now (a progress bar shows it);
//   7. once the travel is reached: targetFinished, then the member's counter goes up,
//      and at its threshold taskCompleted.
//
// A member is one row of hooks below; it never changes this frame step. After a finished
// target the contact effects stay off until the ray has missed once (soundStarted stays
// set), so they restart at the next contact start.
#pragma once

#include <cstdint>

#include "framework/tool_controller.h"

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
    virtual void inContact(pf::SceneObject& target, float ratio) = 0;
    virtual void rubbed(pf::SceneObject& target, float ratio) { (void)target, (void)ratio; }
    virtual void targetFinished(pf::SceneObject& target) = 0;
    virtual Tally tally() const { return {}; }
    virtual void taskCompleted() {}
    // The ray missed after a contact.
    virtual void contactLost() = 0;

    // What closes every tool's task: the tool plays its leaving move (UIAnimator entry 1),
    // the drag ends and the controller switches off.
    void leaveTask();

private:
    void finish(pf::SceneObject& target);
};

}  // namespace ft
