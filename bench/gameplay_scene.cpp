// Opening a game must be instant: building and preparing the gameplay scene of map 0 from its data
// (reading and checking the map file, making every object, wiring the hub) should stay under 50 ms.
// The country roster (the table and its 278 flag pictures) is drawn once per process and shared by
// every scene; its first load is measured on its own.
//
// Until data/maps/map0.json is authored the map is a stand-in of its size: 238 regions of 160 outline
// points each (their areas in 158 triangles; the authoring tool allows up to 400 points) and a row
// of seas.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "platform/countries_data.h"
#include "platform/files.h"
#include "records/gameplay_scene.h"
#include "records/map_data.h"

namespace {

// A map of 17 x 14 square regions with 40 points along each side of every outline, and a sea under
// each region of the bottom row.
std::string stand_in_map0() {
    constexpr int kW = 17, kH = 14, kSide = 40;
    constexpr double kCell = 3.0 / kH;
    std::ostringstream o;
    o.precision(6);
    auto square = [&](double x0, double y0, double s) {
        std::ostringstream r;
        r.precision(6);
        r << "[";
        const double xs[4] = {x0, x0 + s, x0 + s, x0}, ys[4] = {y0, y0, y0 + s, y0 + s};
        bool first = true;
        for (int e = 0; e < 4; ++e)
            for (int k = 0; k < kSide; ++k) {
                const double t = static_cast<double>(k) / kSide;
                const double x = xs[e] + (xs[(e + 1) % 4] - xs[e]) * t, y = ys[e] + (ys[(e + 1) % 4] - ys[e]) * t;
                r << (first ? "" : ",") << "[" << x << "," << y << "]";
                first = false;
            }
        r << "]";
        return r.str();
    };
    // A fan of triangles over the outline points (a square is convex).
    auto fan = [&](double x0, double y0, double s) {
        std::ostringstream r;
        r.precision(6);
        const double xs[4] = {x0, x0 + s, x0 + s, x0}, ys[4] = {y0, y0, y0 + s, y0 + s};
        std::vector<std::pair<double, double>> p;
        for (int e = 0; e < 4; ++e)
            for (int k = 0; k < kSide; ++k) {
                const double t = static_cast<double>(k) / kSide;
                p.emplace_back(xs[e] + (xs[(e + 1) % 4] - xs[e]) * t, ys[e] + (ys[(e + 1) % 4] - ys[e]) * t);
            }
        r << "[";
        for (std::size_t i = 1; i + 1 < p.size(); ++i)
            r << (i > 1 ? "," : "") << p[0].first << "," << p[0].second << "," << p[i].first << "," << p[i].second << ","
              << p[i + 1].first << "," << p[i + 1].second;
        r << "]";
        return r.str();
    };
    auto number = [&](int x, int y) { return y * kW + x + 1; };
    o << "{\"map\": 0, \"regions_for_win\": 119, \"bounds\": [0, " << -kCell << ", 4, 3], \"land\": [" << square(0, 0, 1)
      << "], \"regions\": [";
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const double x0 = x * kCell, y0 = y * kCell, c = kCell / 2;
            std::string nb;
            auto add = [&](int n) { nb += (nb.empty() ? "" : ",") + std::to_string(n); };
            if (x > 0) add(number(x - 1, y));
            if (x + 1 < kW) add(number(x + 1, y));
            if (y > 0) add(number(x, y - 1));
            if (y + 1 < kH) add(number(x, y + 1));
            o << (x + y > 0 ? "," : "") << "{\"outline\": [" << square(x0, y0, kCell) << "], \"triangles\": " << fan(x0, y0, kCell)
              << ", \"city\": [" << x0 + c << "," << y0 + c << "], \"army\": [" << x0 + c * 1.4 << "," << y0 + c * 0.6
              << "], \"title\": [" << x0 + c << "," << y0 + c * 1.6 << "], \"neighbors\": [" << nb
              << "], \"far_neighbors\": [], \"sea_neighbors\": [" << (y == 0 ? std::to_string(x + 1) : "")
              << "], \"native_owners\": [" << (y * kW + x) % 278 << "]}";
        }
    o << "], \"seas\": [";
    for (int x = 0; x < kW; ++x) {
        std::string sn;
        if (x > 0) sn += std::to_string(x);
        if (x + 1 < kW) sn += (sn.empty() ? "" : ",") + std::to_string(x + 2);
        o << (x > 0 ? "," : "") << "{\"outline\": [" << square(x * kCell, -kCell, kCell) << "], \"triangles\": "
          << fan(x * kCell, -kCell, kCell) << ", \"ship\": [" << x * kCell + kCell / 2 << "," << -kCell / 2
          << "], \"neighbors\": [" << number(x, 0) << "], \"sea_neighbors\": [" << sn << "]}";
    }
    o << "]}";
    return o.str();
}

const std::string& map0_text(bool& authored) {
    static bool is_authored = false;
    static const std::string text = [] {
        const auto file = tabula::files::read_file(map_data_path(0));
        if (file.ok) {
            is_authored = true;
            return file.data;
        }
        return stand_in_map0();
    }();
    authored = is_authored;
    return text;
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

void label(benchmark::State& state, bool authored, const std::string& text) {
    state.SetLabel(std::string(authored ? "data/maps/map0.json" : "stand-in of map 0") + ", " +
                   std::to_string(text.size() / 1024) + " KiB");
}

// The whole opening of the scene: the map file read and checked, the scene made and prepared.
void BM_GameplaySceneMap0_BuildAndPrepare(benchmark::State& state) {
    bool authored = false;
    const std::string& text = map0_text(authored);
    game_country_looks();
    for (auto _ : state) {
        auto s = std::make_unique<GameplayScene>(map0_values(text));
        s->start();
        benchmark::DoNotOptimize(s->hub.Regs_Scrs.data());
        state.PauseTiming();  // leaving the scene is measured apart
        s.reset();
        state.ResumeTiming();
    }
    label(state, authored, text);
}
BENCHMARK(BM_GameplaySceneMap0_BuildAndPrepare)->Unit(benchmark::kMillisecond);

// Its three stages apart.
void BM_GameplaySceneMap0_ReadMap(benchmark::State& state) {
    bool authored = false;
    const std::string& text = map0_text(authored);
    for (auto _ : state) benchmark::DoNotOptimize(parse_map_data(text).regions.size());
    label(state, authored, text);
}
BENCHMARK(BM_GameplaySceneMap0_ReadMap)->Unit(benchmark::kMillisecond);

void BM_GameplaySceneMap0_Build(benchmark::State& state) {
    bool authored = false;
    const SceneValues v = map0_values(map0_text(authored));
    for (auto _ : state) {
        GameplayScene s(v);
        benchmark::DoNotOptimize(s.scene.object_count());
    }
}
BENCHMARK(BM_GameplaySceneMap0_Build)->Unit(benchmark::kMillisecond);

void BM_GameplaySceneMap0_Prepare(benchmark::State& state) {
    bool authored = false;
    const SceneValues v = map0_values(map0_text(authored));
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
    bool authored = false;
    const SceneValues v = map0_values(map0_text(authored));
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
