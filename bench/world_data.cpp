// The menu's world data (MainMenuScr::ManualStart): the roster's 278 country records with their
// religions, the default teams, the 3 x 32 scenario slots with the built-in scenarios read from
// data/scenarios, and the 5 x 278 country buttons of the new-game lists.
//
// Goal: under 20 ms, since it runs at every start of the menu.
#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/menu/menu_world_fixture.h"
#include "platform/log.h"

namespace {

void BM_WorldData(benchmark::State& state) {
    tabula::LogCapture quiet;  // maps whose tables are not authored yet are logged each run
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<MenuWorld>();
        state.ResumeTiming();
        world->menu.ManualStart();
        benchmark::DoNotOptimize(world->menu.Map_1_Scenarios.data());
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WorldData)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
