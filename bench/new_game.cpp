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

// Only Game_Do_Start is timed: each iteration builds, fills and frees its own world with the timer
// paused. The world can't be reused, since the record lists below are filled by push_back and
// would grow with each pass.
void BM_NewGame_Map0Slot0(benchmark::State& state) {
    // The process id keeps two runs at the same time out of each other's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tabula_new_game_bench_" + std::to_string(getpid()));
    tabula::LogCapture quiet;
    // Declared outside the loop, so it outlives every world that points to it.
    tabula::Prefs prefs;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<MenuWorld>();
        MainMenuScr& m = world->menu;
        m.ManualStart();
        const DataClass_Scenario& s = scenario(m, 0, 0);
        if (s.Regs_Owner.empty() || (*m.Map_Scenarios_IsOn(0))[0] != tabula::kYES) {
            state.SkipWithError("data/scenarios/map0.json is missing or refused");
            // Leaves by break, not return, so that the folder is still removed below.
            break;
        }
        m.prefs = &prefs;
        m.Data_SaveLoadPath = dir.string() + "/saves/";
        m.Regs_Owner = s.Regs_Owner;
        m.Regs_HasArmy = s.Regs_HasArmy;
        m.Ctrs_Teams = s.Ctrs_Teams;
        m.Ctrs_Regions_Amt = s.Ctrs_Regions_Amt;
        m.Ctrs_Armies_Amt = s.Ctrs_Armies_Amt;
        // Team 0 is left as ManualStart set it. The others get their own copy of the record, so a
        // change made to a team doesn't reach the scenario's.
        for (std::size_t t = 1; t < m.Teams_Datas.size(); ++t) {
            m.Teams_IsOn[t] = s.Teams_IsOn[t];
            m.Teams_Datas[t] = std::make_shared<DataClass_Team>(*s.Teams_Datas[t]);
        }
        m.Ctrs_Economy.assign(278, 1.0f);
        m.Ctrs_IsPlayer.assign(278, tabula::kNO);
        m.Ctrs_IsPlayer[11] = tabula::kYES;
        m.NG_P_Players_Amt = 1;
        m.NG_B_Age_Setted = "2021";
        // The region count sizes all four lists, seas and fleets too: 238 owners add 238 records
        // to each.
        for (std::size_t k = 0; k < s.Regs_Owner.size(); ++k) {
            m.Datas_Regions.push_back(std::make_shared<DataClass_Reg>());
            m.Datas_Seas.push_back(std::make_shared<DataClass_Sea>());
            m.Datas_Army.push_back(std::make_shared<DataClass_Army>());
            m.Datas_Ship.push_back(std::make_shared<DataClass_Army>());
        }
        state.ResumeTiming();
        m.Game_Do_Start("Player");
        state.PauseTiming();
        state.counters["file_bytes"] = static_cast<double>(m.Data_SaveBytes.size());
        world.reset();
        // The timer must run again here, because the next pass begins by pausing it.
        state.ResumeTiming();
    }
    // With an error code, a failed removal doesn't throw.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_NewGame_Map0Slot0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
