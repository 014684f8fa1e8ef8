/*
 * Drives DesktopDevice against a real ParentalGate and a recording log. openUrl puts the gate up,
 * a press answers it, and the log then shows whether the link went through. Network state follows
 * the second constructor flag, and quit is seen through quitRequested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "platform/log.h"
#include "platform/parental_gate.h"
#include "platform/sdl/desktop_device.h"

namespace pf {
namespace {

std::vector<int> answerPresses(const ParentalGate& gate) {
    std::vector<OverlayBox> boxes;
    gate.draw(boxes);
    std::vector<int> presses;
    // The emptiness check matters: all_of is true for an empty text, so a pressable box without a
    // label would count as an answer.
    for (const OverlayBox& b : boxes)
        if (b.pressId >= 0 && !b.text.empty() && std::all_of(b.text.begin(), b.text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            presses.push_back(b.pressId);
    return presses;
}

// A headless run logs the link instead of opening it, and only once a grown-up
// has answered the gate: of its four answers exactly one opens the link.
TEST(DesktopDevice, LinksWaitForTheParentalGate) {
    RecordingLog probeLog;
    ParentalGate probe(5);
    DesktopDevice(probeLog, probe, {true, false}).openUrl("https://example.org/privacy");
    ASSERT_TRUE(probe.visible());
    EXPECT_TRUE(probeLog.lines().empty()) << "nothing opens before the answer";
    const std::vector<int> answers = answerPresses(probe);
    ASSERT_EQ(answers.size(), 4u);

    int opened = 0;
    // An answer closes its gate, so each one gets a fresh gate and log. The ids read from the
    // probe fit because both gates are built with 5.
    for (int press : answers) {
        RecordingLog log;
        ParentalGate gate(5);  // the same question every time
        DesktopDevice device(log, gate, {true, false});
        device.openUrl("https://example.org/privacy");
        gate.press(press);
        EXPECT_FALSE(gate.visible()) << "any answer closes the gate";
        // A link logged twice fails too: it misses the count of 1 and leaves the log non-empty.
        if (log.count("Open URL: https://example.org/privacy") == 1) ++opened;
        else EXPECT_TRUE(log.lines().empty());
    }
    EXPECT_EQ(opened, 1);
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
