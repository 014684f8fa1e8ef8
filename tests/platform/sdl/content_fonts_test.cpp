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

#include "platform/utf8.h"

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

using pf::codePoints;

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
