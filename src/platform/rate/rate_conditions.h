// When the rate prompt may appear, and what it remembers between runs: the
// rules (each may be set in the file; missing ones take the defaults below)
// and the progress (sessions, custom events, first run, showings, answer).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

struct RateRules {
    int minCustomEvents = 1;
    int minSessions = 3;
    int minDaysSinceFirstRun = 2;
    int laterWaitDays = 3;    // after "Later"
    int maxShowsPerYear = 3;  // in any 365 days
};

enum class RateAnswer { None, Later, Never, Rated };

struct RateConditions {
    static constexpr std::int64_t kDay = 24 * 60 * 60;
    static constexpr std::int64_t kYear = 365 * kDay;

    RateRules rules;
    std::int64_t firstRunTime = 0;  // Unix seconds; 0 = not recorded yet
    int sessions = 0;
    int customEvents = 0;
    std::vector<std::int64_t> showTimes;
    RateAnswer answer = RateAnswer::None;
    std::int64_t answerTime = 0;

    bool allowShowing(std::int64_t now) const;
    // Showings older than a year no longer matter; drop them.
    void forgetOldShowings(std::int64_t now);

    std::string toJson() const;
    // Missing fields keep their defaults. Whatever cannot be read also keeps
    // its default and is described in `problem` (empty when all was fine); of
    // text that is not JSON, the pairs that can still be read are kept.
    static RateConditions fromJson(std::string_view text, std::string& problem);
};

}  // namespace pf
