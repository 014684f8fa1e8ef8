#include "platform/content/decimal_text.h"

#include <locale>
#include <sstream>
#include <string>

namespace pf {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Moves `i` past the digits there and says how many there were.
std::size_t skipDigits(std::string_view text, std::size_t& i) {
    const std::size_t start = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    return i - start;
}

bool isDecimal(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    std::size_t digits = skipDigits(text, i);
    if (i < text.size() && text[i] == '.') {
        ++i;
        digits += skipDigits(text, i);
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        if (skipDigits(text, i) == 0) return false;
    }
    return i == text.size();
}

}  // namespace

bool parseDecimal(std::string_view text, double& out) {
    if (!isDecimal(text)) return false;
    // The grammar is checked above; the classic locale makes '.' the decimal point whatever
    // the process's locale is.
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    double value = 0;
    stream >> value;
    if (stream.fail()) return false;  // out of a double's range
    out = value;
    return true;
}

}  // namespace pf
