// Save and load of a full game (map 0: 278 countries with every per-country array, 238 regions, seas and
// fleets as many as regions), new and late (every relation set, inboxes full).
//
// Goals: writing the save file within 3 times one plain write of a buffer of its size; reading it within
// 3 times one plain read of the file plus allocating records of the same shape; the records of a full
// game under 40 MB. Each benchmark reports the file size ("file_bytes"); the record memory of both
// states is printed to stderr and reported as "record_bytes" by the read benchmarks.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "../tests/records/full_game.h"
#include "records/save_format.h"

namespace {

using full_game::State;

std::size_t heap_in_use() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

struct Fixture {
    std::shared_ptr<DataClass_Game> game;
    std::vector<std::uint8_t> bytes;
    std::size_t record_bytes = 0;
    std::string path;
};

std::filesystem::path bench_dir() {
    // Leaked on purpose: the folder is removed at exit, after static objects may be gone.
    static const std::filesystem::path* dir = [] {
        auto* d = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                            ("tabula_records_bench_" + std::to_string(getpid())));
        std::filesystem::create_directories(*d);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(*dir, ec);
        });
        return d;
    }();
    return *dir;
}

void write_file(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) throw std::runtime_error("cannot create " + path);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) throw std::runtime_error("cannot write " + path);
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

std::vector<std::uint8_t> read_file(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) throw std::runtime_error("cannot open " + path);
    const off_t size = ::lseek(fd, 0, SEEK_END);
    ::lseek(fd, 0, SEEK_SET);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) throw std::runtime_error("cannot read " + path);
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return bytes;
}

Fixture& fixture(State state) {
    static std::map<State, Fixture> all;
    auto it = all.find(state);
    if (it != all.end()) return it->second;
    Fixture& f = all[state];
    const std::size_t before = heap_in_use();
    f.game = full_game::make(state);
    f.record_bytes = heap_in_use() - before;
    f.bytes = SaveGame_ToBytes(*f.game);
    f.path = (bench_dir() / (state == State::New ? "new.sv" : "late.sv")).string();
    write_file(f.path, f.bytes);
    std::fprintf(stderr, "full game, %s: records in memory %.1f MB, save file %.2f MB (%zu bytes)\n",
                 state == State::New ? "new" : "late", static_cast<double>(f.record_bytes) / 1e6,
                 static_cast<double>(f.bytes.size()) / 1e6, f.bytes.size());
    return f;
}

State state_of(const benchmark::State& s) { return s.range(0) == 0 ? State::New : State::Late; }

// Records of the same shape as the game's, made by their constructors and sized like the game's arrays:
// what a reader has to allocate at the least.
void allocate_like(const tabula::RecordInfo& info, const void* model, void* rec) {
    for (const tabula::FieldInfo& f : info.fields) {
        switch (f.kind) {
            case tabula::FieldKind::IntArray:
                f.of<std::vector<int>>(rec).resize(f.of<std::vector<int>>(model).size());
                break;
            case tabula::FieldKind::TextArray: f.of<tabula::StrArray>(rec).resize(f.of<tabula::StrArray>(model).size()); break;
            case tabula::FieldKind::RecordArray: {
                const tabula::RecordArrayOps& ops = *f.records;
                const void* mv = f.member(const_cast<void*>(model));
                void* v = f.member(rec);
                ops.reset(v, ops.size(mv));
                for (std::size_t i = 0; i < ops.size(mv); ++i)
                    if (const void* m = ops.get(mv, i)) allocate_like(ops.element(), m, ops.make(v, i));
                break;
            }
            default: break;
        }
    }
}

// The game's saves: one buffer kept from save to save.
void BM_SaveGame_Write(benchmark::State& s) {
    Fixture& f = fixture(state_of(s));
    const std::string path = (bench_dir() / "write.sv").string();
    std::vector<std::uint8_t> bytes;
    for (auto _ : s) {
        SaveGame_ToBytes(*f.game, bytes);
        write_file(path, bytes);
    }
    s.counters["file_bytes"] = static_cast<double>(f.bytes.size());
    s.SetBytesProcessed(s.iterations() * static_cast<std::int64_t>(f.bytes.size()));
}
BENCHMARK(BM_SaveGame_Write)->Arg(0)->Arg(1)->ArgName("late")->Unit(benchmark::kMillisecond);

// A save with a new buffer each time (the first save of a session).
void BM_SaveGame_WriteNewBuffer(benchmark::State& s) {
    Fixture& f = fixture(state_of(s));
    const std::string path = (bench_dir() / "write.sv").string();
    for (auto _ : s) write_file(path, SaveGame_ToBytes(*f.game));
    s.counters["file_bytes"] = static_cast<double>(f.bytes.size());
    s.SetBytesProcessed(s.iterations() * static_cast<std::int64_t>(f.bytes.size()));
}
BENCHMARK(BM_SaveGame_WriteNewBuffer)->Arg(0)->Arg(1)->ArgName("late")->Unit(benchmark::kMillisecond);

void BM_PlainWrite(benchmark::State& s) {
    Fixture& f = fixture(state_of(s));
    const std::string path = (bench_dir() / "plain.bin").string();
    const std::vector<std::uint8_t> bytes(f.bytes.size(), 0x5A);
    for (auto _ : s) write_file(path, bytes);
    s.counters["file_bytes"] = static_cast<double>(f.bytes.size());
    s.SetBytesProcessed(s.iterations() * static_cast<std::int64_t>(f.bytes.size()));
}
BENCHMARK(BM_PlainWrite)->Arg(0)->Arg(1)->ArgName("late")->Unit(benchmark::kMillisecond);

void BM_SaveGame_Read(benchmark::State& s) {
    Fixture& f = fixture(state_of(s));
    for (auto _ : s) {
        std::shared_ptr<DataClass_Game> game = SaveGame_FromBytes(read_file(f.path));
        benchmark::DoNotOptimize(game.get());
        s.PauseTiming();
        game.reset();
        s.ResumeTiming();
    }
    s.counters["file_bytes"] = static_cast<double>(f.bytes.size());
    s.counters["record_bytes"] = static_cast<double>(f.record_bytes);
    s.SetBytesProcessed(s.iterations() * static_cast<std::int64_t>(f.bytes.size()));
}
BENCHMARK(BM_SaveGame_Read)->Arg(0)->Arg(1)->ArgName("late")->Unit(benchmark::kMillisecond);

void BM_PlainReadAndAllocate(benchmark::State& s) {
    Fixture& f = fixture(state_of(s));
    for (auto _ : s) {
        const std::vector<std::uint8_t> bytes = read_file(f.path);
        benchmark::DoNotOptimize(bytes.data());
        auto game = std::make_shared<DataClass_Game>();
        allocate_like(DataClass_Game::Fields(), f.game.get(), game.get());
        benchmark::DoNotOptimize(game.get());
        s.PauseTiming();
        game.reset();
        s.ResumeTiming();
    }
    s.counters["file_bytes"] = static_cast<double>(f.bytes.size());
    s.SetBytesProcessed(s.iterations() * static_cast<std::int64_t>(f.bytes.size()));
}
BENCHMARK(BM_PlainReadAndAllocate)->Arg(0)->Arg(1)->ArgName("late")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
