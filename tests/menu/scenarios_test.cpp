// The built-in scenarios: their teams as the game's scenario tables give them, the owner and army
// tables read from data/scenarios with the counts derived from them, the clean maps, the empty slots,
// and the checks that refuse a bad table file.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data_files.h"
#include "menu/menu_world_fixture.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/temp_dir.h"
#include "records/builtin_scenarios.h"

using tabula::kNO;
using tabula::kNull;
using tabula::kYES;

namespace {

// Returns the indexes whose entry is "YES", as a set, so a comparison ignores order and a failure
// prints the slots. Entries that are "NO" and entries that are unset are left out alike, so an
// empty result does not tell the two apart, nor a short array from a full one.
std::set<int> yes_slots(const tabula::StrArray& a) {
    std::set<int> out;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] == kYES) out.insert(static_cast<int>(i));
    return out;
}

// Builds the code in the fixed order a, t, p, s, so the strings in the tables must keep that
// order: "tps" can match, "pts" cannot. The war flag has no letter here and is checked on its own
// by the callers.
std::string in_team(const DataClass_Team& t) {
    std::string s;
    if (t.Team_Ctrs_Between_Alliance == kYES) s += 'a';
    if (t.Team_Ctrs_Between_Trade == kYES) s += 't';
    if (t.Team_Ctrs_Between_Pact == kYES) s += 'p';
    if (t.Team_Ctrs_Between_Pass == kYES) s += 's';
    return s;
}

// What one team slot of a scenario must look like once the menu has started.
struct TeamRow {
    int slot;
    int members;  // counted by hand from the table's ranges
    // Lowest and highest country id in the team. The ids between them need not all belong to it:
    // 28 members between 0 and 38 leave 11 of those 39 ids outside the team.
    int first, last;
    const char* in_team;  // a alliance, t trade, p pact, s pass
    // Other team slots, not country ids. In map 0, slot 3, team 2 lists {1, 3, 4}: it is at war
    // with 1, and has both alliance and trade with 3 and 4. A team in `listed` therefore shows up
    // in at least one of the other three sets.
    std::set<int> listed, war, alliance, trade;
};
// One built-in scenario: the map index counted from 0, the slot in that map's scenario list, and
// the value expected in Game_GameAge_ID.
struct ScenarioRow {
    int map, slot, age;
    std::vector<TeamRow> teams;
};

// The table is a function-local static, built on the first call and returned by reference, so the
// tests can loop over it without copying the nested vectors and sets.
const std::vector<ScenarioRow>& team_tables() {
    static const std::vector<ScenarioRow> rows = {
        {0, 0, 1, {{1, 28, 0, 38, "atps", {5, 6}, {}, {}, {5, 6}},
                   {2, 6, 11, 41, "tp", {5}, {}, {}, {5}},
                   {3, 6, 42, 50, "t", {4}, {}, {}, {4}},
                   {4, 5, 51, 55, "t", {3}, {}, {}, {3}},
                   {5, 2, 18, 22, "tps", {1, 2}, {}, {}, {1, 2}},
                   {6, 2, 46, 49, "tps", {1}, {}, {}, {1}}}},
        {0, 1, 2, {{1, 8, 14, 183, "atps", {}, {}, {}, {}}, {2, 14, 0, 182, "atps", {}, {}, {}, {}}}},
        {0, 2, 2, {{1, 4, 9, 157, "atps", {2}, {2}, {}, {}}, {2, 2, 0, 158, "atps", {1}, {1}, {}, {}}}},
        {0, 3, 2, {{1, 4, 9, 157, "atps", {2, 3, 4}, {2, 3, 4}, {}, {}},
                   {2, 6, 0, 159, "atps", {1, 3, 4}, {1}, {3, 4}, {3, 4}},
                   {3, 3, 3, 6, "atps", {1, 2, 4}, {1}, {2, 4}, {2, 4}},
                   {4, 2, 19, 20, "atps", {1, 2, 3}, {1}, {2, 3}, {2, 3}}}},
        {0, 4, 3, {{1, 3, 17, 163, "atps", {2}, {2}, {}, {}}, {2, 6, 0, 162, "atps", {1}, {1}, {}, {}}}},
        {0, 5, 4, {{1, 7, 3, 64, "atps", {2}, {2}, {}, {}}, {2, 6, 0, 162, "atps", {1}, {1}, {}, {}}}},
        {0, 6, 5, {{1, 6, 0, 169, "atps", {2}, {2}, {}, {}},
                   {2, 7, 19, 174, "atps", {1}, {1}, {}, {}},
                   {3, 9, 7, 176, "ap", {}, {}, {}, {}}}},
        {1, 0, 1, {{1, 2, 184, 185, "atp", {3, 4}, {}, {}, {3, 4}},
                   {2, 1, 186, 186, "", {3, 4, 5}, {}, {}, {3, 4, 5}},
                   {3, 7, 205, 211, "tp", {1, 2, 4, 5}, {}, {}, {1, 2, 4, 5}},
                   {4, 5, 187, 204, "tp", {1, 2, 3}, {}, {}, {1, 2, 3}},
                   {5, 13, 188, 200, "tp", {2, 3}, {}, {}, {2, 3}}}},
        {1, 1, 4, {{1, 1, 184, 184, "", {2}, {2}, {}, {}}, {2, 1, 213, 213, "", {1}, {1}, {}, {}}}},
        {1, 2, 4, {{1, 1, 184, 184, "", {2}, {2}, {}, {}}, {2, 1, 186, 186, "", {1}, {1}, {}, {}}}},
        {1, 3, 5, {{1, 1, 0, 0, "", {2}, {2}, {}, {}},
                   {2, 1, 212, 212, "", {1, 3}, {1}, {3}, {3}},
                   {3, 3, 3, 214, "tp", {2}, {}, {2}, {2}}}},
        {2, 0, 6, {{1, 1, 58, 58, "", {2, 3}, {3}, {2}, {2}},
                   {2, 1, 59, 59, "", {1}, {}, {1}, {1}},
                   {3, 3, 78, 99, "tps", {1}, {1}, {}, {}}}},
        {2, 1, 7, {{1, 1, 58, 58, "", {2}, {2}, {}, {}},
                   {2, 1, 142, 142, "", {1}, {1}, {}, {}},
                   {3, 2, 128, 277, "atps", {4}, {4}, {}, {}},
                   {4, 1, 221, 221, "", {3}, {3}, {}, {}},
                   {5, 4, 253, 256, "atps", {}, {}, {}, {}},
                   {6, 3, 179, 216, "atps", {}, {}, {}, {}}}},
    };
    return rows;
}

// The rows of the scenario tables that the owner and army data must meet.
struct RegionRow {
    int map, slot;
    // `holders` counts the countries with at least one region, country 0 included; `armies` counts
    // the regions that carry an army, not the countries that own them.
    int holders, armies;
    std::vector<std::pair<int, int>> most;  // country id, regions; ties at the fourth place included
    // Owners of regions 0 to 5. Exactly six values are needed, because the test compares the whole
    // vector with the first six owners.
    std::vector<int> owners0to5;
    int last_owner;
    // The five lowest region ids with an army, in ascending order; five are needed for the same
    // whole-vector comparison.
    std::vector<int> first_armies;
    int last_army;
};

// Holds one row for every scenario in team_tables(), in the same order, but the two tables are
// read by separate tests and nothing ties them together. A scenario added to one needs its row
// added to the other by hand.
const std::vector<RegionRow>& region_rows() {
    static const std::vector<RegionRow> rows = {
        {0, 0, 56, 76, {{11, 34}, {17, 14}, {0, 12}, {7, 12}, {12, 12}}, {3, 4, 6, 5, 33, 30}, 11, {0, 1, 3, 5, 8}, 237},
        {0, 1, 42, 63, {{158, 61}, {17, 14}, {0, 12}, {7, 12}}, {3, 4, 6, 5, 159, 159}, 158, {0, 1, 3, 5, 8}, 237},
        {0, 2, 16, 56, {{157, 65}, {158, 60}, {0, 24}, {7, 18}}, {157, 157, 157, 5, 157, 157}, 157, {1, 8, 11, 14, 18}, 237},
        {0, 3, 31, 57, {{158, 52}, {7, 26}, {0, 24}, {157, 17}}, {3, 4, 6, 5, 159, 159}, 157, {0, 1, 5, 8, 11}, 237},
        {0, 4, 24, 57, {{162, 67}, {17, 27}, {7, 22}, {0, 20}}, {3, 4, 6, 5, 163, 163}, 161, {0, 1, 6, 7, 8}, 237},
        {0, 5, 31, 62, {{17, 51}, {162, 49}, {2, 18}, {7, 16}}, {3, 7, 7, 5, 2, 2}, 164, {0, 2, 3, 5, 7}, 217},
        {0, 6, 35, 60, {{17, 59}, {162, 31}, {8, 17}, {2, 14}, {173, 14}}, {3, 8, 8, 5, 2, 2}, 164, {0, 1, 5, 7, 17}, 225},
        {1, 0, 28, 28, {{184, 44}, {188, 24}, {186, 20}, {189, 16}}, {184, 184, 184, 184, 184, 184}, 211, {6, 12, 27, 29, 43}, 161},
        {1, 1, 24, 34, {{184, 29}, {188, 23}, {186, 20}, {0, 16}, {189, 16}}, {184, 184, 184, 184, 184, 184}, 191, {4, 11, 27, 29, 37}, 161},
        {1, 2, 24, 33, {{184, 36}, {186, 27}, {188, 23}, {0, 16}, {189, 16}}, {184, 184, 184, 184, 184, 184}, 191, {4, 14, 29, 32, 37}, 161},
        {1, 3, 7, 22, {{214, 105}, {0, 21}, {10, 20}, {212, 11}}, {0, 212, 212, 212, 212, 212}, 214, {2, 6, 10, 13, 22}, 153},
        {2, 0, 43, 53, {{58, 62}, {59, 42}, {127, 6}, {105, 4}}, {58, 58, 58, 58, 58, 58}, 120, {19, 20, 23, 24, 40}, 178},
        {2, 1, 103, 79, {{128, 10}, {177, 7}, {135, 6}, {253, 6}}, {142, 128, 128, 141, 58, 58}, 115, {3, 4, 6, 7, 8}, 178},
    };
    return rows;
}

// Number of regions by map index. Region ids start at 0, so the last region of map 0 is 237, which
// is also where several of its rows expect the last army.
constexpr int kRegionCounts[3] = {238, 162, 180};

// Every team slot of a record set up and never filled: "Null", switched off, every flag "NO".
void expect_untouched_team(const DataClass_Scenario& s, std::size_t t, const std::string& where) {
    // The lookups here use slots 0 to 15, so the record passed in must have been made with 16
    // teams; a world built with fewer must not use this helper.
    EXPECT_EQ(s.Teams_Names[t], kNull) << where << " team " << t;
    EXPECT_EQ(s.Teams_IsOn[t], kNO) << where << " team " << t;
    EXPECT_EQ(in_team(*s.Teams_Datas[t]), "") << where << " team " << t;
    EXPECT_EQ(s.Teams_Datas[t]->Team_Ctrs_Between_War, kNO) << where << " team " << t;
    // The size is checked separately because yes_slots() gives an empty set for an empty array
    // too, and the checks after this one would then pass without any slot having been set up.
    EXPECT_EQ(s.Teams_Datas[t]->Team_Teams_IsOn.size(), 16u);
    EXPECT_TRUE(yes_slots(s.Teams_Datas[t]->Team_Teams_IsOn).empty()) << where << " team " << t;
    EXPECT_TRUE(yes_slots(s.Teams_Datas[t]->Team_Teams_Attitude_War).empty()) << where << " team " << t;
}

}  // namespace

TEST(BuiltInScenarios, TeamsAsTheScenarioTablesGiveThem) {
    MenuWorld w(fixture_tables());
    // ManualStart builds the scenario records, so it has to run before anything is read from the
    // menu.
    w.menu.ManualStart();
    for (const ScenarioRow& row : team_tables()) {
        const std::string where = "map " + std::to_string(row.map) + " slot " + std::to_string(row.slot);
        // Stops the test here if the slot is off; otherwise every team check below would fail as
        // well and hide the cause.
        ASSERT_EQ((*w.menu.Map_Scenarios_IsOn(row.map))[static_cast<std::size_t>(row.slot)], kYES) << where;
        const DataClass_Scenario& s = scenario(w.menu, row.map, row.slot);
        EXPECT_EQ(s.Game_GameAge_ID, row.age) << where;
        // Collects the team slots the row describes, so that the loop at the end can check all the
        // others as untouched.
        std::set<std::size_t> named;
        for (const TeamRow& t : row.teams) {
            const auto j = static_cast<std::size_t>(t.slot);
            named.insert(j);
            const std::string team = where + " team " + std::to_string(t.slot);
            EXPECT_EQ(s.Teams_IsOn[j], kYES) << team;
            EXPECT_EQ(s.Teams_Names[j], kNull) << team;  // until the menu texts name it
            // Ctrs_Teams holds one team slot per country, so a country can be in one team at most,
            // and 0 stands for no team. Walking it by country id leaves `members` in ascending
            // order, which makes front() and back() the lowest and highest id.
            std::vector<int> members;
            for (std::size_t c = 0; c < s.Ctrs_Teams.size(); ++c)
                if (s.Ctrs_Teams[c] == t.slot) members.push_back(static_cast<int>(c));
            // This has to be an ASSERT: each row expects at least one member, so a matching count
            // also proves the vector is not empty before front() and back() are called on it.
            ASSERT_EQ(static_cast<int>(members.size()), t.members) << team;
            EXPECT_EQ(members.front(), t.first) << team;
            EXPECT_EQ(members.back(), t.last) << team;
            const DataClass_Team& rec = *s.Teams_Datas[j];
            EXPECT_EQ(in_team(rec), t.in_team) << team;
            // War among a team's own countries is off in all the tables. War between teams is a
            // separate matter, held in Team_Teams_Attitude_War.
            EXPECT_EQ(rec.Team_Ctrs_Between_War, kNO) << team;
            EXPECT_EQ(yes_slots(rec.Team_Teams_IsOn), t.listed) << team;
            EXPECT_EQ(yes_slots(rec.Team_Teams_Attitude_War), t.war) << team;
            EXPECT_EQ(yes_slots(rec.Team_Teams_Attitude_Alliance), t.alliance) << team;
            EXPECT_EQ(yes_slots(rec.Team_Teams_Attitude_Trade), t.trade) << team;
        }
        // Team slot 0 and every slot the table does not name stay as set up.
        for (std::size_t t = 0; t < 16; ++t)
            if (named.count(t) == 0) expect_untouched_team(s, t, where);
    }
}

// When team a lists team b with an attitude, team b lists team a with the same one.
TEST(BuiltInScenarios, AttitudesBetweenTeamsAreMutual) {
    MenuWorld w(fixture_tables());
    w.menu.ManualStart();
    for (const BuiltInSlot& b : builtin_slots()) {
        const DataClass_Scenario& s = scenario(w.menu, b.map, b.slot);
        // Runs over all ordered pairs, slot 0 and unused slots included, so a one-sided entry is
        // reported from both sides. For example, team 1 of map 0, slot 3 is at war with 2, 3 and
        // 4, and each of those must have slot 1 set to war. Two "NO" entries agree as well.
        for (std::size_t a = 0; a < 16; ++a)
            for (std::size_t c = 0; c < 16; ++c) {
                const DataClass_Team& ta = *s.Teams_Datas[a];
                const DataClass_Team& tc = *s.Teams_Datas[c];
                const std::string where = std::to_string(b.map) + "/" + std::to_string(b.slot) + " teams " +
                                          std::to_string(a) + "," + std::to_string(c);
                EXPECT_EQ(ta.Team_Teams_IsOn[c], tc.Team_Teams_IsOn[a]) << where;
                EXPECT_EQ(ta.Team_Teams_Attitude_War[c], tc.Team_Teams_Attitude_War[a]) << where;
                EXPECT_EQ(ta.Team_Teams_Attitude_Alliance[c], tc.Team_Teams_Attitude_Alliance[a]) << where;
                EXPECT_EQ(ta.Team_Teams_Attitude_Trade[c], tc.Team_Teams_Attitude_Trade[a]) << where;
            }
    }
}

// The game's own owner and army tables against the rows of the scenario tables, and the counts the
// menu derives from them.
TEST(BuiltInScenarios, GameTablesMeetTheRowsAndTheirCounts) {
    // Made without the fixture tables, so the menu reads the game's own owner and army files,
    // whose full region counts the rows expect.
    MenuWorld w;
    w.menu.ManualStart();
    for (const RegionRow& row : region_rows()) {
        // A missing file would leave the slot switched off; checking for the file first makes the
        // failure name the real cause.
        ASSERT_TRUE(data_file_present(game_table_path(row.map)));
        const std::string where = "map " + std::to_string(row.map) + " slot " + std::to_string(row.slot);
        ASSERT_EQ((*w.menu.Map_Scenarios_IsOn(row.map))[static_cast<std::size_t>(row.slot)], kYES) << where;
        const DataClass_Scenario& s = scenario(w.menu, row.map, row.slot);
        const int regions = kRegionCounts[row.map];
        // The loops and the iterator ranges below index up to this size, so a wrong length must
        // end the test before they run.
        ASSERT_EQ(static_cast<int>(s.Regs_Owner.size()), regions) << where;

        int holders = 0, region_sum = 0, army_sum = 0, army_flags = 0;
        for (std::size_t c = 0; c < 278; ++c) {
            // The comparison adds 1 for a country with regions and 0 for one without. The loop
            // covers the full roster, ids 0 to 277.
            holders += s.Ctrs_Regions_Amt[c] > 0;
            region_sum += s.Ctrs_Regions_Amt[c];
            army_sum += s.Ctrs_Armies_Amt[c];
        }
        std::vector<int> army_regions;
        for (int r = 0; r < regions; ++r) {
            // A region without an army has its flag unset, not "NO", so the two states to tell
            // apart are "YES" and unset.
            const tabula::Str flag = s.Regs_HasArmy[static_cast<std::size_t>(r)];
            if (flag == kYES) {
                ++army_flags;
                army_regions.push_back(r);
            } else {
                EXPECT_TRUE(flag.is_unset()) << where << " region " << r;
            }
        }
        EXPECT_EQ(holders, row.holders) << where;
        EXPECT_EQ(army_flags, row.armies) << where;
        // The counts must add up to the number of regions: an owner outside the roster would be
        // counted for nobody and make the sum too small.
        EXPECT_EQ(region_sum, regions) << where;
        // An army is counted for the owner of its region, so the sum over the countries must equal
        // the number of flagged regions.
        EXPECT_EQ(army_sum, army_flags) << where;

        std::set<int> top;
        // Starts above any possible region count, so the first entry of `most` replaces it.
        int least = 1 << 30;
        for (auto [c, n] : row.most) {
            EXPECT_EQ(s.Ctrs_Regions_Amt[static_cast<std::size_t>(c)], n) << where << " country " << c;
            top.insert(c);
            least = std::min(least, n);
        }
        // Checks the ranking for completeness as well as for its numbers. In map 0, slot 0,
        // `least` goes from 34 to 14 to 12, and the countries with 12 or more must be exactly {0,
        // 7, 11, 12, 17}. Leaving out one of the three tied at 12 in the row would fail here.
        std::set<int> at_least;
        for (std::size_t c = 0; c < 278; ++c)
            if (s.Ctrs_Regions_Amt[c] >= least) at_least.insert(static_cast<int>(c));
        EXPECT_EQ(at_least, top) << where << ": nobody else holds " << least << " or more";

        EXPECT_EQ(std::vector<int>(s.Regs_Owner.begin(), s.Regs_Owner.begin() + 6), row.owners0to5) << where;
        EXPECT_EQ(s.Regs_Owner.back(), row.last_owner) << where;
        // Guards the five-element range and the back() call that follow, which need that many
        // armies to exist.
        ASSERT_GE(army_regions.size(), 5u) << where;
        EXPECT_EQ(std::vector<int>(army_regions.begin(), army_regions.begin() + 5), row.first_armies) << where;
        EXPECT_EQ(army_regions.back(), row.last_army) << where;

        // Every member of every team holds at least one region.
        for (std::size_t c = 0; c < 278; ++c)
            if (s.Ctrs_Teams[c] != 0) {
                EXPECT_GT(s.Ctrs_Regions_Amt[c], 0) << where << " member " << c;
            }
    }
}

TEST(BuiltInScenarios, CleanMapOfEveryMap) {
    MenuWorld w;
    w.menu.ManualStart();
    for (int map = 0; map < 3; ++map) {
        const std::string where = "map " + std::to_string(map);
        // Slot 8 holds the clean map on all three maps, behind the gap that the numbered scenarios
        // leave.
        EXPECT_EQ((*w.menu.Map_Scenarios_IsOn(map))[8], kYES) << where;
        const DataClass_Scenario& s = scenario(w.menu, map, 8);
        // The age is one thing that sets the clean map apart from an empty slot: both have country
        // 0 as the owner of every region, but an empty slot has age 0.
        EXPECT_EQ(s.Game_GameAge_ID, 1) << where;
        ASSERT_EQ(static_cast<int>(s.Regs_Owner.size()), kRegionCounts[map]) << where;
        for (std::size_t r = 0; r < s.Regs_Owner.size(); ++r) {
            EXPECT_EQ(s.Regs_Owner[r], 0) << where;
            EXPECT_TRUE(s.Regs_HasArmy[r].is_unset()) << where;
        }
        // Country 0 is counted like any other owner, so it gets all the regions, 238 on map 0, and
        // the other countries get none.
        EXPECT_EQ(s.Ctrs_Regions_Amt[0], kRegionCounts[map]) << where;
        for (std::size_t c = 1; c < 278; ++c) EXPECT_EQ(s.Ctrs_Regions_Amt[c], 0) << where;
        for (std::size_t c = 0; c < 278; ++c) {
            EXPECT_EQ(s.Ctrs_Armies_Amt[c], 0) << where;
            EXPECT_EQ(s.Ctrs_Teams[c], 0) << where;
        }
        for (std::size_t t = 0; t < 16; ++t) expect_untouched_team(s, t, where + " clean map");
    }
}

TEST(BuiltInScenarios, SlotsThatAreNotBuiltInStayEmpty) {
    MenuWorld w;
    w.menu.ManualStart();
    // The samples sit at the edges: slots 7 and 9 on either side of the clean map, 31 as the last
    // of the 32, and 1/4 and 2/2 as the first slots after the last built-in scenario of their
    // maps.
    const std::pair<int, int> empty[] = {{0, 7}, {0, 9}, {0, 10}, {0, 31}, {1, 4}, {1, 7}, {1, 9}, {2, 2}, {2, 7}, {2, 20}};
    for (auto [map, slot] : empty) {
        const std::string where = std::to_string(map) + "/" + std::to_string(slot);
        ASSERT_EQ(w.menu.Map_Scenarios(map)->size(), 32u);
        EXPECT_EQ((*w.menu.Map_Scenarios_IsOn(map))[static_cast<std::size_t>(slot)], kNO) << where;
        // A slot that is off still has a full-size record, so code that reads it needs no null
        // check.
        const DataClass_Scenario& s = scenario(w.menu, map, slot);
        EXPECT_EQ(s.Game_GameAge_ID, 0) << where;
        EXPECT_TRUE(s.Scenario_Name.is_unset()) << where;
        ASSERT_EQ(static_cast<int>(s.Regs_Owner.size()), kRegionCounts[map]) << where;
        for (std::size_t r = 0; r < s.Regs_Owner.size(); ++r) {
            EXPECT_EQ(s.Regs_Owner[r], 0) << where;
            EXPECT_TRUE(s.Regs_HasArmy[r].is_unset()) << where;
        }
        ASSERT_EQ(s.Ctrs_Regions_Amt.size(), 278u);
        for (std::size_t c = 0; c < 278; ++c) {
            // Zero for country 0 too, although it is the owner given for every region: no counts
            // are derived for a slot that is not built. On the clean map the same owners give
            // country 0 the full count.
            EXPECT_EQ(s.Ctrs_Regions_Amt[c], 0) << where;
            EXPECT_EQ(s.Ctrs_Armies_Amt[c], 0) << where;
            EXPECT_EQ(s.Ctrs_Teams[c], 0) << where;
        }
        for (std::size_t t = 0; t < 16; ++t) expect_untouched_team(s, t, where);
    }
    // Every slot has a record of its own.
    EXPECT_NE(w.menu.Map_1_Scenarios[7], w.menu.Map_1_Scenarios[9]);
}

// Each file that fails a check is refused whole, with the reason in the message.
TEST(BuiltInScenarios, ReaderRefusesABadFileWhole) {
    // Map 2 needs exactly slots 0 and 1 in its file, so the smallest good file has both entries.
    // The clean map's slot 8 is not part of it and is refused if given.
    const std::string good_entry = R"({"slot":0,"owners":[1,2,3],"armies":[0,2]},{"slot":1,"owners":[0,0,0],"armies":[]})";
    auto map2 = [](const std::string& entries) { return R"({"map":2,"scenarios":[)" + entries + "]}"; };
    // The arguments are the text, the map index expected in it, the number of regions, and the
    // file name that starts an error message. If this good text were refused, the bad cases below
    // would prove nothing, so the test stops here.
    ASSERT_TRUE(parse_scenario_file(map2(good_entry), 2, 3, "f"));
    // The fuzz target's seed is a file the reader takes.
    const std::string seed = std::string(TABULA_SOURCE_DIR) + "/tests/fuzz/seeds/scenario_tables/map0.json";
    EXPECT_TRUE(parse_scenario_file(tabula::files::read_file(seed).data, 0, kFixtureRegions, seed));
    const ScenarioFile good = parse_scenario_file(map2(good_entry), 2, 3, "f");
    ASSERT_NE(good.table(0), nullptr);
    EXPECT_EQ(good.table(0)->owners, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(good.table(0)->armies, (std::vector<int>{0, 2}));

    // A valid slot 1 goes along with most of the bad slot 0 entries, so that a missing slot cannot
    // be the reason for the refusal.
    const std::string slot1 = R"({"slot":1,"owners":[0,0,0],"armies":[]})";
    // Each case breaks one rule, and `reason` is the part of the message that names it. With three
    // regions, owner lists of 2 and 4 entries fall on either side of the right length, and army
    // region 3 is the first id past the end. Owner 278 is the first id past the roster.
    const struct {
        std::string text;
        const char* reason;
    } bad[] = {
        {"{\"map\":2,", "not JSON"},
        {R"({"map":1,"scenarios":[]})", "\"map\" is not 2"},
        {R"({"map":2,"scenarios":{}})", "\"scenarios\" is not an array"},
        {map2(R"({"slot":0,"owners":[1,2],"armies":[]},)" + slot1), "slot 0: 2 owners for 3 regions"},
        {map2(R"({"slot":0,"owners":[1,2,3,4],"armies":[]},)" + slot1), "slot 0: 4 owners for 3 regions"},
        {map2(R"({"slot":0,"owners":[1,278,3],"armies":[]},)" + slot1), "slot 0: owner of region 1 is not a country id"},
        {map2(R"({"slot":0,"owners":[-1,2,3],"armies":[]},)" + slot1), "owner of region 0 is not a country id"},
        {map2(R"({"slot":0,"owners":[1,2,3.5],"armies":[]},)" + slot1), "owner of region 2 is not a country id"},
        {map2(R"({"slot":0,"owners":[1,"2",3],"armies":[]},)" + slot1), "owner of region 1 is not a country id"},
        {map2(R"({"slot":0,"owners":[1,2,3]},)" + slot1), "slot 0: \"armies\" is not an array"},
        {map2(R"({"slot":0,"armies":[]},)" + slot1), "slot 0: \"owners\" is not an array"},
        {map2(R"({"slot":0,"owners":[1,2,3],"armies":[3]},)" + slot1), "army region 3 is not a region id"},
        {map2(R"({"slot":0,"owners":[1,2,3],"armies":[-1]},)" + slot1), "army region -1 is not a region id"},
        {map2(R"({"slot":0,"owners":[1,2,3],"armies":[1,1]},)" + slot1), "army region 1 given twice"},
        {map2(good_entry + R"(,{"slot":8,"owners":[0,0,0],"armies":[]})"), "slot 8: not a built-in scenario slot"},
        {map2(good_entry + R"(,{"slot":2,"owners":[0,0,0],"armies":[]})"), "slot 2: not a built-in scenario slot"},
        {map2(good_entry + "," + slot1), "slot 1: given twice"},
        {map2(slot1), "slot 0: missing"},
        {map2(R"({"slot":"0","owners":[0,0,0],"armies":[]})"), "without a whole-number \"slot\""},
    };
    for (const auto& b : bad) {
        const ScenarioFile f = parse_scenario_file(b.text, 2, 3, "data/scenarios/map2.json");
        EXPECT_FALSE(f) << b.text;
        // Nothing is kept from a refused file, not even the valid slot 1 that many of these texts
        // contain.
        EXPECT_TRUE(f.tables.empty()) << b.text;
        EXPECT_NE(f.error.find(b.reason), std::string::npos) << b.text << " gave: " << f.error;
        // rfind with position 0 can match at the very start only, so this checks that the message
        // begins with the file name.
        EXPECT_EQ(f.error.rfind("data/scenarios/map2.json", 0), 0u) << f.error;
    }
}

// A refused or missing file leaves its map with the clean map only; the other maps are built as usual.
TEST(BuiltInScenarios, BadOrMissingFileLeavesOnlyTheCleanMap) {
    tabula::testing::TempDir dir;
    auto fixture = [](int map) { return tabula::files::read_file(kFixtureScenarios + "/map" + std::to_string(map) + ".json").data; };
    ASSERT_TRUE(tabula::files::replace_file(dir.file("map2.json"), fixture(2)));
    // Map 0's file names a country beyond the roster in slot 5; map 1 has no file.
    std::string text = fixture(0);
    // Must match the fixture's text character for character, spacing included. The ASSERT after it
    // catches a fixture that has changed; without it, replace() would be called with npos and
    // throw.
    const std::string from = R"({"slot":5,"owners":[5,5,7,11,0,277])";
    ASSERT_NE(text.find(from), std::string::npos);
    text.replace(text.find(from), from.size(), R"({"slot":5,"owners":[5,5,7,11,0,300])");
    ASSERT_TRUE(tabula::files::replace_file(dir.file("map0.json"), text));
    MenuWorldOptions o = fixture_tables();
    o.scenarios_folder = dir.path();
    MenuWorld w(o);
    // The capture has to exist before ManualStart, since the messages are logged while the
    // scenarios are built.
    tabula::LogCapture log;
    w.menu.ManualStart();
    // The count must be exactly one: the refusal is reported once for the file, not once for each
    // scenario it would have filled.
    EXPECT_EQ(log.count("Built-in scenarios of map 0 refused: " + dir.file("map0.json") +
                        ", slot 5: owner of region 5 is not a country id 0..277"),
              1u);
    EXPECT_EQ(log.count("Built-in scenarios of map 1 left out: " + dir.file("map1.json") + ": not found"), 1u);
    for (int map : {0, 1}) {
        for (int slot = 0; slot < 32; ++slot) {
            const tabula::Str on = (*w.menu.Map_Scenarios_IsOn(map))[static_cast<std::size_t>(slot)];
            // Map 0's other entries were left as the fixture has them, yet their slots are off
            // too: one bad owner in slot 5 costs the map all its table scenarios.
            EXPECT_EQ(on, slot == 8 ? kYES : kNO) << map << "/" << slot;
            const DataClass_Scenario& s = scenario(w.menu, map, slot);
            EXPECT_EQ(s.Ctrs_Regions_Amt[0], slot == 8 ? static_cast<int>(kFixtureRegions) : 0) << map << "/" << slot;
            for (std::size_t r = 0; r < kFixtureRegions; ++r) EXPECT_EQ(s.Regs_Owner[r], 0);
            for (std::size_t t = 0; t < 16; ++t) EXPECT_EQ(s.Teams_IsOn[t], kNO);
        }
    }
    // Map 2 read its file: slot 1's owners and armies, counted.
    EXPECT_EQ(w.menu.Map_3_Scenarios_IsOn[1], kYES);
    const DataClass_Scenario& s = scenario(w.menu, 2, 1);
    EXPECT_EQ(s.Regs_Owner, (std::vector<int>{1, 1, 7, 11, 0, 277}));
    EXPECT_EQ(yes_slots(s.Regs_HasArmy), (std::set<int>{0, 3, 5}));
    // Country 1 owns regions 0 and 1, hence 2 regions, but of these only region 0 has an army,
    // hence 1 army below. The armies in regions 3 and 5 go to countries 11 and 277, while country
    // 7 owns region 2, which has none.
    EXPECT_EQ(s.Ctrs_Regions_Amt[1], 2);
    EXPECT_EQ(s.Ctrs_Armies_Amt[1], 1);
    EXPECT_EQ(s.Ctrs_Armies_Amt[11], 1);
    EXPECT_EQ(s.Ctrs_Armies_Amt[7], 0);
    EXPECT_EQ(s.Ctrs_Armies_Amt[277], 1);
}

// A smaller roster and fewer team slots than the tables address: what lies beyond them is left out.
TEST(BuiltInScenarios, SmallRosterAndFewTeamSlots) {
    MenuWorldOptions o = fixture_tables();
    // Leaves country ids 0 to 99, team slots 0 to 2 and scenario slots 0 to 5. The tables go past
    // each of these limits.
    o.countries = 100;
    o.teams = 3;
    o.scenarios = 6;
    MenuWorld w(o);
    w.menu.ManualStart();
    EXPECT_EQ(w.menu.Datas_Countries.size(), 100u);
    EXPECT_EQ(w.menu.Datas_Countries[46]->Ctr_Religion_Base, "Judaism");
    EXPECT_EQ(w.menu.Map_1_Scenarios.size(), 6u);  // slots 6 to 8 are not made
    const DataClass_Scenario& s = scenario(w.menu, 0, 3);
    EXPECT_EQ(s.Teams_IsOn[1], kYES);
    EXPECT_EQ(s.Teams_IsOn[2], kYES);
    // Country 9 is the lowest member of team 1 in the full table, and that team still fits.
    EXPECT_EQ(s.Ctrs_Teams[9], 1);
    EXPECT_EQ(s.Ctrs_Teams[3], 0);  // Benelux is team 3, beyond the slots
    // The full table has team 1 at war with 2, 3 and 4; slots 3 and 4 do not exist here, so 2
    // alone remains.
    EXPECT_EQ(yes_slots(s.Teams_Datas[1]->Team_Teams_Attitude_War), (std::set<int>{2}));
    // The owner 277 of region 5 counts for nobody.
    int sum = 0;
    for (int n : s.Ctrs_Regions_Amt) sum += n;
    // One less than the number of regions: 277 is past the last id, 99, so its region is skipped
    // in the count instead of being written outside the array or given to another country.
    EXPECT_EQ(sum, static_cast<int>(kFixtureRegions) - 1);
}
