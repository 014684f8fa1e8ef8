#include "platform/registry.h"
#include "shell/sound_manager.h"
#include "shell/ui_animator.h"

namespace ft {

// Every component of the game shell, by the type names content uses.
void registerShellComponents(pf::Registry& registry) {
    SoundManager::describe(registry);
    UIAnimator::describe(registry);
    ScaleObjAnimation::describe(registry);
}

}  // namespace ft
