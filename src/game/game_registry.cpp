#include "game/game_registry.h"

#include "platform/scene/builtin_components.h"
#include "platform/scene/registry.h"

namespace ft {

// These are declared here rather than included, so a signature that differs from its definition
// shows up only when linking.
void registerShellComponents(pf::Registry& registry);
void registerAdsComponents(pf::Registry& registry);
void registerFrameworkComponents(pf::Registry& registry);
void registerExteriorComponents(pf::Registry& registry);
void registerInteriorComponents(pf::Registry& registry);
void registerDecorationComponents(pf::Registry& registry);
void registerBurgerComponents(pf::Registry& registry);
void registerPizzaComponents(pf::Registry& registry);
void registerPastaComponents(pf::Registry& registry);

pf::Registry& gameRegistry() {
    // A function-local static is initialised once, even with several threads calling, so no caller
    // sees a half-filled registry.
    static pf::Registry registry = [] {
        pf::Registry r;
        pf::registerBuiltinComponents(r);
        registerShellComponents(r);
        registerAdsComponents(r);
        registerFrameworkComponents(r);
        registerExteriorComponents(r);
        registerInteriorComponents(r);
        registerDecorationComponents(r);
        registerBurgerComponents(r);
        registerPizzaComponents(r);
        registerPastaComponents(r);
        return r;
    }();
    return registry;
}

}  // namespace ft
