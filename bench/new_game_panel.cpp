// The new-game panel headless: the map switch of map 0 (fresh region records, the scenario list with 22
// user scenarios read from the store, checked and fitted) up to the end of the set-up of slot 0 that
// it starts. The goal is under 20 ms: it runs at each tap on a map button.
//
// Also the shapes of the three maps' regions read from data/maps/ (once per process, before the first
// menu scene is built), for reference.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "menu/menu_scene.h"
#include "menu/scenario_store.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "records/map_data.h"

namespace {

void BM_MapSwitchWith22UserScenarios(benchmark::State& state) {
    tabula::LogCapture quiet;
    tabula::HeadlessApp app("/tmp/tabula-bench-new-game");
    tabula::Prefs prefs;
    MenuScene scene(menu_scene_values(), MenuServices{&app, &prefs});
    scene.start();
    MainMenuScr& m = scene.menu;
    for (int slot = 10; slot < 32; ++slot) {
        DataClass_Scenario s = *m.Map_1_Scenarios[static_cast<std::size_t>(slot % 7)];
        s.Scenario_Name = "Mine " + std::to_string(slot);
        Scenario_DoWrite(prefs, 0, slot, s);
    }
    m.MB_TabOn_NewGame();
    scene.tasks().run_until_idle(64);
    for (auto _ : state) {
        m.NG_M_Map_Selected = 0;
        m.NG_M_DoSet_Map();
        scene.tasks().run_until_idle(64);
        benchmark::DoNotOptimize(m.Regs_Owner.data());
    }
    state.counters["listed"] = static_cast<double>(m.NG_M_Scenario_List_Content->size.y - 3) / 32;
}
BENCHMARK(BM_MapSwitchWith22UserScenarios)->Unit(benchmark::kMillisecond);

void BM_MapShapesOfTheThreeMaps(benchmark::State& state) {
    for (auto _ : state)
        for (int map = 0; map < 3; ++map) benchmark::DoNotOptimize(make_map_shapes(load_map_data(map_data_path(map))));
}
BENCHMARK(BM_MapShapesOfTheThreeMaps)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
