#include "ads/ads_calling_script.h"
#include "ads/mob_ads_network.h"
#include "platform/scene/registry.h"

namespace ft {

// Every component of this part of the game, by the type names content uses.
void registerAdsComponents(pf::Registry& registry) {
    MobAdsNetwork::describe(registry);
    AdsCallingScript::describe(registry);
}

}  // namespace ft
