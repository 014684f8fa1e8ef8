#include "framework/rub_tool.h"

#include "framework/level_manager.h"
#include "framework/tool_effects.h"
#include "framework/web_distance.h"
#include "platform/core/engine.h"
#include "platform/ui/ui.h"

namespace ft {

void RubTool::update() {
    if (!working()) return;
    pf::SceneObject* point = draggedChild(static_cast<std::size_t>(workingChild()));
    if (!point) return;
    const auto& contact = castFrom(*point);
    if (!contact) {
        if (soundStarted) contactLost();
        soundStarted = false;
        return;
    }
    pf::SceneObject& target = *contact->object;
    // A collider on a rub layer without progress is a scene error; it is simply not rubbed.
    auto* progress = target.get<WebDistance>();
    if (!progress) return;

    // Sliding from one target straight onto another, with no miss between, counts as the same
    // contact, so contactStarted is not called for the second.
    if (!soundStarted) {
        contactStarted(target);
        soundStarted = true;
    }
    inContact(target);
    showProgress(target, progress->ratio());
    const pf::Vec2 finger = engine().input().pointerPosition;
    tempdist = progress->rub({finger.x, finger.y, 0});
    // With a build-up of 0.5, a required 200 and a frame of 0.02 s this adds 2, so holding still
    // finishes the target in two seconds.
    progress->currentDist += buildUpPerSecond() * progress->requiredDist * engine().deltaTime();
    rubbed(target, progress->ratio());
    if (progress->finished()) finish(target);
}

void RubTool::finish(pf::SceneObject& target) {
    showProgress(target, 1);
    targetFinished(target);
    const Tally count = tally();
    // Equality makes the task complete once: at threshold 3 the third target fires it and a fourth
    // does not.
    if (count.counter && ++*count.counter == count.threshold) taskCompleted();
}

void RubTool::switchOff() {
    StartWorking = false;
    soundStarted = false;
}

void RubTool::leaveTask() {
    // The tool has to be fetched before endDrag, which clears the reference dragged() reads.
    if (pf::SceneObject* tool = dragged()) {
        if (auto* button = tool->get<pf::Button>()) button->interactable = false;
        playTween(*tool, 1);
    }
    Manager->endDrag();
    StartWorking = false;
}

}  // namespace ft
