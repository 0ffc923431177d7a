// The country panel's mass offers on map 0 in a new game of its scenario "2013", for the player:
// "war" to every living country (the declaration and its refresh: HUD, country card, flag circles),
// and "alliance" to every living country, each judged and applied by the real diplomacy engine.
// Between iterations (untimed) the player's wars, or alliances, are ended again, so that every
// iteration sends to the same countries.
//
// Goal: each key under 8.3 ms, one frame at 120 frames per second.
#include <benchmark/benchmark.h>

#include "diplomacy/country_scr.h"
#include "diplomacy/relations.h"
#include "fixtures/started_game.h"
#include "records/gameplay_scene.h"

namespace {

fixture::StartedGame& game_of_map_0() {
    static fixture::StartedGame game(0, 0);
    return game;
}

void mass_offer(benchmark::State& state, const char* kind, relations::Status undo) {
    fixture::StartedGame& game = game_of_map_0();
    if (!game) {
        state.SkipWithError("the new game of map 0 did not open");
        return;
    }
    GamePlayScr& h = game.hub();
    const int p = h.MyData->Game_Player_Currenting;
    const int n = static_cast<int>(h.Ctrs_Scrs.size());
    h.CTR_P_SelectedCountryID = p;
    // The game is shared by both benchmarks: first the player at peace and without allies.
    for (int i = 0; i < n; ++i)
        for (relations::Status s : {relations::Status::War, relations::Status::Alliance})
            if (i != p) relations::set(h, s, p, i, false);
    int living = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < n; ++i)
            if (i != p) relations::set(h, undo, p, i, false);
        state.ResumeTiming();
        h.CTR_P_Do_MassOffer_Yes(tabula::Str(kind), PanelsHub::MassOfferTo::NotWar, true);  // both keys: to all not at war
        benchmark::ClobberMemory();
    }
    for (int i = 0; i < n; ++i) living += i != p && h.Ctrs_Scrs[static_cast<std::size_t>(i)]->MyData->Ctr_Regions_Amt > 0 ? 1 : 0;
    state.counters["receivers"] = living;
}

void BM_CountryPanel_DeclareWar_Map0_2013(benchmark::State& state) { mass_offer(state, "war", relations::Status::War); }
void BM_CountryPanel_OfferAlliance_Map0_2013(benchmark::State& state) { mass_offer(state, "alliance", relations::Status::Alliance); }
BENCHMARK(BM_CountryPanel_DeclareWar_Map0_2013)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountryPanel_OfferAlliance_Map0_2013)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
