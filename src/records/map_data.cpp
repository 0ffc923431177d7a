/*
 * Turns the JSON text of one map into a MapData, or throws a MapDataError that says where the text
 * goes wrong. parse_map_data walks the document from the top, and small helpers convert one value
 * each, taking the value with its Where so that a refusal can name its place. The region and sea
 * counts are read first because they bound the numbers in the lists. Whether lists name each other
 * back can only be tested once all regions and seas are stored, so those checks come last.
 * load_map_data puts the reading of the file in front of this.
 */
#include "records/map_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>

#include <simdjson.h>

#include "platform/files.h"

namespace {

using simdjson::dom::array;
using simdjson::dom::element;
using simdjson::dom::element_type;
using simdjson::dom::object;
using tabula::Vec2;

// Where in the file a value lies, built only when a message needs it.
struct Where {
    // Points at the Where it was indexed from and does not own it, so the parent must outlive the
    // child. Temporaries chained inside one call expression are fine; a Where kept in a variable
    // needs a named parent, as w has in wr below.
    const Where* parent = nullptr;
    std::string_view key;  // a member name, or empty for an index
    std::size_t index = 0;

    // Builds the path from the root outwards. The root gives an empty text, so
    // root["regions"][4]["city"][1] becomes "regions", then "regions[4]", "regions[4].city" and
    // "regions[4].city[1]".
    std::string str() const {
        if (!parent) return std::string(key);  // the document itself, or a member of it
        std::string s = parent->str();
        if (!key.empty()) return s.empty() ? std::string(key) : s + "." + std::string(key);
        return s + "[" + std::to_string(index) + "]";
    }
    Where operator[](std::string_view k) const { return Where{this, k, 0}; }
    Where operator[](std::size_t i) const { return Where{this, {}, i}; }
};

// The file name is not added here; parse_map_data puts it in front when it rethrows. An empty
// place, meaning the document itself, leaves out the colon.
[[noreturn]] void fail(const Where& where, const std::string& what) {
    const std::string place = where.str();
    throw MapDataError(place.empty() ? what : place + ": " + what);
}

// The result is a view into the parser's document, so it is valid only while the parser in
// parse_map_data lives.
array as_array(element v, const Where& where) {
    array a;
    if (v.get_array().get(a)) fail(where, "must be an array");
    return a;
}

// The members of an object that must hold exactly these keys, in the order of the keys.
template <std::size_t N>
std::array<element, N> members(element v, const Where& where, const std::array<std::string_view, N>& keys) {
    // Callers pick the results by position, so a changed key list needs its indices changed too.
    // They also give N explicitly: with fewer keys than N the rest would be empty names, reported
    // as missing.
    object o;
    if (v.get_object().get(o)) fail(where, "must be an object");
    std::array<element, N> out;
    std::array<bool, N> seen{};
    for (simdjson::dom::key_value_pair kv : o) {
        const auto it = std::find(keys.begin(), keys.end(), kv.key);
        if (it == keys.end()) fail(where, "unknown member \"" + std::string(kv.key) + "\"");
        const std::size_t i = static_cast<std::size_t>(it - keys.begin());
        // JSON text may repeat a key and simdjson hands over both pairs, so without this test the
        // later value would silently replace the earlier one.
        if (seen[i]) fail(where, "member \"" + std::string(kv.key) + "\" given twice");
        seen[i] = true;
        out[i] = kv.value;
    }
    for (std::size_t i = 0; i < N; ++i)
        if (!seen[i]) fail(where, "missing member \"" + std::string(keys[i]) + "\"");
    return out;
}

float coordinate(element v, const Where& where) {
    double d = 0;
    if (v.get_double().get(d)) fail(where, "must be a number");
    // Whole numbers pass get_double as well. The range is tested after narrowing, because 1e39 is
    // a valid double but lies beyond the largest float, about 3.4e38.
    const float f = static_cast<float>(d);
    if (!std::isfinite(f)) fail(where, "is out of range");
    return f;
}

Vec2 point(element v, const Where& where) {
    array a;
    // The size is looked at only once the value is known to be an array. Exactly two entries also
    // means that the loop fills both places of xy and never runs past them.
    if (v.get_array().get(a) || a.size() != 2) fail(where, "a point must be [x, y]");
    float xy[2];
    std::size_t i = 0;
    for (element e : a) {
        xy[i] = coordinate(e, where[i]);
        ++i;
    }
    return Vec2{xy[0], xy[1]};
}

std::vector<MapRing> rings(element v, const Where& where) {
    // An empty list of rings is accepted here. The callers refuse it for the outlines of regions
    // and seas, while land may be empty.
    std::vector<MapRing> out;
    std::size_t r = 0;
    for (element ring_value : as_array(v, where)) {
        const Where w = where[r++];
        const array ring = as_array(ring_value, w);
        if (ring.size() < 3) fail(w, "a ring needs at least three points");
        MapRing points;
        points.reserve(ring.size());
        std::size_t p = 0;
        for (element e : ring) points.push_back(point(e, w[p++]));
        out.push_back(std::move(points));
    }
    return out;
}

std::vector<Vec2> triangles(element v, const Where& where) {
    const array flat = as_array(v, where);
    const std::size_t n = flat.size();
    // Zero needs its own test, since 0 % 6 is 0 and would pass as whole triangles.
    if (n == 0 || n % 6 != 0)
        fail(where, std::to_string(n) + " numbers do not make whole triangles (six numbers each, at least one)");
    std::vector<Vec2> out;
    out.reserve(n / 2);
    std::size_t i = 0;
    float x = 0;
    for (element e : flat) {
        const float c = coordinate(e, where[i]);
        // Even positions hold an x, which waits for the y that follows. 0,0, 4,0, 4,3 gives the
        // points (0,0), (4,0), (4,3): six numbers, three points, one triangle.
        if (i++ % 2 == 0) {
            x = c;
        } else {
            out.push_back(Vec2{x, c});
        }
    }
    return out;
}

// A whole number lo..hi; what names it in a message ("region number", "country id").
int whole_number(element v, const Where& where, int lo, int hi, std::string_view what) {
    std::int64_t n = 0;
    // The type is tested instead of converting, so 3.0 is refused although its value is whole.
    if (v.type() == element_type::INT64) {
        n = v.get_int64().value_unsafe();
    } else if (v.type() == element_type::UINT64) {
        // simdjson uses UINT64 only for values above the int64 range. The largest int64 stands in
        // for them and fails the range test below, as hi is an int; the message then shows that
        // number, not the one in the file.
        n = std::numeric_limits<std::int64_t>::max();
    } else {
        fail(where, "must be a whole number");
    }
    if (n < lo || n > hi)
        fail(where, std::to_string(n) + " is no " + std::string(what) + " (" + std::to_string(lo) + ".." +
                        std::to_string(hi) + ")");
    return static_cast<int>(n);
}

// With hi below lo no entry can pass, so on a map without seas (1..0) only an empty sea list is
// accepted.
std::vector<int> numbers(element v, const Where& where, int lo, int hi, std::string_view what) {
    const array list = as_array(v, where);
    std::vector<int> out;
    out.reserve(list.size());
    std::size_t i = 0;
    for (element e : list) out.push_back(whole_number(e, where[i++], lo, hi, what));
    return out;
}

bool contains(const std::vector<int>& list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); }

// A list of numbers of objects (id + 1) that names neither its own object nor any object twice.
void no_self_no_repeat(const std::vector<int>& list, const Where& where, int own_number, std::string_view kind) {
    // Pass 0 as own_number when the list names the other kind of object: region and sea numbers
    // start at 1, so 0 matches nothing and region 3 may list sea 3. A repeat is reported at its
    // later entry.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == own_number) fail(where[i], "the " + std::string(kind) + " names itself");
        for (std::size_t j = 0; j < i; ++j)
            if (list[j] == list[i]) fail(where[i], std::to_string(list[i]) + " is listed twice");
    }
}

// Every b listed by a lists a back.
void symmetric(const std::vector<std::vector<int>>& lists, const Where& top, std::string_view key) {
    // For lists within one kind only. If lists[0] holds 3, lists[2] must hold 1. Indexing with b -
    // 1 relies on numbers() having limited every entry to 1..lists.size().
    for (std::size_t a = 0; a < lists.size(); ++a)
        for (int b : lists[a])
            if (!contains(lists[static_cast<std::size_t>(b - 1)], static_cast<int>(a) + 1))
                fail(top[a][key], "lists " + std::string(top.key) + "[" + std::to_string(b - 1) + "], whose " +
                                      std::string(key) + " do not list it back");
}

}  // namespace

MapData parse_map_data(std::string_view json_text, std::string_view name, const MapExpectations& expect) {
    simdjson::dom::parser parser;
    // simdjson reads some bytes past the end of its input, so the text is copied into a buffer
    // with that padding.
    const simdjson::padded_string padded(json_text);
    element doc;
    // This throw stands outside the try block and adds the name itself; inside the block, messages
    // must leave it out or it would appear twice.
    if (const auto error = parser.parse(padded).get(doc))
        throw MapDataError(std::string(name) + ": not JSON: " + simdjson::error_message(error));
    try {
        const Where root;
        const auto top = members<6>(doc, root, {"map", "regions_for_win", "bounds", "land", "regions", "seas"});
        const array regions = as_array(top[4], root["regions"]);
        const array seas = as_array(top[5], root["seas"]);
        const int R = static_cast<int>(regions.size());
        const int S = static_cast<int>(seas.size());
        if (R == 0) fail(root["regions"], "a map needs at least one region");
        if (expect.regions >= 0 && R != expect.regions)
            fail(root["regions"], "the map has " + std::to_string(R) + " regions, the game expects " +
                                      std::to_string(expect.regions));
        if (S > R)
            fail(root["seas"], std::to_string(S) + " seas but " + std::to_string(R) +
                                   " regions: the game keeps the seas in arrays as long as the region list");

        MapData map;
        map.map = whole_number(top[0], root["map"], 0, 2, "map id");
        if (expect.map >= 0 && map.map != expect.map)
            fail(root["map"], "the file is map " + std::to_string(map.map) + ", expected map " + std::to_string(expect.map));
        map.regions_for_win = whole_number(top[1], root["regions_for_win"], 1, R, "victory count");

        const Where wb = root["bounds"];
        const array bounds = as_array(top[2], wb);
        if (bounds.size() != 4) fail(wb, "must be [xmin, ymin, xmax, ymax]");
        float b[4];
        std::size_t bi = 0;
        for (element e : bounds) {
            b[bi] = coordinate(e, wb[bi]);
            ++bi;
        }
        // Equal values are refused too: [0, 0, 10, 0] has no height.
        if (!(b[0] < b[2] && b[1] < b[3])) fail(wb, "the minimum must lie below the maximum");
        map.bounds = tabula::Rect::from_min_max({b[0], b[1]}, {b[2], b[3]});
        map.land = rings(top[3], root["land"]);

        map.regions.reserve(static_cast<std::size_t>(R));
        const Where wr = root["regions"];
        for (element region : regions) {
            // Taken before emplace_back, so it is the index of the region about to be added; its
            // number in the lists is i + 1.
            const int i = static_cast<int>(map.regions.size());
            const Where w = wr[static_cast<std::size_t>(i)];
            const auto m = members<9>(region, w, {"outline", "triangles", "city", "army", "title", "neighbors",
                                                  "far_neighbors", "sea_neighbors", "native_owners"});
            MapRegionData& out = map.regions.emplace_back();
            out.outline = rings(m[0], w["outline"]);
            if (out.outline.empty()) fail(w["outline"], "a region needs an outline");
            out.triangles = triangles(m[1], w["triangles"]);
            out.city = point(m[2], w["city"]);
            out.army = point(m[3], w["army"]);
            out.title = point(m[4], w["title"]);
            // The range uses the full count R, so a region may name one that comes later in the
            // file.
            out.neighbors = numbers(m[5], w["neighbors"], 1, R, "region number");
            out.far_neighbors = numbers(m[6], w["far_neighbors"], 1, R, "region number");
            out.sea_neighbors = numbers(m[7], w["sea_neighbors"], 1, S, "sea number");
            // Country ids count from 0, unlike region and sea numbers: the default of 278
            // countries allows 0..277.
            out.native_owners = numbers(m[8], w["native_owners"], 0, expect.countries - 1, "country id");
            no_self_no_repeat(out.neighbors, w["neighbors"], i + 1, "region");
            no_self_no_repeat(out.far_neighbors, w["far_neighbors"], i + 1, "region");
            no_self_no_repeat(out.sea_neighbors, w["sea_neighbors"], 0, "region");
            for (std::size_t k = 0; k < out.far_neighbors.size(); ++k)
                if (contains(out.neighbors, out.far_neighbors[k]))
                    fail(w["far_neighbors"][k], std::to_string(out.far_neighbors[k]) + " is a land neighbour already");
        }

        map.seas.reserve(static_cast<std::size_t>(S));
        const Where ws = root["seas"];
        for (element sea : seas) {
            const int i = static_cast<int>(map.seas.size());
            const Where w = ws[static_cast<std::size_t>(i)];
            const auto m = members<5>(sea, w, {"outline", "triangles", "ship", "neighbors", "sea_neighbors"});
            MapSeaData& out = map.seas.emplace_back();
            out.outline = rings(m[0], w["outline"]);
            if (out.outline.empty()) fail(w["outline"], "a sea needs an outline");
            out.triangles = triangles(m[1], w["triangles"]);
            out.ship = point(m[2], w["ship"]);
            out.neighbors = numbers(m[3], w["neighbors"], 1, R, "region number");
            out.sea_neighbors = numbers(m[4], w["sea_neighbors"], 1, S, "sea number");
            no_self_no_repeat(out.neighbors, w["neighbors"], 0, "sea");
            no_self_no_repeat(out.sea_neighbors, w["sea_neighbors"], i + 1, "sea");
        }

        // Lists that must name each other back.
        std::vector<std::vector<int>> land, far, coast, sea_sea;
        // Lists are gathered by index, so entry i of land and far belongs to regions[i], and entry
        // i of coast and sea_sea to seas[i].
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
        // Region and sea lists are of two kinds, so each direction gets its own loop. If
        // regions[4] lists sea 2, seas[1].neighbors must hold 5.
        for (int i = 0; i < R; ++i)
            for (int s : map.regions[static_cast<std::size_t>(i)].sea_neighbors)
                if (!contains(coast[static_cast<std::size_t>(s - 1)], i + 1))
                    fail(wr[static_cast<std::size_t>(i)]["sea_neighbors"],
                         "lists seas[" + std::to_string(s - 1) + "], whose neighbors do not list it back");
        // The converse: a sea that lists a region which does not list it would pass the loop above
        // unnoticed.
        for (int s = 0; s < S; ++s)
            for (int r : coast[static_cast<std::size_t>(s)])
                if (!contains(map.regions[static_cast<std::size_t>(r - 1)].sea_neighbors, s + 1))
                    fail(ws[static_cast<std::size_t>(s)]["neighbors"],
                         "lists regions[" + std::to_string(r - 1) + "], whose sea_neighbors do not list it back");
        return map;
    } catch (const MapDataError& e) {
        // Gives messages such as "map1.json: regions[4].city: a point must be [x, y]".
        throw MapDataError(std::string(name) + ": " + e.what());
    }
}

MapData load_map_data(const std::string& path, const MapExpectations& expect) {
    const tabula::files::ReadResult file = tabula::files::read_file(path, std::size_t{64} << 20);
    // A failed read throws the same type as refused content, with the path in front, so callers
    // can handle both in one catch.
    if (!file) throw MapDataError(path + ": " + file.error);
    return parse_map_data(file.data, path, expect);
}

// The id is not checked; 1 gives maps/map1.json under the data folder.
std::string map_data_path(int map_id) {
    return std::string(TABULA_DATA_DIR) + "/maps/map" + std::to_string(map_id) + ".json";
}
