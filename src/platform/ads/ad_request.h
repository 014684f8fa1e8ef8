// What the game asks an ad network for: keywords and network-specific extras
// (e.g. "npa" = "1" for non-personalised ads). Immutable once built.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace pf {

class AdRequest {
public:
    class Builder {
    public:
        Builder& addKeyword(std::string keyword);
        // A second value for the same key replaces the first.
        Builder& addExtra(std::string key, std::string value);
        AdRequest build() const;

    private:
        std::vector<std::string> keywords_;
        std::map<std::string, std::string> extras_;
    };

    AdRequest() = default;

    // Sorted and without repeats, so logs and comparisons are stable.
    const std::vector<std::string>& keywords() const { return keywords_; }
    const std::map<std::string, std::string>& extras() const { return extras_; }

private:
    std::vector<std::string> keywords_;
    std::map<std::string, std::string> extras_;
};

}  // namespace pf
