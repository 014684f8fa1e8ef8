// One event of an ad (loaded, closed, ...): the game subscribes handlers, the ad
// service raises it. Handlers receive the ad that sent the event first, then the
// event's own arguments, e.g. (InterstitialAd&, const std::string& message).
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace pf {

using AdEventToken = std::uint64_t;  // 0 is never handed out

template <typename Sender, typename... Args>
class AdEvent {
public:
    using Handler = std::function<void(Sender&, Args...)>;

    AdEventToken subscribe(Handler handler) {
        AdEventToken token = ++lastToken_;
        handlers_.push_back({token, std::make_shared<Handler>(std::move(handler))});
        return token;
    }

    void unsubscribe(AdEventToken token) {
        std::erase_if(handlers_, [token](const Entry& e) { return e.token == token; });
    }

    // For ad services only: they call it from AdService::deliverEvents().
    // Handlers may subscribe or unsubscribe (themselves or others) while it runs:
    // new handlers wait for the next raise, removed ones are not called.
    void raise(Sender& sender, Args... args) {
        std::vector<Entry> snapshot = handlers_;
        for (const Entry& entry : snapshot) {
            if (subscribed(entry.token)) (*entry.handler)(sender, args...);
        }
    }

private:
    struct Entry {
        AdEventToken token;
        std::shared_ptr<Handler> handler;  // shared so a snapshot survives unsubscribe
    };

    bool subscribed(AdEventToken token) const {
        return std::any_of(handlers_.begin(), handlers_.end(),
                           [token](const Entry& e) { return e.token == token; });
    }

    std::vector<Entry> handlers_;
    AdEventToken lastToken_ = 0;
};

}  // namespace pf
