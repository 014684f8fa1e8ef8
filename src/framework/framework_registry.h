// The framework's own component types, by the names scenes use.
#pragma once

namespace pf {
class Registry;
}

namespace ft {
void registerFrameworkComponents(pf::Registry& registry);
}
