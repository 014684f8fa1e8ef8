/*
 * Checks the event type that ads use to notify the game. Handlers are added with subscribe(),
 * which returns a token for later removal, and raise() passes the sender and arguments to the
 * handlers still subscribed, in the order they were added. The last test changes the list from
 * inside a handler: removals count at once, additions from the next raise.
 */
#include "platform/ads/ad_event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Sender {
    std::string name;
};

using MessageEvent = pf::AdEvent<Sender, const std::string&>;

TEST(AdEventTest, HandlersGetTheSenderAndArgumentsInSubscriptionOrder) {
    MessageEvent event;
    std::vector<std::string> calls;
    event.subscribe([&](Sender& s, const std::string& m) { calls.push_back("a:" + s.name + ":" + m); });
    event.subscribe([&](Sender& s, const std::string& m) { calls.push_back("b:" + s.name + ":" + m); });
    Sender sender{"banner"};
    event.raise(sender, "No fill");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:banner:No fill", "b:banner:No fill"}));
}

TEST(AdEventTest, UnsubscribedHandlersAreNotCalled) {
    MessageEvent event;
    int a = 0, b = 0;
    auto tokenA = event.subscribe([&](Sender&, const std::string&) { ++a; });
    event.subscribe([&](Sender&, const std::string&) { ++b; });
    // Zero is not handed out here, so it can stand for "no subscription", as the starting values
    // of self and sibling below do.
    EXPECT_NE(tokenA, pf::AdEventToken{0});
    event.unsubscribe(tokenA);
    event.unsubscribe(tokenA);  // twice is harmless
    event.unsubscribe(12345);   // unknown token is harmless
    Sender sender;
    event.raise(sender, "x");
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

// A handler that reacts to "closed" often unsubscribes itself or a sibling.
TEST(AdEventTest, ChangesMadeByHandlersDuringARaise) {
    pf::AdEvent<Sender> event;
    std::vector<std::string> calls;
    pf::AdEventToken self = 0, sibling = 0;
    // The handler captures self and sibling by reference, because both tokens are assigned only
    // after it has been created.
    self = event.subscribe([&](Sender&) {
        calls.push_back("self");
        event.unsubscribe(self);
        event.unsubscribe(sibling);
        event.subscribe([&](Sender&) { calls.push_back("late"); });
    });
    sibling = event.subscribe([&](Sender&) { calls.push_back("sibling"); });

    Sender sender;
    event.raise(sender);
    EXPECT_EQ(calls, std::vector<std::string>{"self"});  // removed sibling skipped, new one waits
    event.raise(sender);
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "late"}));
}

}  // namespace
