#include "shell/loading_panel.h"

#include "platform/core/engine.h"
#include "platform/time/tween.h"
#include "platform/ui/ui.h"
#include "shell/main.h"

namespace ft {

pf::Image* fillBarOf(pf::SceneObject& panel) {
    pf::SceneObject* bar = panel.childAtPath("0/0/0/0");
    return bar ? bar->get<pf::Image>() : nullptr;
}

void switchOffDots(pf::SceneObject& panel) {
    if (pf::SceneObject* dots = panel.childAtPath("0/1"))
        for (const auto& dot : dots->children()) dot->setActive(false);
}

void resetLoadingPanel() {
    if (!Main::loadingPanel) return;
    Main::loadingPanel->setActive(false);
    if (Main::fillImage) Main::fillImage->fillAmount = 0;
    switchOffDots(*Main::loadingPanel);
}

void showLoadingPanel() {
    if (Main::loadingPanel) Main::loadingPanel->setActive(true);
}

bool loadingPanelShown() { return Main::loadingPanel && Main::loadingPanel->activeSelf(); }

namespace {

// Steps 1 to 9 of the routine: how many of the first three dots are on afterwards
// (step 1 starts each count with dot 0 alone), and the wait before the next step.
struct DotStep {
    int dotsOn;
    float thenWait;
};
constexpr DotStep kDotSteps[] = {{1, 0.2f}, {2, 0.2f}, {3, 0.5f}, {1, 0.2f}, {2, 0.2f},
                                 {3, 0.5f}, {1, 0.2f}, {2, 0.2f}, {3, 0.0f}};
constexpr float kFirstWait = 0.2f;  // after step 0, which starts the bar

void showDots(pf::SceneObject* panel, int dotsOn) {
    if (!panel) return;
    for (int i = 0; i < 3; ++i)
        if (pf::SceneObject* dot = panel->childAtPath("0/1/" + std::to_string(i))) dot->setActive(i < dotsOn);
}

}  // namespace

pf::Routine runLoadingRoutine(pf::Component& owner, LoadingRoutine routine) {
    if (routine.logStart) owner.engine().log().info("AnimationStarted");
    if (!routine.nextScene.empty()) owner.engine().expectScene(routine.nextScene);
    owner.engine().tweens().value(owner.object(), 0, 1, kLoadingSeconds).ease(pf::Ease::Linear).onUpdate(&owner, routine.barCallback);
    co_await pf::wait(kFirstWait);
    const std::size_t last = std::size(kDotSteps) - 1;
    for (std::size_t i = 0; i < std::size(kDotSteps); ++i) {
        showDots(routine.panel, kDotSteps[i].dotsOn);
        if (i < last) co_await pf::wait(kDotSteps[i].thenWait);
    }
    if (routine.atEnd) routine.atEnd();
}

void loadSceneBehindPanel(pf::Engine& engine, const std::string& scene) {
    // A scene that cannot be loaded leaves the child where they were, without the panel.
    engine.loadScene(scene, [] { resetLoadingPanel(); });
}

}  // namespace ft
