#include "platform/core/readable_text.h"

namespace pf {

std::string cutToReadable(std::string_view text, std::size_t most) {
    if (text.size() <= most) return std::string(text);
    std::size_t end = most;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;  // not inside a character
    return std::string(text.substr(0, end)) + "... (" + std::to_string(text.size()) + " characters in all)";
}

}  // namespace pf
