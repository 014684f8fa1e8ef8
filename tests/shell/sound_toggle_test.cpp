// The sound button's choice is kept in the stored settings file and applied again
// when the game is started the next time.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/storage/settings_store.h"
#include "shell/shell_run.h"
#include "shell/sound_manager.h"

namespace ft::testing {
namespace {

// Volume of every channel of the sound service, music first.
std::vector<float> volumes(GameRun& run) {
    // The instance is dereferenced unchecked, so call this only once a scene has been loaded on
    // the run.
    const SoundManager& s = *SoundManager::instance;
    std::vector<float> out;
    // The order matters: kSilent and kAudible are compared with the result position by position,
    // so a channel added here needs an entry in both.
    for (const pf::AudioSource* channel : {s.loopSource, s.effectSource, s.loopSource1, s.loopSource2, s.effectloopSource, s.effectloopSource1})
        out.push_back(run.mixer().volume(channel->channel()));
    return out;
}

const std::vector<float> kSilent(6, 0.0f);
// Music rests at 0.2 and the five other channels at full volume.
const std::vector<float> kAudible{0.2f, 1, 1, 1, 1, 1};

TEST(SoundToggle, TheChoiceSurvivesARestart) {
    // The content folder outlives the loop, so the settings file in it is still there for the next
    // visit. The settings object and the run are built anew on each pass, which leaves the file to
    // carry the choice.
    ShellContent content;
    const std::filesystem::path file = content.root() / "settings.json";
    struct Visit {
        const char* name;
        bool tapFirst;                // press the sound button once after the start
        const char* spriteAtStart;
        std::vector<float> volumesAfter;
    } visits[] = {
        {"first start: sound on, switched off", true, "music on", kSilent},
        {"restart: still off, switched on", true, "music off", kAudible},
        {"restart: on", false, "music on", kAudible},
    };
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.name);
        pf::RecordingLog settingsLog;
        pf::FileSettings settings(file.string(), settingsLog);
        answerGrownUpQuestions(settings);
        GameRun run(content.options(&settings));
        ASSERT_TRUE(run.load("0Title"));
        // Checked before the tap, so the sprite shows what was read back at the start; the volumes
        // below show the state after the tap. The second visit thus starts on "music off" and ends
        // audible.
        EXPECT_EQ(spriteName(run, "Canvas/SoundButton"), v.spriteAtStart);
        if (v.tapFirst) press(run, "Canvas/SoundButton");
        EXPECT_EQ(volumes(run), v.volumesAfter);
    }
}

TEST(SoundToggle, WithSoundOffAClipStartedLaterIsSilentInTheNextScene) {
    ShellContent content;
    pf::MemorySettings settings;
    answerGrownUpQuestions(settings);
    GameRun run(content.options(&settings));
    ASSERT_TRUE(run.load("0Title"));
    press(run, "Canvas/SoundButton");
    ASSERT_TRUE(run.load("1Selection"));
    EXPECT_EQ(spriteName(run, "Canvas/SoundButton"), "music off");
    // Drops what the load and the earlier tap recorded, so the last event below comes from the
    // arrow press.
    run.mixer().clearEvents();
    press(run, "Canvas/ForwardArrow");
    // Stops the test here when nothing was played, because back() on an empty list is undefined.
    ASSERT_FALSE(run.mixer().events().empty());
    EXPECT_EQ(run.mixer().events().back().clip, "buttonClick");
    EXPECT_EQ(run.mixer().events().back().volume, 0);

    press(run, "Canvas/SoundButton");
    EXPECT_EQ(volumes(run), kAudible);
}

}  // namespace
}  // namespace ft::testing
