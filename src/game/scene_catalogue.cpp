/*
 * Pairs each scene name with its file name, in a map built anew and returned by value on every
 * call.
 */
#include "game/scene_catalogue.h"

namespace ft {

// The transparent comparator lets find take a literal or string_view without building a
// std::string.
std::map<std::string, std::string, std::less<>> sceneCatalogue() {
    return {
        {"0Title", "0Title.json"},
        {"1Selection", "1Selection.json"},
        {"2TruckExterior", "2TruckExterior.json"},
        {"3TruckInterior", "3TruckInterior.json"},
        {"4TruckDecoration", "4TruckDecoration.json"},
        {"5BurgarMaking", "5BurgarMaking.json"},
        {"6PastaMaking", "6PastaMaking.json"},
        {"7PizzaMaking", "7PizzaMaking.json"},
        // Developer scenes, reached only with --scene.
        {"Showcase", "Showcase.json"},
        {"AdsTest", "AdsTest.json"},
    };
}

}  // namespace ft
