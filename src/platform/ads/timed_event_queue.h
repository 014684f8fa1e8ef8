// Events waiting for their moment on a clock the owner moves. Nothing runs
// until deliverDue() is called, which is how the local ad service keeps every
// event out of load() and show().
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace pf {

class TimedEventQueue {
public:
    // Pending events are grouped by owner (an ad) and channel (load or show)
    // so a new load can cancel the old one without touching a showing ad.
    void push(double dueTime, int owner, int channel, std::function<void()> fire);
    void cancel(int owner);
    void cancel(int owner, int channel);

    // Runs, in time order (then order of pushing), every event due at `now`
    // when the call starts. Events pushed by those events wait for the next
    // call; events cancelled by them do not run.
    void deliverDue(double now);

private:
    struct Event {
        double dueTime;
        std::uint64_t order;
        int owner;
        int channel;
        std::function<void()> fire;
    };
    std::vector<Event> events_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace pf
