// The decoration level's component types, by the names its scene uses.
#pragma once

namespace pf {
class Registry;
}

namespace ft {
void registerDecorationComponents(pf::Registry& registry);
}
