// A rate prompt conditions file of any bytes: what is read round-trips, the prompt
// runs a session on it, a damaged file is copied aside as it was, and the file it
// leaves is healthy.
#include "fuzz_support.h"
#include "platform/rate/rate_prompt.h"

namespace {
// A fixed clock makes a run depend on the input bytes alone, so an input that breaks an invariant
// breaks it again when replayed.
constexpr std::int64_t kNow = 1'700'000'000;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const pf::RateConditions read = pf::RateConditions::fromJson(text, problem);
    std::string again;
    const pf::RateConditions copy = pf::RateConditions::fromJson(read.toJson(), again);
    fuzz::require(again.empty(), "what is written reads back without a problem");
    fuzz::require(copy.toJson() == read.toJson(), "what is written reads back the same");
    for (std::int64_t now : {std::int64_t{0}, kNow, std::int64_t{-1}, std::int64_t{200'000'000'000}}) (void)read.allowShowing(now);

    // A folder of its own each time: the copies aside of damaged files would pile up.
    const std::filesystem::path folder = fuzz::scratchFolder() / "rate";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "rate-prompt.json";
    fuzz::writeBytes(path, data, size);
    pf::RecordingLog log;
    pf::RatePromptOptions options;
    options.packageId = "com.example.foodtruck";
    options.conditionsPath = path.string();
    options.clock = [] { return kNow; };
    {
        pf::RatePrompt prompt(options, log);
        prompt.startSession();
        prompt.incrementCustomEvent();
        if (prompt.show()) prompt.press(static_cast<int>(size % 3));
    }
    const std::filesystem::path aside = path.string() + ".corrupt";
    fuzz::require(std::filesystem::exists(aside) == log.contains("damaged"), "a damaged file, and only one, is copied aside");
    if (std::filesystem::exists(aside))
        fuzz::require(fuzz::readBytes(aside) == std::string(reinterpret_cast<const char*>(data), size), "as it was");
    pf::RecordingLog reopened;
    pf::RatePrompt next(options, reopened);
    fuzz::require(reopened.lines().empty(), "the file left behind is healthy");
    return 0;
}
