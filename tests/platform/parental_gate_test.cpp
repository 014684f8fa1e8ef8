/*
 * Checks a gate that shows a sum in words and opens a link only after the right answer. The tests
 * read the gate's screen with readScreen, work out the sum with solve, and feed the matching press
 * ids back through press. The open callback appends to openedUrls, so that list shows which links
 * got through and how often. Ids have to be read after ask and before the press, since an answer
 * or Close hides the gate.
 */
#include "platform/parental_gate.h"

#include <gtest/gtest.h>

#include "support/parental_gate_reader.h"

#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using pf::testing::GateScreen;
using pf::testing::readScreen;
using pf::testing::solve;

// The fixed seed gives the same questions in every run, so a failure can be repeated. Gate and
// list belong to the same fixture, which keeps the captured this valid for as long as the gate can
// call back.
class ParentalGateTest : public ::testing::Test {
protected:
    void ask(const std::string& url = "https://example.org/privacy") {
        gate.ask(url, [this](const std::string& opened) { openedUrls.push_back(opened); });
    }
    int rightAnswerId() {
        GateScreen screen = readScreen(gate);
        int answer = solve(screen.question);
        // The check comes before the lookup because operator[] would quietly insert an id of 0 for
        // an answer that is not on screen. It cannot be an ASSERT, which needs a function
        // returning void.
        EXPECT_TRUE(screen.answerPressIds.count(answer)) << screen.question;
        return screen.answerPressIds[answer];
    }

    pf::ParentalGate gate{42};
    std::vector<std::string> openedUrls;
};

TEST_F(ParentalGateTest, ShowsASumInWordsWithFourDistinctAnswers) {
    EXPECT_FALSE(gate.visible());
    ask();
    EXPECT_TRUE(gate.visible());
    EXPECT_TRUE(gate.modal());
    GateScreen screen = readScreen(gate);
    EXPECT_TRUE(screen.hasTitle);
    EXPECT_EQ(screen.question.find_first_of("0123456789"), std::string::npos) << screen.question;
    EXPECT_EQ(screen.answerPressIds.size(), 4u);  // a map: four different numbers
    EXPECT_TRUE(screen.answerPressIds.count(solve(screen.question)));
    EXPECT_TRUE(screen.closePressId.has_value());
}

TEST_F(ParentalGateTest, RightAnswerOpensTheLinkOnce) {
    ask("market://details?id=com.example");
    int right = rightAnswerId();
    gate.press(right);
    EXPECT_FALSE(gate.visible());
    gate.press(right);  // hidden now: ignored
    EXPECT_EQ(openedUrls, std::vector<std::string>{"market://details?id=com.example"});
}

TEST_F(ParentalGateTest, WrongAnswersAndCloseNeverOpen) {
    // Rounds 0, 1 and 2 press the three wrong buttons in turn and round 3 presses Close, then the
    // cycle repeats with new questions.
    for (int round = 0; round < 30; ++round) {
        ask();
        GateScreen screen = readScreen(gate);
        int answer = solve(screen.question);
        std::vector<int> wrongIds;
        for (const auto& [value, pressId] : screen.answerPressIds)
            if (value != answer) wrongIds.push_back(pressId);
        // These two are ASSERTs because the press below indexes wrongIds up to 2 and dereferences
        // the Close id.
        ASSERT_EQ(wrongIds.size(), 3u);
        ASSERT_TRUE(screen.closePressId);

        // Every round presses another wrong button, or Close.
        gate.press(round % 4 == 3 ? *screen.closePressId : wrongIds[round % 4]);
        EXPECT_FALSE(gate.visible()) << "one wrong answer ends the attempt";
        gate.press(screen.answerPressIds[answer]);  // and no second try
    }
    EXPECT_TRUE(openedUrls.empty());
}

TEST_F(ParentalGateTest, PressesWhileHiddenOrOffTheButtonsAreIgnored) {
    // The ids from -1 to 9 go in before any question has been asked, so even one that would later
    // belong to a button must do nothing.
    for (int id = -1; id < 10; ++id) gate.press(id);
    ask();
    gate.press(99);  // not a button: the gate stays up
    EXPECT_TRUE(gate.visible());
    // The right id is read while the gate is up and pressed after Close, so matching the id alone
    // is not enough to open the link.
    int right = rightAnswerId();
    gate.press(*readScreen(gate).closePressId);
    gate.press(right);
    EXPECT_TRUE(openedUrls.empty());
}

TEST_F(ParentalGateTest, AskingAgainReplacesTheLink) {
    ask("https://first");
    ask("https://second");
    gate.press(rightAnswerId());
    EXPECT_EQ(openedUrls, std::vector<std::string>{"https://second"});
}

// The callback runs inside press and calls ask on the same gate. The gate therefore has to hide
// and let go of the old callback before it calls it; hiding afterwards would wipe out the second
// question.
TEST_F(ParentalGateTest, OpenMayAskForTheNextLink) {
    gate.ask("https://first", [this](const std::string& url) {
        openedUrls.push_back(url);
        ask("https://second");
    });
    gate.press(rightAnswerId());
    EXPECT_TRUE(gate.visible());
    gate.press(rightAnswerId());
    EXPECT_EQ(openedUrls, (std::vector<std::string>{"https://first", "https://second"}));
}

// The callback may be empty here because no answer is ever pressed. Asking again without answering
// just replaces the question, so one gate yields 20 in a row.
TEST(ParentalGateSeedTest, TheSeedDecidesTheQuestions) {
    auto questions = [](std::uint32_t seed) {
        pf::ParentalGate gate(seed);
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
    EXPECT_GE(std::set<std::string>(first.begin(), first.end()).size(), 10u);  // not one fixed sum
}

}  // namespace
