// The headless menu of the tests and benchmarks, with the folders of the game's and the fixture's
// built-in scenario tables.
#pragma once

#include <cstddef>
#include <string>

#include "menu/headless_menu.h"

inline const std::string kGameScenarios = std::string(TABULA_DATA_DIR) + "/scenarios";
// The game's own scenario table of a map.
inline std::string game_table_path(int map) { return kGameScenarios + "/map" + std::to_string(map) + ".json"; }
#ifdef TABULA_FIXTURES_DIR
inline const std::string kFixtureScenarios = std::string(TABULA_FIXTURES_DIR) + "/scenarios";
#endif
// The region count of the fixture scenario tables of every map.
inline constexpr std::size_t kFixtureRegions = 6;

#ifdef TABULA_FIXTURES_DIR
// The fixture options with the small tables of tests/fixtures/scenarios.
inline MenuWorldOptions fixture_tables() {
    MenuWorldOptions o;
    o.regions = {kFixtureRegions, kFixtureRegions, kFixtureRegions};
    o.scenarios_folder = kFixtureScenarios;
    return o;
}
#endif

