#pragma once

namespace pf {
class Registry;
}

namespace ft {

// The pasta level's manager and tools, by the type names its scene uses.
void registerPastaComponents(pf::Registry& registry);

}  // namespace ft
