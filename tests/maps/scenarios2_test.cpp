// The built-in scenarios of map 2 ("400" and "-200") against the rows of their tables: countries
// holding regions, regions with a start army, the owners with the most regions, the telling rows
// and the teams.
#include "maps/map_checks.h"
#include "maps/map_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mapcheck;

namespace {

const std::string kData = std::string(TABULA_SOURCE_DIR) + "/data";
constexpr int kRegions = 180;
constexpr int kCountries = 278;

const std::vector<TableRow>& rows() {
    static const std::vector<TableRow> r = {
        {0, "400", 43, 53, {{58, 62}, {59, 42}, {127, 6}, {105, 4}}, {58, 58, 58, 58, 58, 58}, 120, {19, 20, 23, 24, 40}, 178,
         {{58}, {59}, {78, 84, 99}}},
        {1, "-200", 103, 79, {{128, 10}, {177, 7}, {135, 6}, {253, 6}}, {142, 128, 128, 141, 58, 58}, 115, {3, 4, 6, 7, 8}, 178,
         {{58}, {142}, {128, 277}, {221}, range(253, 256), {179, 180, 216}}},
    };
    return r;
}

const std::vector<Scenario>& scenarios() {
    static const std::vector<Scenario> s = readScenarios(2, kRegions);
    return s;
}

}  // namespace

TEST(Map2Scenarios, SlotsZeroAndOneInOrder) {
    ASSERT_EQ(scenarios().size(), 2u);
    EXPECT_EQ(scenarios()[0].slot, 0);
    EXPECT_EQ(scenarios()[1].slot, 1);
}

TEST(Map2Scenarios, EveryRowOfTheTables) {
    for (const auto& row : rows()) expectTableRow(scenarios(), row, kRegions, kCountries);
}

TEST(Map2Scenarios, ArmiesStandOnTheirMarkers) {
    const auto& m = readMap(kData + "/maps/map2.json");
    for (const auto& sc : scenarios())
        for (int a : sc.armies) {
            ASSERT_LT(static_cast<size_t>(a), m.regions.size());
            EXPECT_TRUE(inside(m.regions[static_cast<size_t>(a)].army, m.regions[static_cast<size_t>(a)].outline)) << "region " << a;
        }
}
