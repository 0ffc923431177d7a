// Record texts are compared and copied by every rule; both must cost no more than a pointer.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/str.h"

using tabula::Str;

// Builds 278 texts that cycle through empty, YES and NO, which gives 93 empty, 93 YES and 92 NO,
// so a comparison benchmark must count 93 matches a pass.
static std::vector<Str> relation_row() {
    std::vector<Str> row(278);
    for (std::size_t i = 0; i < row.size(); ++i) row[i] = (i % 3 == 0) ? Str() : (i % 3 == 1 ? tabula::kYES : tabula::kNO);
    return row;
}

static void BM_StrCompareWithConstant(benchmark::State& state) {
    const std::vector<Str> row = relation_row();
    for (auto _ : state) {
        int yes = 0;
        for (Str s : row) yes += (s == tabula::kYES);
        benchmark::DoNotOptimize(yes);
    }
    // Counts single texts as items, so the reported rate is per comparison and not per row of 278.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(row.size()));
}
BENCHMARK(BM_StrCompareWithConstant);

static void BM_StrCompareWithLiteral(benchmark::State& state) {
    const std::vector<Str> row = relation_row();
    for (auto _ : state) {
        int yes = 0;
        // Same row and same count as the constant's benchmark, so the gap between the two figures
        // is the price of the literal.
        for (Str s : row) yes += (s == "YES");
        benchmark::DoNotOptimize(yes);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(row.size()));
}
BENCHMARK(BM_StrCompareWithLiteral);

static void BM_StrCopyRow(benchmark::State& state) {
    const std::vector<Str> row = relation_row();
    for (auto _ : state) {
        // The copy is made and freed in each pass, so the figure includes the vector's allocation.
        std::vector<Str> copy = row;
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(row.size()));
}
BENCHMARK(BM_StrCopyRow);

static void BM_StrIntern(benchmark::State& state) {
    const std::string text = "Save_Slot_CountryID_3";
    for (auto _ : state) benchmark::DoNotOptimize(Str(text).id());
}
BENCHMARK(BM_StrIntern);

BENCHMARK_MAIN();
