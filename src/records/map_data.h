// The authored data of one map (data/maps/mapN.json): its regions and seas with their shapes, anchors,
// adjacency lists and native owners. This is the only code that reads the file format:
//
//   { "map": 0, "regions_for_win": 119, "bounds": [xmin, ymin, xmax, ymax], "land": [ring, ...],
//     "regions": [ { "outline": [ring, ...], "triangles": [x0,y0, x1,y1, x2,y2, ...],
//                    "city": [x,y], "army": [x,y], "title": [x,y],
//                    "neighbors": [..], "far_neighbors": [..], "sea_neighbors": [..],
//                    "native_owners": [..] }, ... ],
//     "seas": [ { "outline": [ring, ...], "triangles": [...], "ship": [x,y],
//                 "neighbors": [..], "sea_neighbors": [..] }, ... ] }
//
// A ring is [[x,y], ...]; coordinates are world units (y up). Region i and sea i are entry i; the
// lists hold region numbers and sea numbers (id + 1), native owners hold country ids.
//
// The file is checked whole before anything is returned, and refused with a message naming the file
// and the place: every member present with its type and no unknown member; a ring of at least three
// points, triangles whole (six numbers each, at least one); numbers in range (no 0 entry, no number
// past the region or sea count, no entry naming its own region or sea, no repeat within a list,
// native owners within the roster); every list symmetric (a region's land and far neighbours name it
// back, a region lists a sea exactly when the sea lists the region, seas name each other back); a
// region that is both a land and a far neighbour; at least one region; no more seas than regions (the
// sea arrays of the game have as many entries as there are regions); the victory count within
// 1..region count; bounds with min below max; and, when asked, the map id and the region count.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vec.h"

using MapRing = std::vector<tabula::Vec2>;

struct MapRegionData {
    std::vector<MapRing> outline;
    std::vector<tabula::Vec2> triangles;  // every three points one triangle
    tabula::Vec2 city;
    tabula::Vec2 army;
    tabula::Vec2 title;
    std::vector<int> neighbors;      // region numbers
    std::vector<int> far_neighbors;  // region numbers
    std::vector<int> sea_neighbors;  // sea numbers
    std::vector<int> native_owners;  // country ids
};

struct MapSeaData {
    std::vector<MapRing> outline;
    std::vector<tabula::Vec2> triangles;
    tabula::Vec2 ship;
    std::vector<int> neighbors;      // coastal regions, region numbers
    std::vector<int> sea_neighbors;  // sea numbers
};

struct MapData {
    int map = 0;
    int regions_for_win = 0;
    tabula::Rect bounds;
    std::vector<MapRing> land;
    std::vector<MapRegionData> regions;
    std::vector<MapSeaData> seas;
};

// What the file must also agree with; -1 for "any".
struct MapExpectations {
    int map = -1;
    int regions = -1;
    int countries = 278;  // native owners lie in 0 .. countries - 1
};

class MapDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads and checks one map; throws MapDataError, whose message begins with `name` (a file name).
MapData parse_map_data(std::string_view json_text, std::string_view name = "map",
                       const MapExpectations& expect = {});
MapData load_map_data(const std::string& path, const MapExpectations& expect = {});

// data/maps/map<id>.json of this build.
std::string map_data_path(int map_id);
