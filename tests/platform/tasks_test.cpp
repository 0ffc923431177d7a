/*
 * Checks the coroutine task runner by recording what runs and when. Small coroutines add words to
 * a Trace, each row of a table plays one scenario on a fresh TaskRunner, and the joined words are
 * compared with the expected text. A dot is added after each tick made by ticks(), so the words
 * before a dot ran in that tick or earlier. Separate tests after the table cover destroying the
 * runner, its clocks and handles that outlive it.
 */
#include "platform/tasks.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log.h"

using namespace tabula;

namespace {

struct Trace {
    std::vector<std::string> items;
    void add(std::string s) { items.push_back(std::move(s)); }
    std::string str() const {
        std::string out;
        // The space goes in front of each word but the first, so the expected texts have none at
        // the end.
        for (const std::string& s : items) out += (out.empty() ? "" : " ") + s;
        return out;
    }
};

// Adds its text when destroyed: shows that a task's locals are destroyed.
struct Guard {
    Trace& t;
    std::string text;
    ~Guard() { t.add(text); }
};

void ticks(TaskRunner& r, Trace& t, int n, double dt) {
    for (int i = 0; i < n; ++i) {
        r.tick(dt);
        t.add(".");
    }
}

// The name is taken by value so that the coroutine's frame owns it across the wait. The trace is
// only referenced, so it must outlive any resumption of the task.
Task say_wait_say(Trace& t, std::string name, double wait) {
    t.add(name + "1");
    co_await Wait{wait};
    t.add(name + "2");
}

Task wait_then_say(Trace& t, std::string name, double wait) {
    co_await Wait{wait};
    t.add(name);
}

Task zero_waits(Trace& t, double wait) {
    t.add("a1");
    co_await Wait{wait};
    t.add("a2");
    co_await Wait{wait};
    t.add("a3");
}

Task child(Trace& t) {
    t.add("c1");
    co_await Wait{2};
    t.add("c2");
}

Task parent_starting_child(TaskRunner& r, Trace& t) {
    t.add("p1");
    r.start(child(t));
    t.add("p2");
    co_await Wait{1};
    t.add("p3");
}

Task stops_itself(Trace& t, TaskHandle* self) {
    t.add("s1");
    // The first step runs inside start, before the caller has stored the handle in *self. This
    // wait puts off the stop until the handle is set.
    co_await Wait{0};
    t.add("s2");
    t.add(self->stop() ? "stopped" : "not-stopped");
    t.add("s3");  // the step runs on to its next wait
    co_await Wait{0};
    t.add("s4");
}

Task stops_other(Trace& t, TaskHandle* other) {
    co_await Wait{1};
    t.add("a");
    other->stop();
}

// The guard is made in the first step, so stopping the task during its wait still adds the "~"
// word, but not the name.
Task guarded_wait(Trace& t, std::string name, double wait) {
    Guard g{t, "~" + name};
    co_await Wait{wait};
    t.add(name);
}

Task stopper_child(Trace& t, TaskHandle* parent) {
    t.add("c");
    parent->stop();
    // Makes this function a coroutine though it never waits; it runs to its end inside start.
    co_return;
}

Task parent_stopped_by_child(TaskRunner& r, Trace& t, TaskHandle* self) {
    t.add("p1");
    co_await Wait{0};
    t.add("p2");
    // The child runs at once, nested in this step, and stops a parent that is still executing. p3
    // is therefore still added, and the next wait is where the parent ends.
    r.start(stopper_child(t, self));
    t.add("p3");
    co_await Wait{0};
    t.add("p4");
}

Task polls(Trace& t, const bool* flag) {
    t.add("u1");
    co_await Until{[flag] { return *flag; }};
    t.add("u2");
}

Task sets_flag(Trace& t, bool* flag) {
    co_await Wait{1};
    *flag = true;
    t.add("A");
}

Task sub_routine(Trace& t) {
    Guard g{t, "~sub"};
    t.add("s1");
    co_await Wait{1};
    t.add("s2");
}

Task calls_sub(Trace& t) {
    t.add("p1");
    co_await sub_routine(t);
    t.add("p2");
}

Task throws_after_wait(Trace& t) {
    t.add("x1");
    co_await Wait{1};
    throw std::runtime_error("boom");
}

Task sub_that_throws() {
    // Waiting first makes the exception rise during a tick and not inside start.
    co_await Wait{0};
    throw std::runtime_error("inner");
}

Task catches_sub(Trace& t) {
    try {
        co_await sub_that_throws();
    } catch (const std::exception& e) {
        t.add(std::string("caught:") + e.what());
    }
    // The wait stands outside the handler because C++ does not allow co_await inside a catch
    // block.
    co_await Wait{0};
    t.add("after");
}

Task polls_and_stops_itself(Trace& t, TaskHandle* self) {
    Guard g{t, "~p"};
    co_await Until{[&t, self] {
        t.add("check");
        // On the first check, inside start, the handle is not yet set and this stops nothing. The
        // check in the first tick stops the task, so "check" appears twice before "~p".
        self->stop();
        return false;
    }};
    t.add("never");
}

std::string b(bool v) { return v ? "1" : "0"; }

struct Row {
    const char* rule;
    std::function<void(TaskRunner&, Trace&)> run;
    const char* expected;
};

const Row kRows[] = {
    {"a started task runs to its first wait inside start",
     [](TaskRunner& r, Trace& t) {
         // Due at 1: the tick to 0.5 adds only a dot, and the tick to 1.0 adds a2 before its dot.
         r.start(say_wait_say(t, "a", 1));
         t.add("|");
         ticks(r, t, 2, 0.5);
     },
     "a1 | . a2 ."},
    {"a wait resumes on the first tick past its due time",
     [](TaskRunner& r, Trace& t) {
         // The clock goes 0.4, 0.8, 1.2, so the wait of 1 ends in the third tick.
         r.start(say_wait_say(t, "a", 1));
         ticks(r, t, 3, 0.4);
     },
     "a1 . . a2 ."},
    {"a wait resumes on the tick exactly at its due time",
     [](TaskRunner& r, Trace& t) {
         // 0.25 + 0.25 is exactly 0.5 in binary floating point, so this tests equality without
         // rounding.
         r.start(say_wait_say(t, "a", 0.5));
         ticks(r, t, 2, 0.25);
     },
     "a1 . a2 ."},
    {"a wait of 0 resumes on the next tick, never in the same one",
     [](TaskRunner& r, Trace& t) {
         // Ticks of length 0 don't move the clock, yet each one resumes a wait of 0 just once.
         r.start(zero_waits(t, 0));
         ticks(r, t, 3, 0);
     },
     "a1 a2 . a3 . ."},
    {"a negative or NaN wait is a wait of 0",
     [](TaskRunner& r, Trace& t) {
         r.start(zero_waits(t, -3));
         r.start(zero_waits(t, std::nan("")));
         ticks(r, t, 2, 0);
     },
     "a1 a1 a2 a2 . a3 a3 ."},
    {"a task started inside another runs at once and outlives the stopped starter",
     [](TaskRunner& r, Trace& t) {
         // The stop reaches the parent only, so p3 never appears, while the child still adds c2
         // when the clock reaches 2.
         TaskHandle h = r.start(parent_starting_child(r, t));
         t.add("stop:" + b(h.stop()));
         ticks(r, t, 2, 1);
     },
     "p1 c1 p2 stop:1 . c2 ."},
    {"tasks due in one tick resume by due time, then start order",
     [](TaskRunner& r, Trace& t) {
         // One tick to 1 makes all four due. B and D (0.2) go before A and C (0.3), and start
         // order settles each pair.
         r.start(wait_then_say(t, "A", 0.3));
         r.start(wait_then_say(t, "B", 0.2));
         r.start(wait_then_say(t, "C", 0.3));
         r.start(wait_then_say(t, "D", 0.2));
         ticks(r, t, 1, 1);
     },
     "B D A C ."},
    {"stopping twice, a finished task or an empty handle is harmless",
     [](TaskRunner& r, Trace& t) {
         TaskHandle h = r.start(say_wait_say(t, "a", 1));
         t.add("stop:" + b(h.stop()));
         t.add("stop:" + b(h.stop()));
         t.add("running:" + b(h.running()));
         // The wait of -1 ends in the first tick, so this handle belongs to a finished task when
         // it is stopped below.
         TaskHandle done = r.start(say_wait_say(t, "b", -1));
         ticks(r, t, 2, 1);
         t.add("stop:" + b(done.stop()) + b(TaskHandle().stop()) + b(done.running()));
     },
     "a1 stop:1 stop:0 running:0 b1 b2 . . stop:000"},
    {"a task that stops itself runs on to its next wait and ends there",
     [](TaskRunner& r, Trace& t) {
         // Static, so the pointer the task holds stays valid after this function returns.
         static TaskHandle self;
         self = r.start(stops_itself(t, &self));
         ticks(r, t, 3, 0);
         t.add("live:" + std::to_string(r.size()));
     },
     "s1 s2 stopped s3 . . . live:0"},
    {"a task stopped by another in the same tick never resumes, and its locals are destroyed",
     [](TaskRunner& r, Trace& t) {
         static TaskHandle victim;
         // Both tasks are due at 1 and resume in start order, so the stopper must be started first
         // to reach the victim before it resumes. The handle is filled in on the next line, ahead
         // of any tick.
         r.start(stops_other(t, &victim));
         victim = r.start(guarded_wait(t, "B", 1));
         ticks(r, t, 2, 1);
     },
     "a ~B . ."},
    {"a child that stops its running starter: the starter ends at its next wait",
     [](TaskRunner& r, Trace& t) {
         static TaskHandle parent;
         parent = r.start(parent_stopped_by_child(r, t, &parent));
         ticks(r, t, 2, 0);
         t.add("running:" + b(parent.running()));
     },
     "p1 p2 c p3 . . running:0"},
    {"a condition is checked each tick and resumes on the first tick it holds",
     [](TaskRunner& r, Trace& t) {
         static bool flag;
         // A static keeps its value between runs, so it is reset before the task first checks it.
         flag = false;
         r.start(polls(t, &flag));
         ticks(r, t, 1, 1);
         flag = true;
         ticks(r, t, 2, 1);
     },
     "u1 . u2 . ."},
    {"a condition may stop its own task",
     [](TaskRunner& r, Trace& t) {
         static TaskHandle self;
         self = r.start(polls_and_stops_itself(t, &self));
         ticks(r, t, 2, 1);
     },
     "check check ~p . ."},  // the first check runs inside start, before the handle is set
    {"a condition that already holds goes on at once",
     [](TaskRunner& r, Trace& t) {
         static bool flag;
         flag = true;
         r.start(polls(t, &flag));
         t.add("|");
     },
     "u1 u2 |"},
    {"conditions are checked after the timed waits of the same tick",
     [](TaskRunner& r, Trace& t) {
         static bool flag;
         flag = false;
         // The polling task is started first, yet A comes before u2: timed waits go ahead of
         // conditions whatever the start order.
         r.start(polls(t, &flag));
         r.start(sets_flag(t, &flag));
         ticks(r, t, 1, 1);
     },
     "u1 A u2 ."},
    {"a sub-routine's waits run inside the awaiting task",
     [](TaskRunner& r, Trace& t) {
         r.start(calls_sub(t));
         ticks(r, t, 2, 1);
     },
     "p1 s1 s2 ~sub p2 . ."},
    {"stopping a task inside a sub-routine destroys the sub-routine's locals",
     [](TaskRunner& r, Trace& t) {
         TaskHandle h = r.start(calls_sub(t));
         h.stop();
         ticks(r, t, 1, 1);
     },
     "p1 s1 ~sub ."},
    {"an exception ends only its own task",
     [](TaskRunner& r, Trace& t) {
         // Captures the log while the tasks run, so the message about the ended task can be
         // counted below.
         LogCapture log;
         r.start(throws_after_wait(t));
         r.start(say_wait_say(t, "b", 2));
         ticks(r, t, 2, 1);
         t.add("logged:" + std::to_string(log.count("Task ended by an exception: boom")));
     },
     "x1 b1 . b2 . logged:1"},
    {"an exception in a sub-routine reaches the awaiting task",
     [](TaskRunner& r, Trace& t) {
         r.start(catches_sub(t));
         ticks(r, t, 2, 0);
     },
     "caught:inner . after ."},
    {"clear destroys every task in start order, and nothing resumes",
     [](TaskRunner& r, Trace& t) {
         r.start(guarded_wait(t, "A", 1));
         // B would be due before A, so "~A ~B" shows that clearing goes by start order and not by
         // due time. The tick of 5 would resume both if either were left.
         r.start(guarded_wait(t, "B", 0));
         r.clear();
         ticks(r, t, 1, 5);
         t.add("live:" + std::to_string(r.size()));
     },
     "~A ~B . live:0"},
};

// GoogleTest finds this by argument-dependent lookup and shows the rule in place of the row's raw
// bytes.
void PrintTo(const Row& row, std::ostream* os) { *os << row.rule; }

class TaskRules : public ::testing::TestWithParam<Row> {};

TEST_P(TaskRules, Trace) {
    TaskRunner runner;
    // The trace is destroyed before the runner, so a row must leave no live task whose locals
    // still write to it.
    Trace trace;
    GetParam().run(runner, trace);
    EXPECT_EQ(trace.str(), GetParam().expected) << GetParam().rule;
}

// Readable names: "a wait of 0 resumes ..." becomes AWaitOf0Resumes...
std::string camel(const char* text) {
    std::string out;
    bool up = true;
    for (const char* p = text; *p; ++p) {
        // std::isalnum and std::toupper need a value that fits unsigned char; a negative plain
        // char would be undefined behaviour.
        const unsigned char c = static_cast<unsigned char>(*p);
        if (!std::isalnum(c)) {
            up = true;
            continue;
        }
        out += up ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
        up = false;
    }
    return out;
}

// GoogleTest needs test names that are unique and free of spaces and punctuation, so two rules
// must not differ in punctuation alone.
INSTANTIATE_TEST_SUITE_P(Tasks, TaskRules, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return camel(info.param.rule); });

// A destructor that starts a task while the runner is going away.
struct StartsOnDestroy {
    TaskRunner* r;
    Trace* t;
    ~StartsOnDestroy() { r->start(say_wait_say(*t, "late", 0)); }
};

Task holds_starter(TaskRunner& r, Trace& t) {
    // Locals are destroyed in reverse order: the starter goes first and calls start on the dying
    // runner, then the guard adds "~local". Had the late task run even its first step, "late1"
    // would come before that.
    Guard g{t, "~local"};
    StartsOnDestroy s{&r, &t};
    co_await Wait{1};
    t.add("resumed");
}

TEST(TaskRunner, DestroyingTheRunnerDestroysTasksAndRunsNothingMore) {
    // Declared outside the runner's block because destroying the tasks still writes to it.
    Trace t;
    {
        TaskRunner r;
        r.start(holds_starter(r, t));
        r.start(guarded_wait(t, "B", 0));
        r.tick(0.5);  // B resumes and ends
    }
    EXPECT_EQ(t.str(), "B ~B ~local");  // the task started by the destructor never ran
}

TEST(TaskRunner, ClocksAdvanceByFrameFixedStepOrNextWake) {
    Trace t;
    TaskRunner r;
    r.start(say_wait_say(t, "f", 0.5));
    r.advance(0.3);
    EXPECT_EQ(t.str(), "f1");
    r.advance(0.3);  // frame time: 0.6
    EXPECT_EQ(t.str(), "f1 f2");

    r.set_clock(Clock::FixedStep, 0.25);
    r.start(say_wait_say(t, "s", 0.5));
    // With a fixed step the argument is ignored: the clock goes from 0.6 to 0.85, short of the due
    // time 1.1, and the next call reaches it.
    r.advance(100);
    EXPECT_DOUBLE_EQ(r.now(), 0.85);
    EXPECT_EQ(t.str(), "f1 f2 s1");
    r.advance(100);
    EXPECT_EQ(t.str(), "f1 f2 s1 s2");

    r.set_clock(Clock::NextWake);
    r.start(say_wait_say(t, "j", 1000));
    // The clock jumps to the next due time whatever the argument: 1.1 + 1000 = 1001.1. With no
    // task left waiting, tick_to_next_wake then returns false.
    r.advance(0);
    EXPECT_EQ(t.str(), "f1 f2 s1 s2 j1 j2");
    EXPECT_DOUBLE_EQ(r.now(), 1001.1);
    EXPECT_FALSE(r.tick_to_next_wake());
}

Task many_short_waits(int n, int* resumed) {
    for (int i = 0; i < n; ++i) {
        co_await Wait{0.005};
        ++*resumed;
    }
}

TEST(TaskRunner, JumpClockRunsThousandsOfWaitsWithoutDrift) {
    TaskRunner r;
    int resumed = 0;
    r.start(many_short_waits(10000, &resumed));
    // Each wait takes one jump, so 10000 waits give a count of 10000 and move the clock by 10000 *
    // 0.005 = 50. The tolerance below bounds the rounding summed over all the additions.
    EXPECT_EQ(r.run_until_idle(), 10000u);
    EXPECT_EQ(resumed, 10000);
    EXPECT_NEAR(r.now(), 50.0, 1e-6);
    EXPECT_EQ(r.size(), 0u);
}

TEST(TaskRunner, HandlesOutliveTheirRunner) {
    // Declared before the runner's block so that the handle is used after the runner is gone. It
    // must then report a task that isn't running, and stopping it must return false.
    TaskHandle h;
    Trace t;
    {
        TaskRunner r;
        h = r.start(say_wait_say(t, "a", 1));
        EXPECT_TRUE(h.running());
    }
    EXPECT_FALSE(h.running());
    EXPECT_FALSE(h.stop());
}

}  // namespace
