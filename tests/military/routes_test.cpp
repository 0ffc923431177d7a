// Route distance maps: the four modes worked out by hand on the shared world, on a line of regions, on
// a map with islands and on a chain longer than a sweep's passes; successive builds; the range test,
// the opponent-or-threat count and the random draw.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "diplomacy/country_scr.h"
#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/sea_scr.h"

using namespace fixture;

namespace {

using Ints = std::vector<int>;

// The used entries of the five arrays: one per region, one per sea.
struct RouteMap {
    Ints land, portless, enemy, sea, sea_enemy;
    bool operator==(const RouteMap&) const = default;
};

void PrintTo(const RouteMap& m, std::ostream* os) {
    auto list = [os](const char* name, const Ints& a) {
        *os << name << " {";
        for (std::size_t i = 0; i < a.size(); ++i) *os << (i ? ", " : "") << a[i];
        *os << "} ";
    };
    list("land", m.land);
    list("port-less", m.portless);
    list("enemy", m.enemy);
    list("sea", m.sea);
    list("sea enemy", m.sea_enemy);
}

RouteMap read_map(GamePlayScr& h) {
    const auto R = static_cast<std::ptrdiff_t>(h.Regs_Scrs.size());
    const auto S = static_cast<std::ptrdiff_t>(h.Seas_Scrs.size());
    auto first = [](const Ints& a, std::ptrdiff_t n) { return Ints(a.begin(), a.begin() + n); };
    return {first(h.Regs_Route_Distance, R), first(h.Regs_PortLess_Route_Distance, R), first(h.Regs_Route_Enemy_ID, R),
            first(h.Seas_Route_Distance, S), first(h.Seas_Route_Enemy_ID, S)};
}

RouteMap build(World& w, int country, const char* mode) {
    w.hub().Regs_Do_Build_Route(country, mode);
    return read_map(w.hub());
}

void expect_map(const RouteMap& got, const RouteMap& want, const std::string& what) {
    EXPECT_EQ(got.land, want.land) << what << ": land distances";
    EXPECT_EQ(got.portless, want.portless) << what << ": port-less distances";
    EXPECT_EQ(got.enemy, want.enemy) << what << ": enemy ids of the regions";
    EXPECT_EQ(got.sea, want.sea) << what << ": sea distances";
    EXPECT_EQ(got.sea_enemy, want.sea_enemy) << what << ": enemy ids of the seas";
}

const Ints kNoRegions(kRegions, 0);
const Ints kNoSeas(kSeas, 0);

// The shared world with an enemy fleet and army: kMain also at war with kEnemyAlly, whose fleet is in
// the North Sea and whose army stands in kMainInland; kAlly's army in kMainPort is no enemy.
void enemy_units(World& w) {
    w.war(kMain, kEnemyAlly);
    w.fleet(kNorthSea, kEnemyAlly);
    w.army(kMainInland, kEnemyAlly);
    w.army(kMainPort, kAlly);
}

// kMain holding kNeutralInland and kAllyCoast too, with kHuman as its potential opponent: of its
// regions only kAllyCoast borders kHuman.
void inner_regions(World& w) {
    w.give(kNeutralInland, kMain);
    w.give(kAllyCoast, kMain);
    w.country(kMain).Ctr_Potential_Opponent = kHuman;
    w.country(kMain).Ctr_Potential_Threat = -1;
}

TEST(RouteMap, EveryModeOnTheSharedWorld) {
    struct Case {
        const char* what;
        std::function<void(World&)> set_up;
        int country;
        const char* mode;
        RouteMap want;
        int enemy_map_before = -1;  // a country whose "Enemy" map is built first, to be replaced
    };
    const Case cases[] = {
        // Seeds of the North Sea fleet: kMainPort (port) 1 with the fleet's owner, kMainCoast and
        // kTraderCoast (no port) 1 on the port-less map, the East Sea 1. kEnemy's regions and the
        // regions next to them get 1 with kEnemy (0); kTraderCoast 2 from kMainPort with its target;
        // kEnemyAllyPort 1 from the army in kMainInland; the North Sea 1 from kEnemyCoast, the South
        // Sea 1 from kEnemyAllyPort, the open ocean 2 from the East Sea.
        {"Enemy", enemy_units, kMain, "Enemy",
         {{1, 1, 1, 2, 1, 1, 0, 0, 0, 1, 0, 0},
          {0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
          {0, 0, 9, 9, 0, 0, 0, 0, 0, 9, 0, 0},
          {1, 1, 2, 1},
          {0, 9, 9, 9}}},
        // Built over kMain's map above: kHuman's war is with kEnemy only, and kEnemyAlly's units are
        // nothing to it. kHumanPort gets 3 from the East Sea (2, from the North Sea at 1 next to
        // kEnemyCoast).
        {"Enemy of another country", enemy_units, kHuman, "Enemy",
         {{1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 3}, kNoRegions, kNoRegions, {1, 2, 3, 3}, kNoSeas},
         kMain},
        {"Enemy of a country at war with nobody", enemy_units, kOneRegion, "Enemy",
         {kNoRegions, kNoRegions, kNoRegions, kNoSeas, kNoSeas}},
        // Passage from kTrader, kNeutral and kHuman: kTraderCoast and kNeutralInland 1 next to
        // kMainPort, kVassalCoast (no passage) 0; the North Sea 1 off kMain's coast, the East Sea 2 from
        // kTraderCoast, the others 3; kHumanPort 3 from the East Sea through its port.
        {"Home",
         [](World& w) {
             w.pass(kMain, kNeutral);
             w.pass(kMain, kHuman);
         },
         kMain, "Home", {{0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 3}, kNoRegions, kNoRegions, {1, 2, 3, 3}, kNoSeas}},
        // kAllyCoast is the target and keeps 0; kNeutralInland 1, kMainPort and kMainInland 2, kMainCoast 3.
        {"DangerousBorder", inner_regions, kMain, "DangerousBorder",
         {{0, 3, 2, 0, 0, 2, 1, 0, 0, 0, 0, 0}, kNoRegions, kNoRegions, kNoSeas, kNoSeas}},
        {"DangerousBorder from the threat alone",
         [](World& w) {
             inner_regions(w);
             w.country(kMain).Ctr_Potential_Opponent = -1;
             w.country(kMain).Ctr_Potential_Threat = kHuman;
         },
         kMain, "DangerousBorder", {{0, 3, 2, 0, 0, 2, 1, 0, 0, 0, 0, 0}, kNoRegions, kNoRegions, kNoSeas, kNoSeas}},
        {"DangerousBorder whose only border region holds an army",
         [](World& w) {
             inner_regions(w);
             w.army(kAllyCoast, kMain);
         },
         kMain, "DangerousBorder", {kNoRegions, kNoRegions, kNoRegions, kNoSeas, kNoSeas}},
        {"DangerousBorder without opponent and threat",
         [](World& w) {
             inner_regions(w);
             w.country(kMain).Ctr_Potential_Opponent = -1;
         },
         kMain, "DangerousBorder", {kNoRegions, kNoRegions, kNoRegions, kNoSeas, kNoSeas}},
        {"Annul", enemy_units, kMain, "Annul", {kNoRegions, kNoRegions, kNoRegions, kNoSeas, kNoSeas}, kMain},
        {"another mode text", enemy_units, kMain, "Nowhere", {kNoRegions, kNoRegions, kNoRegions, kNoSeas, kNoSeas},
         kMain},
    };
    for (const Case& c : cases) {
        World w;
        c.set_up(w);
        const DataClass_Game before = w.snapshot();
        if (c.enemy_map_before >= 0) w.hub().Regs_Do_Build_Route(c.enemy_map_before, "Enemy");
        expect_map(build(w, c.country, c.mode), c.want, c.what);
        EXPECT_TRUE(w.hub()._WhatWasBuiltLastRouteFor_HS == c.mode) << c.what;
        EXPECT_EQ(w.changes_since(before), "") << c.what << ": the build changes no record";
        EXPECT_INVARIANTS(w.hub());
    }
}

TEST(RouteMap, OnALineOfRegions) {
    struct Case {
        const char* what;
        Ints owners;
        int country;
        const char* mode;
        Ints land, enemy;
        int army_at = -1, army_owner = -1;
    };
    // kMain is at war with kNeutral and kEnemyAlly.
    const Case cases[] = {
        {"two own regions and an enemy one: the enemy region gets 2 back", {kMain, kMain, kNeutral, kOneRegion, kOneRegion},
         kMain, "Enemy", {2, 1, 2, 0, 0}, {kNeutral, kNeutral, kNeutral, 0, 0}},
        {"the enemy at the end of the id order: one step per pass",
         {kMain, kMain, kMain, kMain, kNeutral}, kMain, "Enemy", {4, 3, 2, 1, 2},
         {kNeutral, kNeutral, kNeutral, kNeutral, kNeutral}},
        {"a region of a country without relation stops the way", {kMain, kMain, kOneRegion, kMain, kNeutral}, kMain,
         "Enemy", {0, 0, 0, 1, 2}, {0, 0, 0, kNeutral, kNeutral}},
        {"between two enemies the first neighbour in the list names the enemy",
         {kNeutral, kMain, kEnemyAlly, kOneRegion, kOneRegion}, kMain, "Enemy", {2, 1, 2, 0, 0},
         {kNeutral, kNeutral, kNeutral, 0, 0}},
        {"an enemy army in an own region makes it a target", {kMain, kMain, kMain, kMain, kMain}, kMain, "Enemy",
         {2, 1, 2, 1, 2}, {kEnemyAlly, kEnemyAlly, kEnemyAlly, kEnemyAlly, kEnemyAlly}, 2, kEnemyAlly},
        {"an ally's army is no target", {kMain, kMain, kMain, kMain, kMain}, kMain, "Enemy", {0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0}, 2, kAlly},
        {"passage leads home; a country without passage does not", {kMain, kTrader, kTrader, kVassal, kTrader}, kMain,
         "Home", {0, 1, 2, 0, 0}, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        World w(World::Layout("map_line.json", c.owners));
        w.war(kMain, kNeutral);
        w.war(kMain, kEnemyAlly);
        if (c.army_at >= 0) w.army(c.army_at, c.army_owner);
        const RouteMap got = build(w, c.country, c.mode);
        EXPECT_EQ(got.land, c.land) << c.what;
        EXPECT_EQ(got.enemy, c.enemy) << c.what;
        EXPECT_EQ(got.portless, Ints(5, 0)) << c.what;
        EXPECT_TRUE(got.sea.empty()) << c.what;
        EXPECT_INVARIANTS(w.hub());
    }
}

TEST(RouteMap, OverTheSeaToIslands) {
    // Regions 0-1-2 on the mainland (1 and 2 on sea 0), islands 3 (a port) and 4 (no port) on sea 1.
    struct Case {
        const char* what;
        Ints owners;
        const char* mode;
        bool enemy_fleet;  // kNeutral's fleet in sea 1
        RouteMap want;
    };
    const Case cases[] = {
        // Sea 0 is 1 next to the enemy coast (kNeutral's region 2), sea 1 2; the port island gets 3 on
        // land, the other island 3 on the port-less map; region 1 (no port) is already at 1 and gets no
        // port-less distance from sea 0.
        {"an enemy across the strait", {kMain, kMain, kNeutral, kMain, kMain}, "Enemy", false,
         {{2, 1, 2, 3, 0}, {0, 0, 0, 0, 3}, {kNeutral, kNeutral, kNeutral, kNeutral, 0}, {1, 2}, {kNeutral, kNeutral}}},
        // The fleet's sea: the port island 1 with its owner, the other island 1 on the port-less map,
        // sea 0 1 as the next sea; sea 1 itself 2 from the port island.
        {"an enemy fleet off the islands", {kMain, kMain, kNeutral, kMain, kMain}, "Enemy", true,
         {{2, 1, 2, 1, 0}, {0, 0, 0, 0, 1}, {kNeutral, kNeutral, kNeutral, kNeutral, 0}, {1, 2}, {kNeutral, kNeutral}}},
        // Islands held by a passage country: home is 3 away over the seas, by land for the port.
        {"home from islands of a passage country", {kMain, kMain, kNeutral, kTrader, kTrader}, "Home", false,
         {{0, 0, 0, 3, 0}, {0, 0, 0, 0, 3}, {0, 0, 0, 0, 0}, {1, 2}, {0, 0}}},
    };
    for (const Case& c : cases) {
        World w(World::Layout("map_island.json", c.owners, {3}));
        w.war(kMain, kNeutral);
        if (c.enemy_fleet) w.fleet(1, kNeutral);
        expect_map(build(w, kMain, c.mode), c.want, c.what);
        EXPECT_INVARIANTS(w.hub());
    }
}

TEST(RouteMap, ASweepEndsAfterThirtyOnePasses) {
    // Forty regions in a row, sea 0 off region 7 and sea 1 off region 8. With the enemy at region 39,
    // the first region sweep reaches one region further down per pass: region 39 - j in pass j, so
    // region 8 at 31 in the last pass and region 7 not. The sea sweep sees that map (sea 1 33 - 1,
    // sea 0 nothing); the second region sweep then carries the distances on to region 0.
    Ints owners(40, kMain);
    owners[39] = kNeutral;
    Ints land(40);
    for (int k = 0; k < 39; ++k) land[static_cast<std::size_t>(k)] = 39 - k;
    land[39] = 2;
    {
        World w(World::Layout("map_chain.json", owners));
        w.war(kMain, kNeutral);
        const RouteMap got = build(w, kMain, "Enemy");
        EXPECT_EQ(got.land, land);
        EXPECT_EQ(got.enemy, Ints(40, kNeutral));
        EXPECT_EQ(got.sea, (Ints{0, 32}));
        EXPECT_EQ(got.sea_enemy, (Ints{0, kNeutral}));
    }
    // The same chain the other way round: the enemy at region 0, and one pass reaches every region
    // (region k at k), so both seas get theirs.
    std::swap(owners[0], owners[39]);
    for (int k = 1; k < 40; ++k) land[static_cast<std::size_t>(k)] = k;
    land[0] = 2;
    World w(World::Layout("map_chain.json", owners));
    w.war(kMain, kNeutral);
    const RouteMap got = build(w, kMain, "Enemy");
    EXPECT_EQ(got.land, land);
    EXPECT_EQ(got.sea, (Ints{8, 9}));
    EXPECT_EQ(got.sea_enemy, (Ints{kNeutral, kNeutral}));
}

TEST(RouteMap, EachBuildReplacesTheLastWhole) {
    World w;
    enemy_units(w);
    w.country(kMain).Ctr_Potential_Opponent = kEnemy;
    w.country(kMain).Ctr_Potential_Threat = -1;
    w.country(kHuman).Ctr_Potential_Opponent = kVassal;
    GamePlayScr& h = w.hub();
    const char* const modes[] = {"Enemy", "Home", "DangerousBorder", "Annul"};

    // Each map as it comes out of arrays that held nothing.
    std::vector<std::pair<std::pair<int, const char*>, RouteMap>> fresh;
    for (int c = 0; c < kCountries; ++c)
        for (const char* m : modes) {
            for (auto* a : {&h.Regs_Route_Distance, &h.Regs_PortLess_Route_Distance, &h.Regs_Route_Enemy_ID,
                            &h.Seas_Route_Distance, &h.Seas_Route_Enemy_ID})
                a->assign(a->size(), 0);
            fresh.push_back({{c, m}, build(w, c, m)});
        }
    // After every other build, and over arrays full of another number, each comes out the same.
    for (const auto& [b, want] : fresh) {
        for (const auto& [a, ignored] : fresh) {
            h.Regs_Do_Build_Route(a.first, a.second);
            ASSERT_EQ(build(w, b.first, b.second), want) << a.first << " " << a.second << ", then " << b.first << " " << b.second;
        }
        for (auto* a : {&h.Regs_Route_Distance, &h.Regs_PortLess_Route_Distance, &h.Regs_Route_Enemy_ID,
                        &h.Seas_Route_Distance, &h.Seas_Route_Enemy_ID})
            a->assign(a->size(), 77);
        ASSERT_EQ(build(w, b.first, b.second), want) << b.first << " " << b.second << " over 77s";
        // The sea arrays are as long as the region arrays; past the seas nothing is written.
        EXPECT_EQ(h.Seas_Route_Distance.size(), static_cast<std::size_t>(kRegions));
        EXPECT_EQ(h.Seas_Route_Distance[kSeas], 77);
        EXPECT_EQ(h.Seas_Route_Enemy_ID[kRegions - 1], 77);
    }

    // Arrays that are missing are made to size.
    for (auto* a : {&h.Regs_Route_Distance, &h.Regs_PortLess_Route_Distance, &h.Regs_Route_Enemy_ID,
                    &h.Seas_Route_Distance, &h.Seas_Route_Enemy_ID})
        a->clear();
    EXPECT_EQ(build(w, kMain, "Enemy"), fresh[kMain * std::size(modes)].second);
    EXPECT_EQ(h.Regs_Route_Enemy_ID.size(), static_cast<std::size_t>(kRegions));
    EXPECT_EQ(h.Seas_Route_Enemy_ID.size(), static_cast<std::size_t>(kRegions));
}

TEST(RouteMap, OwnersAndCountriesOutsideTheRosterReachNoRelation) {
    World w;
    enemy_units(w);
    GamePlayScr& h = w.hub();
    // A unit whose owner is outside the roster (as a damaged record might hold) is no enemy and no
    // crash; nor is a build for a country that does not exist.
    w.army_at(kMainInland).Army_CurrentOwner = -1;
    w.fleet_at(kNorthSea).Army_CurrentOwner = 200;
    w.country(kMain).Octrs_War[200] = "YES";  // an entry of the record, but no country of the scene
    const RouteMap got = build(w, kMain, "Enemy");
    // Without the fleet and the army: kEnemy's regions and their neighbours 1, kMainPort 2 and
    // kTraderCoast 3 from kMainCoast, kEnemyAllyPort 2 from kMainInland; the North Sea 1 from
    // kEnemyCoast, the South Sea 1 from kEnemyAllyPort, the East Sea 4 from kTraderCoast and then 2
    // from the North Sea, the open ocean 3; kTraderCoast 2 on the port-less map from the North Sea.
    expect_map(got,
               {{1, 1, 2, 3, 1, 1, 0, 0, 0, 2, 0, 0}, {0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}, kNoRegions, {1, 2, 3, 1}, {0, 0, 0, kEnemyAlly}},
               "owners outside the roster");
    for (int c : {-1, kCountries, 1000}) {
        expect_map(build(w, c, "Enemy"), {kNoRegions, kNoRegions, kNoRegions, kNoSeas, kNoSeas}, "country " + std::to_string(c));
        EXPECT_EQ(h.Reg_Do_Check_HowMany_OpponentOrThreat_Regions_Has(kMainInland, c), 0);
    }
}

TEST(RouteHelpers, RangeTestCountAndDraw) {
    World w;
    GamePlayScr& h = w.hub();
    const struct {
        int x, lo, hi;
        const char* answer;
    } ranges[] = {{1, 1, 3, "YES"}, {3, 1, 3, "YES"}, {0, 1, 3, "NO"}, {4, 1, 3, "NO"},
                  {1, 1, 1, "YES"}, {2, 1, 1, "NO"},  {5, 5, 4, "NO"}, {-2, -3, -1, "YES"}};
    for (const auto& r : ranges)
        EXPECT_TRUE(h.Int_Equals_The_Range(r.x, r.lo, r.hi) == r.answer) << r.x << " in " << r.lo << ".." << r.hi;

    // kMainInland's land neighbours: kMainCoast (kMain), kEnemyInland (kEnemy), kNeutralInland
    // (kNeutral), kEnemyAllyPort (kEnemyAlly), then a 0 and a number past the map.
    const struct {
        int opponent, threat, count;
    } counts[] = {{kEnemy, -1, 1}, {kNeutral, kEnemy, 2}, {-1, -1, 0}, {kEnemy, kEnemy, 1}, {-1, kEnemyAlly, 1}, {kHuman, kAlly, 0}};
    for (const auto& c : counts) {
        w.country(kMain).Ctr_Potential_Opponent = c.opponent;
        w.country(kMain).Ctr_Potential_Threat = c.threat;
        EXPECT_EQ(h.Reg_Do_Check_HowMany_OpponentOrThreat_Regions_Has(kMainInland, kMain), c.count) << c.opponent << " " << c.threat;
    }
    // -1 is no country: a neighbour whose record names no owner is not counted for it.
    w.reg(kEnemyInland).Reg_CurrentOwner = -1;
    w.country(kMain).Ctr_Potential_Opponent = -1;
    EXPECT_EQ(h.Reg_Do_Check_HowMany_OpponentOrThreat_Regions_Has(kMainInland, kMain), 0);
    EXPECT_EQ(h.Reg_Do_Check_HowMany_OpponentOrThreat_Regions_Has(-1, kMain), 0);
    EXPECT_EQ(h.Reg_Do_Check_HowMany_OpponentOrThreat_Regions_Has(kRegions, kMain), 0);

    tabula::ScriptedRandom& r = w.script_random({42});
    EXPECT_EQ(h.Int_Do_Return_Random(0, 100), 42);
    EXPECT_EQ(r.draws, (std::vector<std::pair<int, int>>{{0, 100}}));
}

}  // namespace
