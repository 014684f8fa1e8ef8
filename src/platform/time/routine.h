// Timed sequences written as C++ coroutines:
//
//     pf::Routine DotsAnim() {
//         dot(0).setActive(true);
//         co_await pf::wait(0.2f);   // seconds of game time; a wait of 0 lasts one frame
//         ...
//     }
//
// A routine runs at once up to its first wait when it is started, and is then resumed
// by the engine once its wait is over. It ends when it returns, when it is stopped, or
// when the object that owns it is destroyed.
#pragma once

#include <coroutine>
#include <exception>

namespace pf {

struct WaitSeconds {
    float seconds;
};
inline WaitSeconds wait(float seconds) { return {seconds}; }

class Routine {
public:
    struct promise_type {
        float pendingWait = 0;
        bool waiting = false;
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        std::suspend_always await_transform(WaitSeconds w) {
            pendingWait = w.seconds;
            waiting = true;
            return {};
        }
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = other.handle_;
            other.handle_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    std::coroutine_handle<promise_type> release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

}  // namespace pf
