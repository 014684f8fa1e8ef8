// The game's one use of the rate prompt, at the start of the decoration level.
#pragma once

namespace pf {
class Engine;
}

namespace ft {

// Counts the visit as one custom event on the rate prompt, then asks the prompt
// to show itself. The prompt decides from its own conditions whether it really
// appears; the level does not wait for it.
void askForRating(pf::Engine& engine);

}  // namespace ft
