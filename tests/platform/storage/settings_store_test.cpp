#include "platform/storage/settings_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> filesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

int errorCount(const pf::RecordingLog& log) {
    int n = 0;
    for (const auto& line : log.lines()) n += line.isError ? 1 : 0;
    return n;
}

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "settings-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        path = dir / "settings.json";
    }
    void TearDown() override { fs::remove_all(dir); }

    std::unique_ptr<pf::FileSettings> open() {
        return std::make_unique<pf::FileSettings>(path.string(), log);
    }

    fs::path dir;
    fs::path path;
    pf::RecordingLog log;
};

// --- behaviour every Settings shares -------------------------------------

class SettingsContractTest : public SettingsFileTest, public ::testing::WithParamInterface<bool> {
protected:
    std::unique_ptr<pf::Settings> make() {
        if (GetParam()) return open();
        return std::make_unique<pf::MemorySettings>();
    }
};

TEST_P(SettingsContractTest, SetOverwriteAndFallback) {
    auto settings = make();
    EXPECT_FALSE(settings->hasKey("Sound"));
    EXPECT_EQ(settings->getInt("Sound", 7), 7);

    settings->setInt("Sound", 1);
    settings->setInt("Sound", -3);
    settings->setInt("Level", 0);
    EXPECT_TRUE(settings->hasKey("Sound"));
    EXPECT_EQ(settings->getInt("Sound", 7), -3);
    EXPECT_TRUE(settings->hasKey("Level"));  // a stored 0 is not "missing"
    EXPECT_EQ(settings->getInt("Level", 5), 0);
    EXPECT_FALSE(settings->hasKey("sound"));  // keys are case-sensitive
}

INSTANTIATE_TEST_SUITE_P(MemoryAndFile, SettingsContractTest, ::testing::Bool(),
                         [](const auto& paramInfo) { return paramInfo.param ? "File" : "Memory"; });

// --- the file ---------------------------------------------------------------

TEST_F(SettingsFileTest, ValuesSurviveARestart) {
    open()->setInt("ConsentSet", 1);
    {
        auto settings = open();
        settings->setInt("LevelLocked1", 0);
        settings->setInt("Min", std::numeric_limits<int>::min());
        settings->setInt("Max", std::numeric_limits<int>::max());
    }
    auto restarted = open();
    EXPECT_EQ(restarted->getInt("ConsentSet"), 1);
    EXPECT_EQ(restarted->getInt("LevelLocked1", 9), 0);
    EXPECT_EQ(restarted->getInt("Min"), std::numeric_limits<int>::min());
    EXPECT_EQ(restarted->getInt("Max"), std::numeric_limits<int>::max());
    EXPECT_TRUE(log.lines().empty());
    // A plain JSON object of integers, readable by hand.
    auto doc = nlohmann::json::parse(readFile(path));
    EXPECT_EQ(doc, nlohmann::json::parse(R"({"ConsentSet": 1, "LevelLocked1": 0,
                                             "Min": -2147483648, "Max": 2147483647})"));
}

TEST_F(SettingsFileTest, MissingFileReadsEmptyWithoutLogging) {
    auto settings = open();
    EXPECT_FALSE(settings->hasKey("ConsentSet"));
    EXPECT_EQ(settings->getInt("ConsentSet", 4), 4);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(filesIn(dir).empty());  // reading alone creates nothing
}

TEST_F(SettingsFileTest, WritesLeaveNoTemporaryFileBehind) {
    auto settings = open();
    for (int i = 0; i < 5; ++i) settings->setInt("Key" + std::to_string(i), i);
    settings->flush();
    EXPECT_EQ(filesIn(dir), std::vector<std::string>{"settings.json"});
}

TEST_F(SettingsFileTest, WritingTheSameValueAgainKeepsTheFile) {
    auto settings = open();
    settings->setInt("Sound", 1);
    struct stat before {};
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    settings->setInt("Sound", 1);
    struct stat same {};
    ASSERT_EQ(stat(path.c_str(), &same), 0);
    EXPECT_EQ(same.st_ino, before.st_ino);  // every real write renames a new file in

    settings->setInt("Sound", 0);
    struct stat changed {};
    ASSERT_EQ(stat(path.c_str(), &changed), 0);
    EXPECT_NE(changed.st_ino, before.st_ino);
}

// We run as root on the build machine, so "unwritable" means a folder that
// cannot hold files rather than one without write permission.
TEST_F(SettingsFileTest, FailedWriteLogsOnceAndKeepsTheValueUntilFlushSucceeds) {
    for (bool folderIsAFile : {false, true}) {
        SCOPED_TRACE(folderIsAFile ? "folder is a file" : "folder missing");
        fs::path folder = dir / (folderIsAFile ? "file" : "missing");
        if (folderIsAFile) writeFile(folder, "x");
        log.clear();
        pf::FileSettings settings((folder / "settings.json").string(), log);

        settings.setInt("ConsentSet", 1);
        EXPECT_EQ(settings.getInt("ConsentSet"), 1);
        ASSERT_EQ(errorCount(log), 1);
        EXPECT_TRUE(log.contains("settings.json"));

        settings.setInt("ConsentSet", 1);  // unchanged: nothing to write, nothing to log
        EXPECT_EQ(errorCount(log), 1);
        settings.flush();  // still failing: one more line, still no throw
        EXPECT_EQ(errorCount(log), 2);

        fs::remove(folder);
        fs::create_directory(folder);
        settings.flush();
        EXPECT_EQ(errorCount(log), 2);
        EXPECT_EQ(pf::FileSettings((folder / "settings.json").string(), log).getInt("ConsentSet"), 1);
    }
}

TEST_F(SettingsFileTest, OpeningRemovesOnlyItsOwnLeftoverTemporaryFiles) {
    writeFile(path, R"({"LevelLoacked1": 1})");
    const std::vector<std::string> leftovers{"settings.json.tmp-Ab12Cd", "settings.json.tmp-zzzzzz"};
    const std::vector<std::string> others{
        "settings.json.corrupt", "settings.json.tmp-abc",  "settings.json.tmp-Ab12Cd.keep", "settings.json.tmp-Ab_2Cd",
        "rate-prompt.json.tmp-Ab12Cd", "my settings.json.tmp-Ab12Cd", "notes.txt"};
    for (const auto& name : leftovers) writeFile(dir / name, R"({"LevelLoacked1": 0, "Half": )");
    for (const auto& name : others) writeFile(dir / name, "x");
    fs::create_directory(dir / "settings.json.tmp-Folder");

    auto settings = open();
    EXPECT_EQ(settings->getInt("LevelLoacked1"), 1);
    std::vector<std::string> expected = others;
    expected.push_back("settings.json");
    expected.push_back("settings.json.tmp-Folder");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(filesIn(dir), expected);
    EXPECT_EQ(errorCount(log), 0);
    EXPECT_TRUE(log.contains("Removed 2 temporary file(s)"));
}

// A write that could not be made to last is a failed write: the store says so, logs
// it and keeps the value for the next flush. The sync calls are where it fails.
TEST_F(SettingsFileTest, AFailedSyncOfTheFileOrItsFolderIsAFailedSave) {
    struct Case {
        const char* what;
        bool fileSyncFails;
        const char* logged;
    };
    const Case cases[] = {
        {"file", true, "cannot sync"},
        {"folder", false, "cannot sync the folder of"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        log.clear();
        int syncs = 0;
        auto failing = [&syncs](int) {
            ++syncs;
            errno = EIO;
            return -1;
        };
        pf::SyncCalls sync;
        if (c.fileSyncFails) sync.file = failing;
        else sync.folder = failing;
        pf::FileSettings settings(path.string(), log, sync);

        settings.setInt("LevelLoacked2", 1);
        EXPECT_EQ(syncs, 1);
        EXPECT_FALSE(settings.saved());
        EXPECT_EQ(settings.getInt("LevelLoacked2"), 1);
        ASSERT_EQ(errorCount(log), 1);
        EXPECT_TRUE(log.contains("Cannot save settings: " + std::string(c.logged)));
        EXPECT_TRUE(log.contains("Input/output error"));
        settings.flush();  // tried again, failed again
        EXPECT_EQ(syncs, 2);
        EXPECT_EQ(errorCount(log), 2);
        EXPECT_EQ(filesIn(dir), c.fileSyncFails ? std::vector<std::string>{} : std::vector<std::string>{"settings.json"});
    }
    pf::FileSettings healthy(path.string(), log);
    healthy.setInt("LevelLoacked2", 1);
    EXPECT_TRUE(healthy.saved());
}

TEST_F(SettingsFileTest, PathThatIsAFolderLogsAndGoesOn) {
    fs::create_directory(path);
    auto settings = open();
    EXPECT_EQ(errorCount(log), 1);
    EXPECT_FALSE(settings->hasKey("Sound"));
    settings->setInt("Sound", 1);  // cannot replace a folder: logged, kept in memory
    EXPECT_EQ(errorCount(log), 2);
    EXPECT_EQ(settings->getInt("Sound"), 1);
}

// --- damaged files ------------------------------------------------------------

struct DamagedCase {
    const char* name;
    std::string bytes;
    std::map<std::string, int> survives;  // exactly what must be kept
};

std::vector<DamagedCase> damagedCases() {
    const std::string oversizedTail(pf::FileSettings::kMaxFileBytes, ' ');
    return {
        {"TruncatedObject", R"({"ConsentSet": 1, "Level1": 3, "Lev)", {{"ConsentSet", 1}, {"Level1", 3}}},
        {"CutInsideANumber", R"({"a": 1, "b": 12)", {{"a", 1}}},  // "12" may have been "125"
        {"CutAfterAColon", R"({"a": 1, "b":)", {{"a", 1}}},
        {"GarbageBytes", std::string("\x00\xff\xfe\x01junk\x7f", 10), {}},
        {"PairInsideGarbage", std::string("\xff\xfe\"Sound\": 0,\x01 junk", 19), {{"Sound", 0}}},
        {"FakePairInsideAStringValue", R"({"name": "\"fake\": 5", "real": 2,)", {{"real", 2}}},
        {"BrokenWithNonIntegers",
         R"({"f": 1.5, "e": 1e3, "s": "4", "big": 99999999999, "b": 2, )",
         {{"b", 2}}},
        {"InvalidUtf8Key", "{\"caf\xe9\": 1, \"ok\": 2}", {{"ok", 2}}},
        {"Array", "[1, 2, 3]", {}},
        {"Number", "42", {}},
        {"String", R"("ConsentSet")", {}},
        {"Null", "null", {}},
        {"EmptyFile", "", {}},
        {"OnlyWhitespace", " \n\t ", {}},
        {"DeeplyNested", std::string(200000, '['), {}},
        {"MixedValues",
         R"({"good": 7, "float": 1.5, "whole float": 2.0, "text": "9", "bool": true, "null": null,
             "nested": {"x": 1}, "list": [1], "low": -2147483648, "high": 2147483647,
             "above": 2147483648, "below": -2147483649, "huge": 18446744073709551616})",
         {{"good", 7}, {"low", -2147483648}, {"high", 2147483647}}},
        {"Oversized", R"({"a": 1, )" + oversizedTail + R"("b": 2})", {{"a", 1}}},
    };
}

// Test listings show the case's name, not its bytes.
void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }

class DamagedSettingsFileTest : public SettingsFileTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSettingsFileTest, KeepsWhatCanBeReadAndCopiesTheOriginalAside) {
    const DamagedCase& damaged = GetParam();
    writeFile(path, damaged.bytes);

    auto settings = open();
    for (const auto& [key, value] : damaged.survives) EXPECT_EQ(settings->getInt(key, 12345), value) << key;

    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.lines()[0].isError);
    EXPECT_NE(log.lines()[0].text.find(path.string()), std::string::npos) << log.lines()[0].text;
    EXPECT_EQ(readFile(path.string() + ".corrupt"), damaged.bytes);

    // The file is rewritten clean with exactly the survivors, so the next run is quiet.
    nlohmann::json expected(damaged.survives);
    EXPECT_EQ(nlohmann::json::parse(readFile(path)), expected);
    log.clear();
    open();
    EXPECT_TRUE(log.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Inputs, DamagedSettingsFileTest, ::testing::ValuesIn(damagedCases()),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(SettingsFileTest, ASecondDamageGetsANewCopy) {
    writeFile(path, "{first");
    open();
    writeFile(path, "{second");
    open()->setInt("ConsentSet", 1);
    writeFile(path, "{third");
    auto settings = open();

    EXPECT_EQ(readFile(path.string() + ".corrupt"), "{first");
    EXPECT_EQ(readFile(path.string() + ".corrupt-2"), "{second");
    EXPECT_EQ(readFile(path.string() + ".corrupt-3"), "{third");
    EXPECT_EQ(errorCount(log), 3);
    EXPECT_FALSE(settings->hasKey("ConsentSet"));  // the third file held nothing readable
}

// --- a file that is there but cannot be read -------------------------------

// Reads fail with an I/O error while `failing` is set, as a bad sector or a lost
// permission makes them; the file itself is there all along.
struct FlakyReader {
    bool failing = true;
    int reads = 0;
    pf::SmallFileReader reader() {
        return [this](const std::string& file, std::size_t maxBytes) {
            ++reads;
            if (!failing) return pf::readSmallFile(file, maxBytes);
            pf::SmallFile unreadable;
            unreadable.status = pf::SmallFile::Status::Unreadable;
            unreadable.error = "cannot read '" + file + "': Input/output error";
            return unreadable;
        };
    }
};

// The game plays on with what it has, never replaces the file while it cannot read it,
// tries again at every change and flush, and once the file reads again loses nothing that
// was stored before: this run's changes go over what the file holds.
TEST_F(SettingsFileTest, AnUnreadableFileIsNeverReplacedAndNothingStoredIsLostOnceItReads) {
    struct Case {
        const char* what;
        std::string stored;                   // the file's bytes
        bool recoversAtAChange;               // else at a flush
        std::map<std::string, int> expected;  // the file once it reads again
        const char* copiedAside;              // "" where the file was healthy
    };
    const std::string unlocks = R"({"LevelUnlock1": 1, "LevelUnlock2": 1, "ConsentSet": 1, "Sound": 0})";
    const Case cases[] = {
        {"reads again at a change", unlocks, true, {{"LevelUnlock1", 1}, {"LevelUnlock2", 1}, {"ConsentSet", 1}, {"Sound", 1}, {"Music", 1}}, ""},
        {"reads again at a flush", unlocks, false, {{"LevelUnlock1", 1}, {"LevelUnlock2", 1}, {"ConsentSet", 1}, {"Sound", 1}}, ""},
        {"reads again damaged", R"({"LevelUnlock1": 1, "Sound": 0, "Lev)", true, {{"LevelUnlock1", 1}, {"Sound", 1}, {"Music", 1}},
         R"({"LevelUnlock1": 1, "Sound": 0, "Lev)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        log.clear();
        writeFile(path, c.stored);
        FlakyReader flaky;
        pf::FileSettings settings(path.string(), log, {}, flaky.reader());
        EXPECT_EQ(errorCount(log), 1);
        EXPECT_TRUE(log.contains("cannot be read"));
        EXPECT_EQ(settings.getInt("LevelUnlock1"), 0) << "played with defaults meanwhile";

        settings.setInt("Sound", 1);
        settings.flush();
        EXPECT_EQ(flaky.reads, 3) << "read again at the change and at the flush";
        EXPECT_FALSE(settings.saved());
        EXPECT_EQ(settings.getInt("Sound"), 1);
        EXPECT_EQ(readFile(path), c.stored) << "never replaced while it cannot be read";
        EXPECT_EQ(filesIn(dir), std::vector<std::string>{"settings.json"});

        flaky.failing = false;
        if (c.recoversAtAChange) settings.setInt("Music", 1);
        else settings.flush();
        EXPECT_TRUE(settings.saved());
        for (const auto& [key, value] : c.expected) EXPECT_EQ(settings.getInt(key, -1), value) << key;
        EXPECT_EQ(nlohmann::json::parse(readFile(path)), nlohmann::json(c.expected));
        EXPECT_EQ(pf::FileSettings(path.string(), log).getInt("LevelUnlock1"), 1) << "the next run has it too";
        if (*c.copiedAside) EXPECT_EQ(readFile(path.string() + ".corrupt"), c.copiedAside);
        else EXPECT_FALSE(fs::exists(path.string() + ".corrupt"));
    }
}

}  // namespace
