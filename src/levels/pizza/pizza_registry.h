#pragma once

namespace pf {
class Registry;
}

namespace ft {

// Every component of the pizza level, by the type names content uses.
void registerPizzaComponents(pf::Registry& registry);

}  // namespace ft
