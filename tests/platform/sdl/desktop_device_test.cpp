#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/sdl/desktop_device.h"
#include "platform/ui/parental_gate.h"
#include "support/parental_gate_reader.h"

namespace pf {
namespace {

// A headless run logs the link instead of opening it, and only once a grown-up has
// typed the gate's digits: a wrong key, or Close, opens nothing.
TEST(DesktopDevice, LinksWaitForTheParentalGate) {
    const TextTable english = testing::contentTexts();
    enum class Answer { Right, WrongKey, Close };
    for (Answer answer : {Answer::Right, Answer::WrongKey, Answer::Close}) {
        RecordingLog log;
        ParentalGate gate(5, english);
        DesktopDevice device(log, gate, {true, false});
        int opened = 0;
        device.openUrl("https://example.org/privacy", [&] { ++opened; });
        ASSERT_TRUE(gate.visible());
        EXPECT_TRUE(log.lines().empty()) << "nothing opens before the answer";
        const testing::GateScreen screen = testing::readScreen(gate);
        const std::vector<int> digits = testing::digitsAsked(screen.question, english);
        ASSERT_EQ(digits.size(), 4u) << screen.question;
        if (answer == Answer::Close) gate.press(*screen.closePressId);
        for (std::size_t i = 0; answer != Answer::Close && i < digits.size(); ++i) {
            const bool wrong = answer == Answer::WrongKey && i == 2;
            gate.press(screen.keyPressIds.at(wrong ? (digits[i] + 5) % 10 : digits[i]));
            if (wrong) break;
        }
        EXPECT_FALSE(gate.visible()) << "the try is over";
        EXPECT_EQ(log.count("Open URL: https://example.org/privacy"), answer == Answer::Right ? 1 : 0);
        EXPECT_EQ(opened, answer == Answer::Right ? 1 : 0);
    }
}

TEST(DesktopDevice, ReportsTheNetworkAndThePackage) {
    RecordingLog log;
    ParentalGate gate(1);
    EXPECT_TRUE(DesktopDevice(log, gate, {true, false}).networkReachable());
    EXPECT_FALSE(DesktopDevice(log, gate, {true, true}).networkReachable()) << "--offline";
    DesktopDevice device(log, gate, {true, false});
    EXPECT_EQ(device.packageId(), "com.foodtruckstudio.kids");
    EXPECT_FALSE(device.quitRequested());
    device.quit();
    EXPECT_TRUE(device.quitRequested());
}

}  // namespace
}  // namespace pf
