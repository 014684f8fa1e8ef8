#include "platform/storage/json_salvage.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace pf {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool endsValue(char c) { return isSpace(c) || c == ',' || c == '}' || c == ']'; }

std::size_t skipSpace(std::string_view text, std::size_t i) {
    while (i < text.size() && isSpace(text[i])) ++i;
    return i;
}

struct StringToken {
    std::size_t end;  // index just after the token
    bool closed;      // false: cut short by a control character or the end of the text
};

// Finds the end of the JSON string starting at the quote at `start`.
StringToken scanString(std::string_view text, std::size_t start) {
    std::size_t i = start + 1;
    while (i < text.size()) {
        char c = text[i];
        if (c == '"') return {i + 1, true};
        if (static_cast<unsigned char>(c) < 0x20) return {i, false};
        i += c == '\\' ? 2 : 1;
    }
    return {text.size(), false};
}

// Reads a whole number that starts at `i` and is clearly finished.
std::optional<std::int64_t> scanInteger(std::string_view text, std::size_t i) {
    std::size_t end = i;
    if (end < text.size() && text[end] == '-') ++end;
    std::size_t digitsStart = end;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    if (end == digitsStart || end == text.size()) return std::nullopt;
    if (!endsValue(text[end])) return std::nullopt;
    std::int64_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + end, value);
    if (ec != std::errc() || ptr != text.data() + end) return std::nullopt;
    return value;
}

}  // namespace

nlohmann::json salvagePairs(std::string_view text) {
    nlohmann::json found = nlohmann::json::object();
    std::size_t i = 0;
    while ((i = text.find('"', i)) != std::string_view::npos) {
        StringToken token = scanString(text, i);
        std::size_t keyStart = i;
        i = token.end;
        if (!token.closed) continue;
        std::size_t colon = skipSpace(text, token.end);
        if (colon >= text.size() || text[colon] != ':') continue;
        const auto key = nlohmann::json::parse(text.substr(keyStart, token.end - keyStart), nullptr, false);
        std::size_t valueStart = skipSpace(text, colon + 1);
        i = valueStart;  // a text value is then read as a token that is not a key
        if (!key.is_string()) continue;
        if (auto number = scanInteger(text, valueStart)) {
            found[key.get<std::string>()] = *number;
        } else if (valueStart < text.size() && text[valueStart] == '"') {
            const StringToken value = scanString(text, valueStart);
            const std::size_t after = skipSpace(text, value.end);
            if (!value.closed || (after < text.size() && !endsValue(text[after]))) continue;
            const auto parsed = nlohmann::json::parse(text.substr(valueStart, value.end - valueStart), nullptr, false);
            if (parsed.is_string()) found[key.get<std::string>()] = parsed;
        }
    }
    return found;
}

}  // namespace pf
