// Saving and loading a late game on the scene of map 0 must not hold a turn up: Data_Save and Data_Load
// each under 30 ms. The game is the late game of the record benchmark (every relation set, every inbox
// slot full, 278 countries, 238 regions, seas and fleets as many as regions), bound to a prepared scene
// of map 0 whose services are as in the game: the preference store in its file, the save folder on disk.
//
// Data_Save: the summary keys, the live records gathered, the record format written into the hub's
// buffer, the file replaced atomically (written, flushed to disk, renamed). Data_Load: the file read and
// checked against the scene, every object bound, the age applied, the HUD, flag circles, events bar,
// news badge and the your-turn card.
#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/platform/temp_dir.h"
#include "../tests/records/full_game.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/prefs.h"
#include "records/gameplay_scene.h"
#include "records/save_slots.h"

namespace {

struct LateGameScene {
    tabula::testing::TempDir dir;
    tabula::HeadlessApp app{dir.path()};
    tabula::Prefs prefs{dir.file("prefs.sqlite")};
    std::unique_ptr<GameplayScene> scene;

    LateGameScene() {
        scene = build_game_scene(0, {&app, &prefs, nullptr});
        scene->start();
        scene->tasks().run_until_idle();
        // The late game in slot 3, loaded.
        std::vector<std::uint8_t> bytes;
        const auto game = full_game::make(full_game::State::Late);
        SaveSlot_WriteFile(dir.path() + "/saves/", 3, *game, bytes);
        SaveSlot_WriteKeys(prefs, 3, {game->Game_Player_Currenting, game->Game_Turn_Currenting, 0, "0.1.0"});
        prefs.set_int(kSaveSlotForLoadKey, 3);
        scene->hub.Data_Load();
    }
    bool ready() const { return scene->hub.MyData && scene->hub.MyData->Game_Turn_Currenting == 187; }
};

LateGameScene& late_game() {
    static LateGameScene s;
    return s;
}

void BM_DataSave_LateGameMap0(benchmark::State& state) {
    LateGameScene& s = late_game();
    if (!s.ready()) return state.SkipWithError("the late game did not load");
    for (auto _ : state) {
        if (!s.scene->hub.Data_Save(3)) return state.SkipWithError("the save failed");
    }
    state.counters["file_bytes"] = static_cast<double>(s.scene->hub.Data_SaveBytes.size());
}
BENCHMARK(BM_DataSave_LateGameMap0)->Unit(benchmark::kMillisecond);

void BM_DataLoad_LateGameMap0(benchmark::State& state) {
    LateGameScene& s = late_game();
    if (!s.ready()) return state.SkipWithError("the late game did not load");
    if (!s.scene->hub.Data_Save(3)) return state.SkipWithError("the save failed");
    for (auto _ : state) {
        s.scene->hub.Data_Load();
        benchmark::DoNotOptimize(s.scene->hub.MyData.get());
    }
    if (!s.ready()) state.SkipWithError("the late game did not load back");
}
BENCHMARK(BM_DataLoad_LateGameMap0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
