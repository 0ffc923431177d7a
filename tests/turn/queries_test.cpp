// The region queries the country actions ask: who owns the land neighbours, how many of them are not
// friendly, and whether an army of a country stands next to a region.
#include <gtest/gtest.h>

#include <functional>

#include "fixtures/world.h"
#include "ui/map_hud/reg_scr.h"

using namespace fixture;

namespace {

// Map D's land neighbours: kMainInland borders kMainCoast, kEnemyInland, kNeutralInland and
// kEnemyAllyPort (and its list holds a 0 and a number past the map); kMainPort borders kMainCoast,
// kTraderCoast and kNeutralInland, with kVassalCoast a far neighbour only; kDeadEnd borders
// kEnemyAllyPort only.
TEST(RegionQueries, NeighbourOfACountryLooksAtTheLandNeighboursOnly) {
    const struct {
        int region, country;
        const char* answer;
    } cases[] = {
        {kMainInland, kEnemy, "YES"},     {kMainInland, kEnemyAlly, "YES"}, {kEnemyCoast, kMain, "YES"},
        {kDeadEnd, kOneRegion, "NO"},     // its own owner is not looked at
        {kDeadEnd, kEnemyAlly, "YES"},    {kMainPort, kVassal, "NO"},        // a far neighbour does not count
        {kMainInland, kHuman, "NO"},
    };
    World w;
    for (const auto& c : cases)
        EXPECT_EQ(w.hub().Reg_Do_Check_If_Is_NeighborOfCountry(c.region, c.country), c.answer) << c.region << " " << c.country;

    World island(World::Layout("map_island.json", {kMain, kMain, kEnemy, kEnemy, kHuman}));
    EXPECT_EQ(island.hub().Reg_Do_Check_If_Is_NeighborOfCountry(3, kHuman), "NO") << "no land neighbour";
    EXPECT_EQ(island.hub().Reg_Do_Check_HowMany_NonFriend_Regions_Has(3, kEnemy), 0);
    EXPECT_EQ(island.hub().Reg_Do_Check_If_NeighborHasArmyOfCountry(3, kHuman), "NO");
}

TEST(RegionQueries, NonFriendlyNeighboursAreTradePartnersNeutralsAndEnemies) {
    const struct {
        const char* what;
        int region, asking;
        std::function<void(World&)> set_up;
        int count;
    } cases[] = {
        {"an enemy, a neutral and an enemy's ally", kMainInland, kMain, [](World&) {}, 3},
        {"a trade partner counts; a far neighbour is not looked at", kMainPort, kMain, [](World&) {}, 2},
        {"own, vassal and ally regions do not count", kNeutralInland, kMain, [](World&) {}, 0},
        {"the overlord does not count; an ally of the overlord does", kNeutralInland, kVassal, [](World&) {}, 1},
        {"a pact partner does not count", kMainInland, kMain, [](World& w) { w.pact(kMain, kNeutral); }, 2},
        {"a neighbour listed twice counts twice", kMainInland, kMain,
         [](World& w) { w.region(kMainInland).Neighbors_Ints.push_back(kEnemyInland + 1); }, 4},
        {"only the asking country's record is read", kMainInland, kMain,
         [](World& w) { w.country(kNeutral).Octrs_Pact[kMain] = tabula::kYES; }, 3},
    };
    for (const auto& c : cases) {
        World w;
        c.set_up(w);
        EXPECT_EQ(w.hub().Reg_Do_Check_HowMany_NonFriend_Regions_Has(c.region, c.asking), c.count) << c.what;
    }
}

TEST(RegionQueries, ArmyOfACountryNextToTheRegion) {
    const struct {
        const char* what;
        std::function<void(World&)> set_up;
        const char* answer;
    } cases[] = {
        {"in a land neighbour", [](World& w) { w.army(kEnemyInland, kEnemy); }, "YES"},
        {"in the region itself", [](World& w) { w.army(kMainInland, kEnemy); }, "NO"},
        {"of another country", [](World& w) { w.army(kEnemyInland, kAlly); }, "NO"},
        {"a record left under \"NO\"", [](World& w) { w.army_at(kEnemyInland).Army_CurrentOwner = kEnemy; }, "NO"},
        {"two regions away", [](World& w) { w.army(kEnemyCoast, kEnemy); }, "NO"},
    };
    for (const auto& c : cases) {
        World w;
        c.set_up(w);
        EXPECT_EQ(w.hub().Reg_Do_Check_If_NeighborHasArmyOfCountry(kMainInland, kEnemy), c.answer) << c.what;
    }
    World w;
    w.fleet(kNorthSea, kEnemy);
    EXPECT_EQ(w.hub().Reg_Do_Check_If_NeighborHasArmyOfCountry(kMainCoast, kEnemy), "NO") << "a ship at sea";
}

}  // namespace
