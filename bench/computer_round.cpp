// A whole computer round with Boost: every country of a built-in game, watched in spectator mode, takes
// its turn (turn start, then the computer's script: moves, diplomacy, hires, buildings, upgrades,
// research) from country 0 to the last, as the turn pass runs it within one frame after Boost. Each
// iteration plays the game on by two turns from where the last one left it (after five warm-up turns)
// and times the whole round among them, so the median (the counter median_ms) is that of a game under
// way. Map 2 "-200" has the most countries.
//
// Goal: the round of map 2 "-200" under 8.3 ms, one frame at 120 frames per second.
//
// The resident memory of a running game (map 0 "2013" after five turns, the whole process) is reported
// as the counter resident_MB of BM_RunningGameMemory; goal under 100 MB.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>
#include <unistd.h>

#include "fixtures/headless_game.h"

namespace {

void BM_ComputerRound(benchmark::State& state) {
    fixture::HeadlessGame game({.map = static_cast<int>(state.range(0)), .slot = static_cast<int>(state.range(1)), .seed = 8});
    if (!game || !game.play(5)) {
        state.SkipWithError("the game did not open or play");
        return;
    }
    double seconds = 0;
    int alive = 0;
    std::vector<double> rounds;
    for (auto _ : state) {
        // Two turns: the rest of the round the last play stopped in, one whole round, and the new
        // turn's first country, at whose end Stop is obeyed.
        seconds = 0;
        if (!game.play(2, [&](const fixture::Round& r) {
                if (!r.whole) return;
                seconds = r.seconds;
                alive = r.alive;
            }) || game.winner() >= 0) {
            state.SkipWithError("the game ended or broke");
            return;
        }
        state.SetIterationTime(seconds);
        rounds.push_back(seconds);
    }
    std::nth_element(rounds.begin(), rounds.begin() + static_cast<std::ptrdiff_t>(rounds.size() / 2), rounds.end());
    state.counters["median_ms"] = rounds.empty() ? 0 : rounds[rounds.size() / 2] * 1e3;
    state.counters["countries_alive"] = alive;
}
// Twenty rounds, turns 7 to 45 of the game: the median of a game that is still crowded.
BENCHMARK(BM_ComputerRound)->Args({2, 1})->Args({0, 0})->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// The resident set of the process, in megabytes, from /proc; 0 where it cannot be read.
double resident_mb() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    long pages = 0, resident = 0;
    const int read = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    return read == 2 ? static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

void BM_RunningGameMemory(benchmark::State& state) {
    fixture::HeadlessGame game({.map = 0, .slot = 0, .seed = 8});
    if (!game || !game.play(5)) {
        state.SkipWithError("the game did not open or play");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(resident_mb());
    state.counters["resident_MB"] = resident_mb();
}
BENCHMARK(BM_RunningGameMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
