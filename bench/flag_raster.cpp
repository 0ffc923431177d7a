// Drawing the country flags when a scene is built: all 278 at list size and at card size.
#include <benchmark/benchmark.h>

#include "platform/countries_data.h"

namespace {

const std::vector<tabula::CountryEntry>& countries() {
    static const std::vector<tabula::CountryEntry> t = tabula::load_countries(tabula::default_countries_path());
    return t;
}

void BM_RasteriseAllFlags(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const auto& t = countries();
    for (auto _ : state) {
        for (const auto& c : t) {
            tabula::FlagBitmap b = tabula::rasterise_flag(c.flag, w, h);
            benchmark::DoNotOptimize(b.rgba.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(t.size()));
}
// List rows, cards, and cards on a high-density screen.
BENCHMARK(BM_RasteriseAllFlags)
    ->Args({tabula::kFlagListWidth, tabula::kFlagListHeight})
    ->Args({tabula::kFlagCardWidth, tabula::kFlagCardHeight})
    ->Args({2 * tabula::kFlagCardWidth, 2 * tabula::kFlagCardHeight})->Unit(benchmark::kMillisecond);

void BM_LoadCountryTable(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(tabula::load_countries(tabula::default_countries_path()).size());
}
BENCHMARK(BM_LoadCountryTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
