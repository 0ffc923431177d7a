/*
 * Runs coroutine tasks on one thread against a simulated clock that moves only when a tick is
 * asked for. Each started task holds a slot. Resuming the slot's innermost frame runs the task
 * until it reaches a timed wait, which goes into a heap, or a condition, which goes into a poll
 * list, and the next ticks take it from there. Entries and handles name a task by slot index and
 * generation, so those left behind by an ended task are recognised and skipped. Tasks may start,
 * stop or clear tasks while they run, so slots are looked up again after any call into task code.
 */
#include "platform/tasks.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/log.h"

namespace tabula {
namespace detail {

class TaskCore {
public:
    // Running lasts from resume() until the task schedules its next wait or is destroyed. It also
    // covers a task further up the call stack that is in the middle of starting another one.
    enum class State : std::uint8_t { Free, Running, Waiting, Polling };

    struct Slot {
        Task::Handle root;                 // the outermost frame, owned here
        std::coroutine_handle<> current;   // the innermost frame: what resumes next
        std::function<bool()> poll;        // the condition of an Until
        std::uint64_t seq = 0;             // start order
        std::uint32_t gen = 0;             // bumped when the slot is freed
        State state = State::Free;
        bool stop_requested = false;
    };

    // A heap entry is not removed when its task is stopped; the generation it carries exposes it
    // as stale once it reaches the top.
    struct Timed {
        double due;
        std::uint64_t seq;
        std::uint32_t slot;
        std::uint32_t gen;
    };
    struct Later {  // heap order: the smallest (due, seq) on top
        bool operator()(const Timed& a, const Timed& b) const noexcept {
            // The standard heap functions keep the greatest element in front, so the comparison is
            // reversed. With two waits due at 2.0 and start orders 4 and 7, the one with 4 comes
            // out first.
            return a.due != b.due ? a.due > b.due : a.seq > b.seq;
        }
    };
    struct Ref {
        std::uint64_t seq;
        std::uint32_t slot;
        std::uint32_t gen;
    };

    ~TaskCore() { clear(/*closing=*/true); }

    // A freed slot bumps its generation, so a handle to slot 3, generation 0 stays dead after slot
    // 3 is reused as generation 1.
    bool live(std::uint32_t i, std::uint32_t gen) const noexcept {
        return i < slots_.size() && slots_[i].gen == gen && slots_[i].state != State::Free;
    }

    // Runs the task's first step before returning, so the task may already be over when the caller
    // gets the slot and generation.
    std::pair<std::uint32_t, std::uint32_t> start(Task task) {
        Task::Handle h = task.release();
        if (!h) return {0, 0};
        if (refusing_) {  // started from a destructor while everything is being destroyed
            h.destroy();
            return {0, 0};
        }
        std::uint32_t i;
        if (!free_.empty()) {
            i = free_.back();
            free_.pop_back();
        } else {
            i = static_cast<std::uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        Slot& s = slots_[i];
        s.root = h;
        s.current = h;
        s.seq = next_seq_++;
        s.state = State::Running;
        s.stop_requested = false;
        h.promise().core = this;
        h.promise().slot = i;
        ++live_;
        // Read before resume(): the first step may free the slot, which changes its generation, or
        // grow slots_, which leaves s dangling.
        const std::uint32_t gen = s.gen;
        resume(i);
        return {i, gen};
    }

    void set_current(std::uint32_t i, std::coroutine_handle<> h) noexcept { slots_[i].current = h; }

    void schedule_wait(std::uint32_t i, std::coroutine_handle<> h, double seconds) {
        Slot& s = slots_[i];
        s.current = h;
        s.state = State::Waiting;
        if (!(seconds > 0)) seconds = 0;  // negative and NaN waits are waits of 0
        // The due time counts from the current tick's time. A wait of 0 made at time 2.0 is due at
        // 2.0, yet runs on the following tick because this tick's batch is already taken.
        heap_.push_back({now_ + seconds, s.seq, i, s.gen});
        std::push_heap(heap_.begin(), heap_.end(), Later{});
    }

    void schedule_poll(std::uint32_t i, std::coroutine_handle<> h, std::function<bool()> pred) {
        Slot& s = slots_[i];
        s.current = h;
        s.state = State::Polling;
        s.poll = std::move(pred);
        polls_.push_back({s.seq, i, s.gen});
    }

    // Returns true only for the call that ends the task or first asks it to end. A running
    // coroutine must not be destroyed, so it is only marked here and resume() destroys it once it
    // suspends.
    bool stop(std::uint32_t i, std::uint32_t gen) {
        if (!live(i, gen)) return false;
        Slot& s = slots_[i];
        if (s.state == State::Running) {
            if (s.stop_requested) return false;
            s.stop_requested = true;  // destroyed when its current step reaches a wait
            return true;
        }
        destroy(i);
        return true;
    }

    void tick_at(double t) {
        if (ticking_) {
            log_error("TaskRunner: a tick was asked for inside a tick; ignored");
            return;
        }
        ticking_ = true;
        // Time never runs backwards; a tick at an earlier or equal time still resumes what is due
        // and checks the conditions.
        if (t > now_) now_ = t;
        ++ticks_;

        // Everything due now was made due before this tick: a wait made during the tick goes into the
        // heap and is looked at on the next tick.
        batch_.clear();
        while (!heap_.empty() && heap_.front().due <= now_) {
            std::pop_heap(heap_.begin(), heap_.end(), Later{});
            batch_.push_back(heap_.back());
            heap_.pop_back();
        }
        for (const Timed& e : batch_) {
            // Checked for each entry, since a task resumed earlier in the batch may have stopped
            // this one.
            if (live(e.slot, e.gen) && slots_[e.slot].state == State::Waiting) resume(e.slot);
        }

        // Conditions come after timed waits, so a task woken above that now waits on a condition
        // has it checked in this same tick.
        if (!polls_.empty()) {
            checking_.swap(polls_);  // polls made from here on are for the next tick
            std::sort(checking_.begin(), checking_.end(),
                      [](const Ref& a, const Ref& b) { return a.seq < b.seq; });
            for (const Ref& r : checking_) {
                if (!live(r.slot, r.gen) || slots_[r.slot].state != State::Polling) continue;
                // The condition is moved out while it runs: it may stop its own task.
                std::function<bool()> pred = std::move(slots_[r.slot].poll);
                bool ready = false;
                try {
                    ready = pred();
                } catch (const std::exception& ex) {
                    log_error(std::string("Task ended by an exception in its condition: ") + ex.what());
                    if (live(r.slot, r.gen)) destroy(r.slot);
                    continue;
                } catch (...) {
                    log_error("Task ended by an exception in its condition");
                    if (live(r.slot, r.gen)) destroy(r.slot);
                    continue;
                }
                // The condition may have stopped its task or started others, so the slot is
                // checked and indexed afresh before it is touched.
                if (!live(r.slot, r.gen)) continue;
                if (ready) {
                    resume(r.slot);
                } else {
                    slots_[r.slot].poll = std::move(pred);
                    polls_.push_back(r);
                }
            }
            checking_.clear();
        }
        ticking_ = false;
    }

    // Drops stale entries from the top until a live wait shows. Tasks that wait on a condition
    // have no due time and do not count: with only those left the result is infinity.
    double next_wake() {
        while (!heap_.empty()) {
            const Timed& top = heap_.front();
            if (live(top.slot, top.gen) && slots_[top.slot].state == State::Waiting) return top.due;
            std::pop_heap(heap_.begin(), heap_.end(), Later{});  // a stopped task's wait
            heap_.pop_back();
        }
        return std::numeric_limits<double>::infinity();
    }

    // Destroys suspended tasks in start order and refuses new ones meanwhile. Running tasks are
    // only marked, and end when their current step suspends. With closing set, the refusal stays
    // on for good.
    void clear(bool closing) {
        const bool was_refusing = refusing_;
        refusing_ = true;
        // Repeated: a destructor may stop (or, refused, start) tasks while we destroy.
        for (;;) {
            std::vector<Ref> order;
            for (std::uint32_t i = 0; i < slots_.size(); ++i) {
                const Slot& s = slots_[i];
                if (s.state != State::Free && s.state != State::Running) order.push_back({s.seq, i, s.gen});
                if (s.state == State::Running) slots_[i].stop_requested = true;  // clear() from inside a task
            }
            if (order.empty()) break;
            std::sort(order.begin(), order.end(), [](const Ref& a, const Ref& b) { return a.seq < b.seq; });
            for (const Ref& r : order)
                if (live(r.slot, r.gen)) destroy(r.slot);
        }
        heap_.clear();
        polls_.clear();
        // A clear() called from a destructor during an outer clear() must not lift the outer one's
        // refusal.
        refusing_ = closing || was_refusing;
    }

    Clock clock = Clock::Frame;
    double step = 1.0 / 120.0;
    double now_ = 0;
    std::uint64_t ticks_ = 0;
    std::size_t live_ = 0;

private:
    // Runs one step of a task, up to its next wait or its end. Only the root frame is examined
    // afterwards, because a finished inner task passes control to its parent within the same step.
    void resume(std::uint32_t i) {
        slots_[i].state = State::Running;
        slots_[i].current.resume();  // may start tasks: slots_ may grow, so index again below
        Slot& s = slots_[i];
        if (s.root.done()) {
            if (std::exception_ptr err = s.root.promise().error) {
                try {
                    std::rethrow_exception(err);
                } catch (const std::exception& ex) {
                    log_error(std::string("Task ended by an exception: ") + ex.what());
                } catch (...) {
                    log_error("Task ended by an exception");
                }
            }
            destroy(i);
        } else if (s.stop_requested) {
            destroy(i);
        }
    }

    // The slot is fully reset and released before the frame goes. Destructors in the frame may
    // then start a task that takes this very slot, and a stop() on the old handle finds it dead
    // instead of destroying the frame twice. No reference to the slot is used after that point.
    void destroy(std::uint32_t i) {
        Slot& s = slots_[i];
        Task::Handle root = s.root;
        std::function<bool()> poll = std::move(s.poll);
        s.root = {};
        s.current = {};
        s.poll = nullptr;
        s.state = State::Free;
        s.stop_requested = false;
        ++s.gen;
        free_.push_back(i);
        --live_;
        root.destroy();  // locals' destructors run now; they may use the runner
    }

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<Timed> heap_;
    std::vector<Timed> batch_;
    std::vector<Ref> polls_;
    std::vector<Ref> checking_;
    std::uint64_t next_seq_ = 0;
    bool ticking_ = false;
    bool refusing_ = false;
};

}  // namespace detail

// A finished inner task hands the slot back to its parent and continues it directly. A root task
// has no parent, so control returns to resume(), which sees it done and destroys it.
std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.parent) {
        p.core->set_current(p.slot, p.parent);
        return p.parent;
    }
    return std::noop_coroutine();
}

// The awaited task gets no slot of its own: it borrows its parent's, so its waits are filed under
// the root task, and stopping that task works however deep the nesting is.
std::coroutine_handle<> Task::SubAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& pp = parent.promise();
    promise_type& cp = child.promise();
    cp.core = pp.core;
    cp.slot = pp.slot;
    cp.parent = parent;
    pp.core->set_current(pp.slot, child);
    return child;
}

void Wait::await_suspend(Task::Handle h) const {
    h.promise().core->schedule_wait(h.promise().slot, h, seconds_);
}

void Until::await_suspend(Task::Handle h) {
    h.promise().core->schedule_poll(h.promise().slot, h, std::move(ready_));
}

bool TaskHandle::stop() {
    std::shared_ptr<detail::TaskCore> core = core_.lock();
    return core && core->stop(slot_, gen_);
}

bool TaskHandle::running() const {
    std::shared_ptr<detail::TaskCore> core = core_.lock();
    return core && core->live(slot_, gen_);
}

TaskRunner::TaskRunner() : core_(std::make_shared<detail::TaskCore>()) {}

// Clears while core_ still holds the core, so task handles used by destructors in the dying frames
// can still reach it.
TaskRunner::~TaskRunner() { core_->clear(/*closing=*/true); }

TaskHandle TaskRunner::start(Task task) {
    auto [slot, gen] = core_->start(std::move(task));
    // A task that finished in its first step yields an empty handle.
    if (!core_->live(slot, gen)) return {};
    return TaskHandle(core_, slot, gen);
}

void TaskRunner::advance(double frame_dt) {
    switch (core_->clock) {
        case Clock::Frame: tick(frame_dt); break;
        case Clock::FixedStep: tick(core_->step); break;
        case Clock::NextWake:
            // With no timed wait left, a tick of zero length still gives the conditions a check.
            if (!tick_to_next_wake()) tick(0);
            break;
    }
}

void TaskRunner::set_clock(Clock clock, double fixed_step) {
    core_->clock = clock;
    core_->step = fixed_step > 0 ? fixed_step : 0;
}

Clock TaskRunner::clock() const noexcept { return core_->clock; }
double TaskRunner::fixed_step() const noexcept { return core_->step; }

void TaskRunner::tick(double dt) {
    // Negative and NaN steps count as 0, which is still a full tick.
    if (!(dt > 0)) dt = 0;
    core_->tick_at(core_->now_ + dt);
}

bool TaskRunner::tick_to_next_wake() {
    const double due = core_->next_wake();
    if (due == std::numeric_limits<double>::infinity()) return false;
    core_->tick_at(due);  // time is set to the due time itself, not summed, so no rounding creeps in
    return true;
}

// Idle means that no timed wait is left; tasks waiting on a condition may remain. max_ticks bounds
// the loop for tasks that keep waiting again.
std::size_t TaskRunner::run_until_idle(std::size_t max_ticks) {
    std::size_t n = 0;
    while (n < max_ticks && tick_to_next_wake()) ++n;
    return n;
}

void TaskRunner::clear() { core_->clear(/*closing=*/false); }
double TaskRunner::now() const noexcept { return core_->now_; }
std::uint64_t TaskRunner::ticks() const noexcept { return core_->ticks_; }
std::size_t TaskRunner::size() const noexcept { return core_->live_; }
double TaskRunner::next_wake() const { return core_->next_wake(); }

}  // namespace tabula
