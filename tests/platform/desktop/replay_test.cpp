#include <gtest/gtest.h>

#include "platform/desktop/input_recorder.h"
#include "platform/desktop/replay_input.h"
#include "platform/desktop/replay_script.h"

#include <unistd.h>

#include <filesystem>

#include "support/scene_fixture.h"

namespace pf {
namespace {

using Kind = ReplayEvent::Kind;

// The odd lines are deliberate: a comment, a blank line, a Windows line ending, and extra spaces
// before, between and after the words. Times are compared exactly, so "1.300" must parse to the
// same value as the literal 1.3. Events without a position keep the default one.
TEST(ReplayScript, ReadsEveryKindOfLine) {
    const ReplayParse p = parseReplay(
        "# a comment\n"
        "1.250 down 640 360\n"
        "\n"
        "1.300 move 700.5 360\r\n"
        "  1.900   up  \n"
        "3.000 back down\n"
        "3.100 back up\n",
        "r.txt");
    ASSERT_EQ(p.error, "");
    const std::vector<ReplayEvent> expected{{1.25, Kind::Down, {640, 360}},
                                            {1.3, Kind::Move, {700.5f, 360}},
                                            {1.9, Kind::Up, {}},
                                            {3.0, Kind::BackDown, {}},
                                            {3.1, Kind::BackUp, {}}};
    EXPECT_EQ(p.events, expected);
}

TEST(ReplayScript, NamesTheFileAndLineOfAMalformedLine) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"1.0 down 1 2\nfast down 1 2\n", "r.txt:2: expected a time"},
        {"-1 up\n", "r.txt:1: expected a time"},
        {"1.0\n", "r.txt:1: expected an event"},
        {"1.0 down 5\n", "r.txt:1: expected \"down X Y\""},
        {"1.0 move 5 x\n", "r.txt:1: expected \"move X Y\""},
        {"1.0 up 3 4\n", "r.txt:1: \"up\" takes no position"},
        {"1.0 back\n", "r.txt:1: expected \"back down\" or \"back up\""},
        {"1.0 back sideways\n", "r.txt:1: expected \"back down\""},
        {"\n\n1.0 jump\n", "r.txt:3: unknown event \"jump\""},
        {"2.0 up\n1.0 up\n", "r.txt:2: time goes backwards"},
    };
    for (const Case& c : cases) {
        const ReplayParse p = parseReplay(c.text, "r.txt");
        EXPECT_TRUE(p.events.empty()) << c.text;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // starts-with test; the message may go on after the fragment.
        EXPECT_EQ(p.error.rfind(c.error, 0), 0u) << c.text << " -> " << p.error;
    }
    // A file that cannot be read is reported through the same error field, with the path but no
    // line number.
    EXPECT_EQ(loadReplayFile("/nonexistent/replay.txt").error, "/nonexistent/replay.txt: cannot be read");
}

// Frame n of a 60 fps run starts at n/60; the file has milliseconds only.
TEST(ReplayInput, AnEventLandsOnTheFrameItWasRecordedIn) {
    testing::SceneFixture fixture;
    const Engine& engine = fixture.engine();
    // Rounding to milliseconds moves times to either side of the frame start. Frame 1 starts at
    // 0.016667 but its event says 0.017, slightly later; a strict comparison would deliver it in
    // frame 2. Frame 2 starts at 0.033333 and its event says 0.033, slightly earlier.
    ReplayInput input(parseReplay("0.017 down 10 20\n0.033 move 30 40\n0.050 up\n", "r").events);
    std::vector<InputState> frames(5);
    // Each frame gets a fresh InputState, so that the pointer is still held in frame 2 must come
    // from what ReplayInput remembers.
    for (std::uint64_t n = 0; n < frames.size(); ++n) input.fill(frames[n], n, n / 60.0, engine);
    EXPECT_FALSE(frames[0].pointerHeld);
    EXPECT_TRUE(frames[1].pointerWentDown);
    EXPECT_EQ(frames[1].pointerPosition, (Vec2{10, 20}));
    EXPECT_TRUE(frames[2].pointerHeld);
    EXPECT_FALSE(frames[2].pointerWentDown);
    EXPECT_EQ(frames[2].pointerPosition, (Vec2{30, 40}));
    EXPECT_TRUE(frames[3].pointerWentUp);
    EXPECT_FALSE(frames[3].pointerHeld);
    EXPECT_FALSE(frames[4].pointerWentUp);
    EXPECT_TRUE(input.finished());
}

// What a recorder writes, a replay reads back into the same frames.
TEST(ReplayInput, ReplaysWhatTheRecorderWrote) {
    struct Frame {
        bool down, held, up;
        Vec2 at;
        bool back;
    };
    // The index is the frame number. Back goes down in frame 4, during the drag, and is still held
    // in frame 5 when the pointer is released, so the two must be recorded independently of each
    // other.
    const std::vector<Frame> played{
        {false, false, false, {0, 0}, false},  {true, true, false, {100, 50}, false}, {false, true, false, {100, 50}, false},
        {false, true, false, {120, 55}, false}, {false, true, false, {140, 60}, true}, {false, false, true, {150, 60}, true},
        {false, false, false, {150, 60}, false}, {true, false, true, {300, 200}, false},  // a tap inside one frame
        {false, false, false, {300, 200}, false},
    };
    const auto file = std::filesystem::temp_directory_path() / ("foodtruck-record-" + std::to_string(::getpid()) + ".txt");
    {
        // The recorder lives in its own block so that it is destroyed before the file is loaded;
        // buffered lines might otherwise not be on disk yet.
        InputRecorder recorder(file.string());
        ASSERT_TRUE(recorder.ok());
        for (std::size_t n = 0; n < played.size(); ++n) {
            InputState s;
            s.pointerWentDown = played[n].down;
            s.pointerHeld = played[n].held;
            s.pointerWentUp = played[n].up;
            s.pointerPosition = played[n].at;
            if (played[n].down) s.pointerDownPosition = played[n].at;
            s.backHeld = played[n].back;
            recorder.capture(s, n / 60.0);
        }
    }
    const ReplayParse parsed = loadReplayFile(file.string());
    // The file is deleted before the first assertion on its content, so a failed ASSERT does not
    // leave it behind.
    std::filesystem::remove(file);
    ASSERT_EQ(parsed.error, "");
    testing::SceneFixture fixture;
    const Engine& engine = fixture.engine();
    ReplayInput input(parsed.events);
    for (std::size_t n = 0; n < played.size(); ++n) {
        InputState s;
        input.fill(s, n, n / 60.0, engine);
        EXPECT_EQ(s.pointerWentDown, played[n].down) << "frame " << n;
        EXPECT_EQ(s.pointerHeld, played[n].held) << "frame " << n;
        EXPECT_EQ(s.pointerWentUp, played[n].up) << "frame " << n;
        EXPECT_EQ(s.backHeld, played[n].back) << "frame " << n;
        // The position is compared only while the pointer is held or just released; where an idle
        // pointer rests is not something the replay has to restore.
        if (played[n].held || played[n].up) {
            EXPECT_EQ(s.pointerPosition, played[n].at) << "frame " << n;
        }
    }
}

// A finger that landed and moved within one frame: the recording keeps where it went
// down, so the replayed press picks up what the recorded one did.
TEST(ReplayInput, ARecordedQuickGrabReplaysWhereItWentDown) {
    const auto file = std::filesystem::temp_directory_path() / ("foodtruck-grab-" + std::to_string(::getpid()) + ".txt");
    {
        InputRecorder recorder(file.string());
        ASSERT_TRUE(recorder.ok());
        InputState s;
        s.pointerWentDown = s.pointerHeld = true;
        s.pointerDownPosition = {100, 50};
        s.pointerPosition = {180, 70};
        // An event line carries one position, so this single frame has to become a press at (100,
        // 50) followed by a move to (180, 70).
        recorder.capture(s, 1 / 60.0);
    }
    const ReplayParse parsed = loadReplayFile(file.string());
    std::filesystem::remove(file);
    ASSERT_EQ(parsed.error, "");
    testing::SceneFixture fixture;
    ReplayInput input(parsed.events);
    InputState s;
    input.fill(s, 0, 0, fixture.engine());
    // The press was captured at 1/60, so frame 0 is filled first and then this frame must deliver
    // press and move together. The down position stays at the first point while the current
    // position is already at the second.
    input.fill(s, 1, 1 / 60.0, fixture.engine());
    EXPECT_TRUE(s.pointerWentDown);
    EXPECT_EQ(s.pointerDownPosition, (Vec2{100, 50}));
    EXPECT_EQ(s.pointerPosition, (Vec2{180, 70}));
}

// A player's run takes its seed from the clock: its recording says which, and its
// replay makes the same random choices (the gate, the called kid, the random dish).
TEST(ReplayInput, ARecordingKeepsTheSeedOfItsRun) {
    const auto file = std::filesystem::temp_directory_path() / ("foodtruck-seed-" + std::to_string(::getpid()) + ".txt");
    {
        InputRecorder recorder(file.string(), 1798924659889351590ull);
        ASSERT_TRUE(recorder.ok());
        InputState s;
        s.pointerWentDown = s.pointerHeld = true;
        s.pointerDownPosition = s.pointerPosition = {100, 50};
        recorder.capture(s, 0.5);
    }
    const ReplayParse parsed = loadReplayFile(file.string());
    std::filesystem::remove(file);
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.seed, 1798924659889351590ull);
    EXPECT_EQ(parsed.events.size(), 1u);

    struct Case {
        const char* text;
        std::optional<std::uint64_t> seed;
    } cases[] = {
        {"# seed 42\n1.000 up\n", 42},
        {"# a note\n1.000 up\n", std::nullopt},
        {"# seed forty\n1.000 up\n", std::nullopt},
        {"1.000 up\n", std::nullopt},
    };
    for (const Case& c : cases) {
        const ReplayParse read = parseReplay(c.text, "taps.txt");
        EXPECT_EQ(read.error, "") << c.text;
        EXPECT_EQ(read.seed, c.seed) << c.text;
    }
}

// Times always get three decimals, 1.9 becoming 1.900, while positions drop needless zeros: 640
// stays 640 and 700.25 keeps both digits. Events without a position end after their name.
TEST(ReplayScript, WritesTheDocumentedLines) {
    EXPECT_EQ(formatReplayEvent({1.25, Kind::Down, {640, 360}}), "1.250 down 640 360");
    EXPECT_EQ(formatReplayEvent({1.3, Kind::Move, {700.25f, 360}}), "1.300 move 700.25 360");
    EXPECT_EQ(formatReplayEvent({1.9, Kind::Up, {}}), "1.900 up");
    EXPECT_EQ(formatReplayEvent({3.0, Kind::BackDown, {}}), "3.000 back down");
    EXPECT_EQ(formatReplayEvent({3.1, Kind::BackUp, {}}), "3.100 back up");
}

}  // namespace
}  // namespace pf
