// The grown-ups' texts: the language a device asks for, the tables read over English,
// and a broken table rejected with the file and what is wrong.
#include "platform/content/text_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/content/utf8.h"
#include "platform/desktop/folder_content.h"

namespace pf {
namespace {

const std::vector<std::string> kLanguages{"ar", "de", "en", "es", "fr", "hi", "id", "it", "ja",
                                          "ko", "pl", "pt-BR", "ru", "tr", "zh-Hans"};

TEST(ChooseLanguage, TheFirstPreferredLocaleTheGameHasElseEnglish) {
    struct Case {
        std::vector<std::string> preferred;
        const char* chosen;
    } cases[] = {
        {{"de-AT", "en-US"}, "de"},             // region dropped
        {{"de_CH"}, "de"},                      // Android and POSIX write an underscore
        {{"pt-BR"}, "pt-BR"},
        {{"pt-PT"}, "pt-BR"},                   // another region's Portuguese beats English
        {{"pt"}, "pt-BR"},
        {{"zh-CN"}, "zh-Hans"},
        {{"zh"}, "zh-Hans"},
        {{"zh-Hans-HK"}, "zh-Hans"},            // the script named wins over the region
        {{"zh-TW", "ja"}, "ja"},                // traditional Chinese is not simplified: next choice
        {{"zh-Hant"}, "en"},
        {{"in-ID"}, "id"},                      // Android's old code for Indonesian
        {{"sv-SE", "nl", "FR-fr"}, "fr"},       // skips what the game lacks, any case
        {{"sv-SE"}, "en"},
        {{}, "en"},                             // the device says nothing
        {{"", "-", "ko-KR"}, "ko"},             // nor nonsense stops the search
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& l : c.preferred) shown += l + " ";
        EXPECT_EQ(chooseLanguage(c.preferred, kLanguages), c.chosen) << shown;
    }
}

class TextTableFiles : public ::testing::Test {
protected:
    TextTableFiles() : root_(std::filesystem::temp_directory_path() / ("foodtruck-texts-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root_ / "texts");
        write("en", R"({"language": "English", "texts": {"Yes": "Yes", "No": "No"}})");
    }
    ~TextTableFiles() override { std::filesystem::remove_all(root_); }
    void write(const std::string& code, const std::string& json) { std::ofstream(root_ / "texts" / (code + ".json")) << json; }

    std::filesystem::path root_;
    FolderContent content_{root_.string()};
};

TEST_F(TextTableFiles, ALanguageIsReadOverEnglishWithItsFontAndDirection) {
    write("xx", R"({"language": "X", "font": "fonts/X.ttf", "direction": "rtl", "script": "Arab", "texts": {"Yes": "Ja"}})");
    std::string error;
    const auto table = TextTable::load(content_, "xx", &error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(table->code(), "xx");
    EXPECT_EQ(table->get("Yes"), "Ja");
    EXPECT_EQ(table->get("No"), "No") << "a text the language lacks stays English";
    EXPECT_EQ(table->get("Unknown"), "Unknown");
    EXPECT_EQ(table->font(), "fonts/X.ttf");
    EXPECT_TRUE(table->rightToLeft());
    EXPECT_EQ(table->script(), "Arab");
    EXPECT_EQ(TextTable::languages(content_), (std::vector<std::string>{"en", "xx"}));
}

TEST_F(TextTableFiles, ABrokenTableIsRejectedWithTheFileAndWhatIsWrong) {
    struct Case {
        const char* json;
        const char* message;
    } cases[] = {
        {"{", "texts/xx.json: not a JSON object"},
        {R"({"texts": []})", "texts/xx.json: /texts: expected an object"},
        {R"({"texts": {"Yes": 1}})", "texts/xx.json: /texts/Yes: expected a text"},
        {R"({"font": 3, "texts": {}})", "texts/xx.json: /font: expected"},
        {R"({"direction": "up", "texts": {}})", "texts/xx.json: /direction: expected"},
    };
    for (const Case& c : cases) {
        write("xx", c.json);
        std::string error;
        EXPECT_FALSE(TextTable::load(content_, "xx", &error)) << c.json;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.json << " -> " << error;
    }
    std::string error;
    EXPECT_FALSE(TextTable::load(content_, "yy", &error));
    EXPECT_NE(error.find("texts/yy.json"), std::string::npos) << error;
}

// The game's own tables: every one has every English text (none falls back unseen), and
// a right-to-left language holds no run of left-to-right letters or digits, which the
// renderer would draw reversed.
TEST(GameTexts, EveryLanguageHasEveryTextAndRightToLeftHoldsNoLatinRun) {
    FolderContent content(std::string(FOODTRUCK_SOURCE_DIR) + "/content");
    const auto english = TextTable::load(content, "en", nullptr);
    ASSERT_TRUE(english);
    EXPECT_EQ(TextTable::languages(content), kLanguages);
    for (const std::string& code : TextTable::languages(content)) {
        SCOPED_TRACE(code);
        std::string error;
        const auto table = TextTable::load(content, code, &error);
        ASSERT_TRUE(table) << error;
        EXPECT_FALSE(table->languageName().empty());
        // Read alone, without English beneath: a key it lacks is missing here.
        std::ifstream in(std::string(FOODTRUCK_SOURCE_DIR) + "/content/texts/" + code + ".json");
        const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const auto& [key, text] : english->texts()) {
            EXPECT_NE(file.find("\"" + key + "\""), std::string::npos) << key << " is missing";
            if (code != "en") EXPECT_FALSE(table->get(key).empty()) << key;
        }
        if (!table->rightToLeft()) continue;
        for (auto [key, text] : table->texts()) {
            if (auto slot = text.find("{numbers}"); slot != std::string::npos) text.erase(slot, 9);  // the gate's words go here
            int run = 0;
            for (char32_t cp : codePoints(text)) {
                const bool leftToRight = (cp >= '0' && cp <= '9') || (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
                run = leftToRight ? run + 1 : 0;
                EXPECT_LT(run, 2) << key << ": \"" << text << "\"";
                if (run >= 2) break;
            }
        }
    }
}

}  // namespace
}  // namespace pf
