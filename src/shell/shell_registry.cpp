#include "platform/scene/registry.h"
#include "shell/concent_and_policy.h"
#include "shell/exit_pop_up.h"
#include "shell/locked_look.h"
#include "shell/main.h"
#include "shell/selection_manager.h"
#include "shell/sound_manager.h"
#include "shell/ui_animator.h"

namespace ft {

// Every component of the game shell, by the type names content uses.
void registerShellComponents(pf::Registry& registry) {
    SoundManager::describe(registry);
    UIAnimator::describe(registry);
    ScaleObjAnimation::describe(registry);
    Main::describe(registry);
    SelectionManager::describe(registry);
    ExitPopUp::describe(registry);
    ConcentAndPolicy::describe(registry);
    LockedLook::describe(registry);
}

}  // namespace ft
