// A computer round of diplomacy: every computer country that holds regions, in ascending id, runs its
// planner (targets, then one bundle at most to each other living country, each answered at once).
// Here on built-in games (map, slot) with the grace countdowns run out, after twenty rounds of turn
// starts and planning so that wars, treaties and targets stand as in a game under way; every measured
// round starts again from that state (the country records, the only ones the planner changes besides
// the news, and a seeded random source for the attitude changes). Map 2's slot 1, "-200", has the
// most countries: about a hundred planners, each weighing a hundred others.
//
// Goal: the round of map 2 "-200" under 4 ms, half of the 8.3 ms (one frame at 120 frames per
// second) that the turn engine's whole computer round of that map may take.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "diplomacy/country_scr.h"
#include "fixtures/started_game.h"
#include "platform/random.h"
#include "records/game_play_scr.h"

namespace {

bool computer(const CountryScr& c) { return c.MyData->Ctr_Regions_Amt > 0 && c.MyData->Ctr_IsPlayer != tabula::kYES; }

// The records of every country, deep enough that a round run on the live ones leaves them alone.
std::vector<DataClass_Ctr> copy_countries(const GamePlayScr& h) {
    std::vector<DataClass_Ctr> out;
    out.reserve(h.Ctrs_Scrs.size());
    for (const CountryScr* c : h.Ctrs_Scrs) {
        out.push_back(*c->MyData);
        for (auto* slots : {&out.back().Eve_A_Regions, &out.back().Eve_P_Regions})
            for (auto& s : *slots)
                if (s) s = std::make_shared<DataClass_Ctr::Eve_regions>(*s);
    }
    return out;
}

void restore_countries(GamePlayScr& h, const std::vector<DataClass_Ctr>& saved) {
    for (std::size_t i = 0; i < saved.size(); ++i) {
        DataClass_Ctr& r = *h.Ctrs_Scrs[i]->MyData;
        r = saved[i];
        for (auto* slots : {&r.Eve_A_Regions, &r.Eve_P_Regions})
            for (auto& s : *slots)
                if (s) s = std::make_shared<DataClass_Ctr::Eve_regions>(*s);
    }
}

int round_of_planning(GamePlayScr& h) {
    int planners = 0;
    for (CountryScr* c : h.Ctrs_Scrs)
        if (computer(*c)) {
            c->DipOffers_Send();
            ++planners;
        }
    return planners;
}

void BM_PlannerRound_UnderWay(benchmark::State& state) {
    fixture::StartedGame game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!game || game.hub().Ctrs_Scrs.size() != 278) {
        state.SkipWithError("the game did not open");
        return;
    }
    GamePlayScr& h = game.hub();
    DataClass_Game& g = *h.MyData;
    g.Game_AI_Mark_1 = g.Game_AI_Mark_2 = g.Game_AI_Mark_3 = 0;
    tabula::Random random(11);
    h.random = &random;
    for (int turn = 0; turn < 20; ++turn) {
        g.Game_Turn_Currenting = 5 + turn;
        for (CountryScr* c : h.Ctrs_Scrs)
            if (c->MyData->Ctr_Regions_Amt > 0) {
                h.TRN_P_Do_CountryTurnStart(c->MyID);
                if (computer(*c)) c->DipOffers_Send();
            }
    }
    const std::vector<DataClass_Ctr> saved = copy_countries(h);
    int planners = 0;
    for (auto _ : state) {
        state.PauseTiming();
        restore_countries(h, saved);
        random.seed(11);
        state.ResumeTiming();
        planners = round_of_planning(h);
    }
    h.random = nullptr;
    int wars = 0, alliances = 0;
    for (const DataClass_Ctr& r : saved) {
        wars += r.Ctr_Enemies_Amt;
        alliances += r.Ctr_Allies_Amt;
    }
    state.counters["planners"] = planners;
    state.counters["wars"] = wars / 2;
    state.counters["alliances"] = alliances / 2;
    state.SetLabel(g.Game_GameAge.str());
}
BENCHMARK(BM_PlannerRound_UnderWay)->Args({0, 0})->Args({2, 0})->Args({2, 1})->Unit(benchmark::kMillisecond);

// The neighbourhood refresh that the planner runs first and every received bundle runs again.
void BM_NeighbourRefresh(benchmark::State& state) {
    fixture::StartedGame game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!game) {
        state.SkipWithError("the game did not open");
        return;
    }
    for (auto _ : state) game.hub().Ctrs_Do_Refresh_Neighbors();
}
BENCHMARK(BM_NeighbourRefresh)->Args({0, 0})->Args({2, 1})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
