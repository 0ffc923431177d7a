// The turn engine's services that the armies use: the threat and route-distance queries, the squad
// count and cap, the news list, the neighbour refresh and the survival check with the annulment of a
// dead country's units.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "diplomacy/country_scr.h"
#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "platform/scene.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/sea_scr.h"

using namespace fixture;
using tabula::kNO;
using tabula::kNull;
using tabula::kYES;

namespace {

TEST(Threat, ComesFromAUnitAtWarNextToThePosition) {
    struct Case {
        const char* what;
        const char* kind;
        int id;
        std::function<void(World&)> set_up;
        bool threatened;
    };
    const Case cases[] = {
        {"an enemy army next to the region", "Region", kMainInland, [](World& w) { w.army(kEnemyInland, kEnemy); }, true},
        {"the same for the army of the region", "Army", kMainInland, [](World& w) { w.army(kEnemyInland, kEnemy); }, true},
        {"an enemy army in the region itself", "Region", kMainInland, [](World& w) { w.army(kMainInland, kEnemy); }, false},
        {"an enemy army two regions away", "Region", kMainInland, [](World& w) { w.army(kEnemyCoast, kEnemy); }, false},
        {"an enemy ship in the region's sea", "Region", kMainCoast, [](World& w) { w.fleet(kNorthSea, kEnemy); }, true},
        {"an ally's army", "Region", kMainPort, [](World& w) { w.army(kNeutralInland, kAlly); }, false},
        {"a trade partner also at war", "Region", kMainPort,
         [](World& w) {
             w.war(kTrader, kMain);
             w.army(kTraderCoast, kTrader);
         },
         false},
        {"a record left under \"NO\" by an enemy", "Region", kMainInland,
         [](World& w) { w.army_at(kEnemyInland).Army_CurrentOwner = kEnemy; }, false},
        {"an enemy army on the sea's coast", "Ship", kEastSea, [](World& w) { w.army(kTraderCoast, kEnemy); }, true},
        {"an enemy ship in the next sea", "Ship", kEastSea, [](World& w) { w.fleet(kOpenOcean, kEnemy); }, true},
        {"the kind Sea", "Sea", kEastSea, [](World& w) { w.fleet(kOpenOcean, kEnemy); }, false},
        {"the open ocean, without a coast", "Ship", kOpenOcean, [](World& w) { w.army(kTraderCoast, kEnemy); }, false},
    };
    for (const Case& c : cases) {
        World w;
        c.set_up(w);
        EXPECT_EQ(w.hub().Reg_Or_Army_Or_Ship_Do_Check_If_Is_UnderThreat_Of_Attack(c.kind, c.id, kMain), c.threatened) << c.what;
    }
}

TEST(RouteDistance, IsFarAtTheNumberOrUnreachedOnBothMapsOfACoast) {
    const struct {
        const char* what;
        int region, land, portless, at_least;
        const char* answer;
    } cases[] = {
        {"unreached", kMainCoast, 0, 0, 5, "YES"},
        {"nearer on land", kMainCoast, 2, 0, 3, "NO"},
        {"at the number on land", kMainCoast, 3, 0, 3, "YES"},
        {"nearer on the port-less map", kMainCoast, 4, 1, 2, "NO"},
        {"inland: the port-less map is not read", kMainInland, 0, 1, 3, "YES"},
        {"a number of 1", kMainCoast, 1, 1, 1, "YES"},
    };
    for (const auto& c : cases) {
        World w;
        GamePlayScr& h = w.hub();
        h.Regs_Route_Distance[static_cast<std::size_t>(c.region)] = c.land;
        h.Regs_PortLess_Route_Distance[static_cast<std::size_t>(c.region)] = c.portless;
        EXPECT_EQ(h.Reg_Do_Check_If_RouteDistance_EqualsOrOver_Int(c.region, c.at_least), c.answer) << c.what;
    }
}

// kMain holds 3 regions; its units: an army of 3 squads in kNeutralInland (abroad), a fleet of 2, and
// records left under "NO" that name it.
TEST(SquadCap, IsRegionsTimesTheAllowanceLessTheSquads) {
    const struct {
        const char* what;
        int gold;
        std::vector<int> line_1, line_2;  // researched indexes of region lines 1 and 2
        int can_have;                     // as it is: regions x allowance - 5
    } cases[] = {
        {"no technology, poor", 999, {}, {}, 3 * 1 - 5},
        {"no technology, 1,000 gold", 1000, {}, {}, 3 * 2 - 5},
        {"index 0 of both lines", 999, {0}, {0}, 3 * 2 - 5},
        {"index 0 of one line only", 999, {0}, {}, 3 * 1 - 5},
        {"index 1 of both lines, rich", 5000, {0, 1}, {0, 1}, 3 * 4 - 5},
        {"index 1 of one line, index 0 of both", 999, {0, 1}, {0}, 3 * 2 - 5},
    };
    for (const auto& c : cases) {
        World w;
        w.army(kNeutralInland, kMain, {"TroopType_1_0", "Null", "TroopType_2_0", "TroopType_3_1"});
        w.fleet(kNorthSea, kMain, {"TroopType_1_0", "TroopType_1_1"});
        w.army_at(kMainCoast) = w.army_at(kNeutralInland);  // under "NO": not counted
        w.fleet_at(kSouthSea) = w.fleet_at(kNorthSea);
        DataClass_Ctr& main = w.country(kMain);
        main.Ctr_Gold = c.gold;
        for (int k : c.line_1) main.Ctr_Tech_Region_Line_1[static_cast<std::size_t>(k)] = kYES;
        for (int k : c.line_2) main.Ctr_Tech_Region_Line_2[static_cast<std::size_t>(k)] = kYES;
        GamePlayScr& h = w.hub();
        EXPECT_EQ(h.AI_Ctr_Do_Check_HowMany_TroopsSquads_CanHave(kMain), std::max(0, c.can_have)) << c.what;
        EXPECT_EQ(h.Army_Or_Ship_Troops_HowMany_CanHire_2, c.can_have) << c.what;
        EXPECT_EQ(h.Army_Or_Ship_Troops_HowMany_CanHire, std::max(0, c.can_have)) << c.what;
        EXPECT_EQ(w.country_scr(kMain).MyTroopsSquads_Amt, 5) << c.what;
    }
}

TEST(Profits, ACountryWithoutRegionsCountsNoSquads) {
    World w;
    w.army(kMainInland, kDead, {"TroopType_1_0", "TroopType_1_0"});
    w.country_scr(kDead).MyTroopsSquads_Amt = 9;
    w.hub().Ctr_Do_CountProfits(kDead);
    EXPECT_EQ(w.country_scr(kDead).MyTroopsSquads_Amt, 0);
}

TEST(News, NewestOnTopAndTheOldestDropsOffAFullList) {
    World w;
    GamePlayScr& h = w.hub();
    DataClass_Game& g = *h.MyData;
    const int slots = static_cast<int>(h.NWS_P_Slots_Center_Icons.size());
    ASSERT_EQ(slots, 20);
    h.NWS_P_Do_Add_NewNews("war", kEnemy, kMain);
    g.Game_Turn_Currenting = 2;
    h.NWS_P_Do_Add_NewNews("peace", kAlly, kNeutral);
    EXPECT_EQ(g.NWS_P_Issues_Amount, 2);
    EXPECT_EQ(g.NWS_P_Issues[0], "peace");
    EXPECT_EQ((std::vector<int>{g.NWS_P_Country_A[0], g.NWS_P_Country_P[0], g.NWS_P_HappnedTurn[0]}),
              (std::vector<int>{kAlly, kNeutral, 2}));
    EXPECT_EQ(g.NWS_P_Issues[1], "war");
    EXPECT_EQ((std::vector<int>{g.NWS_P_Country_A[1], g.NWS_P_Country_P[1], g.NWS_P_HappnedTurn[1]}),
              (std::vector<int>{kEnemy, kMain, 1}));
    EXPECT_EQ(g.NWS_P_Issues[2], kNull);

    // 19 more: the list is full, and the first item drops off with the 21st push.
    for (int i = 0; i < 18; ++i) h.NWS_P_Do_Add_NewNews("conquered", kMain, kOneRegion);
    EXPECT_EQ(g.NWS_P_Issues_Amount, 20);
    EXPECT_EQ(g.NWS_P_Issues[19], "war");
    h.NWS_P_Do_Add_NewNews("conquered", kHuman, kEnemy);
    EXPECT_EQ(g.NWS_P_Issues_Amount, 20);
    EXPECT_EQ(g.NWS_P_Issues[19], "peace");
    EXPECT_EQ(g.NWS_P_Country_A[0], kHuman);

    // A save written with fewer news slots than the news tab has: the push stays within them.
    g.NWS_P_Issues.resize(3);
    g.NWS_P_Country_P.resize(2);
    g.NWS_P_Issues_Amount = 2;
    h.NWS_P_Do_Add_NewNews("war", kMain, kAlly);
    EXPECT_EQ(g.NWS_P_Issues[0], "war");
    EXPECT_EQ(g.NWS_P_Issues[1], "conquered");
    EXPECT_EQ(g.NWS_P_Issues[2], "conquered") << "slot 2 is past the shortest array: not moved";
    EXPECT_EQ(g.NWS_P_Issues_Amount, 2);
}

TEST(Neighbours, AreTheOwnersAcrossEveryBorderPair) {
    World w;
    GamePlayScr& h = w.hub();
    w.country(kMain).Octrs_IsMyNeighbor[kAlly] = kYES;  // a border that no longer exists
    CountryScr& dead = w.country_scr(kDead);
    dead.Ctr_LandNeighbors_Amt = 5;
    dead.MyData->Octrs_IsMyNeighbor[kMain] = kYES;
    h.Ctrs_Do_Refresh_Neighbors();

    // kMain's border pairs: 1-0 (kEnemy); 2-3 (kTrader), 2-6 (kNeutral), 2-7 (kVassal, far); 5-4
    // (kEnemy), 5-6 (kNeutral), 5-9 (kEnemyAlly). Its land list's 0 and 13 name no region.
    CountryScr& main = w.country_scr(kMain);
    EXPECT_EQ(main.Ctr_LandNeighbors_Amt, 7);
    EXPECT_EQ(main.Ctr_LandNeighbors_Enemies_Amt, 2);
    const char* marks[kCountries] = {"YES", "NO", "NO", "YES", "YES", "YES", "NO", "NO", "NO", "YES"};
    for (int c = 0; c < kCountries; ++c) EXPECT_EQ(main.MyData->Octrs_IsMyNeighbor[static_cast<std::size_t>(c)], marks[c]) << c;
    // kOneRegion's dead end borders kEnemyAlly only.
    EXPECT_EQ(w.country_scr(kOneRegion).Ctr_LandNeighbors_Amt, 1);
    // A country without regions is left as it was.
    EXPECT_EQ(dead.Ctr_LandNeighbors_Amt, 5);
    EXPECT_EQ(dead.MyData->Octrs_IsMyNeighbor[kMain], kYES);

    // A far neighbour that is a land neighbour too counts twice; at war, as an enemy twice.
    w.region(kMainPort).Neighbors_Ints.push_back(kVassalCoast + 1);
    w.war(kMain, kVassal);
    h.Ctrs_Do_Refresh_Neighbors();
    EXPECT_EQ(main.Ctr_LandNeighbors_Amt, 8);
    EXPECT_EQ(main.Ctr_LandNeighbors_Enemies_Amt, 2 + 2);
}

TEST(SurvivalCheck, TakesEveryUnitOfACountryWithoutRegionsOffTheMapOnce) {
    World w;
    GamePlayScr& h = w.hub();
    w.army(kNeutralInland, kOneRegion, {"TroopType_2_0"});
    w.army(kDeadEnd, kOneRegion);
    w.fleet(kSouthSea, kOneRegion);
    w.army(kMainInland, kMain);
    w.country(kOneRegion).Ctr_Armies_Amt = 1;  // behind the map: every position is looked at anyway
    w.give(kDeadEnd, kMain);
    const DataClass_Army left = w.army_at(kNeutralInland);

    h.Ctrs_Do_Check_AliveStatus_And_Annul();
    EXPECT_EQ(h.Ctrs_IsAlive[kOneRegion], kNO);
    EXPECT_EQ(w.country(kOneRegion).Ctr_Armies_Amt, 0);
    for (int r : {kNeutralInland, kDeadEnd}) {
        EXPECT_EQ(w.reg(r).Reg_HasArmy, kNO) << r;
        EXPECT_FALSE(w.region(r).Army_Army_GOB->active()) << r;
    }
    EXPECT_EQ(w.sea(kSouthSea).MyData->Sea_HasArmy, kNO);
    EXPECT_FALSE(w.sea(kSouthSea).Army_Army_GOB->active());
    EXPECT_EQ(tabula::record_difference(left, w.army_at(kNeutralInland)), "");  // the record stays as it was
    EXPECT_EQ(w.reg(kMainInland).Reg_HasArmy, kYES);
    EXPECT_EQ(h.Ctrs_IsAlive[kDead], kNO);
    EXPECT_INVARIANTS(h);

    // Marked "NO" now, it is not annulled again.
    w.army(kNeutralInland, kOneRegion);
    h.Ctrs_Do_Check_AliveStatus_And_Annul();
    EXPECT_EQ(w.reg(kNeutralInland).Reg_HasArmy, kYES);
    EXPECT_INVARIANTS(h);
}

}  // namespace
