// The five upgrade actions: each series of passes shown by a budget for exactly k steps of 10 gold,
// for k = 1, 2, ..., on a few of kMain's regions that the passes tell apart.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "turn/route_map.h"

using namespace fixture;
using tabula::kYES;

namespace {

using Level = int DataClass_Reg::*;

void peace(World& w) { w.war(kEnemy, kMain, false); }


// Every step of the action costs 10 gold.
void ten_a_step(GamePlayScr& h) {
    h.Price_Up_Region_Lvls = {0, 0, 10};
    h.Price_Up_Barrack_Lvls = {0, 0, 10, 10};
    h.Price_Up_Garrison_Lvls = {0, 0, 10, 10};
    h.Price_Up_Wall_Lvls = {0, 10, 10, 10};
    h.Price_Up_Port_Lvls = {0, 10};
}

struct Series {
    const char* action;
    Level level;
    std::vector<int> regions;
    std::function<void(World&)> set_up;
    // Row k: the levels of the regions after a call with a budget of 10 k gold.
    std::vector<std::vector<int>> after;
};

void expect_series(const Series& s) {
    for (std::size_t k = 0; k < s.after.size(); ++k) {
        World w;
        ten_a_step(w.hub());
        s.set_up(w);
        const int budget = 10 * static_cast<int>(k);
        w.hub().CTR_P_Spending_Gold = budget;
        w.hub().Ctrs_Do_Action(kMain, s.action, budget, 0);
        std::vector<int> levels;
        for (int r : s.regions) levels.push_back(w.reg(r).*s.level);
        EXPECT_EQ(levels, s.after[k]) << s.action << " with a budget for " << k << " steps";
        int steps = 0;
        for (std::size_t i = 0; i < s.regions.size(); ++i) steps += s.after[k][i] - s.after[0][i];
        EXPECT_EQ(w.country(kMain).Ctr_Gold, 5000 - 10 * steps) << s.action << ", " << k;
        EXPECT_EQ(w.hub().CTR_P_Spending_Gold, budget - 10 * steps) << s.action << ", " << k;
        EXPECT_INVARIANTS(w.hub());
    }
}

std::vector<std::string> garrison(World& w, int region) { return texts(w.reg(region).Reg_GarrisonSlots); }

// --- Garrisons.

// kMainCoast without an army at level 1, kMainPort with an army at level 2, kMainInland without an
// army at level 2, and kNeutralInland, given to kMain, with an army at level 1.
TEST(UpgradeGarrison, AtPeaceServesRegionsWithoutAnArmyFirstInEachStep) {
    expect_series({"Upgrade_Level_Of_Garrison", &DataClass_Reg::Reg_Garrison_Lvl, {kMainCoast, kMainPort, kMainInland, kNeutralInland},
                   [](World& w) {
                       peace(w);
                       w.give(kNeutralInland, kMain);
                       w.army(kMainPort, kMain);
                       w.army(kNeutralInland, kMain);
                       w.reg(kMainPort).Reg_Garrison_Lvl = 2;
                       w.reg(kMainInland).Reg_Garrison_Lvl = 2;
                   },
                   {{1, 2, 2, 1}, {1, 2, 3, 1}, {1, 3, 3, 1}, {2, 3, 3, 1}, {2, 3, 3, 2}, {3, 3, 3, 2}, {3, 3, 3, 3}, {3, 3, 3, 3}}});
}

TEST(UpgradeGarrison, ARaisedGarrisonIsRestoredInFullAndAnotherKeepsItsSquads) {
    World w;
    peace(w);
    GamePlayScr& h = w.hub();
    ten_a_step(h);
    h.Price_Up_Garrison_Lvls = {0, 0, 10, 100};  // the step to 3 is beyond the budget
    for (int r : {kMainCoast, kMainPort}) {
        for (std::size_t s = 1; s < 10; ++s) w.reg(r).Reg_GarrisonSlots[s] = "Null";  // one squad left
    }
    h.Ctrs_Do_Action(kMain, "Upgrade_Level_Of_Garrison", 10, 0);
    EXPECT_EQ(w.reg(kMainCoast).Reg_Garrison_Lvl, 2);
    EXPECT_EQ(garrison(w, kMainCoast), std::vector<std::string>({"TroopType_1_0", "TroopType_1_0", "TroopType_1_0", "TroopType_1_1",
                                                                 "TroopType_1_1", "TroopType_1_1", "Null", "Null", "Null", "Null"}));
    EXPECT_EQ(w.reg(kMainPort).Reg_Garrison_Lvl, 1);
    EXPECT_EQ(garrison(w, kMainPort)[1], "Null") << "not raised, not restored";
    EXPECT_INVARIANTS(h);

    // With 30 gold the step to 3 (100) passes over every region; the steps to 2 still serve.
    World v;
    peace(v);
    ten_a_step(v.hub());
    v.hub().Price_Up_Garrison_Lvls = {0, 0, 10, 100};
    v.reg(kMainInland).Reg_Garrison_Lvl = 2;
    v.hub().Ctrs_Do_Action(kMain, "Upgrade_Level_Of_Garrison", 30, 0);
    EXPECT_EQ(v.reg(kMainCoast).Reg_Garrison_Lvl, 2);
    EXPECT_EQ(v.reg(kMainPort).Reg_Garrison_Lvl, 2);
    EXPECT_EQ(v.reg(kMainInland).Reg_Garrison_Lvl, 2);
}

// At war: kEnemy's armies in kEnemyCoast and kEnemyInland threaten kMainCoast and kMainInland.
// kMainCoast (no army) and kMainInland (kMain's army) are next to the front, kMainPort (no army)
// 2 steps away, and kNeutralInland, given to kMain, 4 steps away.
void garrisons_at_war(World& w) {
    w.army(kEnemyCoast, kEnemy);
    w.army(kEnemyInland, kEnemy);
    w.army(kMainInland, kMain);
    w.give(kNeutralInland, kMain);
    set_route_map(w, {{kMainCoast, 1}, {kMainInland, 1}, {kMainPort, 2}, {kNeutralInland, 4}});
}

TEST(UpgradeGarrison, AtWarAPlayerRaisesRegionsWithoutAnArmyUpToThreeStepsFromTheFront) {
    expect_series({"Upgrade_Level_Of_Garrison", &DataClass_Reg::Reg_Garrison_Lvl,
                   {kMainCoast, kMainPort, kMainInland, kNeutralInland}, garrisons_at_war,
                   {{1, 1, 1, 1}, {2, 1, 1, 1}, {2, 2, 1, 1}, {3, 2, 1, 1}, {3, 3, 1, 1}, {3, 3, 1, 1}}});
}

TEST(UpgradeGarrison, AtWarTheComputerRaisesOnlyThreatenedRegionsNextToTheFront) {
    expect_series({"Upgrade_Level_Of_Garrison", &DataClass_Reg::Reg_Garrison_Lvl,
                   {kMainCoast, kMainPort, kMainInland, kNeutralInland},
                   [](World& w) {
                       garrisons_at_war(w);
                       w.computer_turn(kMain);
                   },
                   {{1, 1, 1, 1}, {2, 1, 1, 1}, {3, 1, 1, 1}, {3, 1, 1, 1}}});
}

// --- Walls: kMainCoast unprotected at 0, kMainPort with an army at 0, kMainInland with a garrison
// of five squads at 1.

void walls(World& w) {
    w.army(kMainPort, kMain);
    w.reg(kMainInland).Reg_GarrisonSlots[4] = "TroopType_1_0";
    w.reg(kMainInland).Reg_Wall_Lvl = 1;
}

TEST(UpgradeWall, AtPeaceEachStepServesProtectedRegionsFirstAndAnyRegionCanGainThreeLevels) {
    expect_series({"Upgrade_Level_Of_Wall", &DataClass_Reg::Reg_Wall_Lvl, {kMainCoast, kMainPort, kMainInland},
                   [](World& w) {
                       peace(w);
                       walls(w);
                   },
                   {{0, 0, 1}, {0, 0, 2}, {0, 1, 2}, {1, 1, 2}, {1, 2, 2}, {2, 2, 2}, {2, 3, 2}, {2, 3, 3}, {3, 3, 3}, {3, 3, 3}}});
}

TEST(UpgradeWall, AtWarOnlyProtectedRegionsUpToThreeStepsFromTheFront) {
    expect_series({"Upgrade_Level_Of_Wall", &DataClass_Reg::Reg_Wall_Lvl, {kMainCoast, kMainPort, kMainInland},
                   [](World& w) {
                       walls(w);
                       set_route_map(w, {{kMainCoast, 1}, {kMainPort, 1}, {kMainInland, 2}});
                   },
                   {{0, 0, 1}, {0, 0, 2}, {0, 1, 2}, {0, 2, 2}, {0, 3, 2}, {0, 3, 3}, {0, 3, 3}}});
}

// --- Ports: kMain also holds kTraderCoast and kAllyCoast. kMainCoast (an army there) lies 2 steps
// off on the port-less map, kTraderCoast 1, kAllyCoast unreached; inland kMainInland has a
// port-less distance of 1 that is never looked at; kMainPort has its port.

void ports(World& w) {
    w.give(kTraderCoast, kMain);
    w.give(kAllyCoast, kMain);
    w.army(kMainCoast, kMain);
    set_route_map(w, {}, {{kMainCoast, 2}, {kTraderCoast, 1}, {kMainInland, 1}});
    w.country(kMain).Ctr_Tech_Region_Line_4[0] = kYES;
}

TEST(UpgradePort, ServesArmiesByDistanceThenRegionsByDistanceThenEveryCoast) {
    for (bool war : {false, true}) {
        expect_series({"Upgrade_Level_Of_Port", &DataClass_Reg::Reg_Port_Lvl, {kMainCoast, kTraderCoast, kAllyCoast, kMainInland, kMainPort},
                       [war](World& w) {
                           if (!war) peace(w);
                           ports(w);
                       },
                       {{0, 0, 0, 0, 1}, {1, 0, 0, 0, 1}, {1, 1, 0, 0, 1}, {1, 1, 1, 0, 1}, {1, 1, 1, 0, 1}}});
    }
}

TEST(UpgradePort, NeedsTheTechnologyOfPorts) {
    World w;
    ports(w);
    w.country(kMain).Ctr_Tech_Region_Line_4[0] = "NO";
    const DataClass_Game before = w.snapshot();
    w.hub().Ctrs_Do_Action(kMain, "Upgrade_Level_Of_Port", 5000, 0);
    EXPECT_EQ(w.changes_since(before), "");
}

// --- Regions.

TEST(UpgradeRegion, AtPeaceAnyRegionAtWarOnlyThoseThreeStepsOrMoreBehindTheFront) {
    expect_series({"Upgrade_Level_Of_Region", &DataClass_Reg::Reg_Region_Lvl, {kMainCoast, kMainPort, kMainInland}, peace,
                   {{1, 1, 1}, {2, 1, 1}, {2, 2, 1}, {2, 2, 2}, {2, 2, 2}}});
    expect_series({"Upgrade_Level_Of_Region", &DataClass_Reg::Reg_Region_Lvl, {kMainCoast, kMainPort, kMainInland},
                   [](World& w) { set_route_map(w, {{kMainCoast, 2}, {kMainPort, 3}}); },
                   {{1, 1, 1}, {1, 2, 1}, {1, 2, 2}, {1, 2, 2}}});
}

TEST(UpgradeRegion, AFreeStepRaisesEveryRegionWithoutFunds) {
    World w;
    peace(w);
    w.hub().Price_Up_Region_Lvls = {0, 0, 0};
    w.hub().Ctrs_Do_Action(kMain, "Upgrade_Level_Of_Region", 0, 0);
    for (int r : {kMainCoast, kMainPort, kMainInland}) EXPECT_EQ(w.reg(r).Reg_Region_Lvl, 2) << r;
}

// At war with no region of kMain 1 to 3 steps from the front (all unreached), no garrison and no
// wall is raised, but every region is.
TEST(Upgrades, AtWarWithoutAFrontNearbyRaiseNoGarrisonOrWallButRegions) {
    for (bool computer : {false, true}) {
        World w;
        ten_a_step(w.hub());
        w.reg(kMainInland).Reg_GarrisonSlots[4] = "TroopType_1_0";
        w.army(kEnemyInland, kEnemy);
        if (computer) w.computer_turn(kMain);
        set_route_map(w, {});
        for (const char* action : {"Upgrade_Level_Of_Garrison", "Upgrade_Level_Of_Wall", "Upgrade_Level_Of_Region"})
            w.hub().Ctrs_Do_Action(kMain, action, 5000, 0);
        for (int r : {kMainCoast, kMainPort, kMainInland}) {
            EXPECT_EQ(w.reg(r).Reg_Garrison_Lvl, 1) << r;
            EXPECT_EQ(w.reg(r).Reg_Wall_Lvl, 0) << r;
            EXPECT_EQ(w.reg(r).Reg_Region_Lvl, 2) << r;
        }
        EXPECT_INVARIANTS(w.hub());
    }
}

// --- Barracks.

// kMainCoast with an army at 1, kMainPort without one at 2, kMainInland without one at 1, and
// kNeutralInland, given to kMain, with an army at 2.
TEST(UpgradeBarrack, AtPeaceServesRegionsWithAnArmyFirst) {
    expect_series({"Upgrade_Level_Of_Barrack", &DataClass_Reg::Reg_Barrack_Lvl, {kMainCoast, kMainPort, kMainInland, kNeutralInland},
                   [](World& w) {
                       peace(w);
                       w.give(kNeutralInland, kMain);
                       w.army(kMainCoast, kMain);
                       w.army(kNeutralInland, kMain);
                       w.reg(kMainPort).Reg_Barrack_Lvl = 2;
                       w.reg(kNeutralInland).Reg_Barrack_Lvl = 2;
                   },
                   {{1, 2, 1, 2}, {1, 2, 1, 3}, {2, 2, 1, 3}, {3, 2, 1, 3}, {3, 3, 1, 3}, {3, 3, 2, 3}, {3, 3, 3, 3}, {3, 3, 3, 3}}});
}

// At war: kMainCoast has an army next to the front (land distance 1), unthreatened; kMainInland
// the same but threatened by kEnemy's army in kEnemyInland; kMainPort an army at port-less
// distance 1 only; kNeutralInland, given to kMain, no army at distance 1.
TEST(UpgradeBarrack, AtWarOnlyUnthreatenedArmiesNextToTheFrontOnTheLandMap) {
    expect_series({"Upgrade_Level_Of_Barrack", &DataClass_Reg::Reg_Barrack_Lvl, {kMainCoast, kMainInland, kMainPort, kNeutralInland},
                   [](World& w) {
                       w.give(kNeutralInland, kMain);
                       w.army(kEnemyInland, kEnemy);
                       for (int r : {kMainCoast, kMainInland, kMainPort}) w.army(r, kMain);
                       set_route_map(w, {{kMainCoast, 1}, {kMainInland, 1}, {kNeutralInland, 1}}, {{kMainPort, 1}});
                   },
                   {{1, 1, 1, 1}, {2, 1, 1, 1}, {3, 1, 1, 1}, {3, 1, 1, 1}}});
}

}  // namespace
