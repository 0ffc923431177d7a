// The country actions a computer country runs every turn, on map 0 (238 regions) in a new game of its
// scenario "2013" with every country at war with the owners of its neighbouring regions and its
// "Enemy" route map built: each iteration runs, for the next country that holds regions, the five
// upgrade actions and "AI_Buildings" with a budget of 0, so every pass walks the whole map with its
// filters and threat tests and nothing is bought (each iteration does the same work).
//
// Goal: the six actions of one country under 100 microseconds, so that the computer's turns of a
// whole round stay within a few frames after Boost.
#include <benchmark/benchmark.h>

#include <vector>

#include "diplomacy/country_scr.h"
#include "fixtures/started_game.h"
#include "records/gameplay_scene.h"
#include "ui/map_hud/reg_scr.h"

namespace {

const char* const kActions[] = {"Upgrade_Level_Of_Garrison", "Upgrade_Level_Of_Wall",   "Upgrade_Level_Of_Port",
                                "Upgrade_Level_Of_Region",   "Upgrade_Level_Of_Barrack", "AI_Buildings"};

void BM_CountryActions_Map0_2013_AtWar(benchmark::State& state) {
    static fixture::StartedGame game(0, 0);
    if (!game) {
        state.SkipWithError("the new game of map 0 did not open");
        return;
    }
    GamePlayScr& h = game.hub();
    std::vector<int> countries;
    {
        std::vector<bool> holds(h.Ctrs_Scrs.size());
        for (const RegScr* r : h.Regs_Scrs) holds.at(static_cast<std::size_t>(r->MyData->Reg_CurrentOwner)) = true;
        for (std::size_t c = 0; c < holds.size(); ++c)
            if (holds[c]) countries.push_back(static_cast<int>(c));
        for (const RegScr* r : h.Regs_Scrs) {
            const int a = r->MyData->Reg_CurrentOwner;
            for (int number : r->Neighbors_Ints) {
                const int b = h.Regs_Scrs[static_cast<std::size_t>(number - 1)]->MyData->Reg_CurrentOwner;
                if (b == a) continue;
                h.Ctrs_Scrs[static_cast<std::size_t>(a)]->MyData->Octrs_War[static_cast<std::size_t>(b)] = tabula::kYES;
                h.Ctrs_Scrs[static_cast<std::size_t>(b)]->MyData->Octrs_War[static_cast<std::size_t>(a)] = tabula::kYES;
            }
        }
        for (int c : countries) h.Ctrs_Scrs[static_cast<std::size_t>(c)]->MyData->Ctr_Enemies_Amt = 1;
    }
    h.TRN_P_Main->set_active(true);  // the computer's turn
    std::size_t i = 0;
    for (auto _ : state) {
        const int c = countries[i];
        state.PauseTiming();
        h.MyData->Game_Player_Currenting = c;
        h.Regs_Do_Build_Route(c, "Enemy");
        state.ResumeTiming();
        for (const char* action : kActions) h.Ctrs_Do_Action(c, action, 0, 0);
        benchmark::ClobberMemory();
        if (++i == countries.size()) i = 0;
    }
    state.counters["countries"] = static_cast<double>(countries.size());
}
BENCHMARK(BM_CountryActions_Map0_2013_AtWar)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
