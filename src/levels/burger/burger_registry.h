#pragma once

namespace pf {
class Registry;
}

namespace ft {

// The burger level's manager and tools, by the type names its scene uses.
void registerBurgerComponents(pf::Registry& registry);

}  // namespace ft
