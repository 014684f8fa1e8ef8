// The fonts in content/ are cut down to the characters the game needs
// (tools/fonts/subset_fonts.sh): every text of every scene and template, and every text
// the platform's own layers draw, must have its glyphs in both of them.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
const fs::path kContent = fs::path(FOODTRUCK_SOURCE_DIR) / "content";

void collectTexts(const nlohmann::json& j, std::vector<std::string>& out) {
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) {
            if (key == "text" && value.is_string()) out.push_back(value.get<std::string>());
            collectTexts(value, out);
        }
    } else if (j.is_array()) {
        for (const auto& value : j) collectTexts(value, out);
    }
}

// Code points of a UTF-8 string (the content is checked to be valid UTF-8 by the loader).
std::vector<char32_t> codePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = length == 1 ? c : c & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

TEST(ContentFonts, EveryTextTheGameShowsHasItsGlyphsInBothFonts) {
    std::vector<std::string> texts;
    for (const char* folder : {"scenes", "templates"})
        for (const auto& entry : fs::directory_iterator(kContent / folder)) {
            std::ifstream in(entry.path());
            collectTexts(nlohmann::json::parse(in), texts);
        }
    // The platform's layers: test ads, the rate prompt, the parental gate (sums in words).
    texts.insert(texts.end(), {"Test ad: test-banner", "Close", "Do you like the game?", "Rate", "Later", "Never",
                               "Ask a grown-up", "What is seven plus twelve?", "0123456789 +-=?!.,:;'\"()"});
    ASSERT_GT(texts.size(), 10u);

    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        SCOPED_TRACE(name);
        TTF_Font* font = TTF_OpenFont((kContent / "fonts" / name).string().c_str(), 24);
        ASSERT_NE(font, nullptr) << TTF_GetError();
        for (const std::string& text : texts)
            for (char32_t cp : codePoints(text))
                EXPECT_TRUE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp))) << "U+" << std::hex << static_cast<unsigned>(cp) << " in \"" << text << "\"";
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

}  // namespace
