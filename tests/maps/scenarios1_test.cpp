// The built-in scenarios of map 1 against the rows of their tables, and what their years must show:
// the teams at war meet on land, the Confederacy broke away from the Union, the lands Mexico lost
// in 1848 are still Mexico's in 1846, and the Thirteen Colonies lie within today's United States.
#include "maps/map_checks.h"
#include "maps/map_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mapcheck;

namespace {

const std::string kData = std::string(TABULA_SOURCE_DIR) + "/data";
constexpr int kRegions = 162;
constexpr int kCountries = 278;
constexpr int kUS = 184, kMexico = 186, kCSA = 213, kColonies = 212, kEngland = 0;

const std::vector<TableRow>& rows() {
    static const std::vector<TableRow> r = {
        {0, "2020", 28, 28, {{184, 44}, {188, 24}, {186, 20}, {189, 16}}, {184, 184, 184, 184, 184, 184}, 211,
         {6, 12, 27, 29, 43}, 161, {range(184, 185), {186}, range(205, 211), {187, 201, 202, 203, 204}, range(188, 200)}},
        {1, "1861", 24, 34, {{184, 29}, {188, 23}, {186, 20}, {0, 16}, {189, 16}}, {184, 184, 184, 184, 184, 184}, 191,
         {4, 11, 27, 29, 37}, 161, {{184}, {213}}},
        {2, "1846", 24, 33, {{184, 36}, {186, 27}, {188, 23}, {0, 16}, {189, 16}}, {184, 184, 184, 184, 184, 184}, 191,
         {4, 14, 29, 32, 37}, 161, {{184}, {186}}},
        {3, "1775", 7, 22, {{214, 105}, {0, 21}, {10, 20}, {212, 11}}, {0, 212, 212, 212, 212, 212}, 214,
         {2, 6, 10, 13, 22}, 153, {{0}, {212}, {3, 7, 214}}},
    };
    return r;
}

const std::vector<Scenario>& scenarios() {
    static const std::vector<Scenario> s = readScenarios(1, kRegions);
    return s;
}

const Scenario& slot(int s) { return slotOf(scenarios(), s); }

std::vector<int> regionsOf(const Scenario& sc, int country) {
    std::vector<int> out;
    for (size_t r = 0; r < sc.owners.size(); ++r)
        if (sc.owners[r] == country) out.push_back(static_cast<int>(r));
    return out;
}

}  // namespace

TEST(Map1Scenarios, SlotsZeroToThreeInOrder) {
    ASSERT_EQ(scenarios().size(), 4u);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(scenarios()[static_cast<size_t>(s)].slot, s);
}

TEST(Map1Scenarios, EveryRowOfTheTables) {
    for (const auto& row : rows()) expectTableRow(scenarios(), row, kRegions, kCountries);
}

TEST(Map1Scenarios, TeamsAtWarMeetOnLand) {
    // The two teams of 1861, 1846 and 1775 start at war: each side can march on the other.
    const auto m = readMap(kData + "/maps/map1.json");
    const struct { int slot; int a; int b; } wars[] = {{1, kUS, kCSA}, {2, kUS, kMexico}, {3, kEngland, kColonies}};
    for (const auto& w : wars) {
        const auto& sc = slot(w.slot);
        int borders = 0;
        for (int r : regionsOf(sc, w.a))
            for (int n : m.regions[static_cast<size_t>(r)].neighbors) borders += sc.owners[static_cast<size_t>(n - 1)] == w.b ? 1 : 0;
        EXPECT_GT(borders, 0) << "slot " << w.slot << ": " << w.a << " and " << w.b << " share no border";
    }
}

TEST(Map1Scenarios, TheYearsAgreeWithEachOther) {
    const auto& now = slot(0);
    const auto& civilWar = slot(1);
    const auto& mexicanWar = slot(2);
    const auto& revolution = slot(3);
    // The Confederacy is made of states of the Union of 1846 and of today.
    for (int r : regionsOf(civilWar, kCSA)) {
        EXPECT_EQ(now.owners[static_cast<size_t>(r)], kUS) << "region " << r;
        EXPECT_EQ(mexicanWar.owners[static_cast<size_t>(r)], kUS) << "region " << r;
    }
    // In 1846 Mexico holds its land of today and the 27 - 20 = 7 regions it gave up in 1848, which
    // are American today and in 1861.
    const auto mexico1846 = regionsOf(mexicanWar, kMexico);
    int ceded = 0;
    for (int r : mexico1846) {
        const int today = now.owners[static_cast<size_t>(r)];
        EXPECT_TRUE(today == kMexico || today == kUS) << "region " << r;
        if (today == kUS) {
            ++ceded;
            EXPECT_EQ(civilWar.owners[static_cast<size_t>(r)], kUS) << "region " << r;
        }
    }
    EXPECT_EQ(ceded, 7);
    for (int r : regionsOf(now, kMexico)) EXPECT_EQ(mexicanWar.owners[static_cast<size_t>(r)], kMexico) << "region " << r;
    // The Thirteen Colonies lie within the United States of today.
    for (int r : regionsOf(revolution, kColonies)) EXPECT_EQ(now.owners[static_cast<size_t>(r)], kUS) << "region " << r;
}
