// A small reader of the authored map and scenario files, for the checks of the map data.
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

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

inline nlohmann::json readJson(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    return nlohmann::json::parse(in);
}

inline Point point(const nlohmann::json& j) { return {j.at(0).get<double>(), j.at(1).get<double>()}; }

inline std::vector<Ring> rings(const nlohmann::json& j) {
    std::vector<Ring> out;
    for (const auto& r : j) {
        Ring ring;
        for (const auto& p : r) ring.push_back(point(p));
        out.push_back(std::move(ring));
    }
    return out;
}

inline void readArea(const nlohmann::json& j, Area& a) {
    a.outline = rings(j.at("outline"));
    a.triangles = j.at("triangles").get<std::vector<double>>();
    a.neighbors = j.at("neighbors").get<std::vector<int>>();
    a.seaNeighbors = j.at("sea_neighbors").get<std::vector<int>>();
}

inline MapFile readMap(const std::string& path) {
    const auto j = readJson(path);
    MapFile m;
    m.map = j.at("map").get<int>();
    m.regionsForWin = j.at("regions_for_win").get<int>();
    for (int i = 0; i < 4; ++i) m.bounds[static_cast<size_t>(i)] = j.at("bounds").at(static_cast<size_t>(i)).get<double>();
    m.land = rings(j.at("land"));
    for (const auto& jr : j.at("regions")) {
        Region r;
        readArea(jr, r);
        r.city = point(jr.at("city"));
        r.army = point(jr.at("army"));
        r.title = point(jr.at("title"));
        r.farNeighbors = jr.at("far_neighbors").get<std::vector<int>>();
        r.nativeOwners = jr.at("native_owners").get<std::vector<int>>();
        m.regions.push_back(std::move(r));
    }
    for (const auto& js : j.at("seas")) {
        Sea s;
        readArea(js, s);
        s.ship = point(js.at("ship"));
        m.seas.push_back(std::move(s));
    }
    return m;
}

inline std::vector<Scenario> readScenarios(const std::string& path) {
    const auto j = readJson(path);
    std::vector<Scenario> out;
    for (const auto& js : j.at("scenarios")) {
        Scenario s;
        s.slot = js.at("slot").get<int>();
        s.owners = js.at("owners").get<std::vector<int>>();
        s.armies = js.at("armies").get<std::vector<int>>();
        out.push_back(std::move(s));
    }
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
