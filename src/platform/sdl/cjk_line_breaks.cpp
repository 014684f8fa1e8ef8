#include "platform/sdl/cjk_line_breaks.h"

#include <algorithm>

#include "platform/content/utf8.h"

namespace pf {
namespace {

// The UTF-8 of one code point.
std::string utf8(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

constexpr std::u32string_view kNoLineStart = U"、。，．,.：；:;？！?!）)」』”’〉》】〕ー…ゃゅょっぁぃぅぇぉャュョッァィゥェォ・";
constexpr std::u32string_view kNoLineEnd = U"（(「『“‘〈《【〔";

bool cannotStart(char32_t cp) { return kNoLineStart.find(cp) != std::u32string_view::npos; }
bool cannotEnd(char32_t cp) { return kNoLineEnd.find(cp) != std::u32string_view::npos; }

std::string joined(const std::vector<char32_t>& points, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i) out += utf8(points[i]);
    return out;
}

}  // namespace

bool hasCjkWriting(std::string_view text) {
    const auto points = codePoints(text);
    return std::any_of(points.begin(), points.end(), [](char32_t cp) {
        return (cp >= 0x3000 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x9FFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
    });
}

std::vector<std::string> cjkLines(std::string_view text, float width, const std::function<float(std::string_view)>& measure) {
    const std::vector<char32_t> points = codePoints(text);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < points.size()) {
        // As many characters as fit, up to the text's own line break.
        std::size_t end = start + 1;
        while (end < points.size() && points[end - 1] != '\n' && measure(joined(points, start, end + 1)) <= width) ++end;
        if (points[end - 1] == '\n') {
            lines.push_back(joined(points, start, end - 1));
            start = end;
            continue;
        }
        // Move the break back until the next line may start there and this one end there.
        std::size_t cut = end;
        while (cut < points.size() && cut > start + 1 && (cannotStart(points[cut]) || cannotEnd(points[cut - 1]))) --cut;
        if (cut < points.size() && cut == start + 1 && (cannotStart(points[cut]) || cannotEnd(points[cut - 1]))) cut = end;
        lines.push_back(joined(points, start, cut));
        start = cut;
        while (start < points.size() && points[start] == ' ') ++start;  // a space does not start a line
    }
    return lines;
}

}  // namespace pf
