// Scene values for tests: the hand-made maps of tests/fixtures/maps and small rosters of plain colours.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "records/map_data.h"
#include "records/scene_values.h"

namespace scene_fixtures {

// map_a.json: map 0, six squares (two rows of three) with a sea to the east and one to the north.
// map_b.json: map 1, four squares in a row over one sea. map_c.json: map 2, three squares, no sea.
inline const char* const kFixtureMaps[] = {"map_a.json", "map_b.json", "map_c.json"};

inline std::string fixture_path(const std::string& name) { return std::string(TABULA_FIXTURES_DIR) + "/maps/" + name; }

inline std::shared_ptr<const MapData> fixture_map(const std::string& name) {
    return std::make_shared<const MapData>(load_map_data(fixture_path(name)));
}

// n countries, country j in the colour (j + 1) / 256 of red, each flag a 2 x 1 picture of its own.
inline std::shared_ptr<CountryLooks> plain_roster(int n) {
    auto looks = std::make_shared<CountryLooks>();
    for (int j = 0; j < n; ++j) {
        CountryLook c;
        c.map_color = tabula::Color{static_cast<float>(j + 1) / 256.0f, 0.5f, 0.25f, 1};
        c.uniform_color = tabula::Color{0.1f, 0.2f, 0.3f, 1};
        c.flag.width = 2;
        c.flag.height = 1;
        c.flag.rgba = {static_cast<std::uint8_t>(j), 0, 0, 255, 0, 0, 0, 255};
        looks->push_back(std::move(c));
    }
    return looks;
}

// The scene of one fixture map with the given roster (the game's when null).
inline SceneValues fixture_values(const std::string& name, std::shared_ptr<const CountryLooks> roster = nullptr) {
    SceneValues v;
    v.maps = {fixture_map(name)};
    v.map_id = v.maps[0]->map;
    v.countries = roster ? std::move(roster) : game_country_looks();
    return v;
}

}  // namespace scene_fixtures
