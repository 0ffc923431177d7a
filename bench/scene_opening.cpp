// Opening a saved game must feel instant: from building the gameplay scene of map 0 (its map file read
// and checked, every object made, the map and hub preparation) through the opening task (settings, the
// load of a late game, display settings, texts) to the your-turn card, with the clock jumping from wait
// to wait as a simulation runs it: under 100 ms. The country roster is drawn once per process and is
// not part of it (the menu pays it).
#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/platform/temp_dir.h"
#include "../tests/records/full_game.h"
#include "platform/app.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "records/gameplay_scene.h"
#include "records/save_slots.h"

namespace {

void BM_OpenSavedGameMap0_ToYourTurnCard(benchmark::State& state) {
    tabula::testing::TempDir dir;
    tabula::HeadlessApp app(dir.path());
    tabula::Prefs prefs(dir.file("prefs.sqlite"));
    {
        std::vector<std::uint8_t> bytes;
        const auto game = full_game::make(full_game::State::Late);
        SaveSlot_WriteFile(dir.path() + "/saves/", 3, *game, bytes);
        SaveSlot_WriteKeys(prefs, 3, {game->Game_Player_Currenting, game->Game_Turn_Currenting, 0, "0.1.0"});
        prefs.set_int(kSaveSlotForLoadKey, 3);
    }
    game_country_looks();
    // A first opening completes the settings, as the game's first run does.
    {
        auto first = build_game_scene(0, {&app, &prefs, nullptr});
        first->start();
        first->tasks().run_until_idle();
    }
    for (auto _ : state) {
        auto s = build_game_scene(0, {&app, &prefs, nullptr});
        s->tasks().set_clock(tabula::Clock::NextWake);
        s->start();
        for (int frame = 0; frame < 100 && !s->hub.YTR_P_Main->active(); ++frame) s->tasks().advance(0);
        benchmark::DoNotOptimize(s->hub.MyData.get());
        state.PauseTiming();  // leaving the scene is not part of the opening
        if (!s->hub.YTR_P_Main->active() || s->hub.MyData->Game_Turn_Currenting != 187)
            state.SkipWithError("the saved game did not open");
        s.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenSavedGameMap0_ToYourTurnCard)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
