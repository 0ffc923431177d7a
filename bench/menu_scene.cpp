// The menu scene headless: building it (roster flags, the world data's widgets, every panel with the
// new-game panel's three map pictures) and its start (the world data, the language fill, the settings,
// the first map and the set-up of its first scenario, the background), as a return from a game does.
// The roster's flags and the maps' region shapes are made once per process, before the timing.
//
// Goal: under 100 ms, since it runs at each return from a game.
#include <benchmark/benchmark.h>

#include <memory>

#include "menu/menu_scene.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace {

void BM_MenuSceneBuildAndStart(benchmark::State& state) {
    tabula::LogCapture quiet;
    tabula::HeadlessApp app("/tmp/tabula-bench-menu");
    tabula::Prefs prefs;  // in memory: the first start's settings are stored once, then read
    const MenuValues values = menu_scene_values();
    for (auto _ : state) {
        auto scene = std::make_unique<MenuScene>(values, MenuServices{&app, &prefs});
        scene->start();
        scene->tasks().run_until_idle(64);
        benchmark::DoNotOptimize(scene->menu.Regs_Owner.data());
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MenuSceneBuildAndStart)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
