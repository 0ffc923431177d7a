#include "records/map_data.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>

#include "platform/files.h"
#include "platform/json.h"

namespace {

using tabula::Json;
using tabula::Vec2;

// Where in the file a value lies, built only when a message needs it.
struct Where {
    const Where* parent = nullptr;
    std::string_view key;  // a member name, or empty for an index
    std::size_t index = 0;

    std::string str() const {
        if (!parent) return std::string(key);  // the document itself, or a member of it
        std::string s = parent->str();
        if (!key.empty()) return s.empty() ? std::string(key) : s + "." + std::string(key);
        return s + "[" + std::to_string(index) + "]";
    }
    Where operator[](std::string_view k) const { return Where{this, k, 0}; }
    Where operator[](std::size_t i) const { return Where{this, {}, i}; }
};

[[noreturn]] void fail(const Where& where, const std::string& what) {
    const std::string place = where.str();
    throw MapDataError(place.empty() ? what : place + ": " + what);
}

const Json& member(const Json& object, const Where& where, std::string_view key) {
    auto it = object.find(key);
    if (it == object.end()) fail(where, "missing member \"" + std::string(key) + "\"");
    return *it;
}

const Json& object_with(const Json& v, const Where& where, std::initializer_list<std::string_view> keys) {
    if (!v.is_object()) fail(where, "must be an object");
    for (auto it = v.begin(); it != v.end(); ++it)
        if (std::find(keys.begin(), keys.end(), it.key()) == keys.end())
            fail(where, "unknown member \"" + it.key() + "\"");
    for (std::string_view k : keys) member(v, where, k);
    return v;
}

const Json& array(const Json& v, const Where& where) {
    if (!v.is_array()) fail(where, "must be an array");
    return v;
}

float coordinate(const Json& v, const Where& where) {
    if (!v.is_number()) fail(where, "must be a number");
    const float f = static_cast<float>(v.get<double>());
    if (!std::isfinite(f)) fail(where, "is out of range");
    return f;
}

Vec2 point(const Json& v, const Where& where) {
    if (!v.is_array() || v.size() != 2) fail(where, "a point must be [x, y]");
    return Vec2{coordinate(v[0], where[0]), coordinate(v[1], where[1])};
}

std::vector<MapRing> rings(const Json& v, const Where& where) {
    std::vector<MapRing> out;
    out.reserve(array(v, where).size());
    for (std::size_t r = 0; r < v.size(); ++r) {
        const Where w = where[r];
        const Json& ring = array(v[r], w);
        if (ring.size() < 3) fail(w, "a ring needs at least three points");
        MapRing points;
        points.reserve(ring.size());
        for (std::size_t p = 0; p < ring.size(); ++p) points.push_back(point(ring[p], w[p]));
        out.push_back(std::move(points));
    }
    return out;
}

std::vector<Vec2> triangles(const Json& v, const Where& where) {
    const Json& flat = array(v, where);
    if (flat.empty() || flat.size() % 6 != 0)
        fail(where, std::to_string(flat.size()) + " numbers do not make whole triangles (six numbers each, at least one)");
    std::vector<Vec2> out;
    out.reserve(flat.size() / 2);
    for (std::size_t i = 0; i < flat.size(); i += 2)
        out.push_back(Vec2{coordinate(flat[i], where[i]), coordinate(flat[i + 1], where[i + 1])});
    return out;
}

// A whole number lo..hi; what names it in a message ("region number", "country id").
int whole_number(const Json& v, const Where& where, int lo, int hi, std::string_view what) {
    if (!v.is_number_integer()) fail(where, "must be a whole number");
    constexpr std::uint64_t kMax = std::numeric_limits<std::int64_t>::max();
    const std::int64_t n = v.is_number_unsigned() ? static_cast<std::int64_t>(std::min(v.get<std::uint64_t>(), kMax))
                                                  : v.get<std::int64_t>();
    if (n < lo || n > hi)
        fail(where, std::to_string(n) + " is no " + std::string(what) + " (" + std::to_string(lo) + ".." +
                        std::to_string(hi) + ")");
    return static_cast<int>(n);
}

std::vector<int> numbers(const Json& v, const Where& where, int lo, int hi, std::string_view what) {
    const Json& list = array(v, where);
    std::vector<int> out;
    out.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) out.push_back(whole_number(list[i], where[i], lo, hi, what));
    return out;
}

bool contains(const std::vector<int>& list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); }

// A list of numbers of objects (id + 1) that names neither its own object nor any object twice.
void no_self_no_repeat(const std::vector<int>& list, const Where& where, int own_number, std::string_view kind) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == own_number) fail(where[i], "the " + std::string(kind) + " names itself");
        for (std::size_t j = 0; j < i; ++j)
            if (list[j] == list[i]) fail(where[i], std::to_string(list[i]) + " is listed twice");
    }
}

// Every b listed by a lists a back.
void symmetric(const std::vector<std::vector<int>>& lists, const Where& top, std::string_view key) {
    for (std::size_t a = 0; a < lists.size(); ++a)
        for (int b : lists[a])
            if (!contains(lists[static_cast<std::size_t>(b - 1)], static_cast<int>(a) + 1))
                fail(top[a][key], "lists " + std::string(top.key) + "[" + std::to_string(b - 1) + "], whose " +
                                      std::string(key) + " do not list it back");
}

}  // namespace

MapData parse_map_data(std::string_view json_text, std::string_view name, const MapExpectations& expect) {
    const tabula::JsonParse parsed = tabula::parse_json(json_text);
    if (!parsed) throw MapDataError(std::string(name) + ": not JSON: " + parsed.error);
    try {
        const Json& doc = *parsed.value;
        const Where root;
        object_with(doc, root, {"map", "regions_for_win", "bounds", "land", "regions", "seas"});

        MapData map;
        const Json& regions = array(doc["regions"], root["regions"]);
        const Json& seas = array(doc["seas"], root["seas"]);
        const int R = static_cast<int>(regions.size());
        const int S = static_cast<int>(seas.size());
        if (R == 0) fail(root["regions"], "a map needs at least one region");
        if (expect.regions >= 0 && R != expect.regions)
            fail(root["regions"], "the map has " + std::to_string(R) + " regions, the game expects " +
                                      std::to_string(expect.regions));
        if (S > R)
            fail(root["seas"], std::to_string(S) + " seas but " + std::to_string(R) +
                                   " regions: the game keeps the seas in arrays as long as the region list");

        map.map = whole_number(doc["map"], root["map"], 0, 2, "map id");
        if (expect.map >= 0 && map.map != expect.map)
            fail(root["map"], "the file is map " + std::to_string(map.map) + ", expected map " + std::to_string(expect.map));
        map.regions_for_win = whole_number(doc["regions_for_win"], root["regions_for_win"], 1, R, "victory count");

        const Json& bounds = array(doc["bounds"], root["bounds"]);
        if (bounds.size() != 4) fail(root["bounds"], "must be [xmin, ymin, xmax, ymax]");
        const Vec2 lo{coordinate(bounds[0], root["bounds"][0]), coordinate(bounds[1], root["bounds"][1])};
        const Vec2 hi{coordinate(bounds[2], root["bounds"][2]), coordinate(bounds[3], root["bounds"][3])};
        if (!(lo.x < hi.x && lo.y < hi.y)) fail(root["bounds"], "the minimum must lie below the maximum");
        map.bounds = tabula::Rect::from_min_max(lo, hi);
        map.land = rings(doc["land"], root["land"]);

        map.regions.resize(static_cast<std::size_t>(R));
        const Where wr = root["regions"];
        for (int i = 0; i < R; ++i) {
            const Where w = wr[static_cast<std::size_t>(i)];
            const Json& r = object_with(regions[static_cast<std::size_t>(i)], w,
                                        {"outline", "triangles", "city", "army", "title", "neighbors",
                                         "far_neighbors", "sea_neighbors", "native_owners"});
            MapRegionData& out = map.regions[static_cast<std::size_t>(i)];
            out.outline = rings(r["outline"], w["outline"]);
            if (out.outline.empty()) fail(w["outline"], "a region needs an outline");
            out.triangles = triangles(r["triangles"], w["triangles"]);
            out.city = point(r["city"], w["city"]);
            out.army = point(r["army"], w["army"]);
            out.title = point(r["title"], w["title"]);
            out.neighbors = numbers(r["neighbors"], w["neighbors"], 1, R, "region number");
            out.far_neighbors = numbers(r["far_neighbors"], w["far_neighbors"], 1, R, "region number");
            out.sea_neighbors = numbers(r["sea_neighbors"], w["sea_neighbors"], 1, S, "sea number");
            out.native_owners = numbers(r["native_owners"], w["native_owners"], 0, expect.countries - 1, "country id");
            no_self_no_repeat(out.neighbors, w["neighbors"], i + 1, "region");
            no_self_no_repeat(out.far_neighbors, w["far_neighbors"], i + 1, "region");
            no_self_no_repeat(out.sea_neighbors, w["sea_neighbors"], 0, "region");
            for (std::size_t k = 0; k < out.far_neighbors.size(); ++k)
                if (contains(out.neighbors, out.far_neighbors[k]))
                    fail(w["far_neighbors"][k], std::to_string(out.far_neighbors[k]) + " is a land neighbour already");
        }

        map.seas.resize(static_cast<std::size_t>(S));
        const Where ws = root["seas"];
        for (int i = 0; i < S; ++i) {
            const Where w = ws[static_cast<std::size_t>(i)];
            const Json& s = object_with(seas[static_cast<std::size_t>(i)], w,
                                        {"outline", "triangles", "ship", "neighbors", "sea_neighbors"});
            MapSeaData& out = map.seas[static_cast<std::size_t>(i)];
            out.outline = rings(s["outline"], w["outline"]);
            if (out.outline.empty()) fail(w["outline"], "a sea needs an outline");
            out.triangles = triangles(s["triangles"], w["triangles"]);
            out.ship = point(s["ship"], w["ship"]);
            out.neighbors = numbers(s["neighbors"], w["neighbors"], 1, R, "region number");
            out.sea_neighbors = numbers(s["sea_neighbors"], w["sea_neighbors"], 1, S, "sea number");
            no_self_no_repeat(out.neighbors, w["neighbors"], 0, "sea");
            no_self_no_repeat(out.sea_neighbors, w["sea_neighbors"], i + 1, "sea");
        }

        // Lists that must name each other back.
        std::vector<std::vector<int>> land, far, coast, sea_sea;
        for (const MapRegionData& r : map.regions) {
            land.push_back(r.neighbors);
            far.push_back(r.far_neighbors);
        }
        for (const MapSeaData& s : map.seas) {
            coast.push_back(s.neighbors);
            sea_sea.push_back(s.sea_neighbors);
        }
        symmetric(land, wr, "neighbors");
        symmetric(far, wr, "far_neighbors");
        symmetric(sea_sea, ws, "sea_neighbors");
        for (int i = 0; i < R; ++i)
            for (int s : map.regions[static_cast<std::size_t>(i)].sea_neighbors)
                if (!contains(coast[static_cast<std::size_t>(s - 1)], i + 1))
                    fail(wr[static_cast<std::size_t>(i)]["sea_neighbors"],
                         "lists seas[" + std::to_string(s - 1) + "], whose neighbors do not list it back");
        for (int s = 0; s < S; ++s)
            for (int r : coast[static_cast<std::size_t>(s)])
                if (!contains(map.regions[static_cast<std::size_t>(r - 1)].sea_neighbors, s + 1))
                    fail(ws[static_cast<std::size_t>(s)]["neighbors"],
                         "lists regions[" + std::to_string(r - 1) + "], whose sea_neighbors do not list it back");
        return map;
    } catch (const MapDataError& e) {
        throw MapDataError(std::string(name) + ": " + e.what());
    }
}

MapData load_map_data(const std::string& path, const MapExpectations& expect) {
    const tabula::files::ReadResult file = tabula::files::read_file(path, std::size_t{64} << 20);
    if (!file) throw MapDataError(path + ": " + file.error);
    return parse_map_data(file.data, path, expect);
}

std::string map_data_path(int map_id) {
    return std::string(TABULA_DATA_DIR) + "/maps/map" + std::to_string(map_id) + ".json";
}
