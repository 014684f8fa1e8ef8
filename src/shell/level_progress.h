// How far a player has come through the levels, read from the stored keys.
//
// nextLevelCard: which level card of the selection scene a child should open next, so that
// the game can point at it: the first level that is open and not yet finished, in the order the levels
// unlock each other (exterior, interior, decoration, cooking). A level counts as finished
// once the key it writes at its end is stored; the cooking card is the last stop and stays
// the one to play once everything else is done.
#pragma once

namespace pf {
class Settings;
}

namespace ft {

enum class LevelCard { Exterior = 0, Interior = 1, Decoration = 2, Cooking = 3 };
inline constexpr int kLevelCardCount = 4;

LevelCard nextLevelCard(const pf::Settings& settings);

// Where the cooking rotation stands: 0 burger, 1 pasta, 2 pizza, 3 a random dish for good.
// A stored value outside 0-3 (a damaged or hand-edited file) is read as 3.
int cookingRotation(const pf::Settings& settings);

// Every level has been finished once: the three cleaning and decoration levels have written
// their keys and the cooking rotation has gone through burger, pasta and pizza.
bool everyLevelFinished(const pf::Settings& settings);

}  // namespace ft
