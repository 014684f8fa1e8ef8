// Reading the local ad service's request lines back from a run's log, e.g.
// "Ad request: interstitial unit=unit-0 keywords=game extras=npa=1 child-directed=1 under-age=1
// max-rating=G personalised=0".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"

namespace ft::testing {

// Every request line, in order.
inline std::vector<std::string> adRequests(const pf::RecordingLog& log) {
    std::vector<std::string> lines;
    for (const auto& line : log.lines())
        if (line.text.starts_with("Ad request: ")) lines.push_back(line.text);
    return lines;
}

// The units asked for by the requests of one kind ("banner", "interstitial", "rewarded").
inline std::vector<std::string> requestedUnits(const pf::RecordingLog& log, std::string_view kind) {
    const std::string prefix = "Ad request: " + std::string(kind) + " unit=";
    std::vector<std::string> units;
    for (const auto& line : adRequests(log)) {
        if (!line.starts_with(prefix)) continue;
        const std::string rest = line.substr(prefix.size());
        units.push_back(rest.substr(0, rest.find(' ')));
    }
    return units;
}

}  // namespace ft::testing
