#include "shell/loading_panel.h"

#include "platform/engine.h"
#include "platform/tween.h"
#include "platform/ui.h"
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

namespace {
void setDot(pf::SceneObject* panel, int index, bool on) {
    if (!panel) return;
    if (pf::SceneObject* dot = panel->childAtPath("0/1/" + std::to_string(index))) dot->setActive(on);
}
}  // namespace

pf::Routine runLoadingRoutine(pf::Component& owner, LoadingRoutine routine) {
    pf::SceneObject* panel = routine.panel;
    if (routine.logStart) owner.engine().log().info("AnimationStarted");
    owner.engine().tweens().value(owner.object(), 0, 1, kLoadingSeconds).ease(pf::Ease::Linear).onUpdate(&owner, routine.barCallback);
    co_await pf::wait(0.2f);
    for (int round = 0; round < 3; ++round) {
        if (round > 0) {
            setDot(panel, 0, true);
            setDot(panel, 1, false);
            setDot(panel, 2, false);
            co_await pf::wait(0.2f);
        } else {
            setDot(panel, 0, true);
            co_await pf::wait(0.2f);
        }
        setDot(panel, 1, true);
        co_await pf::wait(0.2f);
        setDot(panel, 2, true);
        if (round == 2) break;
        co_await pf::wait(0.5f);
    }
    if (routine.atEnd) routine.atEnd();
}

}  // namespace ft
