#include "platform/registry.h"

namespace ft {

// Every component of this part of the game, by the type names content uses.
void registerExteriorComponents(pf::Registry& registry) {
    (void)registry;
}

}  // namespace ft
