/*
 * Pins down what the map reader takes from the fixture files and the exact text it refuses bad
 * ones with. The refusal tests start from map_a.json as a JSON document, spoil one thing in a
 * copy, write it back to text and parse that, so edits pass through the same parser as a real
 * file. The helpers turn the thrown MapDataError into a string, which lets a table compare
 * messages. Region and sea numbers inside the files count from 1, while country ids and the
 * positions quoted in messages, such as regions[0], count from 0.
 */
#include "records/map_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/files.h"
#include "platform/json.h"
#include "scene_fixtures.h"

using nlohmann::json;
using scene_fixtures::fixture_path;

namespace {

// EXPECT is used because gtest's fatal ASSERT macros only work in functions returning void. After
// a failed read the parse therefore still runs on whatever data came back.
json fixture_json(const char* name) {
    const auto file = tabula::files::read_file(fixture_path(name));
    EXPECT_TRUE(file.ok) << file.error;
    return json::parse(file.data);
}

// Returns the message of the MapDataError, or "(accepted)" when the text parses. An exception of
// another type is not caught here and fails the calling test. The name map_a.json is only the
// label that messages start with; no file is opened.
std::string refusal_of_text(const std::string& text, const MapExpectations& expect = {}) {
    try {
        parse_map_data(text, "map_a.json", expect);
    } catch (const MapDataError& e) {
        return e.what();
    }
    return "(accepted)";
}

// The default expectations still bound the country ids: the table below expects 278 to be refused
// with the range 0..277.
std::string refusal(const json& doc, const MapExpectations& expect = {}) { return refusal_of_text(doc.dump(), expect); }

}  // namespace

TEST(MapData, ReadsTheFixtureMapsAsWritten) {
    const MapData a = load_map_data(fixture_path("map_a.json"));
    EXPECT_EQ(a.map, 0);
    EXPECT_EQ(a.regions_for_win, 3);
    EXPECT_EQ(a.bounds, (tabula::Rect{0, 0, 4, 3}));
    // Sizes that are indexed afterwards are checked with ASSERT, so that a short list ends the
    // test instead of being read past its end.
    ASSERT_EQ(a.land.size(), 1u);
    EXPECT_EQ(a.land[0].size(), 4u);
    ASSERT_EQ(a.regions.size(), 6u);
    ASSERT_EQ(a.seas.size(), 2u);
    // The top right square: land neighbours 2 and 6, both seas, native owner 1.
    const MapRegionData& r = a.regions[2];
    // These are numbers counted from 1, so the 2 and 6 here mean a.regions[1] and a.regions[5].
    EXPECT_EQ(r.neighbors, (std::vector<int>{2, 6}));
    EXPECT_TRUE(r.far_neighbors.empty());
    EXPECT_EQ(r.sea_neighbors, (std::vector<int>{1, 2}));
    EXPECT_EQ(r.native_owners, (std::vector<int>{1}));
    EXPECT_EQ(r.city, (tabula::Vec2{2.5f, 1.5f}));
    EXPECT_EQ(r.army, (tabula::Vec2{2.7f, 1.3f}));
    EXPECT_EQ(r.title, (tabula::Vec2{2.5f, 1.8f}));
    // Triangles are a flat list of corners, three to a triangle. The file's twelve numbers become
    // six points, hence two triangles for this square.
    ASSERT_EQ(r.triangles.size(), 6u);
    EXPECT_EQ(r.triangles[0], (tabula::Vec2{2, 1}));
    EXPECT_EQ(r.triangles[5], (tabula::Vec2{2, 2}));
    ASSERT_EQ(r.outline.size(), 1u);
    EXPECT_EQ(r.outline[0][2], (tabula::Vec2{3, 2}));
    // Far links are held on both sides: region 4 lists 6 here, and region 6 has to list 4 or the
    // file is refused.
    EXPECT_EQ(a.regions[3].far_neighbors, (std::vector<int>{6}));
    EXPECT_EQ(a.regions[1].native_owners, (std::vector<int>{0, 5}));
    EXPECT_TRUE(a.regions[3].native_owners.empty());
    EXPECT_EQ(a.seas[1].neighbors, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(a.seas[1].sea_neighbors, (std::vector<int>{1}));
    EXPECT_EQ(a.seas[1].ship, (tabula::Vec2{1.5f, 2.5f}));

    const MapData b = load_map_data(fixture_path("map_b.json"));
    EXPECT_EQ(b.map, 1);
    EXPECT_EQ(b.regions.size(), 4u);
    ASSERT_EQ(b.seas.size(), 1u);
    EXPECT_EQ(b.seas[0].neighbors, (std::vector<int>{1, 2, 3, 4}));

    const MapData c = load_map_data(fixture_path("map_c.json"));
    EXPECT_EQ(c.map, 2);
    EXPECT_EQ(c.regions.size(), 3u);
    // A map without seas is valid, whereas one without regions is refused.
    EXPECT_TRUE(c.seas.empty());
    EXPECT_EQ(c.regions[0].far_neighbors, (std::vector<int>{3}));
}

// Each case spoils one rule and expects the whole message, including the path to the offending
// place. For a link that is not returned, the path names the list that still holds it: emptying
// regions[3].far_neighbors is reported at regions[5].far_neighbors.
TEST(MapData, RefusesABadFileWithAMessageNamingThePlace) {
    const json good = fixture_json("map_a.json");
    // The untouched fixture has to pass first, otherwise a refusal below could come from the
    // fixture and not from the change. ASSERT stops the test in that case.
    ASSERT_EQ(refusal(good), "(accepted)");
    // A smallest map with one region and two seas, otherwise well formed and without any links, so
    // that the only thing left to refuse is that the seas outnumber the regions.
    const json one_region = json::parse(R"({"map": 0, "regions_for_win": 1, "bounds": [0, 0, 1, 1], "land": [],
        "regions": [{"outline": [[[0,0],[1,0],[1,1]]], "triangles": [0,0,1,0,1,1], "city": [0,0], "army": [0,0],
                     "title": [0,0], "neighbors": [], "far_neighbors": [], "sea_neighbors": [], "native_owners": []}],
        "seas": [{"outline": [[[0,0],[1,0],[1,1]]], "triangles": [0,0,1,0,1,1], "ship": [0,0], "neighbors": [], "sea_neighbors": []},
                 {"outline": [[[0,0],[1,0],[1,1]]], "triangles": [0,0,1,0,1,1], "ship": [0,0], "neighbors": [], "sea_neighbors": []}]})");
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        const char* message;
    } cases[] = {
        {"missing member", [](json& d) { d.erase("seas"); }, "map_a.json: missing member \"seas\""},
        {"unknown member", [](json& d) { d["regions"][0]["neighbours"] = json::array(); },
         "map_a.json: regions[0]: unknown member \"neighbours\""},
        {"list of another type", [](json& d) { d["regions"] = json::object(); }, "map_a.json: regions: must be an array"},
        {"point of another type", [](json& d) { d["regions"][0]["city"] = "here"; },
         "map_a.json: regions[0].city: a point must be [x, y]"},
        {"coordinate out of range", [](json& d) { d["seas"][1]["ship"][1] = 1e300; }, "map_a.json: seas[1].ship[1]: is out of range"},
        {"ring of two points", [](json& d) { d["regions"][1]["outline"][0] = json::parse("[[0,0],[1,1]]"); },
         "map_a.json: regions[1].outline[0]: a ring needs at least three points"},
        {"region without outline", [](json& d) { d["regions"][1]["outline"] = json::array(); },
         "map_a.json: regions[1].outline: a region needs an outline"},
        {"triangles cut short", [](json& d) { d["regions"][2]["triangles"].erase(11); },
         "map_a.json: regions[2].triangles: 11 numbers do not make whole triangles (six numbers each, at least one)"},
        {"no triangle", [](json& d) { d["seas"][0]["triangles"] = json::array(); },
         "map_a.json: seas[0].triangles: 0 numbers do not make whole triangles (six numbers each, at least one)"},
        {"region number 0", [](json& d) { d["regions"][0]["neighbors"] = {0, 4}; },
         "map_a.json: regions[0].neighbors[0]: 0 is no region number (1..6)"},
        {"region number past the count", [](json& d) { d["regions"][0]["neighbors"] = {2, 4, 7}; },
         "map_a.json: regions[0].neighbors[2]: 7 is no region number (1..6)"},
        {"sea number past the count", [](json& d) { d["regions"][0]["sea_neighbors"] = {3}; },
         "map_a.json: regions[0].sea_neighbors[0]: 3 is no sea number (1..2)"},
        {"coastal region past the count", [](json& d) { d["seas"][0]["neighbors"] = {3, 6, 9}; },
         "map_a.json: seas[0].neighbors[2]: 9 is no region number (1..6)"},
        {"fraction", [](json& d) { d["regions"][0]["neighbors"] = {2, 4.5}; },
         "map_a.json: regions[0].neighbors[1]: must be a whole number"},
        {"region naming itself", [](json& d) { d["regions"][0]["neighbors"] = {1, 2, 4}; },
         "map_a.json: regions[0].neighbors[0]: the region names itself"},
        {"sea naming itself", [](json& d) { d["seas"][0]["sea_neighbors"] = {1, 2}; },
         "map_a.json: seas[0].sea_neighbors[0]: the sea names itself"},
        {"repeat", [](json& d) { d["regions"][0]["neighbors"] = {2, 4, 2}; }, "map_a.json: regions[0].neighbors[2]: 2 is listed twice"},
        {"land neighbour not named back", [](json& d) { d["regions"][0]["neighbors"] = {2, 4, 5}; },
         "map_a.json: regions[0].neighbors: lists regions[4], whose neighbors do not list it back"},
        {"far neighbour not named back", [](json& d) { d["regions"][3]["far_neighbors"] = json::array(); },
         "map_a.json: regions[5].far_neighbors: lists regions[3], whose far_neighbors do not list it back"},
        {"far neighbour that is a land neighbour", [](json& d) {
             // Both directions are set, so the far link is properly returned and the clash with
             // the existing land link between regions 1 and 2 is what gets reported.
             d["regions"][0]["far_neighbors"] = {2};
             d["regions"][1]["far_neighbors"] = {1};
         },
         "map_a.json: regions[0].far_neighbors[0]: 2 is a land neighbour already"},
        {"sea not naming its coast", [](json& d) { d["regions"][4]["sea_neighbors"] = {1}; },
         "map_a.json: regions[4].sea_neighbors: lists seas[0], whose neighbors do not list it back"},
        {"coast not naming its sea", [](json& d) { d["seas"][0]["neighbors"] = {3, 5, 6}; },
         "map_a.json: seas[0].neighbors: lists regions[4], whose sea_neighbors do not list it back"},
        {"seas not naming each other", [](json& d) { d["seas"][1]["sea_neighbors"] = json::array(); },
         "map_a.json: seas[0].sea_neighbors: lists seas[1], whose sea_neighbors do not list it back"},
        {"native owner past the roster", [](json& d) { d["regions"][0]["native_owners"] = {278}; },
         "map_a.json: regions[0].native_owners[0]: 278 is no country id (0..277)"},
        {"native owner -1", [](json& d) { d["regions"][0]["native_owners"] = {-1}; },
         "map_a.json: regions[0].native_owners[0]: -1 is no country id (0..277)"},
        {"no region", [](json& d) { d["regions"] = json::array(); d["seas"] = json::array(); },
         "map_a.json: regions: a map needs at least one region"},
        {"more seas than regions", [&](json& d) { d = one_region; },
         "map_a.json: seas: 2 seas but 1 regions: the game keeps the seas in arrays as long as the region list"},
        {"victory count past the regions", [](json& d) { d["regions_for_win"] = 7; },
         "map_a.json: regions_for_win: 7 is no victory count (1..6)"},
        {"victory count 0", [](json& d) { d["regions_for_win"] = 0; }, "map_a.json: regions_for_win: 0 is no victory count (1..6)"},
        {"map id", [](json& d) { d["map"] = 3; }, "map_a.json: map: 3 is no map id (0..2)"},
        {"bounds inverted", [](json& d) { d["bounds"] = {0, 0, 0, 3}; },
         "map_a.json: bounds: the minimum must lie below the maximum"},
        {"bounds of three numbers", [](json& d) { d["bounds"] = {0, 0, 4}; },
         "map_a.json: bounds: must be [xmin, ymin, xmax, ymax]"},
    };
    // The document is copied anew for each case, so changes do not add up, and c.what tells which
    // case failed.
    for (const Case& c : cases) {
        json doc = good;
        c.change(doc);
        EXPECT_EQ(refusal(doc), c.message) << c.what;
    }

    // What the game expects of the file.
    MapExpectations map1;
    // Each expectation object sets a single field and leaves the others at their defaults, so only
    // that demand can turn the good file away.
    map1.map = 1;
    EXPECT_EQ(refusal(good, map1), "map_a.json: map: the file is map 0, expected map 1");
    MapExpectations europe;
    europe.regions = 238;
    EXPECT_EQ(refusal(good, europe), "map_a.json: regions: the map has 6 regions, the game expects 238");
    MapExpectations small_roster;
    // Region 2 of the fixture has the native owners 0 and 5. With five countries the ids run from
    // 0 to 4, so the second entry is refused although the default roster accepts it.
    small_roster.countries = 5;
    EXPECT_EQ(refusal(good, small_roster), "map_a.json: regions[1].native_owners[1]: 5 is no country id (0..4)");
}

TEST(MapData, RefusesWhatIsNoMapFile) {
    // Only the start of the message is compared, since the rest is the JSON library's own wording.
    // The lambda gives false both when nothing is thrown and when the prefix differs.
    EXPECT_EQ([] {
        try {
            parse_map_data("{\"map\": 0,", "broken.json");
        } catch (const MapDataError& e) {
            return std::string(e.what()).rfind("broken.json: not JSON: ", 0) == 0;
        }
        return false;
    }(), true);
    // A member given twice (which a JSON object can hold) is refused, not read one way or the other.
    std::string twice = fixture_json("map_a.json").dump();
    // Position 1 is just behind the opening brace, so the text holds "map" twice. This has to be
    // done on the text, because a json object keeps one value per key and could not carry the
    // repeat through refusal().
    twice.insert(1, "\"map\": 2, ");
    EXPECT_EQ(refusal_of_text(twice), "map_a.json: member \"map\" given twice");
    const std::string missing = fixture_path("no_such_map.json");
    try {
        load_map_data(missing);
        // Reached only if the load returns normally; without it a reader that accepts a missing
        // file would pass unnoticed.
        ADD_FAILURE() << "a missing file was read";
    } catch (const MapDataError& e) {
        // The message must begin with the full path as it was given; the reason after the colon is
        // left open.
        EXPECT_EQ(std::string(e.what()).rfind(missing + ": ", 0), 0u) << e.what();
    }
    // The map id goes into the file name unchanged, so map 1 is map1.json. Only the path is
    // compared here, nothing is loaded.
    EXPECT_EQ(map_data_path(1), std::string(TABULA_DATA_DIR) + "/maps/map1.json");
}
