#include "platform/ads/timed_event_queue.h"

#include <algorithm>

namespace pf {

// Times come from sums of frame times; allow for rounding so an event due
// after 0.1 + 0.2 seconds is not a frame late.
constexpr double kTimeTolerance = 1e-9;

void TimedEventQueue::push(double dueTime, int owner, int channel, std::function<void()> fire) {
    events_.push_back({dueTime, nextOrder_++, owner, channel, std::move(fire)});
}

void TimedEventQueue::cancel(int owner) {
    std::erase_if(events_, [owner](const Event& e) { return e.owner == owner; });
}

void TimedEventQueue::cancel(int owner, int channel) {
    std::erase_if(events_, [=](const Event& e) { return e.owner == owner && e.channel == channel; });
}

void TimedEventQueue::deliverDue(double now) {
    std::vector<std::pair<double, std::uint64_t>> due;
    for (const Event& e : events_)
        if (e.dueTime <= now + kTimeTolerance) due.emplace_back(e.dueTime, e.order);
    std::sort(due.begin(), due.end());

    for (const auto& [time, order] : due) {
        auto it = std::find_if(events_.begin(), events_.end(),
                               [wanted = order](const Event& e) { return e.order == wanted; });
        if (it == events_.end()) continue;  // cancelled by an earlier event
        std::function<void()> fire = std::move(it->fire);
        events_.erase(it);
        fire();
    }
}

}  // namespace pf
