#include "platform/ui/parental_gate.h"

#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/parental_gate_reader.h"

namespace {

using pf::ParentalGate;
using pf::testing::contentTexts;
using pf::testing::digitsAsked;
using pf::testing::GateScreen;
using pf::testing::readScreen;

constexpr double kFrame = 1.0 / 60;

class ParentalGateTest : public ::testing::Test {
protected:
    void ask(const std::string& url = "https://example.org/privacy") {
        gate.ask(url, [this](const std::string& opened) { openedUrls.push_back(opened); });
    }
    // The keys a grown-up taps, read from the words on screen.
    std::vector<int> rightKeys() {
        const GateScreen screen = readScreen(gate);
        std::vector<int> presses;
        for (int digit : digitsAsked(screen.question, english)) presses.push_back(screen.keyPressIds.at(digit));
        EXPECT_EQ(presses.size(), 4u) << screen.question;
        return presses;
    }
    void typeRight() {
        for (int press : rightKeys()) gate.press(press);
    }
    // Ends a try with a wrong key at `position` (0..3) of the asked digits.
    void typeWrongAt(int position) {
        const GateScreen screen = readScreen(gate);
        const std::vector<int> digits = digitsAsked(screen.question, english);
        ASSERT_EQ(digits.size(), 4u);
        for (int i = 0; i < position; ++i) gate.press(screen.keyPressIds.at(digits[i]));
        gate.press(screen.keyPressIds.at((digits[position] + 1) % 10));
    }

    pf::TextTable english = contentTexts();
    ParentalGate gate{42, english};
    std::vector<std::string> openedUrls;
};

TEST_F(ParentalGateTest, AsksFourDigitsInWordsOnAKeypadOfTen) {
    EXPECT_FALSE(gate.visible());
    ask();
    EXPECT_TRUE(gate.visible());
    EXPECT_TRUE(gate.modal());
    const GateScreen screen = readScreen(gate);
    EXPECT_EQ(screen.heading, "Ask a grown-up");
    EXPECT_EQ(screen.question.find_first_of("0123456789"), std::string::npos) << "words, not digits: " << screen.question;
    EXPECT_EQ(screen.keyPressIds.size(), 10u);
    EXPECT_TRUE(screen.closePressId.has_value());
    const std::vector<int> digits = digitsAsked(screen.question, english);
    EXPECT_EQ(digits, std::vector<int>(gate.askedDigits().begin(), gate.askedDigits().end())) << screen.question;
}

// Every language asks in its own words, and its words read back as the digits asked.
TEST(ParentalGateLanguages, TheQuestionReadsInEveryLanguage) {
    for (const std::string& code : pf::TextTable::languages(pf::FolderContent(std::string(FOODTRUCK_SOURCE_DIR) + "/content"))) {
        SCOPED_TRACE(code);
        const pf::TextTable texts = contentTexts(code);
        ParentalGate gate(7, texts);
        std::set<std::string> words;
        for (int d = 0; d < 10; ++d) words.insert(texts.get("GateNumber" + std::to_string(d)));
        EXPECT_EQ(words.size(), 10u) << "ten different number words";
        for (int round = 0; round < 20; ++round) {
            gate.ask([] {});
            const GateScreen screen = readScreen(gate);
            EXPECT_EQ(screen.heading, texts.get("GateHeading"));
            EXPECT_EQ(digitsAsked(screen.question, texts), std::vector<int>(gate.askedDigits().begin(), gate.askedDigits().end()))
                << screen.question;
        }
    }
}

TEST_F(ParentalGateTest, TheRightDigitsOpenTheLinkOnceAndShowEachTap) {
    ask("market://details?id=com.example");
    const std::vector<int> keys = rightKeys();
    const auto digits = gate.askedDigits();
    EXPECT_EQ(readScreen(gate).typed, "– – – –");
    for (int i = 0; i < 3; ++i) {
        gate.press(keys[static_cast<std::size_t>(i)]);
        EXPECT_TRUE(gate.visible());
        EXPECT_EQ(readScreen(gate).typed.substr(0, 1), std::to_string(digits[0])) << "what is typed shows";
    }
    EXPECT_TRUE(openedUrls.empty()) << "three digits are not enough";
    gate.press(keys[3]);
    EXPECT_FALSE(gate.visible());
    gate.press(keys[3]);  // hidden now: ignored
    EXPECT_EQ(openedUrls, std::vector<std::string>{"market://details?id=com.example"});
}

TEST_F(ParentalGateTest, AWrongKeyAnywhereOrCloseEndsTheTryAndTheNextTryAsksAnew) {
    std::set<std::vector<int>> asked;
    for (int round = 0; round < 8; ++round) {
        ask();
        asked.insert(std::vector<int>(gate.askedDigits().begin(), gate.askedDigits().end()));
        if (round % 5 == 4) gate.press(*readScreen(gate).closePressId);
        else typeWrongAt(round % 5);
        EXPECT_FALSE(gate.visible()) << "round " << round;
        for (int id = 0; id < 12; ++id) gate.press(id);  // nothing more counts
        gate.update(ParentalGate::kWaitSeconds);      // past any wait
    }
    EXPECT_TRUE(openedUrls.empty());
    EXPECT_GE(asked.size(), 7u) << "a new question every try";
}

TEST_F(ParentalGateTest, ThreeWrongTriesInARowMakeTheNextWaitTenSeconds) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(gate.waiting()) << "after " << i << " wrong tries";
        ask();
        typeWrongAt(i);
    }
    ask();
    GateScreen screen = readScreen(gate);
    EXPECT_TRUE(gate.waiting());
    EXPECT_EQ(screen.question, english.get("GateWait"));
    EXPECT_TRUE(screen.keyPressIds.empty()) << "no keys while it waits";
    EXPECT_TRUE(screen.closePressId) << "but it can be closed";
    for (int id = 1; id <= 10; ++id) gate.press(id);  // the keys' ids do nothing
    EXPECT_TRUE(gate.visible());

    // 600 frames of 1/60 s: still waiting on the frame before, keys back on the last one.
    for (int frame = 1; frame < 600; ++frame) gate.update(kFrame);
    EXPECT_TRUE(gate.waiting());
    EXPECT_TRUE(readScreen(gate).keyPressIds.empty());
    gate.update(kFrame);
    EXPECT_FALSE(gate.waiting());
    EXPECT_EQ(readScreen(gate).keyPressIds.size(), 10u);
    typeRight();
    EXPECT_EQ(openedUrls.size(), 1u);
}

TEST_F(ParentalGateTest, APassOrACloseDoesNotCountAsWrong) {
    for (int i = 0; i < 2; ++i) {
        ask();
        typeWrongAt(0);
    }
    ask();
    gate.press(*readScreen(gate).closePressId);
    ask();
    EXPECT_FALSE(gate.waiting()) << "Close is no wrong answer";
    typeRight();
    for (int i = 0; i < 2; ++i) {
        ask();
        typeWrongAt(3);
    }
    ask();
    EXPECT_FALSE(gate.waiting()) << "the pass started the count again";
}

TEST_F(ParentalGateTest, AskingAgainReplacesTheLinkAndOpenMayAskForTheNext) {
    ask("https://first");
    ask("https://second");
    typeRight();
    EXPECT_EQ(openedUrls, std::vector<std::string>{"https://second"});
    gate.ask("https://third", [this](const std::string& url) {
        openedUrls.push_back(url);
        ask("https://fourth");
    });
    typeRight();
    EXPECT_TRUE(gate.visible());
    typeRight();
    EXPECT_EQ(openedUrls, (std::vector<std::string>{"https://second", "https://third", "https://fourth"}));
}

TEST(ParentalGateSeedTest, TheSeedDecidesTheQuestions) {
    auto questions = [](std::uint32_t seed) {
        ParentalGate gate(seed, contentTexts());
        std::vector<std::string> asked;
        for (int i = 0; i < 20; ++i) {
            gate.ask("u", {});
            asked.push_back(readScreen(gate).question);
        }
        return asked;
    };
    auto first = questions(1);
    EXPECT_EQ(questions(1), first);
    EXPECT_NE(questions(2), first);
    EXPECT_GE(std::set<std::string>(first.begin(), first.end()).size(), 18u);
}

// A child who cannot read taps at random until the gate goes away, 100,000 times over,
// half a second between taps (so the waits after wrong tries pass too). Either anywhere
// on the screen, or only on the keys (a child who has seen a grown-up type).
TEST(ParentalGateRandomTapper, PassesAtMostOneTryInAThousand) {
    enum class Taps { Anywhere, OnlyKeys };
    for (Taps taps : {Taps::Anywhere, Taps::OnlyKeys}) {
        ParentalGate gate(2027, contentTexts());
        std::mt19937 random(99);
        std::uniform_real_distribution<float> unit(0, 1);
        constexpr int kTries = 100000;
        int passes = 0;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            gate.ask([&passes] { ++passes; });
            while (gate.visible()) {
                std::vector<pf::OverlayBox> boxes;
                gate.draw(boxes);
                if (taps == Taps::OnlyKeys) {
                    std::vector<int> keys;
                    for (const auto& b : boxes)
                        if (b.pressId >= ParentalGate::kFirstKeyPress) keys.push_back(b.pressId);
                    if (!keys.empty()) gate.press(keys[random() % keys.size()]);
                } else {
                    const float x = unit(random), y = unit(random);
                    for (auto b = boxes.rbegin(); b != boxes.rend(); ++b)
                        if (b->pressId >= 0 && x >= b->rect.x0 && x < b->rect.x1 && y >= b->rect.y0 && y < b->rect.y1) {
                            gate.press(b->pressId);
                            break;
                        }
                }
                gate.update(0.5);
            }
        }
        const char* name = taps == Taps::Anywhere ? "anywhere" : "only on the keys";
        std::cout << "random taps " << name << ": " << passes << " passes in " << kTries << " tries\n";
        ::testing::Test::RecordProperty(taps == Taps::Anywhere ? "passesTappingAnywhere" : "passesTappingKeys", passes);
        EXPECT_LE(passes, kTries / 1000) << name;
    }
}

}  // namespace
