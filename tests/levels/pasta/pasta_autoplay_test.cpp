// The pasta level is finished by the autoplay bot, which knows nothing of the level and
// follows only what pulses, at a tablet's, a laptop's and a long phone's aspect.
#include <gtest/gtest.h>

#include "pasta_run.h"
#include "support/screen_case.h"

namespace ft::testing {
namespace {

class PastaAutoplay : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(PastaAutoplay, FinishesTheLevelByFollowingThePulses) {
    PastaRun level(GetParam().width, GetParam().height);
    ASSERT_TRUE(level.loaded);
    level.settings.setInt(keys::kCurrentlyLoadedScene, 1);
    const double took = level.playWithTheBot();
    EXPECT_TRUE(level.engine().levelFinished()) << "after " << took << " s";
    EXPECT_EQ(PastaMakingManager::ingredientsCounter, 4);
    EXPECT_EQ(PastaMakingManager::finalPastaCounter, 2);
    EXPECT_EQ(level.settings.getInt(keys::kCurrentlyLoadedScene), 2);
}

INSTANTIATE_TEST_SUITE_P(Pasta, PastaAutoplay,
                         ::testing::Values(ScreenCase{1280, 720}, ScreenCase{1024, 768}, ScreenCase{2400, 1080}),
                         screenName);

}  // namespace
}  // namespace ft::testing
