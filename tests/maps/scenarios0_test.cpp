// The built-in scenarios of map 0 against the rows of their tables: countries holding regions,
// regions with a start army, the owners with the most regions, the telling rows and the teams.
#include "maps/map_checks.h"
#include "maps/map_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace mapcheck;

namespace {

const std::string kData = std::string(TABULA_SOURCE_DIR) + "/data";
constexpr int kRegions = 238;
constexpr int kCountries = 278;

const std::vector<TableRow>& rows() {
    static const std::vector<TableRow> r = {
        {0, "2013", 56, 76, {{11, 34}, {17, 14}, {0, 12}, {7, 12}, {12, 12}}, {3, 4, 6, 5, 33, 30}, 11, {0, 1, 3, 5, 8}, 237,
         {join({range(0, 1), range(3, 4), range(6, 10), range(14, 17), range(19, 21), range(23, 26), range(28, 30),
                range(32, 33), range(35, 36), {38}}),
          {11, 12, 13, 37, 40, 41}, {42, 44, 45, 47, 48, 50}, range(51, 55), {18, 22}, {46, 49}}},
        {1, "1950", 42, 63, {{158, 61}, {17, 14}, {0, 12}, {7, 12}}, {3, 4, 6, 5, 159, 159}, 158, {0, 1, 3, 5, 8}, 237,
         {{14, 15, 24, 29, 32, 38, 158, 183}, join({{0}, range(3, 4), range(6, 10), {17}, range(19, 21), {28, 182}})}},
        {2, "1941", 16, 56, {{157, 65}, {158, 60}, {0, 24}, {7, 18}}, {157, 157, 157, 5, 157, 157}, 157, {1, 8, 11, 14, 18}, 237,
         {{9, 22, 38, 157}, {0, 158}}},
        {3, "1939", 31, 57, {{158, 52}, {7, 26}, {0, 24}, {157, 17}}, {3, 4, 6, 5, 159, 159}, 157, {0, 1, 5, 8, 11}, 237,
         {{9, 22, 38, 157}, join({{0, 7}, range(14, 15), range(158, 159)}), {3, 4, 6}, {19, 20}}},
        {4, "1914", 24, 57, {{162, 67}, {17, 27}, {7, 22}, {0, 20}}, {3, 4, 6, 5, 163, 163}, 161, {0, 1, 6, 7, 8}, 237,
         {{17, 161, 163}, {0, 4, 7, 31, 35, 162}}},
        {5, "1812", 31, 62, {{17, 51}, {162, 49}, {2, 18}, {7, 16}}, {3, 7, 7, 5, 2, 2}, 164, {0, 2, 3, 5, 7}, 217,
         {join({{3, 5}, range(7, 9), {60, 64}}), join({{0, 2, 18}, range(95, 96), {162}})}},
        {6, "1700", 35, 60, {{17, 59}, {162, 31}, {8, 17}, {2, 14}, {173, 14}}, {3, 8, 8, 5, 2, 2}, 164, {0, 1, 5, 7, 17}, 225,
         {join({{0, 3}, range(17, 18), {56, 169}}), {19, 61, 154, 162, 164, 173, 174},
          join({range(7, 8), {10, 60, 64, 91, 165}, range(175, 176)})}},
    };
    return r;
}

const std::vector<Scenario>& scenarios() {
    static const std::vector<Scenario> s = readScenarios(0, kRegions);
    return s;
}

const Scenario& slot(int s) { return slotOf(scenarios(), s); }

}  // namespace

TEST(Map0Scenarios, SlotsZeroToSixInOrder) {
    ASSERT_EQ(scenarios().size(), 7u);
    for (int s = 0; s < 7; ++s) EXPECT_EQ(scenarios()[static_cast<size_t>(s)].slot, s);
}

TEST(Map0Scenarios, EveryRowOfTheTables) {
    for (const auto& row : rows()) expectTableRow(scenarios(), row, kRegions, kCountries);
}

TEST(Map0Scenarios, RegionsZeroToFiveAndTheLastKeepTheirPlaces) {
    // In the present-day scenario regions 0 to 5 lie in the Netherlands, Belgium, Luxembourg,
    // Switzerland, Slovenia and Croatia, and region 237 in Russia.
    const auto& now = slot(0);
    EXPECT_EQ(std::vector<int>(now.owners.begin(), now.owners.begin() + 6), (std::vector<int>{3, 4, 6, 5, 33, 30}));
    EXPECT_EQ(now.owners[237], 11);
    const auto& m = readMap(kData + "/maps/map0.json");
    // Every army stands on a region that has an army marker inside it.
    for (const auto& sc : scenarios())
        for (int a : sc.armies) EXPECT_TRUE(inside(m.regions[static_cast<size_t>(a)].army, m.regions[static_cast<size_t>(a)].outline));
}

TEST(Map0Scenarios, TheTutorialGameOf1914) {
    // The tutorial plays slot 4 as the German Empire (161). It taps its regions 150, 237, 129, 144
    // and 153 (armies in the last four), attacks from 237 into 20, from 129 into 127, from 144 into
    // 1 and from 153 into 177, all of them enemy regions next to the attacking army, and it starts
    // at war with several countries.
    const auto& sc = slot(4);
    const auto& m = readMap(kData + "/maps/map0.json");
    const std::set<int> armies(sc.armies.begin(), sc.armies.end());
    for (int r : {150, 237, 129, 144, 153}) EXPECT_EQ(sc.owners[static_cast<size_t>(r)], 161) << "region " << r;
    for (int r : {237, 129, 144, 153}) EXPECT_TRUE(armies.count(r)) << "army in region " << r;
    const std::set<int> entente{0, 4, 7, 31, 35, 162};  // at war with the team of 161
    const std::vector<std::pair<int, int>> attacks{{237, 20}, {129, 127}, {144, 1}, {153, 177}};
    for (auto [from, to] : attacks) {
        EXPECT_TRUE(entente.count(sc.owners[static_cast<size_t>(to)])) << "region " << to << " is no enemy";
        const auto& n = m.regions[static_cast<size_t>(from)].neighbors;
        EXPECT_NE(std::find(n.begin(), n.end(), to + 1), n.end()) << "region " << to << " is not next to " << from;
    }
    int enemies = 0;
    std::set<int> owners(sc.owners.begin(), sc.owners.end());
    for (int c : entente) enemies += owners.count(c) ? 1 : 0;
    EXPECT_GE(enemies, 3);
}
