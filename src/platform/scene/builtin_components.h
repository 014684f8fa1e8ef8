// Registers the engine's own components (camera, sprites, UI, colliders, particles,
// animation, audio) under the type names content uses.
#pragma once

namespace pf {
class Registry;
void registerBuiltinComponents(Registry& registry);
}  // namespace pf
