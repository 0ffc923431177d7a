// Timed tasks carry the turn pass: thousands of short waits per computer round, which a headless
// simulation must run at once, and many small tasks started and resumed each frame.
#include <benchmark/benchmark.h>

#include "platform/tasks.h"

using namespace tabula;

namespace {

Task short_waits(int n, int* resumed) {
    for (int i = 0; i < n; ++i) {
        co_await Wait{0.005};
        ++*resumed;
    }
}

Task two_steps(int* resumed) {
    co_await Wait{0.001};
    ++*resumed;
}

Task step() { co_await Wait{0}; }

Task sub_steps(int n) {
    for (int i = 0; i < n; ++i) co_await step();
}

// A whole turn pass: one task with 10,000 waits of 0.005 s under the jump clock.
void BM_TurnPassOf10000WaitsJumpClock(benchmark::State& state) {
    for (auto _ : state) {
        TaskRunner r;
        int resumed = 0;
        r.start(short_waits(10000, &resumed));
        r.run_until_idle();
        benchmark::DoNotOptimize(resumed);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_TurnPassOf10000WaitsJumpClock)->Unit(benchmark::kMicrosecond);

// Start N tasks, each resumed once on the next tick.
void BM_StartAndResumeTasks(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        TaskRunner r;
        int resumed = 0;
        for (int i = 0; i < n; ++i) r.start(two_steps(&resumed));
        r.tick(0.002);
        benchmark::DoNotOptimize(resumed);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_StartAndResumeTasks)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A task whose waits sit inside sub-routines (the computer turn script's shape).
void BM_WaitsInsideSubRoutines(benchmark::State& state) {
    for (auto _ : state) {
        TaskRunner r;
        r.start(sub_steps(10000));
        r.run_until_idle();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_WaitsInsideSubRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
