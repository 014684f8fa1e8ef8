// What the game asks an ad network for: keywords, network-specific extras
// (e.g. "npa" = "1" for non-personalised ads) and how the audience is to be
// treated (child-directed, under the age of consent, highest content rating).
// Immutable once built.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace pf {

// The treatment ad networks offer for apps whose players are children, given
// both with every request and once for the whole service at its start-up.
struct AdAudience {
    bool childDirected = false;      // the request is for a child-directed app
    bool underAgeOfConsent = false;  // the player is below the age of consent
    std::string maxContentRating;    // "G", "PG", "T", "MA"; empty: the network's default
    friend bool operator==(const AdAudience&, const AdAudience&) = default;
};

class AdRequest {
public:
    class Builder {
    public:
        Builder& addKeyword(std::string keyword);
        // A second value for the same key replaces the first.
        Builder& addExtra(std::string key, std::string value);
        Builder& setAudience(AdAudience audience);
        AdRequest build() const;

    private:
        std::vector<std::string> keywords_;
        std::map<std::string, std::string> extras_;
        AdAudience audience_;
    };

    AdRequest() = default;

    // Sorted and without repeats, so logs and comparisons are stable.
    const std::vector<std::string>& keywords() const { return keywords_; }
    const std::map<std::string, std::string>& extras() const { return extras_; }
    const AdAudience& audience() const { return audience_; }

private:
    std::vector<std::string> keywords_;
    std::map<std::string, std::string> extras_;
    AdAudience audience_;
};

}  // namespace pf
