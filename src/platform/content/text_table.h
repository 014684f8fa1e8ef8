// The grown-ups' texts (privacy notice, consent question, quit questions, parental gate,
// rate prompt) in one language. Each language is one content file, texts/<code>.json:
//   { "language": "Français",
//     "font": "fonts/...ttf",                                            (optional)
//     "direction": "rtl", "script": "Arab",                              (optional)
//     "texts": { "QuitQuestion": "Voulez-vous quitter le jeu ?", ... } }
// English (texts/en.json) holds every key; a language's table is read over it, so a key
// a translation lacks still shows in English. Adding a language is adding a file.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

class ContentSource;

class TextTable {
public:
    static constexpr const char* kFallbackLanguage = "en";
    static constexpr const char* kFolder = "texts";

    // English and nothing else, the texts every table falls back to.
    TextTable() = default;

    // The table of `code` over English; nullopt with `error` naming the file and what is
    // wrong in it when either cannot be read.
    static std::optional<TextTable> load(const ContentSource& content, std::string_view code, std::string* error);
    // The language codes of the files in texts/ ("ar", "en", "pt-BR", ...), sorted.
    static std::vector<std::string> languages(const ContentSource& content);

    const std::string& code() const { return code_; }
    const std::string& languageName() const { return languageName_; }
    bool has(std::string_view key) const { return texts_.find(key) != texts_.end(); }
    // The text of `key`; an unknown key comes back as itself, so that a slip shows on
    // screen instead of an empty panel.
    std::string get(std::string_view key) const;
    const std::map<std::string, std::string, std::less<>>& texts() const { return texts_; }

    // How the renderer draws the language: the font file (empty: the game's own Latin and
    // Cyrillic fonts; a language's own font is made bold by thickening its outlines, which
    // keeps the package small), the direction and the script (an ISO 15924 code) for shaping.
    const std::string& font() const { return font_; }
    bool rightToLeft() const { return rightToLeft_; }
    const std::string& script() const { return script_; }

private:
    bool read(const ContentSource& content, std::string_view code, std::string* error);

    std::string code_;
    std::string languageName_;
    std::map<std::string, std::string, std::less<>> texts_;
    std::string font_;
    bool rightToLeft_ = false;
    std::string script_;
};

// The language to show: the first of the device's preferred locales ("pt-BR", "de_AT",
// "zh-Hans-CN", "in") that one of `available` serves, else English.
std::string chooseLanguage(const std::vector<std::string>& preferredLocales, const std::vector<std::string>& available);

}  // namespace pf
