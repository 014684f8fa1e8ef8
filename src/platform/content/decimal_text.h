// Reads a decimal number such as "0.25", "-3" or "1e3" the same way with every standard
// library and locale (std::from_chars reads doubles only in newer libraries than a phone's).
#pragma once

#include <string_view>

namespace pf {

// True when the whole text is one decimal number (an optional '-', digits with an optional
// fraction, an optional exponent); `out` then holds it, the nearest double to it. Nothing
// else is read: no spaces, no '+' in front, no "inf", "nan" or hexadecimal.
bool parseDecimal(std::string_view text, double& out);

}  // namespace pf
