// The authored map and scenario files, read by the game's own readers, in the form the checks of the
// map data work on.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "records/builtin_scenarios.h"
#include "records/map_data.h"

namespace mapcheck {

using Point = std::array<double, 2>;
using Ring = std::vector<Point>;

struct Area {
    std::vector<Ring> outline;
    std::vector<double> triangles;  // x0, y0, x1, y1, x2, y2, ...
    std::vector<int> neighbors;     // region numbers (id + 1)
    std::vector<int> seaNeighbors;  // sea numbers (id + 1)
};

struct Region : Area {
    Point city{}, army{}, title{};
    std::vector<int> farNeighbors;
    std::vector<int> nativeOwners;
};

struct Sea : Area {
    Point ship{};
};

struct MapFile {
    int map = -1;
    int regionsForWin = 0;
    std::array<double, 4> bounds{};
    std::vector<Ring> land;
    std::vector<Region> regions;
    std::vector<Sea> seas;
};

struct Scenario {
    int slot = -1;
    std::vector<int> owners;  // country id per region id
    std::vector<int> armies;  // region ids with a start army
};

// The map as the game loads it (the game's reader checks the file whole and throws MapDataError),
// in double-precision points for the geometry of the checks.
inline MapFile readMap(const std::string& path) {
    const MapData d = load_map_data(path);
    auto point = [](tabula::Vec2 v) { return Point{v.x, v.y}; };
    auto rings = [&](const std::vector<MapRing>& in) {
        std::vector<Ring> out;
        for (const MapRing& r : in) {
            Ring ring;
            for (tabula::Vec2 p : r) ring.push_back(point(p));
            out.push_back(std::move(ring));
        }
        return out;
    };
    auto area = [&](const auto& in, Area& a) {
        a.outline = rings(in.outline);
        for (tabula::Vec2 p : in.triangles) {
            a.triangles.push_back(p.x);
            a.triangles.push_back(p.y);
        }
        a.neighbors = in.neighbors;
        a.seaNeighbors = in.sea_neighbors;
    };
    MapFile m;
    m.map = d.map;
    m.regionsForWin = d.regions_for_win;
    m.bounds = {d.bounds.x, d.bounds.y, d.bounds.right(), d.bounds.top()};
    m.land = rings(d.land);
    for (const MapRegionData& in : d.regions) {
        Region r;
        area(in, r);
        r.city = point(in.city);
        r.army = point(in.army);
        r.title = point(in.title);
        r.farNeighbors = in.far_neighbors;
        r.nativeOwners = in.native_owners;
        m.regions.push_back(std::move(r));
    }
    for (const MapSeaData& in : d.seas) {
        Sea s;
        area(in, s);
        s.ship = point(in.ship);
        m.seas.push_back(std::move(s));
    }
    return m;
}

// The built-in scenario tables of a map as the game reads them (data/scenarios/mapN.json, owners for
// `regions` regions); throws std::runtime_error with the reader's message when the file is refused.
inline std::vector<Scenario> readScenarios(int map, std::size_t regions) {
    const ScenarioFile file = read_scenario_file(std::string(TABULA_DATA_DIR) + "/scenarios", map, regions);
    if (!file) throw std::runtime_error(file.error);
    std::vector<Scenario> out;
    for (const ScenarioTable& t : file.tables) out.push_back({t.slot, t.owners, t.armies});
    return out;
}

// Even-odd containment over all rings of an outline.
inline bool inside(const Point& p, const std::vector<Ring>& outline) {
    bool in = false;
    for (const auto& ring : outline) {
        for (size_t i = 0, k = ring.size() - 1; i < ring.size(); k = i++) {
            const auto& a = ring[i];
            const auto& b = ring[k];
            if ((a[1] > p[1]) != (b[1] > p[1]) && p[0] < (b[0] - a[0]) * (p[1] - a[1]) / (b[1] - a[1]) + a[0]) in = !in;
        }
    }
    return in;
}

inline double ringArea(const Ring& r) {
    double s = 0;
    for (size_t i = 0, k = r.size() - 1; i < r.size(); k = i++) s += r[k][0] * r[i][1] - r[i][0] * r[k][1];
    return s / 2;
}

}  // namespace mapcheck
