// Reads the parental gate as a grown-up would: the digits from the words of the
// question in the gate's language, the keys by their text. Tests answer it through the
// real pointer with answerGate(run, GateAnswer::Right).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/text_table.h"
#include "platform/desktop/folder_content.h"
#include "platform/ui/parental_gate.h"

namespace pf::testing {

// The table of `code` from the game's content.
inline TextTable contentTexts(const std::string& code = TextTable::kFallbackLanguage) {
    FolderContent content(std::string(FOODTRUCK_SOURCE_DIR) + "/content");
    std::string error;
    auto table = TextTable::load(content, code, &error);
    EXPECT_TRUE(table) << error;
    return table ? *table : TextTable();
}

struct GateScreen {
    std::string heading, question, typed;
    std::map<int, int> keyPressIds;  // digit -> press id
    std::optional<int> closePressId;
};

inline GateScreen readScreen(const ParentalGate& gate) {
    std::vector<OverlayBox> boxes;
    gate.draw(boxes);
    GateScreen screen;
    std::vector<std::string> labels;
    for (const auto& box : boxes) {
        const bool digit = box.text.size() == 1 && box.text[0] >= '0' && box.text[0] <= '9';
        if (digit && box.pressId >= 0) screen.keyPressIds[box.text[0] - '0'] = box.pressId;
        else if (box.dismisses) screen.closePressId = box.pressId;
        else if (!box.text.empty()) labels.push_back(box.text);
    }
    // From the top: the heading, the question (or the request to wait), what is typed.
    if (!labels.empty()) screen.heading = labels[0];
    if (labels.size() > 1) screen.question = labels[1];
    if (labels.size() > 2) screen.typed = labels[2];
    return screen;
}

// "Tap these numbers in order: seven, two, nine, four" -> {7, 2, 9, 4}; empty when the
// question does not read as the table's words.
inline std::vector<int> digitsAsked(const std::string& question, const TextTable& texts) {
    const std::string pattern = texts.get("GateQuestion"), words = "{numbers}";
    const std::size_t slot = pattern.find(words);
    if (slot == std::string::npos || question.rfind(pattern.substr(0, slot), 0) != 0) return {};
    std::string rest = question.substr(slot);
    rest.resize(rest.size() - std::min(rest.size(), pattern.size() - slot - words.size()));  // the text after the words
    const std::string separator = texts.get("GateNumberSeparator");
    std::vector<int> digits;
    for (std::size_t start = 0; start <= rest.size();) {
        const std::size_t end = std::min(rest.find(separator, start), rest.size());
        const std::string word = rest.substr(start, end - start);
        int found = -1;
        for (int d = 0; d < 10; ++d)
            if (texts.get("GateNumber" + std::to_string(d)) == word) found = d;
        if (found < 0) return {};
        digits.push_back(found);
        start = end + separator.size();
    }
    return digits;
}

enum class GateAnswer { Right, WrongFirstKey, WrongLastKey, Close };

// Taps the gate through `run`'s pointer as a grown-up (or a child) would.
template <class Run>
void answerGate(Run& run, GateAnswer answer, const TextTable& texts = contentTexts()) {
    const GateScreen screen = readScreen(run.gate());
    if (answer == GateAnswer::Close) {
        ASSERT_TRUE(screen.closePressId);
        ASSERT_TRUE(run.tapOverlay(run.gate(), texts.get("GateClose")));
        return;
    }
    std::vector<int> digits = digitsAsked(screen.question, texts);
    ASSERT_EQ(digits.size(), static_cast<std::size_t>(ParentalGate::kDigitCount)) << screen.question;
    const std::size_t wrongAt = answer == GateAnswer::WrongFirstKey ? 0 : answer == GateAnswer::WrongLastKey ? digits.size() - 1 : digits.size();
    if (wrongAt < digits.size()) {
        digits.resize(wrongAt + 1);
        digits.back() = (digits.back() + 1) % 10;
    }
    for (int d : digits) ASSERT_TRUE(run.tapOverlay(run.gate(), std::to_string(d))) << d;
}

}  // namespace pf::testing
