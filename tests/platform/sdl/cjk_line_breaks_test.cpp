#include "platform/sdl/cjk_line_breaks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/content/utf8.h"

namespace pf {
namespace {

// Every character one unit wide: a width of n fits n characters.
float characters(std::string_view piece) { return static_cast<float>(codePoints(piece).size()); }

TEST(CjkLineBreaks, NoLineStartsWithAClosingMarkOrEndsWithAnOpeningOne) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"ゲームを終了しますか？", 20, {"ゲームを終了しますか？"}},
        {"一二三四五六", 3, {"一二三", "四五六"}},
        {"一二三。四五", 3, {"一二", "三。四", "五"}},           // the full stop stays with what it ends
        {"一二（三四", 3, {"一二", "（三四"}},                 // the bracket goes with what it opens
        {"一二三」」四", 3, {"一二", "三」」", "四"}},
        {"一\n二三四", 3, {"一", "二三四"}},                   // a line break of the text stays
        {"。。。。", 2, {"。。", "。。"}},                     // nowhere to break: break anyway
        {"", 3, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cjkLines(c.text, c.width, characters), c.lines) << c.text;
    }
}

TEST(CjkLineBreaks, OnlyJapaneseAndChineseWritingIsBrokenThisWay) {
    EXPECT_TRUE(hasCjkWriting("ゲーム"));
    EXPECT_TRUE(hasCjkWriting("游戏"));
    EXPECT_TRUE(hasCjkWriting("ID（广告）"));
    EXPECT_FALSE(hasCjkWriting("Do you want to leave the game?"));
    EXPECT_FALSE(hasCjkWriting("게임을 종료할까요?"));  // Korean breaks at its spaces
    EXPECT_FALSE(hasCjkWriting("للكبار"));
}

}  // namespace
}  // namespace pf
