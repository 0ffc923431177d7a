// Opening a game must be instant: building and preparing the gameplay scene of map 0 from its data
// (reading and checking the map file, making every object, wiring the hub) should stay under 50 ms.
// The country roster (the table and its 278 flag pictures) is drawn once per process and shared by
// every scene; its first load is measured on its own.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/countries_data.h"
#include "platform/files.h"
#include "records/gameplay_scene.h"
#include "records/map_data.h"

namespace {

// data/maps/map0.json, read once; empty when it cannot be read.
const std::string& map0_text() {
    static const std::string text = [] {
        const auto file = tabula::files::read_file(map_data_path(0));
        return file.ok ? file.data : std::string();
    }();
    return text;
}

bool have_map0(benchmark::State& state) {
    if (!map0_text().empty()) return true;
    state.SkipWithError("data/maps/map0.json cannot be read");
    return false;
}

SceneValues map0_values(const std::string& text) {
    SceneValues v;
    MapExpectations expect;
    expect.map = 0;
    expect.regions = 238;
    v.maps.push_back(std::make_shared<const MapData>(parse_map_data(text, "map0.json", expect)));
    v.countries = game_country_looks();
    return v;
}

void label(benchmark::State& state) { state.SetLabel("map0.json, " + std::to_string(map0_text().size() / 1024) + " KiB"); }

// The whole opening of the scene: the map file read and checked, the scene made and prepared.
void BM_GameplaySceneMap0_BuildAndPrepare(benchmark::State& state) {
    if (!have_map0(state)) return;
    game_country_looks();
    for (auto _ : state) {
        auto s = std::make_unique<GameplayScene>(game_scene_values(0));  // the file read and checked
        s->start();
        benchmark::DoNotOptimize(s->hub.Regs_Scrs.data());
        state.PauseTiming();  // leaving the scene is measured apart
        s.reset();
        state.ResumeTiming();
    }
    label(state);
}
BENCHMARK(BM_GameplaySceneMap0_BuildAndPrepare)->Unit(benchmark::kMillisecond);

// Its three stages apart.
void BM_GameplaySceneMap0_ReadMap(benchmark::State& state) {
    if (!have_map0(state)) return;
    for (auto _ : state) benchmark::DoNotOptimize(parse_map_data(map0_text()).regions.size());
    label(state);
}
BENCHMARK(BM_GameplaySceneMap0_ReadMap)->Unit(benchmark::kMillisecond);

void BM_GameplaySceneMap0_Build(benchmark::State& state) {
    if (!have_map0(state)) return;
    const SceneValues v = map0_values(map0_text());
    for (auto _ : state) {
        GameplayScene s(v);
        benchmark::DoNotOptimize(s.scene.object_count());
    }
}
BENCHMARK(BM_GameplaySceneMap0_Build)->Unit(benchmark::kMillisecond);

void BM_GameplaySceneMap0_Prepare(benchmark::State& state) {
    if (!have_map0(state)) return;
    const SceneValues v = map0_values(map0_text());
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<GameplayScene>(v);
        state.ResumeTiming();
        s->start();
        benchmark::DoNotOptimize(s->scene.object_count());
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GameplaySceneMap0_Prepare)->Unit(benchmark::kMillisecond);

// Leaving the scene: every object and picture of the prepared scene freed.
void BM_GameplaySceneMap0_Leave(benchmark::State& state) {
    if (!have_map0(state)) return;
    const SceneValues v = map0_values(map0_text());
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<GameplayScene>(v);
        s->start();
        state.ResumeTiming();
        s.reset();
    }
}
BENCHMARK(BM_GameplaySceneMap0_Leave)->Unit(benchmark::kMillisecond);

// Once per process: the country table read and its 278 flags drawn (the menu usually pays it).
void BM_CountryRosterFirstLoad(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(load_country_looks(tabula::default_countries_path())->size());
}
BENCHMARK(BM_CountryRosterFirstLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
