#include "ads/rate_prompt_calls.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "support/game_run.h"

namespace ft {
namespace {

using testing::GameRun;
using testing::GameRunOptions;

// The decoration level's call: the visit counts even when the prompt may not show yet.
TEST(AskForRating, CountsTheVisitThenLetsThePromptDecide) {
    std::int64_t now = testing::kRateClockStart;
    GameRunOptions options;
    options.rateClock = [&now] { return now; };
    GameRun run(options);

    askForRating(run.engine());  // first session, first day: too early
    EXPECT_FALSE(run.ratePrompt().visible());

    run.ratePrompt().startSession();
    run.ratePrompt().startSession();
    now += 2 * pf::RateConditions::kDay;
    EXPECT_TRUE(run.ratePrompt().show());  // the custom event it needs was counted above
    ASSERT_TRUE(run.tapOverlay(run.ratePrompt(), "Later"));
    EXPECT_FALSE(run.ratePrompt().visible());
    EXPECT_TRUE(run.device().openedUrls.empty());
}

}  // namespace
}  // namespace ft
