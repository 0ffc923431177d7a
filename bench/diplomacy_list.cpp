// The diplomacy tab opened on map 0 in a new game of its scenario "2013": every row filled and
// coloured, ordered by the attitude filter (202 passes over the countries), and the mini-map's regions
// painted in the main map's colours; then a country selected, which repaints the mini-map in its
// relations. The opening task runs whole (its two waits are the task runner's, not timed work).
//
// Goal: the opening under 2 ms.
#include <benchmark/benchmark.h>

#include "fixtures/started_game.h"
#include "platform/ui.h"
#include "records/gameplay_scene.h"
#include "ui/diplomacy/country_list.h"

namespace {

fixture::StartedGame& game_of_map_0() {
    static fixture::StartedGame game(0, 0);
    return game;
}

void BM_DiplomacyList_Open_Map0_2013(benchmark::State& state) {
    fixture::StartedGame& game = game_of_map_0();
    if (!game) {
        state.SkipWithError("the new game of map 0 did not open");
        return;
    }
    GamePlayScr& h = game.hub();
    filter_show(h.DIL_P_Filters()[kFilterAttitude], FilterMark::Up);
    for (auto _ : state) {
        h.WAI_P_Main->set_active(false);
        h.CRN_Button_Diplomacy();
        game.scene().tasks().run_until_idle();
        benchmark::ClobberMemory();
    }
    int rows = 0;
    for (const tabula::Image* row : h.DIL_P_Country_BG) rows += row && row->node()->active() ? 1 : 0;
    state.counters["rows"] = rows;
    state.counters["regions"] = static_cast<double>(h.DIL_P_MapRegions.size());
}

void BM_DiplomacyList_SelectCountry_Map0_2013(benchmark::State& state) {
    fixture::StartedGame& game = game_of_map_0();
    if (!game) {
        state.SkipWithError("the new game of map 0 did not open");
        return;
    }
    GamePlayScr& h = game.hub();
    const int p = h.MyData->Game_Player_Currenting;
    for (auto _ : state) {
        h.SelectedCountry_diplomacy = -1;
        h.DIL_P_Country_Outlines[static_cast<std::size_t>(p)]->enabled = true;
        h.DIL_P_List_TabOn_Country();
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(BM_DiplomacyList_Open_Map0_2013)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiplomacyList_SelectCountry_Map0_2013)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
