#include "platform/rate/rate_prompt.h"

#include <ctime>
#include <limits>

namespace pf {
namespace {

class SilentLog : public Log {
public:
    void info(std::string_view) override {}
    void error(std::string_view) override {}
};

SilentLog silentLog;

// Counts stop at the largest int: a file that says so stays readable.
void countOne(int& count) {
    if (count < std::numeric_limits<int>::max()) ++count;
}

std::unique_ptr<RatePrompt>& installedPrompt() {
    static std::unique_ptr<RatePrompt> prompt;
    return prompt;
}

const Color kBackdrop{0, 0, 0, 0.5f};
const Color kPanel{1, 1, 1, 1};
const Color kButton{0.85f, 0.9f, 1, 1};


}  // namespace

RatePrompt& RatePrompt::instance() {
    auto& prompt = installedPrompt();
    if (!prompt) prompt = std::make_unique<RatePrompt>();
    return *prompt;
}

// Destroys the previous prompt, so references obtained from instance() end here; after a null one,
// instance() builds a default.
void RatePrompt::install(std::unique_ptr<RatePrompt> prompt) { installedPrompt() = std::move(prompt); }

void RatePrompt::reset() { installedPrompt().reset(); }

// Points at a log that discards its lines, so log_ can be used without a null check.
RatePrompt::RatePrompt() : log_(&silentLog) {}

RatePrompt::RatePrompt(RatePromptOptions options, Log& log) : options_(std::move(options)), log_(&log) {
    if (!enabled()) return;
    load();
    // Also true when a damaged file lost the time: the waiting days then start again from now.
    if (conditions_.firstRunTime == 0) {
        conditions_.firstRunTime = now();
        save();
    }
}

std::int64_t RatePrompt::now() const {
    return options_.clock ? options_.clock() : static_cast<std::int64_t>(std::time(nullptr));
}

void RatePrompt::load() {
    if (options_.conditionsPath.empty()) return;
    const std::string& path = options_.conditionsPath;
    if (const int removed = removeLeftoverTemporaries(path))
        log_->info("Removed " + std::to_string(removed) + " temporary file(s) of interrupted rate prompt writes beside '" + path + "'");
    SmallFile file = (options_.read ? options_.read : SmallFileReader(readSmallFile))(path, kMaxFileBytes);
    if (file.status == SmallFile::Status::Missing) return;
    if (file.status == SmallFile::Status::Unreadable) {
        leftAsItIs_ = true;
        log_->error("Rate prompt conditions '" + path + "' cannot be read (" + file.error + "); left as they are, this run asks by what it counts");
        return;
    }
    std::string problem;
    conditions_ = RateConditions::fromJson(file.bytes, problem);
    if (file.status == SmallFile::Status::TooLarge)
        problem = "larger than " + std::to_string(kMaxFileBytes) + " bytes" + (problem.empty() ? "" : ", " + problem);
    if (problem.empty()) return;
    std::string copyError;
    const std::string copy = copyAsideAsCorrupt(path, &copyError);
    log_->error("Rate prompt conditions '" + path + "' damaged (" + problem + "); kept what could be read; " +
                (copy.empty() ? "could not copy the original aside: " + copyError : "original copied to '" + copy + "'"));
    // A clean file, so the next run does not report the same damage; only once a copy is safe.
    if (copy.empty()) leftAsItIs_ = true;
    else save();
}

void RatePrompt::save() {
    if (options_.conditionsPath.empty() || leftAsItIs_) return;
    conditions_.forgetOldShowings(now());
    std::string error;
    if (!writeFileAtomically(options_.conditionsPath, conditions_.toJson(), &error))
        log_->error("Cannot save the rate prompt conditions: " + error);
}

void RatePrompt::startSession() {
    if (!enabled()) return;
    countOne(conditions_.sessions);
    save();
}

void RatePrompt::incrementCustomEvent() {
    if (!enabled()) return;
    countOne(conditions_.customEvents);
    save();
}

bool RatePrompt::show(std::function<void()> onClose) {
    std::int64_t time = now();
    if (!enabled() || showing_ || !conditions_.allowShowing(time)) {
        // A refused prompt still calls onClose, at once, so the caller can continue from one
        // place.
        if (onClose) onClose();
        return false;
    }
    // Counted when shown, not when answered, so a prompt left open at exit still uses up one of
    // the year's showings.
    conditions_.showTimes.push_back(time);
    save();
    showing_ = true;
    onClose_ = std::move(onClose);
    return true;
}

void RatePrompt::draw(std::vector<OverlayBox>& out) const {
    if (!showing_) return;
    out.push_back(overlayBox({0, 0, 1, 1}, kBackdrop));
    out.push_back(overlayBox({0.15f, 0.25f, 0.85f, 0.75f}, kPanel));
    out.push_back(overlayBox({0.2f, 0.55f, 0.8f, 0.68f}, {0, 0, 0, 0}, options_.texts.get("RateQuestion"), 0.07f));
    const char* labels[] = {"RateNow", "RateLater", "RateNever"};
    for (int i = 0; i < 3; ++i) {
        float x0 = 0.2f + 0.21f * static_cast<float>(i);
        out.push_back(overlayBox({x0, 0.32f, x0 + 0.18f, 0.45f}, kButton, options_.texts.get(labels[i]), 0.06f, i));
        out.back().dismisses = i == kLater;
    }
}

void RatePrompt::press(int pressId) {
    if (!showing_ || pressId < kRate || pressId > kNever) return;
    // Indexed by press id, in the same order as the labels in draw().
    static constexpr RateAnswer kAnswers[] = {RateAnswer::Rated, RateAnswer::Later, RateAnswer::Never};
    conditions_.answer = kAnswers[pressId];
    conditions_.answerTime = now();
    save();
    showing_ = false;
    // Moved out with showing_ already false, because onClose may call show() again and store a new
    // callback, which clearing the member afterwards would wipe.
    std::function<void()> onClose = std::move(onClose_);
    onClose_ = nullptr;
    if (pressId == kRate && options_.openLink) options_.openLink(kStoreUrlPrefix + options_.packageId);
    if (onClose) onClose();
}

}  // namespace pf
