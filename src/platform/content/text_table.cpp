#include "platform/content/text_table.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "platform/content/content_source.h"

namespace pf {
namespace {

constexpr std::string_view kExtension = ".json";

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string textAt(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::optional<TextTable> TextTable::load(const ContentSource& content, std::string_view code, std::string* error) {
    TextTable table;
    if (!table.read(content, kFallbackLanguage, error)) return std::nullopt;
    if (code != kFallbackLanguage) {
        // Only the texts fall back to English: the font and the direction are the language's.
        table.font_.clear();
        if (!table.read(content, code, error)) return std::nullopt;
    }
    return table;
}

bool TextTable::read(const ContentSource& content, std::string_view code, std::string* error) {
    const std::string file = std::string(kFolder) + "/" + std::string(code) + std::string(kExtension);
    auto fail = [&](const std::string& what) {
        if (error) *error = file + ": " + what;
        return false;
    };
    std::string readError;
    const auto bytes = content.read(file, &readError);
    if (!bytes) return fail(readError);
    const nlohmann::json j = nlohmann::json::parse(*bytes, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    const auto texts = j.find("texts");
    if (texts == j.end() || !texts->is_object()) return fail("/texts: expected an object of texts");
    for (const auto& [key, value] : texts->items()) {
        if (!value.is_string()) return fail("/texts/" + key + ": expected a text");
        texts_[key] = value.get<std::string>();
    }
    if (const auto font = j.find("font"); font != j.end()) {
        if (!font->is_string()) return fail("/font: expected the path of a font file in the content");
        font_ = font->get<std::string>();
    }
    const std::string direction = textAt(j, "direction");
    if (!direction.empty() && direction != "ltr" && direction != "rtl") return fail("/direction: expected \"ltr\" or \"rtl\"");
    rightToLeft_ = direction == "rtl";
    script_ = textAt(j, "script");
    languageName_ = textAt(j, "language");
    code_ = std::string(code);
    return true;
}

std::vector<std::string> TextTable::languages(const ContentSource& content) {
    std::vector<std::string> codes;
    for (const std::string& name : content.filesIn(kFolder))
        if (name.size() > kExtension.size() && name.ends_with(kExtension)) codes.push_back(name.substr(0, name.size() - kExtension.size()));
    return codes;
}

std::string TextTable::get(std::string_view key) const {
    auto it = texts_.find(key);
    return it != texts_.end() ? it->second : std::string(key);
}

// A locale is a language, then maybe a script and a region: "pt-BR", "de_AT",
// "zh-Hans-CN", "sr-Latn". Android still reports a few retired language codes.
std::string chooseLanguage(const std::vector<std::string>& preferredLocales, const std::vector<std::string>& available) {
    auto find = [&](const std::string& wanted) -> std::optional<std::string> {
        for (const std::string& code : available)
            if (lower(code) == wanted) return code;
        return std::nullopt;
    };
    for (std::string locale : preferredLocales) {
        std::replace(locale.begin(), locale.end(), '_', '-');
        std::vector<std::string> parts;
        for (std::size_t start = 0; start <= locale.size();) {
            const std::size_t dash = std::min(locale.find('-', start), locale.size());
            parts.push_back(lower(locale.substr(start, dash - start)));
            start = dash + 1;
        }
        std::string language = parts[0];
        if (language == "in") language = "id";
        if (language == "iw") language = "he";
        if (language.empty()) continue;
        std::string script, region;
        for (std::size_t i = 1; i < parts.size(); ++i) {
            if (parts[i].size() == 4 && script.empty()) script = parts[i];
            else if ((parts[i].size() == 2 || parts[i].size() == 3) && region.empty()) region = parts[i];
        }
        // Chinese is written in two scripts a reader does not swap: choose by script,
        // or by the region's script when the locale names none.
        if (language == "zh" && script.empty())
            script = region == "tw" || region == "hk" || region == "mo" ? "hant" : "hans";
        for (const std::string& candidate : {language + "-" + script, language + "-" + region})
            if (auto code = find(candidate)) return *code;
        if (language == "zh") continue;
        if (auto code = find(language)) return *code;
        // Another region's variant reads better to a parent than English does (pt-PT: pt-BR).
        for (const std::string& code : available)
            if (lower(code).starts_with(language + "-")) return code;
    }
    return TextTable::kFallbackLanguage;
}

}  // namespace pf
