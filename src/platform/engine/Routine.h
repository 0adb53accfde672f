#pragma once
// Step-wise routines as C++20 coroutines. A routine is started on a component
// (StartCoroutine), runs at once until its first co_await, and is resumed by the frame loop in
// the routines phase when its wait is over. Every wait lasts at least until the next frame, so a
// wait of 0 seconds ends one frame later. A routine can co_await another routine: the inner one
// starts at once and the outer one goes on when it ends. A routine stops when its component is
// destroyed or its object is deactivated.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

enum class WaitKind { None, NextFrame, Seconds, RealtimeSeconds, Until, While, Child };

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;            // game or real time the wait ends at
        long suspendedFrame = 0;     // the frame the wait began in
        std::function<bool()> predicate;
        std::coroutine_handle<promise_type> child;   // routine being awaited, if any
        std::coroutine_handle<promise_type> parent;  // routine awaiting this one, if any
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                // An inner routine that ends hands control straight back to the one awaiting it.
                if (auto p = h.promise().parent) return p;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // co_await of a routine inside a routine.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept {
            parent.promise().wait = WaitKind::Child;
            parent.promise().child = child;
            child.promise().parent = parent;
            return child;  // the inner routine starts at once
        }
        void await_resume() {
            if (!child) return;
            std::exception_ptr error = child.promise().error;
            child.promise().parent = {};
            child.destroy();
            child = {};
            if (error) std::rethrow_exception(error);
        }
        ~ChildAwaiter() {
            if (child) child.destroy();
        }
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Shared by the awaitables below: records the wait on the suspending routine.
namespace detail {
long CurrentFrame();
double CurrentGameTime();
double CurrentRealtime();
}  // namespace detail

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::NextFrame;
        h.promise().suspendedFrame = detail::CurrentFrame();
    }
    void await_resume() const noexcept {}
};

struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::Seconds;
        h.promise().until = detail::CurrentGameTime() + seconds;
        h.promise().suspendedFrame = detail::CurrentFrame();
    }
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::RealtimeSeconds;
        h.promise().until = detail::CurrentRealtime() + seconds;
        h.promise().suspendedFrame = detail::CurrentFrame();
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = WaitKind::Until;
        h.promise().predicate = predicate;
        h.promise().suspendedFrame = detail::CurrentFrame();
    }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = WaitKind::While;
        h.promise().predicate = predicate;
        h.promise().suspendedFrame = detail::CurrentFrame();
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
