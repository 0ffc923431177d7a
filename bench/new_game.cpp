// New-game creation (MainMenuScr::Game_Do_Start) of map 0's scenario "2013" (slot 0) with one player
// country: relations, countries, the 238 regions with their armies, seas and fleets, the summary keys of
// slot 999 and the slot's file written to a folder under the system's temporary folder.
//
// Goal: under 30 ms, writing slot 999 included.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../tests/menu/menu_world_fixture.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace {

void BM_NewGame_Map0Slot0(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tabula_new_game_bench_" + std::to_string(getpid()));
    tabula::LogCapture quiet;
    tabula::Prefs prefs;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<MenuWorld>();
        MainMenuScr& m = world->menu;
        m.ManualStart();
        const DataClass_Scenario& s = scenario(m, 0, 0);
        if (s.Regs_Owner.empty() || (*m.Map_Scenarios_IsOn(0))[0] != tabula::kYES) {
            state.SkipWithError("data/scenarios/map0.json is missing or refused");
            break;
        }
        m.prefs = &prefs;
        m.Data_SaveLoadPath = dir.string() + "/saves/";
        set_up_scenario(m, 0, 0);
        m.Ctrs_Economy.assign(278, 1.0f);
        m.Ctrs_IsPlayer.assign(278, tabula::kNO);
        m.Ctrs_IsPlayer[11] = tabula::kYES;
        m.NG_P_Players_Amt = 1;
        m.NG_B_Age_Setted = "2021";
        state.ResumeTiming();
        m.Game_Do_Start("Player");
        state.PauseTiming();
        state.counters["file_bytes"] = static_cast<double>(m.Data_SaveBytes.size());
        world.reset();
        state.ResumeTiming();
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_NewGame_Map0Slot0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
