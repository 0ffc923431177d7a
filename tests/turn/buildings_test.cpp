// Buildings: the region queries of the slots, the recommendation with its draw, the computer's
// "AI_Buildings", the player's mass builds, and the yields that the slot steps keep.
//
// Prices of the tests: gold and food buildings 200 (level 0) and 300 (level 1), recruit buildings
// 150 and 250. Yields: type t, level l gives t l+1 gold, t l+3 food and t l+5 recruits, read as
// two-digit numbers (a level-1 food building: 22 gold, 24 food, 26 recruits).
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "turn/buildings.h"
#include "turn/route_map.h"
#include "ui/map_hud/reg_scr.h"

using namespace fixture;
using tabula::kNull;

namespace {

// The slot texts are spelled as type, then level: 1 is gold, 2 food and 3 recruits, at level 0 or
// 1. yields_of reads both digits by their position, so each must stay a single character.
const char* const G0 = "BuildingType_1_0";
const char* const G1 = "BuildingType_1_1";
const char* const F0 = "BuildingType_2_0";
const char* const F1 = "BuildingType_2_1";
const char* const R0 = "BuildingType_3_0";
const char* const R1 = "BuildingType_3_1";
const char* const N = "Null";

// The vector index is the building's level. The eighteen yields are all different, so a value
// taken from the wrong type, level or resource shows up in a comparison. yields_of computes the
// same numbers by formula, so the two must be changed together.
void set_tables(GamePlayScr& h) {
    h.Price_Buildings_1_Types = {200, 300};
    h.Price_Buildings_2_Types = {200, 300};
    h.Price_Buildings_3_Types = {150, 250};
    h.Profit_Buildings_1_Types_Gold = {11, 12};
    h.Profit_Buildings_1_Types_Food = {13, 14};
    h.Profit_Buildings_1_Types_Recruits = {15, 16};
    h.Profit_Buildings_2_Types_Gold = {21, 22};
    h.Profit_Buildings_2_Types_Food = {23, 24};
    h.Profit_Buildings_2_Types_Recruits = {25, 26};
    h.Profit_Buildings_3_Types_Gold = {31, 32};
    h.Profit_Buildings_3_Types_Food = {33, 34};
    h.Profit_Buildings_3_Types_Recruits = {35, 36};
}

// The yields a slot text stands for under set_tables (0 for "Null" and any other text).
struct Yields {
    // The defaults are what an empty slot yields, so returning {} from yields_of means "no
    // building".
    int gold = 0, food = 0, recruits = 0;
    bool operator==(const Yields&) const = default;
};
Yields yields_of(const std::string& key) {
    const std::string prefix = "BuildingType_";
    // The exact length is checked first because the next line indexes two characters behind the
    // prefix; the size of prefix plus 3 covers the type digit, the underscore and the level digit.
    if (key.size() != prefix.size() + 3 || key.compare(0, prefix.size(), prefix) != 0) return {};
    const int t = key[prefix.size()] - '0', l = key[prefix.size() + 2] - '0';
    if (t < 1 || t > 3 || l < 0 || l > 1) return {};
    // "BuildingType_3_1" has t = 3 and l = 1 and gives 32 gold, 34 food and 36 recruits, the same
    // as index 1 of the type 3 tables.
    return {10 * t + l + 1, 10 * t + l + 3, 10 * t + l + 5};
}

// The region's level and slots, with the yields that go with them.
void set_slots(World& w, int region, int level, std::vector<const char*> slots) {
    DataClass_Reg& r = w.reg(region);
    r.Reg_Region_Lvl = level;
    // Callers list just the leading slots; the rest become "Null", so a shorter list also clears
    // whatever the region held before.
    slots.resize(4, N);
    for (std::size_t s = 0; s < 4; ++s) {
        // The record is written directly and not through the building steps, so the three yields
        // have to be set along with the text. Otherwise yields_broken would report the setup
        // instead of the code under test.
        r.Reg_Buildings[s] = slots[s];
        const Yields y = yields_of(slots[s]);
        r.Reg_Buildings_Profit_Gold[s] = y.gold;
        r.Reg_Buildings_Profit_Food[s] = y.food;
        r.Reg_Buildings_Profit_Recruits[s] = y.recruits;
    }
}

std::vector<std::string> slots_of(World& w, int region) { return texts(w.reg(region).Reg_Buildings); }

// Every slot of every region yields what its building stands for.
std::string yields_broken(World& w) {
    // Returns a description of the first slot that disagrees, or an empty string when none does.
    // Tests compare the result with "", so a failure prints the region, the slot and the yields
    // found. All four slots are checked whatever the region's level.
    for (int r = 0; r < kRegions; ++r) {
        const DataClass_Reg& d = w.reg(r);
        for (std::size_t s = 0; s < 4; ++s) {
            const Yields want = yields_of(d.Reg_Buildings[s].str());
            const Yields have{d.Reg_Buildings_Profit_Gold[s], d.Reg_Buildings_Profit_Food[s], d.Reg_Buildings_Profit_Recruits[s]};
            if (!(want == have))
                return "region " + std::to_string(r) + " slot " + std::to_string(s) + " holds " + d.Reg_Buildings[s].str() + " and yields " +
                       std::to_string(have.gold) + "/" + std::to_string(have.food) + "/" + std::to_string(have.recruits);
        }
    }
    return "";
}

// Tests that leave this call out run at war, where the distance to the front and nearby enemies
// decide which regions may build.
void peace(World& w) { w.war(kEnemy, kMain, false); }

// --- The queries.

TEST(BuildingSlots, FreeSlotsAreTheUsableOnesOfTheRegionLevel) {
    // Level 1 can use slots 0 to 2 and level 2 can use slots 0 to 3, while levels 0 and 3 have no
    // usable slot even when the region is empty. The lowest free slot is returned: {N, G1} gives
    // 0. Both queries must agree, with "NO" going together with -1.
    const struct {
        int level;
        std::vector<const char*> slots;
        const char* has_free;
        int free;
    } cases[] = {
        {1, {G0, F1}, "YES", 2},
        {1, {G0, F1, R1}, "NO", -1},  // slot 3 is not usable at level 1
        {2, {G0, F1, R1}, "YES", 3},
        {2, {G0, F1, R1, G1}, "NO", -1},
        {2, {N, G1}, "YES", 0},
        {3, {}, "NO", -1},
        {0, {}, "NO", -1},
    };
    for (const auto& c : cases) {
        World w;
        set_slots(w, kMainInland, c.level, c.slots);
        EXPECT_EQ(w.hub().Reg_Do_Check_If_HasFreeBuildingSlot(kMainInland), c.has_free) << "level " << c.level;
        EXPECT_EQ(w.hub().Reg_Do_Get_ID_Of_FreeBuildingSlot(kMainInland), c.free) << "level " << c.level;
    }
}

// Slot 1 holds a level-1 and slot 2 a level-0 gold building, so the answer 1 shows that position
// decides and not level. Type names are case-sensitive.
TEST(BuildingSlots, TheTakenSlotOfATypeIsTheLowestAtEitherLevel) {
    World w;
    set_slots(w, kMainInland, 1, {N, G1, G0, R0});
    GamePlayScr& h = w.hub();
    EXPECT_EQ(h.Reg_Do_Get_ID_Of_TakenBuildingSlot(kMainInland, "Gold"), 1);
    EXPECT_EQ(h.Reg_Do_Get_ID_Of_TakenBuildingSlot(kMainInland, "Food"), -1);
    EXPECT_EQ(h.Reg_Do_Get_ID_Of_TakenBuildingSlot(kMainInland, "Recruits"), 3) << "slot 3 is looked at whatever the level";
    EXPECT_EQ(h.Reg_Do_Get_ID_Of_TakenBuildingSlot(kMainInland, "gold"), -1);
    // Slot 0 does hold the text "Null", yet "Null" is not a building type, so the search must not
    // return 0.
    EXPECT_EQ(h.Reg_Do_Get_ID_Of_TakenBuildingSlot(kMainInland, "Null"), -1);
}

// Without a draw the first missing type is recommended in the order gold, food, recruits. Once a
// level-2 region has three buildings, the fourth comes from a draw that chooses between gold and
// food: 40 and above gives gold, 39 and below gives food. A missing recruit building does not
// change that, as the rows with two gold and a food show.
TEST(BuildingRecommendation, BuildsTheFirstTypeMissingAndDrawsTheFourthOfALevelTwoRegion) {
    const struct {
        const char* what;
        int level;
        std::vector<const char*> slots;
        std::vector<int> draw;  // empty: no draw may be made
        const char* answer;
    } cases[] = {
        {"nothing yet", 1, {}, {}, "Gold"},
        {"gold", 1, {G1}, {}, "Food"},
        {"gold and food", 1, {F0, G1}, {}, "Recruits"},
        {"one of each", 1, {G0, F0, R0}, {}, "Null"},
        {"food and recruits", 1, {F0, R1}, {}, "Gold"},
        {"slot 3 of a level-1 region counts", 1, {G0, F0, N, R0}, {}, "Null"},
        {"another text counts for nothing", 1, {"Bank"}, {}, "Gold"},
        {"level 2, two buildings", 2, {G0, F0}, {}, "Recruits"},
        {"level 2, one of each, draw 40", 2, {G0, F0, R0}, {40}, "Gold"},
        {"level 2, one of each, draw 39", 2, {G0, F0, R0}, {39}, "Food"},
        {"level 2, one of each, draw 99", 2, {G0, F0, R0}, {99}, "Gold"},
        {"level 2, one of each, draw 0", 2, {G0, F0, R0}, {0}, "Food"},
        {"level 2, two gold and a food, draw 39: never recruits", 2, {G0, G1, F0}, {39}, "Food"},
        {"level 2, two gold and a food, draw 40", 2, {G0, G1, F0}, {40}, "Gold"},
    };
    for (const auto& c : cases) {
        World w;
        // The script starts empty and receives just the values of this case; the object also
        // records the bounds of each draw, which the checks below read.
        tabula::ScriptedRandom& random = w.script_random({});
        for (int v : c.draw) random.push(v);
        set_slots(w, kMainInland, c.level, c.slots);
        EXPECT_EQ(w.hub().Reg_Do_Recommend_WhatBuilding_Build_Or_Destroy(kMainInland, "Build"), c.answer) << c.what;
        // Comparing the counts catches an unwanted draw as well as a missing one. A level-1 region
        // must not draw at all, since an extra draw would shift the values that later random
        // decisions receive.
        ASSERT_EQ(random.draws.size(), c.draw.size()) << c.what;
        for (const auto& bounds : random.draws) EXPECT_EQ(bounds, std::make_pair(0, 100)) << c.what;
    }
}

// The number of buildings that counts as surplus depends on the level: two of a type at level 1,
// three at level 2. So two food and two gold buildings are in order at level 2, while R0 and R1
// together are already too many at level 1, because building levels are not told apart. Level 3
// and an unknown or differently cased mode give "Null".
TEST(BuildingRecommendation, DestroysTheSurplusTypeOfTheRegionLevel) {
    const struct {
        int level;
        std::vector<const char*> slots;
        const char* mode;
        const char* answer;
    } cases[] = {
        {1, {R0, R1, G0}, "Destroy", "Recruits"}, {1, {F0, F1, G0}, "Destroy", "Food"},   {1, {G0, G1, G0}, "Destroy", "Gold"},
        {1, {G0, F0, R0}, "Destroy", "Null"},     {2, {R0, R1, G0, F0}, "Destroy", "Recruits"},
        {2, {F0, F1, G0, G1}, "Destroy", "Null"}, {2, {F0, F1, F0, G0}, "Destroy", "Food"}, {2, {G0, G1, G0, F0}, "Destroy", "Gold"},
        {3, {G0, G0, G0}, "Destroy", "Null"},     {1, {G0, G1, G0}, "destroy", "Null"},     {1, {G0, G1, G0}, "Remove", "Null"},
    };
    for (const auto& c : cases) {
        World w;
        set_slots(w, kMainInland, c.level, c.slots);
        EXPECT_EQ(w.hub().Reg_Do_Recommend_WhatBuilding_Build_Or_Destroy(kMainInland, c.mode), c.answer)
            << "level " << c.level << " " << c.slots[0] << " " << c.mode;
    }
}

// --- "AI_Buildings".

// kMainInland (level 1) holds three gold buildings; kMain's other two regions are empty. At peace,
// after the "Annul" map, every region is unreached.
TEST(AIBuildings, ALevelOneRegionWithThreeGoldBuildingsKeepsOneAndIsFilledOverTwoCalls) {
    // In the first call the inland region loses the gold buildings of slots 0 and 1, has the one
    // in slot 2 upgraded and gets food in the freed slot 0. Each region gains one new building per
    // call here, which is why the inland region needs a second call for its recruit building.
    World w;
    peace(w);
    GamePlayScr& h = w.hub();
    set_tables(h);
    w.computer_turn(kMain);
    set_slots(w, kMainInland, 1, {G1, G0, G0});
    h.Regs_Do_Build_Route(kMain, "Annul");
    // An arbitrary marker: this field is the player's budget, which the mass builds reduce, and
    // the computer's action must leave it as it is.
    h.CTR_P_Spending_Gold = 123;

    h.Ctrs_Do_Action(kMain, "AI_Buildings", 5000, 0);
    EXPECT_EQ(slots_of(w, kMainInland), std::vector<std::string>({F1, N, G1, N}));
    EXPECT_EQ(slots_of(w, kMainCoast), std::vector<std::string>({G1, N, N, N}));
    EXPECT_EQ(slots_of(w, kMainPort), std::vector<std::string>({G1, N, N, N}));
    // One upgrade at 300 and one new level-1 building at 300 in each of the three regions, which
    // leaves 3800. The two removals neither cost nor return gold.
    EXPECT_EQ(w.country(kMain).Ctr_Gold, 5000 - 300 - 3 * 300);
    EXPECT_EQ(h.CTR_P_Spending_Gold, 123) << "left alone";
    EXPECT_EQ(yields_broken(w), "");
    EXPECT_INVARIANTS(h);

    h.Ctrs_Do_Action(kMain, "AI_Buildings", 5000, 0);
    EXPECT_EQ(slots_of(w, kMainInland), std::vector<std::string>({F1, R1, G1, N}));
    EXPECT_EQ(slots_of(w, kMainCoast), std::vector<std::string>({G1, F1, N, N}));
    // The inland region adds recruits for 250, and the coast and the port add food for 300 each,
    // which leaves 2950.
    EXPECT_EQ(w.country(kMain).Ctr_Gold, 3800 - 250 - 2 * 300);
    EXPECT_EQ(yields_broken(w), "");
    EXPECT_INVARIANTS(h);
}

// Spending is limited by the smaller of the budget and the stock. With 250 in either, the upgrade
// and a level-1 food building at 300 are out of reach, but a level-0 one at 200 is not. Removal
// does not depend on funds, so a budget of 0 still clears slot 0.
TEST(AIBuildings, PlacesALevelZeroBuildingWhenOnlyItsPriceIsCoveredAndStillRemovesWithoutFunds) {
    const struct {
        const char* what;
        int gold, budget;
        std::vector<std::string> inland;
    } cases[] = {
        {"a budget of 250", 5000, 250, {F0, G0, N, N}},
        {"a stock of 250", 250, 5000, {F0, G0, N, N}},
        {"a budget of 0", 5000, 0, {N, G0, N, N}},
    };
    for (const auto& c : cases) {
        World w;
        peace(w);
        GamePlayScr& h = w.hub();
        set_tables(h);
        w.computer_turn(kMain);
        // The coast and the port are full for level 1 and hold level-1 buildings throughout, so
        // neither can spend anything and the whole cost comes from the inland region.
        set_slots(w, kMainCoast, 1, {G1, F1, R1});
        set_slots(w, kMainPort, 1, {G1, F1, R1});
        set_slots(w, kMainInland, 1, {G0, G0});  // one goes as surplus; the upgrade needs the full 300
        w.country(kMain).Ctr_Gold = c.gold;
        h.Regs_Do_Build_Route(kMain, "Annul");
        h.Ctrs_Do_Action(kMain, "AI_Buildings", c.budget, 0);
        EXPECT_EQ(slots_of(w, kMainInland), c.inland) << c.what;
        // A stock of 250 ends at 50 after the level-0 food building; with a budget of 0 the stock
        // is untouched.
        EXPECT_EQ(w.country(kMain).Ctr_Gold, c.gold - (c.budget > 0 ? 200 : 0)) << c.what;
        EXPECT_EQ(yields_broken(w), "") << c.what;
    }
}

// A level-2 region with three gold buildings and a food one: the lowest gold goes (at level 1), the
// level-0 one is upgraded, and the freed slot is filled by the draw. kMain's level-1 regions, full
// but for slot 3, get nothing.
TEST(AIBuildings, ALevelTwoRegionRefillsTheFreedSlotByTheDraw) {
    // The two values lie on either side of the threshold: 40 puts gold into slot 1 and 39 puts
    // food there. The region has no recruit building after the removal, but a fourth building at
    // level 2 is still chosen between gold and food.
    for (int draw : {40, 39}) {
        World w;
        peace(w);
        GamePlayScr& h = w.hub();
        set_tables(h);
        w.computer_turn(kMain);
        tabula::ScriptedRandom& random = w.script_random({draw});
        set_slots(w, kMainCoast, 1, {G1, F1, R1});
        set_slots(w, kMainPort, 1, {G1, F1, R1});
        set_slots(w, kMainInland, 2, {F1, G1, G0, G1});
        h.Regs_Do_Build_Route(kMain, "Annul");
        h.Ctrs_Do_Action(kMain, "AI_Buildings", 5000, 0);
        EXPECT_EQ(slots_of(w, kMainInland), std::vector<std::string>({F1, draw >= 40 ? G1 : F1, G1, G1})) << draw;
        EXPECT_EQ(slots_of(w, kMainCoast), std::vector<std::string>({G1, F1, R1, N})) << "no slot 3 at level 1";
        // One draw for the whole action: the two full level-1 regions must not use up random
        // values.
        EXPECT_EQ(random.draws.size(), 1u);
        EXPECT_EQ(yields_broken(w), "");
        EXPECT_INVARIANTS(h);
    }
}

// At war: kEnemy's army in kEnemyInland threatens kMainInland, which is next to the front (land
// distance 1); kMainPort lies 2 steps off; kMainCoast is unreached.
TEST(AIBuildings, AtWarARegionGainsOneBuildingForEachOfItsGroups) {
    // In contrast to the peace tests, a region can gain several buildings in one call, one for
    // each group it belongs to. The coast is in three groups and gets gold, food and recruits, the
    // port is in two and gets gold and food, and the inland region is in none.
    World w;
    GamePlayScr& h = w.hub();
    set_tables(h);
    w.computer_turn(kMain);
    // This army is what makes kMainInland threatened; the distance of 1 set below places it at the
    // front. The two conditions are separate inputs to the choice of regions.
    w.army(kEnemyInland, kEnemy);
    set_slots(w, kMainInland, 1, {G0});
    // Sets the distances directly, so the test does not depend on how a route is built. kMainCoast
    // is left out of the list and therefore counts as unreached.
    set_route_map(w, {{kMainInland, 1}, {kMainPort, 2}});
    h.Ctrs_Do_Action(kMain, "AI_Buildings", 5000, 0);
    EXPECT_EQ(slots_of(w, kMainCoast), std::vector<std::string>({G1, F1, R1, N})) << "rear, unreached and unthreatened";
    EXPECT_EQ(slots_of(w, kMainPort), std::vector<std::string>({G1, F1, N, N})) << "rear and unthreatened";
    EXPECT_EQ(slots_of(w, kMainInland), std::vector<std::string>({G0, N, N, N})) << "nothing built or upgraded at the front";
    EXPECT_EQ(yields_broken(w), "");
    EXPECT_INVARIANTS(h);
}

// --- The mass builds of the player.

// kMainCoast (level 1) is full but for slot 3 and holds a level-0 gold building; kMainPort has a
// level-1 gold building; kMainInland (level 2) has none, and slot 3 free.
void mass_build_world(World& w) {
    // Each region covers one case for gold: the coast can be upgraded, the port has nothing left
    // to do, and the inland region needs a new building. Food and recruits meet other cases in the
    // same layout, which EachActionBuildsItsOwnType relies on.
    set_tables(w.hub());
    set_slots(w, kMainCoast, 1, {G0, F1, R1});
    set_slots(w, kMainPort, 1, {G1});
    set_slots(w, kMainInland, 2, {F1, R1, F0});
}

// Upgrades are paid before new buildings. With a budget of 500 the coast's upgrade takes 300, and
// the remaining 200 buys a level-0 building inland; in the reverse order the inland building would
// be level 1 and the coast would stay at level 0. With the arcade switch and a stock of 299, the
// upgrade is refused but a level-0 building at 200 is still built.
TEST(MassBuild, UpgradesTheTypeAndAddsItWhereItIsMissingAsFarAsTheFundsGo) {
    const struct {
        const char* what;
        bool arcade;
        int gold, budget;
        const char* coast_slot_0;
        const char* inland_slot_3;
        int gold_after, spent;
    } cases[] = {
        {"ample funds", false, 5000, 5000, G1, G1, 4400, 600},
        {"arcade switch 1: the stock stays", true, 5000, 5000, G1, G1, 5000, 600},
        {"arcade switch 1 still asks the stock", true, 299, 5000, G0, G0, 299, 200},
        {"a budget of 500: the upgrade, then a level-0 building", false, 5000, 500, G1, G0, 4500, 500},
    };
    for (const auto& c : cases) {
        World w;
        peace(w);
        GamePlayScr& h = w.hub();
        mass_build_world(w);
        w.arcade(1, c.arcade);
        w.country(kMain).Ctr_Gold = c.gold;
        // The budget goes into the field as well as into the call. The field is what the action
        // reduces, so the check on the remaining budget needs both to start from the same number.
        h.CTR_P_Spending_Gold = c.budget;
        h.Ctrs_Do_Action(kMain, "CTR_P_Build_Buildings_Gold", c.budget, 0);
        EXPECT_EQ(slots_of(w, kMainCoast), std::vector<std::string>({c.coast_slot_0, F1, R1, N})) << c.what;
        // The port has free slots but already owns a gold building, and a mass build adds a type
        // just where it is missing.
        EXPECT_EQ(slots_of(w, kMainPort), std::vector<std::string>({G1, N, N, N})) << c.what;
        EXPECT_EQ(slots_of(w, kMainInland), std::vector<std::string>({F1, R1, F0, c.inland_slot_3})) << c.what;
        EXPECT_EQ(w.country(kMain).Ctr_Gold, c.gold_after) << c.what;
        // The budget shrinks by the price even under arcade switch 1, where the country's stock
        // does not: 5000 becomes 4400 while the stock stays at 5000.
        EXPECT_EQ(h.CTR_P_Spending_Gold, c.budget - c.spent) << c.what;
        EXPECT_EQ(yields_broken(w), "") << c.what;
        EXPECT_INVARIANTS(h);
    }
}

// The coast's level-0 gold building stays as it is, since an action does not upgrade other types.
// Food goes into the port's lowest free slot and upgrades the inland F0 in slot 2; recruits are
// missing in the port alone. The inland slot 3 stays empty in both cases because the region
// already has the type.
TEST(MassBuild, EachActionBuildsItsOwnType) {
    const struct {
        const char* action;
        std::vector<std::string> coast, port, inland;
    } cases[] = {
        {"CTR_P_Build_Buildings_Food", {G0, F1, R1, N}, {G1, F1, N, N}, {F1, R1, F1, N}},
        {"CTR_P_Build_Buildings_Recruits", {G0, F1, R1, N}, {G1, R1, N, N}, {F1, R1, F0, N}},
    };
    for (const auto& c : cases) {
        World w;
        peace(w);
        mass_build_world(w);
        w.hub().Ctrs_Do_Action(kMain, c.action, 5000, 0);
        EXPECT_EQ(slots_of(w, kMainCoast), c.coast) << c.action;
        EXPECT_EQ(slots_of(w, kMainPort), c.port) << c.action;
        EXPECT_EQ(slots_of(w, kMainInland), c.inland) << c.action;
        EXPECT_EQ(yields_broken(w), "") << c.action;
    }
}

// At war the front region under threat (kMainInland, distance 1, kEnemy next to it) gets neither an
// upgrade nor a building; kMainPort at distance 1 but unthreatened does, and so does the unreached
// kMainCoast.
TEST(MassBuild, AtWarBuildsBehindTheFrontOrWhereNoEnemyStandsNear) {
    // Being at distance 1 is not enough to stop building, as the port shows: the region must also
    // have an enemy next to it. The inland region keeps its F0 without an upgrade although the
    // funds would cover it.
    World w;
    GamePlayScr& h = w.hub();
    set_tables(h);
    w.army(kEnemyInland, kEnemy);
    set_slots(w, kMainInland, 1, {F0, G0});
    // Both regions get the same distance on purpose, so that the enemy army is the one thing that
    // separates the blocked inland region from the port.
    set_route_map(w, {{kMainInland, 1}, {kMainPort, 1}});
    h.Ctrs_Do_Action(kMain, "CTR_P_Build_Buildings_Food", 5000, 0);
    EXPECT_EQ(slots_of(w, kMainCoast), std::vector<std::string>({F1, N, N, N}));
    EXPECT_EQ(slots_of(w, kMainPort), std::vector<std::string>({F1, N, N, N}));
    EXPECT_EQ(slots_of(w, kMainInland), std::vector<std::string>({F0, G0, N, N}));
    EXPECT_INVARIANTS(h);
}

// --- The yields.

// Any sequence of the slot steps and of the building actions, at peace and at war, keeps every slot
// yielding what its building stands for.
TEST(BuildingYields, StayTheTableValuesOfEverySlotThroughAnySequence) {
    // The yields are stored beside the slot texts, so each step that changes a text has to change
    // three numbers with it. Mixing single steps with whole actions reaches slot states that the
    // fixed cases above do not set up.
    World w;
    GamePlayScr& h = w.hub();
    set_tables(h);
    // The fixed seed makes a failing step number come up again on the next run.
    std::mt19937 random(2718);
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const char* const actions[] = {"AI_Buildings", "CTR_P_Build_Buildings_Gold", "CTR_P_Build_Buildings_Food",
                                   "CTR_P_Build_Buildings_Recruits"};
    const int regions[] = {kMainCoast, kMainPort, kMainInland};
    for (int step = 0; step < 400; ++step) {
        const int r = regions[pick(3)], s = pick(4);
        switch (pick(6)) {
            // Type 1 to 3 and level 0 or 1, matching the ranges of the tables. The slot may be 3
            // even in a level-1 region, and it may already hold a building that is then replaced.
            case 0: buildings::write(h, r, s, 1 + pick(3), pick(2)); break;
            case 1: buildings::remove(h, r, s); break;
            case 2: buildings::upgrade(h, r, s); break;
            // The level is changed without touching the slots, so a region can drop from 2 to 1
            // with a building in slot 3. That building must keep its yields although the slot is
            // no longer usable.
            case 3: w.reg(r).Reg_Region_Lvl = 1 + pick(2); break;
            case 4: w.war(kEnemy, kMain, pick(2) == 0); break;
            default:
                if (pick(2) == 0) {
                    w.computer_turn(kMain);
                } else {
                    w.human_turn();
                }
                // The stock is drawn from 0 to 1999 and the budget from 0 to 1499, so either can
                // be the limit, and both can fall below the cheapest price of 150.
                w.country(kMain).Ctr_Gold = pick(2000);
                h.Ctrs_Do_Action(kMain, actions[pick(4)], pick(1500), 0);
        }
        // ASSERT stops at the first broken step, because the wrong yields would remain in the
        // world and make later steps fail as well.
        ASSERT_EQ(yields_broken(w), "") << "step " << step;
        ASSERT_EQ(check_invariants(h), "") << "step " << step;
    }
}

}  // namespace
