// The game's own fonts in content/ are cut down to the characters the game needs
// (tools/fonts/subset_fonts.sh): every text of every scene and template, every text of
// the languages drawn with them, and every text the platform's own layers draw, must have
// its glyphs in both of them. (Every language's texts are checked against the font that
// draws them by text_layout_test.cpp.)
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/utf8.h"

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
    // The languages without a font of their own.
    for (const auto& entry : fs::directory_iterator(kContent / "texts")) {
        std::ifstream in(entry.path());
        const nlohmann::json table = nlohmann::json::parse(in);
        if (table.contains("font")) continue;
        for (const auto& [key, text] : table.at("texts").items()) texts.push_back(text.get<std::string>());
    }
    // The platform's layers in every language: the test ads' labels, the gate's keys and
    // what is typed on them.
    texts.insert(texts.end(), {"Test ad: test-banner", "Test advertisement", "Reward in 3", "Reward earned!", "Close",
                               "0123456789", "7 2 – –", "0123456789 +-=?!.,:;'\"()"});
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
