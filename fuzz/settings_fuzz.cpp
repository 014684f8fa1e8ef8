// A settings file of any bytes: opening it never fails, keeps what can be read, and
// leaves a healthy file behind that the next opening reads as it is, without a word.
#include "fuzz_support.h"
#include "platform/storage/settings_store.h"

namespace {
// Durability is the kill test's business; here the syncs would only slow every run down.
const pf::SyncCalls kNoSync{[](int) { return 0; }, [](int) { return 0; }};

const std::filesystem::path& folder() {
    static const std::filesystem::path dir = fuzz::scratchFolder() / "settings";
    return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::filesystem::remove_all(folder());
    std::filesystem::create_directories(folder());
    const std::string path = (folder() / "settings.json").string();
    fuzz::writeBytes(path, data, size);

    pf::RecordingLog log;
    pf::FileSettings first(path, log, kNoSync);
    const int level = first.getInt("LevelLoacked1");
    const bool hadConsent = first.hasKey("ConsentSet");
    first.setInt("CurrentlyLoadedScene", 2);
    fuzz::require(first.saved(), "a change is saved");

    pf::RecordingLog again;
    pf::FileSettings second(path, again, kNoSync);
    fuzz::require(again.lines().empty(), "the file left behind is healthy");
    fuzz::require(second.getInt("LevelLoacked1") == level, "what was read stays");
    fuzz::require(second.hasKey("ConsentSet") == hadConsent, "what was there stays there");
    fuzz::require(second.getInt("CurrentlyLoadedScene") == 2, "the change was kept");
    return 0;
}
