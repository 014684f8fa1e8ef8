// The tool grid of the cleaning levels: pages (its children) of slots whose child 0 is
// an icon, reached by child path ("0/2/0"). Each icon opens its task with a tap; it
// takes taps only once the task before it is done.
#pragma once

#include <string_view>

namespace pf {
class Engine;
class SceneObject;
}  // namespace pf

namespace ft {

// An icon pulses at this factor to be tapped.
inline constexpr float kIconPulse = 1.1f;

// The icon at `path` pulses and takes taps; the grid itself is left as it is.
void enableGridIcon(pf::SceneObject* grid, std::string_view path);
// The grid comes up with the icon at `path` pulsing and taking taps.
void revealGridIcon(pf::SceneObject* grid, std::string_view path);
// The grid's second page replaces its first.
void turnGridPage(pf::SceneObject* grid);
// The icon that was just tapped is used up: no longer interactable, not pulsing, at unit scale.
void useUpTappedIcon(pf::Engine& engine);

}  // namespace ft
