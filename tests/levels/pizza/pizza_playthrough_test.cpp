// The whole pizza level played through the real pointer, task by task, the way a child
// follows the pulses: four spoonfuls of flour, two eggs, the yeast and the water, the
// whisk, the rolling pin, two spoonfuls of sauce and the spreader, the cheese, sixteen
// toppings, the oven and its switches, the bake, the box and the kid.
#include <gtest/gtest.h>

#include "pizza_tasks.h"

namespace ft::testing {
namespace {

// Each run is played at its own frame rate and starts from its own state of the
// cooking rotation; only the pizza's own state (2) moves on, to the random choice (3).
struct Case {
    int fps;
    int rotationBefore;
    int rotationAfter;
};

class PizzaPlayThrough : public ::testing::TestWithParam<Case> {};

TEST_P(PizzaPlayThrough, FromTheFirstSpoonfulToTheKid) {
    const Case c = GetParam();
    pf::MemorySettings stored;
    stored.setInt(keys::kCurrentlyLoadedScene, c.rotationBefore);
    PizzaRun p({.fps = c.fps, .stored = &stored});
    ASSERT_TRUE(p.loaded);
    GameRun& run = *p.run;
    M& m = p.level();
    for (std::int32_t counter : {M::flourSpoonCounter, M::souseSpoonCounter, M::eggCounter, M::onionCounter, M::tomatoCounter, M::meatCounter})
        EXPECT_EQ(counter, 0);
    EXPECT_TRUE(p.pulsing(*m.floorSpoon));
    playUntilTheBake(p);

    // Task 13: the bake lasts 13 s of game time, to within one frame, and fills the bar.
    ASSERT_TRUE(p.shown(m.ovenLight));
    const double frame = run.frameTime();
    double baked = 0;
    float halfway = -1;
    while (!m.pizzaCooked && baked < 20) {
        run.frame();
        baked += frame;
        if (halfway < 0 && baked >= 6.5) halfway = p.progress();
    }
    EXPECT_NEAR(baked, M::kBakeSeconds, frame + 1e-6) << c.fps << " fps";
    EXPECT_NEAR(halfway, 0.5f, 0.02f);
    EXPECT_EQ(p.loopPlaying(), "") << "the oven timer stops with the bake";
    EXPECT_TRUE(p.shown(m.finalPizza->childAtPath("0/3")));
    EXPECT_FALSE(p.shown(m.finalPizza->childAtPath("0/1")));
    EXPECT_FALSE(p.shown(m.progressBar));
    EXPECT_TRUE(p.shown(m.ovenLight)) << "the light stays on";
    EXPECT_TRUE(p.pulsing(*m.ovenCloseDoor));

    deliver(p);
    EXPECT_EQ(stored.getInt(keys::kCurrentlyLoadedScene), c.rotationAfter);
    run.seconds(1);
    EXPECT_FLOAT_EQ(p.engine().timeScale(), 1) << "the level keeps moving after the delivery";
    EXPECT_TRUE(p.shown(m.finaPs ? &m.finaPs->object() : nullptr));
    EXPECT_TRUE(p.engine().levelFinished());
}

// The sounds of the whole level, each on its channel, in the order the tasks play them
// (a sound a task repeats, a spoonful or a stroke after another, counts once in a row).
TEST(PizzaPlayThroughSounds, EachTaskPlaysItsSoundsOnTheirChannels) {
    PizzaRun p;
    ASSERT_TRUE(p.loaded);
    auto& mixer = p.run->mixer();
    mixer.clearEvents();
    playUntilTheBake(p);
    p.run->seconds(13.1);
    deliver(p);

    SoundManager& sound = *SoundManager::instance;
    auto started = [&](const pf::AudioSource* channel, pf::RecordingMixer::Event::Kind kind) {
        std::vector<std::string> clips;
        for (const auto& e : mixer.events())
            if (e.kind == kind && e.channel == channel->channel() && (clips.empty() || clips.back() != e.clip)) clips.push_back(e.clip);
        return clips;
    };
    using Clips = std::vector<std::string>;
    using Kind = pf::RecordingMixer::Event::Kind;
    EXPECT_EQ(started(sound.effectloopSource, Kind::Play),
              (Clips{"flourPouringSound", "waterPouringSound", "wiskMixingSound", "souseAdditionSound", "souseSpreadingSound"}))
        << "flour and yeast, water, whisk, sauce and spreader on the looping effect channel";
    EXPECT_EQ(started(sound.effectloopSource1, Kind::Play), (Clips{"ovenTimerSound"})) << "the bake on the second looping channel";
    EXPECT_EQ(started(sound.effectSource, Kind::OneShot),
              (Clips{"eggBreakingSound", "cheeseCuttingSound", "ovenOpenSound", "CongratsSound", "ovenCloseSound", "beepSoundMachine",
                     "ovenOpenSound", "CongratsSound", "CongratsSound1", "goodJobSound"}))
        << "the eggs, the cheese, the oven, the pizza in and out, the box and the kid as one-shots";
    EXPECT_EQ(mixer.timesStarted("eggBreakingSound"), 2);
    EXPECT_EQ(mixer.timesStarted("beepSoundMachine"), 3) << "two switches and the end of the bake";
    EXPECT_EQ(p.loopPlaying(), "");
    EXPECT_EQ(mixer.playingClip(sound.effectloopSource1->channel()), "");
}

INSTANTIATE_TEST_SUITE_P(FrameRatesAndRotations, PizzaPlayThrough,
                         ::testing::Values(Case{30, 0, 0}, Case{60, 1, 1}, Case{144, 2, 3}, Case{60, 3, 3}),
                         [](const auto& test) {
                             return std::to_string(test.param.fps) + "fps_rotation" + std::to_string(test.param.rotationBefore);
                         });

}  // namespace
}  // namespace ft::testing
