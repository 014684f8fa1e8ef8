#include "platform/rate/rate_prompt.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/parental_gate_reader.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr const char* kPackage = "com.studio.foodtruck";

class RatePromptTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "rate-test-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so the pattern has to be a writable string, and it
        // holds the real folder name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        path = dir / "rate_conditions.json";
    }
    // A prompt that a test installed outlives the test body, and its clock and link callbacks
    // point into this fixture, so it is dropped here while the fixture still exists.
    void TearDown() override {
        pf::RatePrompt::reset();
        fs::remove_all(dir);
    }

    // A new prompt on the same file is what the next app run sees.
    const pf::TextTable english = pf::testing::contentTexts();
    std::unique_ptr<pf::RatePrompt> make() {
        pf::RatePromptOptions options;
        options.packageId = kPackage;
        options.conditionsPath = path.string();
        options.clock = [this] { return now; };
        options.openLink = [this](std::string url) { openedLinks.push_back(std::move(url)); };
        options.texts = english;
        return std::make_unique<pf::RatePrompt>(std::move(options), log);
    }

    // First run at `now`, then everything the default rules ask for.
    std::unique_ptr<pf::RatePrompt> readyPrompt() {
        // Lands exactly on the default limits: three sessions, one custom event and two full days
        // since the first run.
        auto prompt = make();
        for (int i = 0; i < 3; ++i) prompt->startSession();
        prompt->incrementCustomEvent();
        passDays(2);
        return prompt;
    }

    // The clock counts whole seconds: 1.99 days become 171,936, which is 864 short of two days.
    void passDays(double days) { now += static_cast<std::int64_t>(days * kDay); }

    // Returns a copy, because the drawn boxes live in a local vector; an absent text gives
    // nullopt.
    std::optional<pf::OverlayBox> findBox(const pf::RatePrompt& prompt, const std::string& text) {
        std::vector<pf::OverlayBox> boxes;
        prompt.draw(boxes);
        for (const auto& box : boxes)
            if (box.text == text) return box;
        return std::nullopt;
    }

    // A failed ASSERT leaves this helper but not its caller, so the test is marked failed and
    // still runs on.
    void pressButton(pf::RatePrompt& prompt, const std::string& label) {
        auto button = findBox(prompt, label);
        ASSERT_TRUE(button) << "no button " << label;
        ASSERT_GE(button->pressId, 0);
        prompt.press(button->pressId);
    }

    // Shows and answers; returns false if it did not show.
    bool showAndAnswer(pf::RatePrompt& prompt, const std::string& label) {
        if (!prompt.show()) return false;
        pressButton(prompt, label);
        return true;
    }

    fs::path dir;
    // make() copies this into the options, so a test that wants another file changes it before
    // building the prompt.
    fs::path path;
    std::int64_t now = 1'700'000'000;
    pf::RecordingLog log;
    std::vector<std::string> openedLinks;
};

struct ConditionCase {
    const char* name;
    int sessions;
    int customEvents;
    double days;
    bool shows;
};

class RatePromptConditionTest : public RatePromptTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(RatePromptConditionTest, ShowsOnlyWhenEveryConditionHolds) {
    const ConditionCase& c = GetParam();
    auto prompt = make();
    for (int i = 0; i < c.sessions; ++i) prompt->startSession();
    for (int i = 0; i < c.customEvents; ++i) prompt->incrementCustomEvent();
    passDays(c.days);
    EXPECT_EQ(prompt->show(), c.shows);
    EXPECT_EQ(prompt->visible(), c.shows);
    EXPECT_EQ(prompt->modal(), c.shows);
}

// The three middle failing rows each miss a single limit while the other two conditions are
// exactly met, so a refusal points at one rule.
INSTANTIATE_TEST_SUITE_P(Defaults, RatePromptConditionTest,
                         ::testing::Values(ConditionCase{"AllMet", 3, 1, 2, true},
                                           ConditionCase{"WellPast", 20, 9, 40, true},
                                           ConditionCase{"TwoSessions", 2, 1, 2, false},
                                           ConditionCase{"NoCustomEvent", 3, 0, 2, false},
                                           ConditionCase{"NotTwoDaysYet", 3, 1, 1.99, false},
                                           ConditionCase{"NothingYet", 0, 0, 0, false}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// Three runs share one file: one session on day 0, a session and the custom event on day 1, and
// the last session on day 2. If a restart recorded the first run anew, the third prompt would
// count zero days and refuse.
TEST_F(RatePromptTest, ProgressAndFirstRunSurviveRestarts) {
    make()->startSession();
    passDays(1);
    {
        auto second = make();
        second->startSession();
        second->incrementCustomEvent();
    }
    passDays(1);
    auto third = make();
    EXPECT_FALSE(third->show());  // two sessions so far
    third->startSession();
    EXPECT_TRUE(third->show());  // the first run was two days ago, not today
    EXPECT_FALSE(log.contains("damaged"));
}

TEST_F(RatePromptTest, RateOpensTheStorePageAndEndsAllShowings) {
    auto prompt = readyPrompt();
    int closes = 0;
    ASSERT_TRUE(prompt->show([&] { ++closes; }));
    EXPECT_TRUE(findBox(*prompt, "Do you like the game?"));
    EXPECT_EQ(closes, 0);
    pressButton(*prompt, "Rate");
    EXPECT_EQ(openedLinks, std::vector<std::string>{"market://details?id=com.studio.foodtruck"});
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(prompt->visible());
}

class RatePromptFinalAnswerTest : public RatePromptTest, public ::testing::WithParamInterface<const char*> {};

// All other obstacles are removed before the last check: 30 days exceed the wait after "Later",
// 800 days exceed the yearly cap, and the sessions and custom event are supplied again. The stored
// answer alone can still refuse.
TEST_P(RatePromptFinalAnswerTest, NoShowingAfterwardsEvenYearsLater) {
    auto prompt = readyPrompt();
    ASSERT_TRUE(showAndAnswer(*prompt, GetParam()));
    passDays(30);
    EXPECT_FALSE(prompt->show());
    // This empties the unique_ptr, ending the first run; it is not the static RatePrompt::reset().
    prompt.reset();
    passDays(800);
    auto restarted = make();
    for (int i = 0; i < 10; ++i) restarted->startSession();
    restarted->incrementCustomEvent();
    EXPECT_FALSE(restarted->show());
}

INSTANTIATE_TEST_SUITE_P(Answers, RatePromptFinalAnswerTest, ::testing::Values("Rate", "Never"));

// The wait ends exactly at its limit: 258,336 seconds refuse, and 864 more make 259,200, three
// full days. The refused call in between does not start the wait over.
TEST_F(RatePromptTest, LaterWaitsThreeDays) {
    auto prompt = readyPrompt();
    ASSERT_TRUE(showAndAnswer(*prompt, "Later"));
    EXPECT_TRUE(openedLinks.empty());
    passDays(2.99);
    EXPECT_FALSE(prompt->show());
    passDays(0.01);
    EXPECT_TRUE(prompt->show());
}

// The showings fall on days 0, 3 and 6, and the loop ends on day 9. The wait after "Later" is over
// by then, so the refusal comes from the cap. One second before day 365 three showings still
// count; at day 365 the first drops out and leaves two.
TEST_F(RatePromptTest, AtMostThreeShowingsInAnyYearAcrossRestarts) {
    auto prompt = readyPrompt();
    std::int64_t firstShowing = now;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(showAndAnswer(*prompt, "Later")) << "showing " << i + 1;
        passDays(3);
    }
    EXPECT_FALSE(prompt->show());
    // The new prompt is built before the assignment destroys the old one, so the showings must
    // already be in the file by then.
    prompt = make();  // the cap is in the file, not just in memory
    now = firstShowing + 365 * kDay - 1;
    EXPECT_FALSE(prompt->show());
    now = firstShowing + 365 * kDay;  // the first showing is a year old now
    EXPECT_TRUE(showAndAnswer(*prompt, "Later"));
}

TEST_F(RatePromptTest, OnCloseRunsOnceForEveryShowCall) {
    auto prompt = make();
    int closes = 0;
    EXPECT_FALSE(prompt->show([&] { ++closes; }));
    EXPECT_EQ(closes, 1);  // not shown: at once

    // Builds on the file the refused prompt used, which holds no sessions yet, so the usual steps
    // still reach the limits exactly.
    prompt = readyPrompt();
    closes = 0;
    int secondCloses = 0;
    ASSERT_TRUE(prompt->show([&] { ++closes; }));
    EXPECT_FALSE(prompt->show([&] { ++secondCloses; }));  // already up
    EXPECT_EQ(secondCloses, 1);
    EXPECT_EQ(closes, 0);
    pressButton(*prompt, "Never");
    EXPECT_EQ(closes, 1);
    for (int id = -1; id < 5; ++id) prompt->press(id);  // hidden: ignored
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(openedLinks.empty());
}

// The temporary stream closes at the end of its statement, so the rules are on disk before make()
// reads them. With the other two limits at zero, the single session decides.
TEST_F(RatePromptTest, RulesCanBeSetInTheFile) {
    std::ofstream(path)
        << R"({"rules": {"minSessions": 1, "minDaysSinceFirstRun": 0, "minCustomEvents": 0}})";
    auto prompt = make();
    EXPECT_FALSE(prompt->show());
    prompt->startSession();
    EXPECT_TRUE(prompt->show());
    EXPECT_TRUE(log.lines().empty());
}

struct DamagedCase {
    const char* name;
    // A std::string rather than a char pointer, because one case contains a zero byte.
    std::string contents;
    bool stillNever;  // the readable "never" next to the damage is kept
};

class RatePromptDamagedFileTest : public RatePromptTest, public ::testing::WithParamInterface<DamagedCase> {};

// What can be read is kept (a parent's "never" above all), the original is copied aside
// and one line logged.
TEST_P(RatePromptDamagedFileTest, KeepsWhatCanBeReadAndCopiesTheOriginalAside) {
    std::ofstream(path, std::ios::binary) << GetParam().contents;
    auto prompt = make();
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.lines()[0].isError);
    EXPECT_NE(log.lines()[0].text.find(path.string()), std::string::npos);
    EXPECT_NE(log.lines()[0].text.find("original copied to '" + path.string() + ".corrupt'"), std::string::npos) << log.lines()[0].text;
    std::ifstream copy(path.string() + ".corrupt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), GetParam().contents);

    for (int i = 0; i < 3; ++i) prompt->startSession();
    prompt->incrementCustomEvent();
    passDays(2);
    EXPECT_EQ(prompt->show(), !GetParam().stillNever);

    log.clear();
    make();  // rewritten clean: the next run is quiet
    EXPECT_TRUE(log.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, RatePromptDamagedFileTest,
    ::testing::Values(DamagedCase{"Truncated", R"({"sessions": 50, "answer": "nev)", false},
                      DamagedCase{"TruncatedAfterNever", R"({"sessions": 50, "answer": "never", "answerTime": 17)", true},
                      DamagedCase{"ABrokenListBeforeNever", R"({"showTimes": [1, 2,, "answer": "never"})", true},
                      DamagedCase{"NeverInAFileOfGarbage", std::string("\x00\xff{{\"answer\":\"never\"}\x13", 22), true},
                      DamagedCase{"Garbage", std::string("\x00\xff\x13garbage", 10), false},
                      DamagedCase{"Empty", "", false},
                      DamagedCase{"NotAnObject", "[3, 1]", false},
                      DamagedCase{"Oversized", std::string(pf::RatePrompt::kMaxFileBytes + 1, ' '), false},
                      DamagedCase{"BadFieldsBesideNever",
                                  R"({"sessions": "many", "showTimes": [1, "x"], "firstRunTime": -5,
                                      "rules": {"minSessions": -1}, "answer": "never"})",
                                  true},
                      DamagedCase{"UnknownAnswer", R"({"answer": "maybe"})", false}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// The file is first rewritten from the defaults (no first run yet) when it is damaged:
// what the conditions write, they read back as it was.
TEST(RateConditions, WhatIsWrittenReadsBackAsItWasWithoutAProblem) {
    pf::RateConditions recorded;
    recorded.firstRunTime = 1'700'000'000;
    recorded.sessions = 4;
    recorded.showTimes = {1'700'000'000};
    recorded.answer = pf::RateAnswer::Later;
    for (const pf::RateConditions& written : {pf::RateConditions{}, recorded}) {
        // Starts non-empty, so fromJson has to clear it on success; leaving it untouched would
        // fail the check.
        std::string problem = "unset";
        const pf::RateConditions read = pf::RateConditions::fromJson(written.toJson(), problem);
        EXPECT_EQ(problem, "");
        EXPECT_EQ(read.toJson(), written.toJson());
    }
}

TEST_F(RatePromptTest, UnsavableFileIsLoggedAndThePromptStillWorks) {
    // The parent folder does not exist, so saving fails and the sessions, the event and the answer
    // have to work from memory.
    path = dir / "missing-folder" / "rate_conditions.json";
    auto prompt = readyPrompt();
    EXPECT_TRUE(log.contains("Cannot save the rate prompt conditions"));
    EXPECT_TRUE(showAndAnswer(*prompt, "Rate"));
    EXPECT_EQ(openedLinks.size(), 1u);
}

// Counts at the largest int stay there: the next run reads them without a problem.
TEST_F(RatePromptTest, CountsStopAtTheLargestInt) {
    std::ofstream(path) << R"({"sessions": 2147483647, "customEvents": 2147483647, "firstRunTime": 1700000000})";
    auto prompt = make();
    prompt->startSession();
    prompt->incrementCustomEvent();
    passDays(2);
    EXPECT_TRUE(prompt->show()) << "as many sessions and events as can be counted";
    pressButton(*prompt, "Later");
    make();
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    std::ifstream in(path);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(text.find("\"sessions\": 2147483647"), std::string::npos) << text;
    EXPECT_NE(text.find("\"customEvents\": 2147483647"), std::string::npos) << text;
}

// A file that is there but cannot be read is never replaced: the prompt goes by what this
// run counts, and the next run, reading the file again, finds what it held.
TEST_F(RatePromptTest, AnUnreadableFileIsLeftAsItIs) {
    const std::string never = R"({"sessions": 9, "customEvents": 4, "firstRunTime": 1600000000, "answer": "never"})";
    std::ofstream(path) << never;
    pf::RatePromptOptions options;
    options.packageId = kPackage;
    options.conditionsPath = path.string();
    options.clock = [this] { return now; };
    options.texts = english;
    options.read = [](const std::string& file, std::size_t) {
        pf::SmallFile unreadable;
        unreadable.status = pf::SmallFile::Status::Unreadable;
        unreadable.error = "cannot read '" + file + "': Input/output error";
        return unreadable;
    };
    pf::RatePrompt prompt(options, log);
    EXPECT_TRUE(log.contains("cannot be read"));
    for (int i = 0; i < 3; ++i) prompt.startSession();
    prompt.incrementCustomEvent();
    passDays(3);
    EXPECT_TRUE(showAndAnswer(prompt, "Later")) << "this run's own counts";
    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), never);
    EXPECT_FALSE(make()->show()) << "read again: \"never\"";
}

TEST_F(RatePromptTest, OpeningRemovesTheTemporaryFilesOfInterruptedWrites) {
    const std::vector<std::string> leftovers = {"rate_conditions.json.tmp-a1B2c3", "rate_conditions.json.tmp-zzzzzz"};
    const std::vector<std::string> kept = {"rate_conditions.json.tmp-short", "settings.json.tmp-a1B2c3", "rate_conditions.json.corrupt"};
    for (const auto& name : leftovers) std::ofstream(dir / name) << "{\"sessions\": 3";
    for (const auto& name : kept) std::ofstream(dir / name) << "{}";
    make();
    EXPECT_TRUE(log.contains("Removed 2 temporary file(s)"));
    for (const auto& name : leftovers) EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(dir / name)) << name;
}

// Comparing the whole folder listing also catches a temporary file left behind by a save.
TEST_F(RatePromptTest, WritesLeaveOnlyTheConditionsFile) {
    auto prompt = readyPrompt();
    showAndAnswer(*prompt, "Later");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"rate_conditions.json"});
}

// Before install() and after reset(), instance() still returns a usable object, so callers need no
// null check. It refuses to show even after five sessions and an event, yet still runs the close
// callback, so game flow waiting on it continues.
TEST_F(RatePromptTest, InstanceIsInertUntilInstalled) {
    pf::RatePrompt& inert = pf::RatePrompt::instance();
    for (int i = 0; i < 5; ++i) inert.startSession();
    inert.incrementCustomEvent();
    int closes = 0;
    EXPECT_FALSE(inert.show([&] { ++closes; }));
    EXPECT_EQ(closes, 1);

    auto prompt = readyPrompt();
    // Taken before the move, which leaves `prompt` empty.
    pf::RatePrompt* installed = prompt.get();
    pf::RatePrompt::install(std::move(prompt));
    EXPECT_EQ(&pf::RatePrompt::instance(), installed);
    EXPECT_TRUE(pf::RatePrompt::instance().show());

    pf::RatePrompt::reset();
    EXPECT_FALSE(pf::RatePrompt::instance().show());
}

}  // namespace
