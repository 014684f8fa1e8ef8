#include "platform/rate/rate_conditions.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/storage/json_salvage.h"

namespace pf {
namespace {

using nlohmann::json;

// Indexed by RateAnswer when writing and searched to get it back when reading, so the order must
// match the enum.
constexpr const char* kAnswerNames[] = {"none", "later", "never", "rated"};
// Times beyond this (about the year 5000) are damage; keeping times sane also
// keeps "now - time" far from overflowing.
constexpr std::int64_t kLatestTime = 100'000'000'000;

// Accepts integers only: 3.0, "3" and true give nothing. Unsigned values are tested first because
// is_number_integer() is true for them too, and one above the int64 maximum would not fit.
std::optional<std::int64_t> asInt64(const json& value) {
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(v);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    return std::nullopt;
}

// Reads one field into `target` if present and within range; otherwise notes it as bad.
class FieldReader {
public:
    explicit FieldReader(std::vector<std::string>& bad) : bad_(bad) {}

    // The default upper limit is the maximum of the target's type, so the cast cannot lose digits:
    // 3000000000 for an int counter is noted as bad and the counter keeps its value. An absent
    // field is not an error.
    template <typename Int>
    void read(const json& object, const char* name, Int& target, std::int64_t lowest,
              std::int64_t highest = std::numeric_limits<Int>::max()) {
        auto it = object.find(name);
        if (it == object.end()) return;
        auto value = asInt64(*it);
        if (value && *value >= lowest && *value <= highest)
            target = static_cast<Int>(*value);
        else
            bad_.push_back(name);
    }

    void readTimes(const json& object, const char* name, std::vector<std::int64_t>& target) {
        auto it = object.find(name);
        if (it == object.end()) return;
        // Gathered aside so that the list is taken whole or not at all; one bad entry leaves the
        // target untouched.
        std::vector<std::int64_t> times;
        bool ok = it->is_array();
        for (std::size_t i = 0; ok && i < it->size(); ++i) {
            auto value = asInt64((*it)[i]);
            ok = value && *value >= 0 && *value <= kLatestTime;
            if (ok) times.push_back(*value);
        }
        if (ok)
            target = std::move(times);
        else
            bad_.push_back(name);
    }

    void readAnswer(const json& object, const char* name, RateAnswer& target) {
        auto it = object.find(name);
        if (it == object.end()) return;
        for (int i = 0; i < 4; ++i) {
            if (it->is_string() && it->get<std::string>() == kAnswerNames[i]) {
                target = static_cast<RateAnswer>(i);
                return;
            }
        }
        bad_.push_back(name);
    }

private:
    std::vector<std::string>& bad_;
};

void readRules(const json& doc, RateRules& rules, std::vector<std::string>& bad) {
    auto it = doc.find("rules");
    if (it == doc.end()) return;
    if (!it->is_object()) {
        bad.push_back("rules");
        return;
    }
    constexpr int kMostDaysOrCounts = 100000;
    FieldReader reader(bad);
    reader.read(*it, "minCustomEvents", rules.minCustomEvents, 0, kMostDaysOrCounts);
    reader.read(*it, "minSessions", rules.minSessions, 0, kMostDaysOrCounts);
    reader.read(*it, "minDaysSinceFirstRun", rules.minDaysSinceFirstRun, 0, kMostDaysOrCounts);
    reader.read(*it, "laterWaitDays", rules.laterWaitDays, 0, kMostDaysOrCounts);
    reader.read(*it, "maxShowsPerYear", rules.maxShowsPerYear, 0, kMostDaysOrCounts);
}

}  // namespace

bool RateConditions::allowShowing(std::int64_t now) const {
    if (answer == RateAnswer::Never || answer == RateAnswer::Rated) return false;
    if (customEvents < rules.minCustomEvents || sessions < rules.minSessions) return false;
    // Without a recorded first run nothing is shown. kDay is 64-bit, so even 100000 days,
    // 8640000000 seconds, multiply without overflow; the default of 2 days is 172800 seconds.
    if (firstRunTime == 0 || now - firstRunTime < rules.minDaysSinceFirstRun * kDay) return false;
    // With 3 days set, Later blocks for 259200 seconds counted from the answer, not from the
    // showing.
    if (answer == RateAnswer::Later && now - answerTime < rules.laterWaitDays * kDay) return false;
    // Showings "in the future" (the clock was set back) count too: better one
    // showing too few than one too many.
    auto lastYear =
        std::count_if(showTimes.begin(), showTimes.end(), [now](std::int64_t t) { return now - t < kYear; });
    // Strictly less, as the showing being asked for is not yet in the list: with a limit of 3, two
    // recent ones allow a third, and a limit of 0 allows none.
    return lastYear < rules.maxShowsPerYear;
}

void RateConditions::forgetOldShowings(std::int64_t now) {
    // The exact complement of the test in allowShowing(), so for the same `now` dropping these
    // cannot change its result.
    std::erase_if(showTimes, [now](std::int64_t t) { return now - t >= kYear; });
}

std::string RateConditions::toJson() const {
    json doc = {
        {"rules",
         {{"minCustomEvents", rules.minCustomEvents},
          {"minSessions", rules.minSessions},
          {"minDaysSinceFirstRun", rules.minDaysSinceFirstRun},
          {"laterWaitDays", rules.laterWaitDays},
          {"maxShowsPerYear", rules.maxShowsPerYear}}},
        {"firstRunTime", firstRunTime},
        {"sessions", sessions},
        {"customEvents", customEvents},
        {"showTimes", showTimes},
        {"answer", kAnswerNames[static_cast<int>(answer)]},
        {"answerTime", answerTime},
    };
    return doc.dump(2) + "\n";
}

RateConditions RateConditions::fromJson(std::string_view text, std::string& problem) {
    RateConditions conditions;
    problem.clear();
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        // Damaged (cut short by a crash, say): what its pairs still say is kept, above
        // all a parent's "never".
        problem = "not valid JSON";
        doc = salvagePairs(text);
        json rules = json::object();
        for (const char* rule : {"minCustomEvents", "minSessions", "minDaysSinceFirstRun", "laterWaitDays", "maxShowsPerYear"})
            if (doc.contains(rule)) rules[rule] = doc[rule];
        if (!rules.empty()) doc["rules"] = rules;
    }
    if (!doc.is_object()) {
        problem = "not a JSON object";
        return conditions;
    }
    std::vector<std::string> bad;
    FieldReader reader(bad);
    reader.read(doc, "firstRunTime", conditions.firstRunTime, 0, kLatestTime);  // 0: not recorded yet
    reader.read(doc, "sessions", conditions.sessions, 0);
    reader.read(doc, "customEvents", conditions.customEvents, 0);
    reader.readTimes(doc, "showTimes", conditions.showTimes);
    reader.readAnswer(doc, "answer", conditions.answer);
    reader.read(doc, "answerTime", conditions.answerTime, 0, kLatestTime);
    readRules(doc, conditions.rules, bad);
    if (!bad.empty()) {
        problem += std::string(problem.empty() ? "" : ", ") + "unreadable:";
        for (const auto& name : bad) problem += " " + name;
    }
    return conditions;
}

}  // namespace pf
