// The sound service's channels as the scenes set them: nothing in the code makes a
// channel repeat its clip, so the content must make the five loop channels repeat and
// leave the effect channel playing each clip once.
#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "shell/sound_manager.h"
#include "support/game_run.h"

namespace {

TEST(SoundChannelsContent, TheLoopChannelsRepeatAndTheEffectChannelDoesNot) {
    ft::testing::GameRun run;
    ASSERT_TRUE(run.load("0Title"));
    const ft::SoundManager* sound = ft::SoundManager::instance;
    ASSERT_NE(sound, nullptr) << "the title scene makes the sound service";
    struct Channel {
        const char* name;
        const pf::AudioSource* source;
        bool repeats;
    };
    const Channel channels[] = {
        {"effectSource", sound->effectSource, false},         {"loopSource", sound->loopSource, true},
        {"loopSource1", sound->loopSource1, true},            {"loopSource2", sound->loopSource2, true},
        {"effectloopSource", sound->effectloopSource, true},  {"effectloopSource1", sound->effectloopSource1, true},
    };
    for (const Channel& c : channels) {
        ASSERT_NE(c.source, nullptr) << c.name;
        EXPECT_EQ(c.source->loop, c.repeats) << c.name;
        EXPECT_EQ(c.source->object().parent(), &sound->object()) << c.name << " is on a direct child of the service";
    }
    EXPECT_EQ(sound->loopSource->object().name(), "loopsound") << "the music channel's child, which the sound rule plays softer";
}

}  // namespace
