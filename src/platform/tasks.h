// Timed tasks: routines that wait a number of seconds (or for a condition) and are resumed by the frame
// loop, written as C++20 coroutines.
//
//     Task GamePlayScr::Start_ie() {          // a member function or a free function, never a
//         co_await Wait{0.001};               // capturing lambda: captures die with the lambda object
//         ...
//         co_await Until{[this] { return done; }};
//         co_await Load_Step();               // a sub-routine that waits runs inside this task
//     }
//     TaskHandle h = runner.start(Start_ie());   // runs to its first wait before start returns
//     h.stop();                                  // ends it; its locals' destructors run
//
// Rules (each is a row of the tests):
// - start() runs the task at once, inside the call, up to its first suspension (or its end).
// - co_await Wait{s} resumes on the first tick whose time is at or past (time of the wait + s). A wait
//   of 0 (or a negative or NaN one) resumes on the next tick, never within the tick it was made in.
// - co_await Until{pred}: when pred() already holds the task goes on at once; otherwise pred is
//   checked once each tick, after the timed waits due in that tick, and the task resumes on the first
//   tick where it holds. A poll made during a tick is first checked on the next tick.
// - Within one tick, tasks resume in order of due time, then start order (checked conditions in start
//   order). A task made due during a tick (a Wait{0} in a task resumed in this tick) waits for the next.
// - A task started inside another task is independent of it: its first step runs at once inside the
//   starter's step, and stopping the starter does not stop it.
// - TaskHandle::stop(): a waiting task is destroyed at once (locals' destructors run, it never resumes).
//   A task that is executing right now (the caller itself, or a task further up the call stack that
//   started the caller) runs on until its next wait and is destroyed there. Stopping an empty handle,
//   a finished or stopped task, or stopping twice does nothing and returns false.
// - An exception escaping a task is logged (log_error) and ends that task only; an exception in a
//   sub-routine reaches the awaiting task first, as from a function call.
// - Destroying the runner (or clear()) destroys every task: locals' destructors run, nothing resumes,
//   and a task started from such a destructor is destroyed without running.
//
// Clocks (set_clock; advance(dt) applies the chosen one): Clock::Frame uses the frame time the frame
// loop passes; Clock::FixedStep advances a fixed step per frame whatever dt is (tests count frames);
// Clock::NextWake jumps straight to the earliest due wait, so thousands of short waits run in
// microseconds headless. tick(dt), tick_to_next_wake() and run_until_idle() drive a clock directly.
//
// Main thread only: the runner, its tasks and the handles are not thread-safe.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <utility>

namespace tabula {

namespace detail {
class TaskCore;
}

class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        detail::TaskCore* core = nullptr;
        std::uint32_t slot = 0;
        Handle parent;  // the task that awaits this one as a sub-routine
        std::exception_ptr error;

        Task get_return_object() noexcept { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Task() noexcept = default;
    Task(Task&& other) noexcept : h_(std::exchange(other.h_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            if (h_) h_.destroy();
            h_ = std::exchange(other.h_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() {
        if (h_) h_.destroy();
    }

    // A task not yet started (a default-constructed Task is empty).
    bool valid() const noexcept { return static_cast<bool>(h_); }
    Handle release() noexcept { return std::exchange(h_, {}); }

    // co_await sub_routine(): runs the sub-routine inside the awaiting task (same handle, same order);
    // the awaiting task goes on when it ends, and an exception it raised is rethrown there.
    struct SubAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };
    SubAwaiter operator co_await() && noexcept { return SubAwaiter{h_}; }

private:
    explicit Task(Handle h) noexcept : h_(h) {}
    Handle h_;
};

// co_await Wait{seconds}
class Wait {
public:
    explicit constexpr Wait(double seconds) noexcept : seconds_(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const;
    void await_resume() const noexcept {}
    double seconds() const noexcept { return seconds_; }

private:
    double seconds_;
};

// co_await Until{pred}: goes on once pred() holds, checked once per tick. An empty pred holds.
class Until {
public:
    explicit Until(std::function<bool()> ready) : ready_(std::move(ready)) {}
    bool await_ready() const { return !ready_ || ready_(); }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}

private:
    std::function<bool()> ready_;
};

class TaskHandle {
public:
    TaskHandle() noexcept = default;
    // Ends the task (see the rules above). True when this call ended a live task.
    bool stop();
    // Started and neither finished nor stopped.
    bool running() const;
    // Forgets the task without stopping it.
    void reset() noexcept { *this = TaskHandle(); }

private:
    friend class TaskRunner;
    TaskHandle(std::weak_ptr<detail::TaskCore> core, std::uint32_t slot, std::uint32_t gen) noexcept
        : core_(std::move(core)), slot_(slot), gen_(gen) {}
    std::weak_ptr<detail::TaskCore> core_;
    std::uint32_t slot_ = 0;
    std::uint32_t gen_ = 0;
};

enum class Clock { Frame, FixedStep, NextWake };

class TaskRunner {
public:
    TaskRunner();
    ~TaskRunner();
    TaskRunner(const TaskRunner&) = delete;
    TaskRunner& operator=(const TaskRunner&) = delete;

    // Runs the task to its first suspension and keeps it. An empty Task gives an empty handle.
    TaskHandle start(Task task);

    // One frame by the chosen clock (Frame: tick(frame_dt); FixedStep: tick(step); NextWake:
    // tick_to_next_wake(), or a tick of 0 when no timed wait is pending).
    void advance(double frame_dt);
    void set_clock(Clock clock, double fixed_step = 1.0 / 120.0);
    Clock clock() const noexcept;
    double fixed_step() const noexcept;

    // Time moves on by dt (a negative or NaN dt counts as 0) and what is due resumes.
    void tick(double dt);
    // Time jumps to the earliest due wait (if later than now) and that tick runs. False, doing
    // nothing, when no timed wait is pending.
    bool tick_to_next_wake();
    // tick_to_next_wake() until no timed wait is pending or max_ticks ticks ran; the number of ticks.
    std::size_t run_until_idle(std::size_t max_ticks = std::numeric_limits<std::size_t>::max());

    // Destroys every task (as the destructor does); the clock keeps its time.
    void clear();

    double now() const noexcept;
    std::uint64_t ticks() const noexcept;
    // Live tasks: started, not finished, not stopped.
    std::size_t size() const noexcept;
    // Time of the earliest pending timed wait, or +infinity.
    double next_wake() const;

private:
    std::shared_ptr<detail::TaskCore> core_;
};

}  // namespace tabula
