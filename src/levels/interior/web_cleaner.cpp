/*
 * Rubbing a web fades it while the tool animates and a loop sound runs; losing contact or
 * finishing a web stops both, and taskCompleted leaves the task, turns the grid page and reveals
 * an icon.
 */
#include "framework/tool_effects.h"
#include "framework/tool_grid.h"
#include "levels/interior/interior_manager.h"
#include "levels/interior/interior_rub_tools.h"

namespace ft {

void webCleaner::contactStarted(pf::SceneObject&) {
    playLoopEffect(&SoundManager::webCleanerSound);
    setAnimation(*dragged(), true);
}

// Alpha stays at 1 or above until ratio 0.3; at ratio 0.8 it is 0.5.
void webCleaner::showProgress(pf::SceneObject& web, float ratio) { setAlpha(web, 1.3f - ratio); }

void webCleaner::targetFinished(pf::SceneObject& web) {
    retireTarget(web, true);
    setAnimation(*dragged(), false);
    stopLoopEffect();
    if (pf::SceneObject* holder = dragged()->parent()) turnUpright(*holder);
}

RubTool::Tally webCleaner::tally() const { return {&InteriorManager::webCleanerCounter, 3}; }

void webCleaner::taskCompleted() {
    auto& level = manager<InteriorManager>();
    leaveTask();
    showEffect(level.waterPs, false);
    turnGridPage(level.grid);
    level.revealIcon("1/0/0");
}

void webCleaner::contactLost() {
    auto& level = manager<InteriorManager>();
    if (level.webCleanerTool) setAnimation(*level.webCleanerTool, false);
    stopLoopEffect();
}

}  // namespace ft
