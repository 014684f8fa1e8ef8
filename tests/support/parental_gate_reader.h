// Reads the parental gate as a grown-up would: the sum from the words, the buttons
// by their text. Tests answer it through the real pointer with
//     run.tapOverlay(run.gate(), std::to_string(rightAnswer(run.gate())));
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/parental_gate.h"

namespace pf::testing {

struct GateScreen {
    std::string question;
    std::map<int, int> answerPressIds;  // answer -> press id
    std::optional<int> closePressId;
    bool hasTitle = false;
};

inline GateScreen readScreen(const ParentalGate& gate) {
    std::vector<OverlayBox> boxes;
    gate.draw(boxes);
    GateScreen screen;
    for (const auto& box : boxes) {
        if (box.text.rfind("What is ", 0) == 0) screen.question = box.text;
        if (box.text == "Ask a grown-up") screen.hasTitle = true;
        if (box.text == "Close") screen.closePressId = box.pressId;
        bool digits = !box.text.empty() && box.text.find_first_not_of("0123456789") == std::string::npos;
        if (digits && box.pressId >= 0) screen.answerPressIds[std::stoi(box.text)] = box.pressId;
    }
    return screen;
}

// "What is seven plus five?" -> 12
inline int solve(const std::string& question) {
    static const std::map<std::string, int> words{{"zero", 0},  {"one", 1},  {"two", 2}, {"three", 3},
                                                  {"four", 4},  {"five", 5}, {"six", 6}, {"seven", 7},
                                                  {"eight", 8}, {"nine", 9}, {"ten", 10}};
    std::istringstream in(question);
    std::string what, is, a, plus, b;
    in >> what >> is >> a >> plus >> b;
    EXPECT_EQ(plus, "plus") << question;
    if (!b.empty() && b.back() == '?') b.pop_back();
    EXPECT_TRUE(words.count(a) && words.count(b)) << question;
    return words.count(a) && words.count(b) ? words.at(a) + words.at(b) : -1;
}

// The texts of the right answer and of one wrong answer on the gate's buttons.
inline std::string rightAnswer(const ParentalGate& gate) { return std::to_string(solve(readScreen(gate).question)); }
inline std::string wrongAnswer(const ParentalGate& gate) {
    const GateScreen screen = readScreen(gate);
    const int right = solve(screen.question);
    for (const auto& [answer, id] : screen.answerPressIds)
        if (answer != right) return std::to_string(answer);
    ADD_FAILURE() << "the gate offers no wrong answer";
    return {};
}

}  // namespace pf::testing
