// Every setting is stored the moment it changes, each write committed and flushed to disk: a set
// must stay well under a millisecond so that a tap that stores a setting never costs a frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/prefs.h"

using namespace tabula;

namespace {

struct BenchDir {
    std::string path;
    BenchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tabula-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data()) ? pattern : std::string(".");
    }
    ~BenchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

void BM_PrefsSetStringDurable(benchmark::State& state) {
    BenchDir dir;
    Prefs p(dir.path + "/prefs.sqlite");
    int i = 0;
    for (auto _ : state) p.set_string("SP_Confirm_ArmyHire", (++i & 1) ? "YES" : "NO");
}
BENCHMARK(BM_PrefsSetStringDurable)->Unit(benchmark::kMicrosecond);

void BM_PrefsSetIntDurable(benchmark::State& state) {
    BenchDir dir;
    Prefs p(dir.path + "/prefs.sqlite");
    int i = 0;
    for (auto _ : state) p.set_int("ADS_Viewings", ++i);
}
BENCHMARK(BM_PrefsSetIntDurable)->Unit(benchmark::kMicrosecond);

// A user scenario stored as JSON (tens of kilobytes) under one key.
void BM_PrefsSetLargeString(benchmark::State& state) {
    BenchDir dir;
    Prefs p(dir.path + "/prefs.sqlite");
    const std::string scenario(64 * 1024, 's');
    for (auto _ : state) p.set_string("Map_1_Scenario_12", scenario);
}
BENCHMARK(BM_PrefsSetLargeString)->Unit(benchmark::kMicrosecond);

void BM_PrefsGet(benchmark::State& state) {
    BenchDir dir;
    Prefs p(dir.path + "/prefs.sqlite");
    for (int i = 0; i < 200; ++i) p.set_int("Save_Slot_TurnsAmt_" + std::to_string(i), i);
    p.set_string("SP_Language", "EN");
    for (auto _ : state) {
        benchmark::DoNotOptimize(p.get_string("SP_Language"));
        benchmark::DoNotOptimize(p.get_int("Save_Slot_TurnsAmt_42"));
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_PrefsGet);

// The atomic whole-file replace of a save file (write, fsync, rename, fsync of the folder).
void BM_ReplaceSaveFile(benchmark::State& state) {
    BenchDir dir;
    const std::string data(static_cast<std::size_t>(state.range(0)), 'g');
    for (auto _ : state) files::replace_file(dir.path + "/Slot_1.sv", data);
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReplaceSaveFile)->Arg(64 << 10)->Arg(8 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
