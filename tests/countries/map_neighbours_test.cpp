// Neighbouring regions of different owners show clearly different map colours: the check on a small
// hand-made map, then on every authored map that exists.
#include "map_neighbours.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "colour_distance.h"
#include "data_files.h"
#include "platform/countries_data.h"

using countries_test::neighbour_clashes;
using nlohmann::json;
using tabula::Rgb8;

TEST(NeighbourCheck, FindsCloseColoursAcrossBordersOnly) {
    // Regions 0-1-2-3 in a row (region numbers are id + 1; 0 and 9 are no regions and are skipped).
    const json map = json::parse(R"({"regions": [
        {"neighbors": [2, 0]}, {"neighbors": [1, 3]}, {"neighbors": [2, 4, 9]}, {"neighbors": [3]}]})");
    // Countries 0 and 1 nearly the same red, 2 blue, 3 a red like 0's but never next to it.
    const std::vector<Rgb8> colours = {{200, 30, 40}, {202, 32, 42}, {40, 60, 200}, {201, 31, 41}};
    const json scenarios = json::parse(R"([
        {"slot": 0, "owners": [0, 1, 2, 3], "armies": []},
        {"slot": 1, "owners": [0, 2, 2, 3], "armies": []},
        {"slot": 2, "owners": [1, 1, 1, 1], "armies": []}])");
    const auto clashes = neighbour_clashes(map, scenarios, colours, countries_test::kNeighbourMinDeltaE);
    ASSERT_EQ(clashes.size(), 1u);
    EXPECT_EQ(clashes[0].slot, 0);
    EXPECT_EQ(clashes[0].country_a, 0);
    EXPECT_EQ(clashes[0].country_b, 1);
    EXPECT_EQ(clashes[0].region_a, 0);
    EXPECT_EQ(clashes[0].region_b, 1);
    EXPECT_LT(clashes[0].delta_e, 2.0);

    // The same scenarios in an object, as the scenario file may hold them.
    EXPECT_EQ(neighbour_clashes(map, json{{"scenarios", scenarios}}, colours, 12.0).size(), 1u);
}

TEST(NeighbourCheck, RefusesMalformedFiles) {
    const std::vector<Rgb8> colours = {{0, 0, 0}, {255, 255, 255}};
    const json map = json::parse(R"({"regions": [{"neighbors": [2]}, {"neighbors": [1]}]})");
    EXPECT_THROW(neighbour_clashes(json::array(), json::array(), colours, 12), std::runtime_error);
    EXPECT_THROW(neighbour_clashes(map, json::parse(R"([{"slot": 0, "owners": [0]}])"), colours, 12), std::runtime_error);
    EXPECT_THROW(neighbour_clashes(map, json::parse(R"([{"slot": 0, "owners": [0, 5]}])"), colours, 12), std::runtime_error);
    EXPECT_THROW(neighbour_clashes(map, json::parse(R"({"owners": [0, 1]})"), colours, 12), std::runtime_error);
}

class AuthoredMap : public testing::TestWithParam<int> {};

TEST_P(AuthoredMap, NeighboursShowClearlyDifferentColours) {
    const int n = GetParam();
    const std::filesystem::path root(TABULA_SOURCE_DIR);
    const auto map_path = root / "data" / "maps" / ("map" + std::to_string(n) + ".json");
    const auto scen_path = root / "data" / "scenarios" / ("map" + std::to_string(n) + ".json");
    ASSERT_TRUE(data_file_present(map_path.string()));
    ASSERT_TRUE(data_file_present(scen_path.string()));
    const json map = json::parse(std::ifstream(map_path));
    const json scenarios = json::parse(std::ifstream(scen_path));
    std::vector<Rgb8> colours;
    for (const auto& c : tabula::load_countries(tabula::default_countries_path())) colours.push_back(c.map_color);
    const auto clashes = neighbour_clashes(map, scenarios, colours, countries_test::kNeighbourMinDeltaE);
    for (const auto& c : clashes) ADD_FAILURE() << "map " << n << ", " << countries_test::describe(c);
    EXPECT_TRUE(clashes.empty()) << "re-run tools/countries/make_countries.py: it keeps these pairs apart";
}

INSTANTIATE_TEST_SUITE_P(Maps, AuthoredMap, testing::Values(0, 1, 2));
