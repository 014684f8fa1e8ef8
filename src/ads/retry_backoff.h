// When a failed ad load is tried again: 1 s after the first failure, the wait
// doubling with every failure in a row up to a minute, and back to 1 s after a
// load succeeds. So an offline phone asks about once a minute, not every frame.
// The wait runs on game time: the owner counts it down with its frame times.
#pragma once

#include <algorithm>

namespace ft {

class RetryBackoff {
public:
    static constexpr float kFirstWait = 1;
    static constexpr float kLongestWait = 60;

    // A load failed: the retry comes after the current wait, the next one waits twice as long.
    void failed() {
        remaining_ = wait_;
        pending_ = true;
        wait_ = std::min(wait_ * 2, kLongestWait);
    }
    // A load succeeded: the next failure waits the shortest time again.
    void succeeded() { wait_ = kFirstWait; }
    // A load started another way (a close, a level asking) replaces the pending retry.
    void cancel() { pending_ = false; }

    // Counts a frame's time down; true once, on the frame the retry is due.
    bool due(float frameSeconds) {
        if (!pending_) return false;
        remaining_ -= frameSeconds;
        if (remaining_ > kTolerance) return false;
        pending_ = false;
        return true;
    }

private:
    // Frame times add up with rounding errors; a wait of 1 s at 60 fps ends on frame 60.
    static constexpr float kTolerance = 1e-4f;
    float wait_ = kFirstWait;
    float remaining_ = 0;
    bool pending_ = false;
};

}  // namespace ft
