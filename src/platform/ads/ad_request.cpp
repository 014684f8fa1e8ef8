/*
 * Collects an ad request's keywords, extras and audience in a builder, then copies them into a
 * finished request that later builder calls cannot change.
 */
#include "platform/ads/ad_request.h"

#include <algorithm>

namespace pf {

AdRequest::Builder& AdRequest::Builder::addKeyword(std::string keyword) {
    keywords_.push_back(std::move(keyword));
    return *this;
}

AdRequest::Builder& AdRequest::Builder::addExtra(std::string key, std::string value) {
    extras_[std::move(key)] = std::move(value);
    return *this;
}

AdRequest::Builder& AdRequest::Builder::setAudience(AdAudience audience) {
    audience_ = std::move(audience);
    return *this;
}

AdRequest AdRequest::Builder::build() const {
    AdRequest request;
    request.keywords_ = keywords_;
    std::sort(request.keywords_.begin(), request.keywords_.end());
    // unique drops only equal neighbours, so the sort must come first: food, game, food sorts to
    // food, food, game and ends as food, game.
    request.keywords_.erase(std::unique(request.keywords_.begin(), request.keywords_.end()),
                            request.keywords_.end());
    request.extras_ = extras_;
    request.audience_ = audience_;
    return request;
}

}  // namespace pf
