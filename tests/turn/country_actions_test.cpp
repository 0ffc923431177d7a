// The country action dispatcher with its paying rule, the computer caps (armies, squads, recruits)
// and the actions on troops, armies and recruits, on the shared world.
//
// kMain holds kMainCoast (1), kMainPort (2) and kMainInland (5). Counted for kMain, their non-friendly
// land neighbours are 1 (kEnemyCoast), 2 (kTraderCoast, kNeutralInland) and 3 (kEnemyInland,
// kNeutralInland, kEnemyAllyPort): most exposed first visits 5, 2, 1, least exposed first 1, 2, 5.
// kMainCoast borders both of the others; kMainPort and kMainInland do not touch.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "diplomacy/country_scr.h"
#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "turn/route_map.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/sea_scr.h"

using namespace fixture;
using tabula::kNO;
using tabula::kNull;
using tabula::kYES;

namespace {

void peace(World& w) { w.war(kEnemy, kMain, false); }

int squads(const DataClass_Army& a) {
    int n = 0;
    for (tabula::Str s : a.Army_TroopSlots) n += s != kNull;
    return n;
}

bool army_stands(World& w, int region) { return w.reg(region).Reg_HasArmy == kYES; }

// Only "TroopType_1_0" can be bought (10 gold and 1 recruit); every other squad and the barrack
// raise are beyond any budget.
void cheap_infantry_only(GamePlayScr& h) {
    constexpr int kNever = 1000000;
    h.Price_Troops_1_Types_Gold = {10, kNever, kNever};
    h.Price_Troops_1_Types_Recruits = {1, 0, 0};
    h.Price_Troops_2_Types_Gold = {kNever, kNever};
    h.Price_Troops_3_Types_Gold = {kNever, kNever};
    h.Price_Troops_2_Types_Recruits = {0, 0};
    h.Price_Troops_3_Types_Recruits = {0, 0};
    h.Price_Up_Barrack_Lvls = {0, 0, kNever, kNever};
}

void set_garrison(World& w, int region, const char* key) {
    for (std::size_t i = 0; i < 10; ++i) w.reg(region).Reg_GarrisonSlots[i] = key;
}

// Adds n more entries of the region number of `neighbour` to the region's land neighbours (a
// neighbour listed twice counts twice in the exposure).
void more_exposed(World& w, int region, int neighbour, int n) {
    for (int i = 0; i < n; ++i) w.region(region).Neighbors_Ints.push_back(neighbour + 1);
}

// --- The dispatcher and the paying rule.

TEST(Dispatcher, RunsOnlyTheFifteenNamesAsWritten) {
    for (const char* name : {"upgrade_level_of_region", "UPGRADE_LEVEL_OF_REGION", "Upgrade_Level_Of_Region ", "Upgrade_Level_Of_Regions", ""}) {
        World w;
        peace(w);
        w.hub().Price_Up_Region_Lvls = {0, 0, 10};
        w.hub().CTR_P_Spending_Gold = 500;
        const DataClass_Game before = w.snapshot();
        w.hub().Ctrs_Do_Action(kMain, name, 500, 0);
        EXPECT_EQ(w.changes_since(before), "") << '"' << name << '"';
        EXPECT_EQ(w.hub().CTR_P_Spending_Gold, 500) << name;
    }
    World w;
    peace(w);
    w.hub().Price_Up_Region_Lvls = {0, 0, 10};
    w.hub().Ctrs_Do_Action(kMain, tabula::Str(), 500, 0);
    EXPECT_EQ(w.reg(kMainCoast).Reg_Region_Lvl, 1) << "an unset name";
    w.hub().Ctrs_Do_Action(kMain, "Upgrade_Level_Of_Region", 500, 0);
    EXPECT_EQ(w.reg(kMainCoast).Reg_Region_Lvl, 2);
    EXPECT_INVARIANTS(w.hub());
}

// Each upgrade of a region level costs 100 gold; kMain's three regions are raised in id order while
// the funds last.
TEST(PayingRule, StockAndBudgetBothCoverEachPriceAndOnlyAPlayerIsSparedUnderArcadeSwitchOne) {
    const struct {
        const char* what;
        bool computer, arcade;
        int gold, budget;
        int raised, gold_after;
    } cases[] = {
        {"the budget limits the player", false, false, 1000, 250, 2, 800},
        {"arcade switch 1: the player's stock stays", false, true, 1000, 250, 2, 1000},
        {"arcade switch 1 still asks the stock to cover each price", false, true, 99, 1000, 0, 99},
        {"arcade switch 1 does not spare the computer", true, true, 1000, 250, 2, 800},
        {"the stock limits the computer", true, false, 250, 1000, 2, 50},
        {"a price equal to both the budget and the stock", false, false, 100, 100, 1, 0},
    };
    const int regions[] = {kMainCoast, kMainPort, kMainInland};
    for (const auto& c : cases) {
        World w;
        peace(w);
        GamePlayScr& h = w.hub();
        if (c.computer) w.computer_turn(kMain);
        w.arcade(1, c.arcade);
        h.Price_Up_Region_Lvls = {0, 0, 100};
        w.country(kMain).Ctr_Gold = c.gold;
        h.CTR_P_Spending_Gold = c.budget;
        h.Ctrs_Do_Action(kMain, "Upgrade_Level_Of_Region", c.budget, 0);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(w.reg(regions[i]).Reg_Region_Lvl, i < c.raised ? 2 : 1) << c.what << ", region " << regions[i];
        EXPECT_EQ(w.country(kMain).Ctr_Gold, c.gold_after) << c.what;
        EXPECT_EQ(h.CTR_P_Spending_Gold, c.budget - 100 * c.raised) << c.what << ": the budget falls by every price";
        EXPECT_INVARIANTS(h);
    }
}

// A new army costs 100 gold and 50 recruits; at peace kMain raises them most exposed first, in
// kMainInland and then kMainPort (kMainCoast borders both).
TEST(PayingRule, AnArmyNeedsGoldAndRecruitsOfStockAndBudget) {
    const struct {
        const char* what;
        bool computer, arcade;
        int gold, recruits, budget_gold, budget_recruits;
        int armies, gold_after, recruits_after;
    } cases[] = {
        {"the recruit budget covers one", false, false, 1000, 1000, 1000, 75, 1, 900, 950},
        {"arcade switch 1: the player's stock stays", false, true, 1000, 1000, 1000, 100, 2, 1000, 1000},
        {"arcade switch 1 still asks the recruit stock", false, true, 1000, 49, 1000, 1000, 0, 1000, 49},
        {"the computer pays under arcade switch 1, within its army cap", true, true, 1000, 1000, 1000, 1000, 1, 900, 950},
        {"prices equal to both budgets and both stocks", false, false, 100, 50, 100, 50, 1, 0, 0},
    };
    for (const auto& c : cases) {
        World w;
        peace(w);
        GamePlayScr& h = w.hub();
        if (c.computer) {
            w.computer_turn(kMain);
        } else {
            w.corner_panel(true);  // as the confirmation dialog runs a player's action
        }
        w.arcade(1, c.arcade);
        h.Price_Army_Gold = 100;
        h.Price_Army_Recruits = 50;
        w.country(kMain).Ctr_Gold = c.gold;
        w.country(kMain).Ctr_Recruits = c.recruits;
        h.CTR_P_Spending_Gold = c.budget_gold;
        h.CTR_P_Spending_Recruits = c.budget_recruits;
        h.Ctrs_Do_Action(kMain, "Armies_HireArmies", c.budget_gold, c.budget_recruits);
        EXPECT_EQ(w.country(kMain).Ctr_Armies_Amt, c.armies) << c.what;
        EXPECT_EQ(army_stands(w, kMainInland), c.armies >= 1) << c.what;
        EXPECT_EQ(army_stands(w, kMainPort), c.armies >= 2) << c.what;
        EXPECT_FALSE(army_stands(w, kMainCoast)) << c.what;
        EXPECT_EQ(w.country(kMain).Ctr_Gold, c.gold_after) << c.what;
        EXPECT_EQ(w.country(kMain).Ctr_Recruits, c.recruits_after) << c.what;
        EXPECT_EQ(h.CTR_P_Spending_Gold, c.budget_gold - 100 * c.armies) << c.what;
        EXPECT_EQ(h.CTR_P_Spending_Recruits, c.budget_recruits - 50 * c.armies) << c.what;
        EXPECT_INVARIANTS(h);
    }
}

// --- The caps.

TEST(ArmyCap, FollowsTheTableByRegionsAndWar) {
    const struct {
        int regions;
        bool war;
        int cap;
    } cases[] = {
        {0, true, 0},   {-1, false, 0}, {1, false, 1},  {2, false, 1},   {2, true, 2},    {3, true, 3},   {4, false, 1},
        {5, false, 2},  {14, true, 5},  {15, true, 6},  {19, false, 3},  {20, true, 6},   {25, false, 4}, {26, true, 8},
        {39, false, 5}, {40, true, 9},  {59, false, 6}, {60, true, 12},  {99, true, 12},  {100, true, 14}, {100, false, 6},
    };
    World w;  // the test only asks: the records are set as each case wants
    DataClass_Ctr& me = w.country(kMain);
    for (const auto& c : cases) {
        me.Ctr_Regions_Amt = c.regions;
        me.Ctr_Enemies_Amt = c.war ? 1 : 0;
        for (int armies : {c.cap - 1, c.cap}) {
            me.Ctr_Armies_Amt = armies;
            EXPECT_EQ(w.hub().AI_Ctr_Do_Check_If_CanHireArmy(kMain), armies < c.cap ? "YES" : "NO") << c.regions << " regions";
            EXPECT_EQ(w.hub().AI_Ctr_HowMany_Armies_CanHave, c.cap) << c.regions << " regions, war " << c.war;
            EXPECT_EQ(w.hub().AI_Ctr_HowMany_Armies_AreOverLimited, armies - c.cap);
        }
    }
}

TEST(SquadCap, TenRegionsWithTheSecondRegionTechnologiesAndGoldAllowForty) {
    World w;
    GamePlayScr& h = w.hub();
    DataClass_Ctr& me = w.country(kMain);
    me.Ctr_Regions_Amt = 10;
    me.Ctr_Gold = 1500;
    me.Ctr_Tech_Region_Line_1[1] = kYES;
    me.Ctr_Tech_Region_Line_2[1] = kYES;
    EXPECT_EQ(h.AI_Ctr_Do_Check_HowMany_TroopsSquads_CanHave(kMain), 40);
    const Slots nine(9, "TroopType_1_0");
    for (int r : {kMainCoast, kMainPort, kMainInland, kTraderCoast, kNeutralInland}) w.army(r, kMain, nine);  // 45 squads
    EXPECT_EQ(h.AI_Ctr_Do_Check_HowMany_TroopsSquads_CanHave(kMain), 0);
    EXPECT_EQ(h.Army_Or_Ship_Troops_HowMany_CanHire_2, -5);
    EXPECT_EQ(h.Army_Or_Ship_Troops_HowMany_CanHire, 0);
}

// With no recruit upkeep (its costs 0) nothing is trimmed, and a large pool shows the allowance.
TEST(RecruitCap, IsTheRegionsTimesTheAllowanceOrAboveEightHundredTheTable) {
    const struct {
        const char* what;
        int regions, gold;
        int line_1, line_2;  // the highest index researched in region lines 1 and 2 (-1 none)
        bool war;
        int cap;
    } cases[] = {
        {"one region, poor", 1, 500, -1, -1, false, 200},
        {"four regions of 400 make 1,600, above 800: the table's 1,600", 4, 1000, -1, -1, false, 1600},
        {"four poor regions make 800, not above it", 4, 999, -1, -1, false, 800},
        {"eight poor regions at peace: 3,000", 8, 500, -1, -1, false, 3000},
        {"eight poor regions at war: 5,000", 8, 500, -1, -1, true, 5000},
        {"two regions at 600 make 1,200, replaced by 1,250", 2, 1000, 0, 0, false, 1250},
        {"three poor regions at 600 make 1,800, replaced by 1,500", 3, 500, 1, 1, false, 1500},
        {"one region at 800 is not above 800", 1, 1000, 1, 1, true, 800},
        {"the second technology of one line only: 600 each", 6, 1000, 1, 0, false, 1900},
        {"no region", 0, 1000, 1, 1, false, 0},
    };
    for (const auto& c : cases) {
        World w;
        GamePlayScr& h = w.hub();
        h.Cost_100_Recruits_Gold = 0;
        h.Cost_100_Recruits_Food = 0;
        DataClass_Ctr& me = w.country(kMain);
        me.Ctr_Regions_Amt = c.regions;
        me.Ctr_Gold = c.gold;
        me.Ctr_Recruits = 100000;
        me.Ctr_Enemies_Amt = c.war ? 1 : 0;
        for (int i = 0; i <= c.line_1; ++i) me.Ctr_Tech_Region_Line_1[static_cast<std::size_t>(i)] = kYES;
        for (int i = 0; i <= c.line_2; ++i) me.Ctr_Tech_Region_Line_2[static_cast<std::size_t>(i)] = kYES;
        EXPECT_EQ(h.AI_Ctr_Do_Check_HowMany_Recruits_CanHave(kMain), c.cap) << c.what;
        EXPECT_EQ(me.Ctr_Recruits, 100000) << c.what << ": the cap changes nothing";
    }
}

TEST(RecruitCap, TrimsByTwentyFiveWhileTheirUpkeepEatsAThinProfitAndNeverGoesBelowZero) {
    World w;
    GamePlayScr& h = w.hub();
    h.Profit_Trade_Gold = 0;
    h.Profit_Trade_Food = 0;
    h.Cost_100_Recruits_Gold = 20;  // a quarter: 5
    h.Cost_100_Recruits_Food = 0;
    DataClass_Ctr& me = w.country(kMain);
    me.Ctr_Gold = 500;  // poor: the gold threshold is 40
    me.Ctr_Recruits = 503;  // 500 as a multiple of 5; upkeep 503 x 20 / 100 = 100 gold
    w.reg(kMainCoast).Reg_Buildings_Profit_Gold[0] = 130;  // profit 130 - 100 = 30
    // 30 -> 35 -> 40: two steps of 25 recruits, within the allowance of 3 x 200.
    EXPECT_EQ(h.AI_Ctr_Do_Check_HowMany_Recruits_CanHave(kMain), 450);
    me.Ctr_Recruits = -7;
    EXPECT_EQ(h.AI_Ctr_Do_Check_HowMany_Recruits_CanHave(kMain), 0);
}

TEST(DisbandRecruits, CutsThePoolToTheCapInMultiplesOfFive) {
    std::vector<int> owners(40, kEnemy);
    for (int r = 0; r < 8; ++r) owners[static_cast<std::size_t>(r)] = kMain;  // eight regions at war: 5,000
    World w(World::Layout("map_chain.json", owners));
    GamePlayScr& h = w.hub();
    h.Cost_100_Recruits_Gold = 0;
    h.Cost_100_Recruits_Food = 0;
    w.country(kMain).Ctr_Recruits = 1234;
    h.Ctrs_Do_Action(kMain, "Recruits_DisbandRecruits", 0, 0);
    EXPECT_EQ(w.country(kMain).Ctr_Recruits, 1230);
    w.country(kMain).Ctr_Recruits = 7777;
    h.Ctrs_Do_Action(kMain, "Recruits_DisbandRecruits", 0, 0);
    EXPECT_EQ(w.country(kMain).Ctr_Recruits, 5000);
    EXPECT_INVARIANTS(h);
}

// --- "Troops_HireTroops".

// kMain has 900 gold, so one squad per region: 3, all taken by its two armies.
TEST(HireTroops, AtPeaceFillsTheMostExposedArmyFirstAndAPlayerIsNotHeldByTheAllowance) {
    for (bool computer : {false, true}) {
        World w;
        peace(w);
        GamePlayScr& h = w.hub();
        cheap_infantry_only(h);
        if (computer) w.computer_turn(kMain);
        w.country(kMain).Ctr_Gold = 900;
        w.army(kMainCoast, kMain, {"TroopType_1_0", "TroopType_1_0"});
        w.army(kMainInland, kMain, {"TroopType_1_0"});
        h.CTR_P_Spending_Gold = 10;
        h.CTR_P_Spending_Recruits = 5;
        h.Ctrs_Do_Action(kMain, "Troops_HireTroops", 10, 5);
        const int hired = computer ? 0 : 1;
        EXPECT_EQ(squads(w.army_at(kMainInland)), 1 + hired) << "computer " << computer;
        EXPECT_EQ(squads(w.army_at(kMainCoast)), 2) << "computer " << computer;
        EXPECT_EQ(w.country(kMain).Ctr_Gold, 900 - 10 * hired);
        EXPECT_EQ(h.CTR_P_Spending_Gold, 10 - 10 * hired) << "set to the budget left";
        EXPECT_EQ(h.CTR_P_Spending_Recruits, 5 - hired);
        EXPECT_INVARIANTS(h);
    }
}

// At war: kEnemy's army in kEnemyInland threatens kMain's army in kMainInland, not the one in
// kMainPort.
TEST(HireTroops, AtWarAPlayerFillsOnlyThreatenedArmiesAndKeepsWhatItHires) {
    World w;
    GamePlayScr& h = w.hub();
    cheap_infantry_only(h);
    w.army(kEnemyInland, kEnemy);
    w.army(kMainInland, kMain);
    w.army(kMainPort, kMain);
    set_garrison(w, kMainInland, "TroopType_1_2");  // far stronger than the army will be
    h.CTR_P_Spending_Gold = 30;
    h.Ctrs_Do_Action(kMain, "Troops_HireTroops", 30, 100);
    EXPECT_EQ(squads(w.army_at(kMainInland)), 4);
    EXPECT_EQ(squads(w.army_at(kMainPort)), 1);
    EXPECT_EQ(w.country(kMain).Ctr_Gold, 5000 - 30);
    EXPECT_EQ(h.CTR_P_Spending_Gold, 0);
    EXPECT_INVARIANTS(h);
}

// A computer's threatened army: with "TroopType_1_2" at 1 gold, the computer's hire of 56 gold first
// raises the barrack (50 gold) and then adds six of them, which takes the budget (the allowance of
// 3 regions x 2, less the one squad, is tested once before the fill: 5 - 6 = -1). Against an empty
// garrison that is kept; against ten "TroopType_1_2" it is undone.
TEST(HireTroops, AtWarTheComputerUndoesAHireThatStillDoesNotOutweighItsOwnGarrison) {
    for (bool strong_garrison : {false, true}) {
        World w;
        GamePlayScr& h = w.hub();
        cheap_infantry_only(h);
        h.Price_Troops_1_Types_Gold = {10, 1000000, 1};
        h.Price_Troops_1_Types_Recruits = {1, 0, 0};
        h.Price_Up_Barrack_Lvls = {0, 0, 50, 1000000};
        w.computer_turn(kMain);
        w.army(kEnemyInland, kEnemy);
        w.army(kMainInland, kMain, {"TroopType_1_0"}, 1, {2});
        set_garrison(w, kMainInland, strong_garrison ? "TroopType_1_2" : "Null");
        h.CTR_P_Spending_Gold = 777;
        h.CTR_P_Spending_Recruits = 77;
        const DataClass_Game before = w.snapshot();
        h.Ctrs_Do_Action(kMain, "Troops_HireTroops", 56, 100);
        EXPECT_EQ(h.Army_Or_Ship_Troops_HowMany_CanHire, -1) << "the squads taken are not given back";
        if (strong_garrison) {
            EXPECT_EQ(w.changes_since(before), "") << "slots, ranks, barrack and stock as before";
            EXPECT_EQ(h.CTR_P_Spending_Gold, 777);
            EXPECT_EQ(h.CTR_P_Spending_Recruits, 77);
        } else {
            EXPECT_EQ(squads(w.army_at(kMainInland)), 7);
            EXPECT_EQ(w.reg(kMainInland).Reg_Barrack_Lvl, 2);
            EXPECT_EQ(w.country(kMain).Ctr_Gold, 5000 - 56);
            EXPECT_EQ(h.CTR_P_Spending_Gold, 0);
            EXPECT_EQ(h.CTR_P_Spending_Recruits, 100);
        }
        EXPECT_INVARIANTS(h);
    }
}

// --- "Troops_DisbandTroops": kMain's cap is 3 regions x 2 (5,000 gold) = 6 squads; it holds 12.

TEST(DisbandTroops, AtPeaceThinsTheLeastExposedArmyFirstAndNeverEmptiesOne) {
    World w;
    peace(w);
    GamePlayScr& h = w.hub();
    const Slots six(6, "TroopType_1_0");
    w.army(kMainCoast, kMain, six);
    w.army(kMainInland, kMain, six);
    h.Ctrs_Do_Action(kMain, "Troops_DisbandTroops", 0, 0);
    EXPECT_EQ(squads(w.army_at(kMainCoast)), 1);
    EXPECT_EQ(squads(w.army_at(kMainInland)), 5);
    EXPECT_EQ(h.Army_Or_Ship_Troops_HowMany_CanHire_2, 0);
    EXPECT_INVARIANTS(h);

    h.Ctrs_Do_Action(kMain, "Troops_DisbandTroops", 0, 0);
    EXPECT_EQ(squads(w.army_at(kMainInland)), 5) << "at the cap nothing more goes";
}

TEST(DisbandTroops, AtWarThinsOnlyArmiesWellBehindTheFront) {
    World w;
    GamePlayScr& h = w.hub();
    const Slots six(6, "TroopType_1_0");
    w.army(kMainCoast, kMain, six);
    w.army(kMainInland, kMain, six);
    set_route_map(w, {{kMainCoast, 1}, {kMainInland, 3}});
    h.Ctrs_Do_Action(kMain, "Troops_DisbandTroops", 0, 0);
    EXPECT_EQ(squads(w.army_at(kMainInland)), 1);
    EXPECT_EQ(squads(w.army_at(kMainCoast)), 6) << "next to the front, though still over the cap";
    EXPECT_EQ(h.Army_Or_Ship_Troops_HowMany_CanHire_2, -1);
    EXPECT_INVARIANTS(h);
}

// --- "Armies_HireArmies".

TEST(HireArmies, TheComputerStopsAtItsArmyCapAndAPlayerHasNone) {
    for (bool computer : {true, false}) {
        World w;
        peace(w);  // 3 regions at peace: a cap of 1
        if (computer) {
            w.computer_turn(kMain);
        } else {
            w.corner_panel(true);
        }
        w.fleet(kNorthSea, kMain);
        w.hub().Ctrs_Do_Action(kMain, "Armies_HireArmies", 5000, 2000);
        EXPECT_EQ(w.country(kMain).Ctr_Armies_Amt, computer ? 1 : 3) << "computer " << computer;
        EXPECT_INVARIANTS(w.hub());
    }
}

// At war, pass A: kEnemy's army in kEnemyInland threatens kMainInland only. The trial hire fills the
// new army's nine empty slots (its allowance of 6 is tested once): with "TroopType_1_0" against a
// garrison of ten "TroopType_1_2" it fails and the army goes with its price refunded; against an
// empty garrison, with cheap "TroopType_1_2" and barrack (which the trial raises), it succeeds and
// the army stays as it was raised, with its first squad. Passes B and C follow the route map
// (kMainPort at 1, kMainCoast at 2), pass D the exposure; none goes back to kMainInland.
TEST(HireArmies, AtWarTheComputerTriesThreatenedRegionsFirstAndNeverComesBackToThem) {
    for (bool worth_it : {false, true}) {
        World w;
        GamePlayScr& h = w.hub();
        cheap_infantry_only(h);
        h.Price_Army_Gold = 100;
        h.Price_Army_Recruits = 50;
        w.computer_turn(kMain);
        w.army(kEnemyInland, kEnemy);
        set_garrison(w, kMainInland, worth_it ? "Null" : "TroopType_1_2");
        if (worth_it) {
            h.Price_Troops_1_Types_Gold = {10, 1000000, 1};
            h.Price_Up_Barrack_Lvls = {0, 0, 50, 1000000};
        }
        set_route_map(w, {{kMainPort, 1}, {kMainCoast, 2}});
        h.CTR_P_Spending_Gold = 0;
        h.Ctrs_Do_Action(kMain, "Armies_HireArmies", 5000, 2000);
        EXPECT_EQ(army_stands(w, kMainInland), worth_it);
        if (worth_it) {
            EXPECT_EQ(texts(w.army_at(kMainInland).Army_TroopSlots),
                      std::vector<std::string>({"TroopType_1_0", "Null", "Null", "Null", "Null", "Null", "Null", "Null", "Null", "Null"}))
                << "the trial is undone";
            EXPECT_EQ(w.reg(kMainInland).Reg_Barrack_Lvl, 1);
        }
        EXPECT_TRUE(army_stands(w, kMainPort));
        EXPECT_FALSE(army_stands(w, kMainCoast));
        const int armies = worth_it ? 2 : 1;
        EXPECT_EQ(w.country(kMain).Ctr_Gold, 5000 - 100 * armies);
        EXPECT_EQ(w.country(kMain).Ctr_Recruits, 2000 - 50 * armies);
        EXPECT_EQ(h.CTR_P_Spending_Gold, -100 * armies);
        EXPECT_EQ(h.Army_Or_Ship_Troops_HowMany_CanHire, 6 - 9) << "the trial's squads are not given back";
        EXPECT_INVARIANTS(h);
    }
}

// A player's call at war with kMainCoast and kMainInland taken by kAlly's armies: only kMainPort is
// left, found by a distance up to 15 on either map or by its exposure up to 10.
TEST(HireArmies, PassesVisitNoRegionAtDistanceSixteenOrMoreThanTenNonFriendlyNeighbours) {
    const struct {
        const char* what;
        int land, port_less, extra_neighbours;
        bool hired;
    } cases[] = {
        {"land distance 15", 15, 0, 9, true},
        {"land distance 16", 16, 0, 9, false},
        {"port-less distance 15", 0, 15, 9, true},
        {"port-less distance 16", 0, 16, 9, false},
        {"unreached with 10 non-friendly neighbours", 0, 0, 8, true},
        {"unreached with 11 non-friendly neighbours", 0, 0, 9, false},
    };
    for (const auto& c : cases) {
        World w;
        w.corner_panel(true);
        w.army(kMainCoast, kAlly);
        w.army(kMainInland, kAlly);
        more_exposed(w, kMainPort, kTraderCoast, c.extra_neighbours);
        set_route_map(w, {{kMainPort, c.land}}, {{kMainPort, c.port_less}});
        w.hub().Ctrs_Do_Action(kMain, "Armies_HireArmies", 5000, 2000);
        EXPECT_EQ(army_stands(w, kMainPort), c.hired) << c.what;
        EXPECT_INVARIANTS(w.hub());
    }
}

// --- "Armies_DisbandArmies".

TEST(DisbandArmies, AtPeaceAnArmyWithAMoveOnForeignLandWithoutPassageIsSentAway) {
    const struct {
        const char* what;
        int region, move_points;
        bool sent_away;
    } cases[] = {
        {"on a neighbour's land, under the army cap", kNeutralInland, 1, true},
        {"without a move point", kNeutralInland, 0, false},
        {"on an ally's land without passage", kAllyCoast, 1, true},
        {"with passage", kTraderCoast, 1, false},
        {"at home", kMainInland, 1, false},
    };
    for (const auto& c : cases) {
        World w;
        peace(w);
        w.army(c.region, kMain, {"TroopType_1_0"}, c.move_points);
        w.hub().Ctrs_Do_Action(kMain, "Armies_DisbandArmies", 0, 0);
        EXPECT_EQ(army_stands(w, c.region), !c.sent_away) << c.what;
        EXPECT_INVARIANTS(w.hub());
    }
}

// A cap of 1 at peace and three units: the fleet goes first, then the least exposed army, which is
// the one in kTraderCoast (no non-friendly neighbour), before kMainCoast (one).
TEST(DisbandArmies, AtPeaceTheCapCutTakesFleetsThenTheLeastExposedArmies) {
    World w;
    peace(w);
    w.fleet(kNorthSea, kMain);
    w.army(kMainCoast, kMain);
    w.army(kTraderCoast, kMain);
    w.hub().Ctrs_Do_Action(kMain, "Armies_DisbandArmies", 0, 0);
    EXPECT_EQ(w.sea(kNorthSea).MyData->Sea_HasArmy, kNO);
    EXPECT_FALSE(army_stands(w, kTraderCoast));
    EXPECT_TRUE(army_stands(w, kMainCoast));
    EXPECT_EQ(w.hub().AI_Ctr_HowMany_Armies_AreOverLimited, 0);
    EXPECT_INVARIANTS(w.hub());
}

// Both armies stand in regions with more than ten non-friendly neighbours, which no exposure pass
// visits: the cut looks at each unit once and ends, one over the cap.
TEST(DisbandArmies, AtPeaceTheCapCutEndsWhenNoUnitIsLeftToVisit) {
    World w;
    peace(w);
    w.army(kMainPort, kMain);
    w.army(kMainInland, kMain);
    more_exposed(w, kMainPort, kTraderCoast, 9);
    more_exposed(w, kMainInland, kEnemyInland, 8);
    w.hub().Ctrs_Do_Action(kMain, "Armies_DisbandArmies", 0, 0);
    EXPECT_TRUE(army_stands(w, kMainPort));
    EXPECT_TRUE(army_stands(w, kMainInland));
    EXPECT_EQ(w.hub().AI_Ctr_HowMany_Armies_AreOverLimited, 1);
    EXPECT_INVARIANTS(w.hub());
}

// Four armies at war, three unreached by the route map: in id order they go until two are left.
TEST(DisbandArmies, AtWarWithAnEnemyOnTheBorderThinsDownToTwoArmiesFarFromTheFront) {
    for (bool enemy_on_the_border : {true, false}) {
        World w;
        if (!enemy_on_the_border) {
            peace(w);
            w.war(kMain, kHuman);  // at war with a country it does not border
        }
        for (int r : {kMainCoast, kMainPort, kTraderCoast, kMainInland}) w.army(r, kMain);
        set_route_map(w, {{kMainCoast, 1}});
        w.hub().Ctrs_Do_Action(kMain, "Armies_DisbandArmies", 0, 0);
        EXPECT_TRUE(army_stands(w, kMainCoast));
        EXPECT_EQ(army_stands(w, kMainPort), !enemy_on_the_border);
        EXPECT_EQ(army_stands(w, kTraderCoast), !enemy_on_the_border);
        EXPECT_TRUE(army_stands(w, kMainInland)) << "the thinning stops at two";
        EXPECT_INVARIANTS(w.hub());
    }
}

// kMain's army stands on kNeutral's land, boxed in: kMain's own armies in kMainPort and
// kMainInland, kVassal's in kVassalCoast and kAlly's in kAllyCoast, all next to the front.
struct BoxedIn {
    World w;
    BoxedIn() {
        w.army(kNeutralInland, kMain);
        w.army(kMainPort, kMain, {"TroopType_1_0"}, 0);
        w.army(kMainInland, kMain, {"TroopType_1_0"}, 0);
        w.army(kVassalCoast, kVassal);
        w.army(kAllyCoast, kAlly);
        set_route_map(w, {{kNeutralInland, 1}, {kMainPort, 1}, {kMainInland, 1}});
    }
};

TEST(DisbandArmies, AtWarAnArmyOnForeignLandAsksForPassageThenStepsAsideThenGoes) {
    BoxedIn box;
    World& w = box.w;
    GamePlayScr& h = w.hub();
    w.country(kMain).Octrs_Pass_Changed[kNeutral] = 3;
    w.country(kNeutral).Octrs_Pass_Changed[kMain] = 0;  // kNeutral refuses passage
    CountryScr& neutral = w.country_scr(kNeutral);
    neutral.Offers_Strs[0] = "peace";
    neutral.Offers_Strs[1] = "goldSend";
    neutral.Offers_Ints[0] = 42;
    neutral.Offers_Ints[1] = 7;
    neutral.Offers_P_Regions_Str[kMainPort] = kYES;
    neutral.Offer_Reason = 5;

    h.Ctrs_Do_Action(kMain, "Armies_DisbandArmies", 0, 0);
    EXPECT_EQ(texts(neutral.Offers_Strs), std::vector<std::string>({"pass", "Null", "Null", "Null", "Null", "Null", "Null"}));
    EXPECT_EQ(neutral.Offer_Reason, 0);
    EXPECT_EQ(neutral.Offers_Ints[0], 42) << "the integers are left as they were";
    EXPECT_EQ(neutral.Offers_Ints[1], 7);
    EXPECT_EQ(neutral.Offers_P_Regions_Str[kMainPort], kYES) << "and the region marks";
    EXPECT_NE(w.country(kMain).Octrs_Pass[kNeutral], kYES);
    ASSERT_TRUE(army_stands(w, kNeutralInland)) << "\"SetRegionOrSeaFree\" finds no place and stays";
    EXPECT_EQ(w.army_at(kNeutralInland).Army_DisbandWarmings, 1);
    EXPECT_INVARIANTS(h);

    h.Ctrs_Do_Action(kMain, "Armies_DisbandArmies", 0, 0);
    EXPECT_FALSE(army_stands(w, kNeutralInland)) << "\"RetreatOrDisband\" with nowhere to go";
    EXPECT_EQ(w.country(kMain).Ctr_Armies_Amt, 2);
    EXPECT_INVARIANTS(h);
}

TEST(DisbandArmies, AtWarAPassageCounterBelowThreeSendsNoRequest) {
    BoxedIn box;
    World& w = box.w;
    w.country(kMain).Octrs_Pass_Changed[kNeutral] = 2;
    w.country_scr(kNeutral).Offers_Strs[0] = "peace";
    w.hub().Ctrs_Do_Action(kMain, "Armies_DisbandArmies", 0, 0);
    EXPECT_EQ(w.country_scr(kNeutral).Offers_Strs[0], "peace");
    EXPECT_EQ(w.army_at(kNeutralInland).Army_DisbandWarmings, 1);
    EXPECT_INVARIANTS(w.hub());
}

// kVassal grants its overlord passage when asked: the army stays without a warning.
TEST(DisbandArmies, AtWarAGrantedPassageLetsTheArmyStay) {
    World w;
    w.army(kVassalCoast, kMain);
    w.country(kMain).Octrs_Pass_Changed[kVassal] = 3;
    w.country(kVassal).Octrs_Pass_Changed[kMain] = 1;
    w.hub().Ctrs_Do_Action(kMain, "Armies_DisbandArmies", 0, 0);
    EXPECT_EQ(w.country(kMain).Octrs_Pass[kVassal], kYES);
    ASSERT_TRUE(army_stands(w, kVassalCoast));
    EXPECT_EQ(w.army_at(kVassalCoast).Army_DisbandWarmings, 0);
    EXPECT_INVARIANTS(w.hub());
}

// kMain's strong army in kMainInland, threatened by kEnemy's single squad in kEnemyInland: with
// fewer than three units it retreats to safety, with three it attacks.
TEST(DisbandArmies, AtWarAThreatenedArmyRetreatsWhenFewAndAttacksWhenMany) {
    for (bool many : {false, true}) {
        World w;
        GamePlayScr& h = w.hub();
        w.army(kEnemyInland, kEnemy);
        w.army(kMainInland, kMain, Slots(10, "TroopType_1_2"));
        if (many) {
            w.army(kMainPort, kMain, {"TroopType_1_0"}, 0);
            w.fleet(kSouthSea, kMain, {"TroopType_1_0"}, 0);
        }
        set_route_map(w, {{kMainInland, 1}, {kMainPort, 1}});
        h.Battle_BattleResult = kNull;
        h.Ctrs_Do_Action(kMain, "Armies_DisbandArmies", 0, 0);
        if (many) {
            EXPECT_EQ(h.Battle_BattleResult, "Victory");
        } else {
            EXPECT_EQ(h.Battle_BattleResult, kNull) << "no battle";
            EXPECT_FALSE(army_stands(w, kMainInland));
            EXPECT_EQ(w.country(kMain).Ctr_Armies_Amt, 1) << "it went elsewhere";
        }
        EXPECT_INVARIANTS(h);
    }
}

// --- The foreign-army marks.

TEST(ForeignArmyMarks, NameTheOwnersOfOtherCountriesRegionsWhereItsArmiesStand) {
    World w;
    CountryScr& me = w.country_scr(kMain);
    me.Octrs_IHaveArmyInRegionsOf[kAlly] = kYES;  // from an earlier count
    w.army(kMainCoast, kMain);
    w.army(kNeutralInland, kMain);
    w.army(kTraderCoast, kMain);
    w.army(kHumanPort, kEnemy);
    w.hub().Ctr_Do_Check_If_CountryHasArmies_InRegionsOf_OtherCountries(kMain);
    for (int c = 0; c < kCountries; ++c)
        EXPECT_EQ(me.Octrs_IHaveArmyInRegionsOf[static_cast<std::size_t>(c)], c == kNeutral || c == kTrader ? kYES : kNO) << c;
}

}  // namespace
