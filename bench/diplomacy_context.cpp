// The computer's planner builds a counterpart context for every other country of every computer
// country each turn. Here: one country of map 0's "2013" game, as the new game opens with its
// neighbourhood refreshed, builds its contexts towards all 277 others.
//
// Goal: under 200 microseconds for the 277 contexts.
#include <benchmark/benchmark.h>

#include <memory>

#include "diplomacy/country_scr.h"
#include "fixtures/started_game.h"

namespace {

// The country with the most relations and neighbours of the game: the busiest walks.
int relations_of(const DataClass_Ctr& r) {
    int n = 0;
    for (const tabula::StrArray* a : {&r.Octrs_IsMyNeighbor, &r.Octrs_War, &r.Octrs_Alliance, &r.Octrs_Pass, &r.Octrs_IsMyVassal})
        for (tabula::Str s : *a) n += s == tabula::kYES;
    return n;
}

int busiest(const GamePlayScr& h) {
    int best = 0, most = -1;
    for (std::size_t i = 0; i < h.Ctrs_Scrs.size(); ++i) {
        const int n = relations_of(*h.Ctrs_Scrs[i]->MyData);
        if (n > most) {
            most = n;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void BM_CounterpartContexts_Map0_2013_OneCountryTowardsAllOthers(benchmark::State& state) {
    fixture::StartedGame game(0, 0);
    if (!game || game.hub().Ctrs_Scrs.size() != 278) {
        state.SkipWithError("the 2013 game did not open");
        return;
    }
    GamePlayScr& h = game.hub();
    h.Ctrs_Do_Refresh_Neighbors();
    const int me_id = busiest(h);
    CountryScr& me = *h.Ctrs_Scrs[static_cast<std::size_t>(me_id)];
    me.Offers_Do_Clear();
    for (auto _ : state) {
        for (int k = 0; k < me.Map_Ctrs_Amt; ++k) {
            if (k == me_id) continue;
            me.Dip_C_Do_Check(k);
            benchmark::DoNotOptimize(me.Me_Regions_Of_Allies);
        }
    }
    state.counters["country"] = me_id;
    state.counters["regions"] = me.MyData->Ctr_Regions_Amt;
    state.counters["relations"] = relations_of(*me.MyData);
}
BENCHMARK(BM_CounterpartContexts_Map0_2013_OneCountryTowardsAllOthers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
