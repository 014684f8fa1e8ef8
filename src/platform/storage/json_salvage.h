// What can still be read from a damaged JSON file of the game's own (one cut short by a
// crash, a few bytes changed): its "key": value pairs of whole numbers and texts,
// wherever they stand. The settings and the rate prompt keep what it finds.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace pf {

// A JSON object of the pairs found (a key found twice: its last value). A number is
// taken only where it clearly ends ("12" cut off at the end of the text may have been
// "125", and "1.5" is not a whole number), a text only where it is closed. Every byte is
// looked at a bounded number of times, so even a large file of garbage is read quickly.
nlohmann::json salvagePairs(std::string_view text);

}  // namespace pf
