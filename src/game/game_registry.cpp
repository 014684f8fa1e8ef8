#include "game/game_registry.h"

#include "platform/builtin_components.h"
#include "platform/registry.h"

namespace ft {

pf::Registry& gameRegistry() {
    static pf::Registry registry = [] {
        pf::Registry r;
        pf::registerBuiltinComponents(r);
        return r;
    }();
    return registry;
}

}  // namespace ft
