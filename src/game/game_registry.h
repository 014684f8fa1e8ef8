// Every component type of the game, engine parts included, by the names content uses.
#pragma once

namespace pf {
class Registry;
}

namespace ft {
// The registry is built once per process; each new engine resets the run-long state.
pf::Registry& gameRegistry();
}  // namespace ft
