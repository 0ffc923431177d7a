// Income and upkeep (Ctr_Do_CountProfits) and the shortage losses (Ctr_Do_NoRecourcesLooses), by
// hand-computed examples on the shared world with balance tables of the test's own.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "diplomacy/country_scr.h"
#include "fixtures/invariants.h"
#include "fixtures/world.h"

using namespace fixture;
using tabula::kNO;
using tabula::kNull;
using tabula::kYES;

namespace {

// Balance tables whose every entry is told apart in a sum.
void set_tables(GamePlayScr& h) {
    // A key such as TroopType_2_1 takes entry 1 of the type 2 tables, so that squad costs 20 gold
    // and 50 food. Type 1 has three tiers here and the other types two, which puts TroopType_1_7
    // past the end of its table.
    h.Cost_Troops_1_Types_Gold = {1, 2, 3};
    h.Cost_Troops_2_Types_Gold = {10, 20};
    h.Cost_Troops_3_Types_Gold = {100, 200};
    h.Cost_Troops_1_Types_Food = {4, 5, 6};
    h.Cost_Troops_2_Types_Food = {40, 50};
    h.Cost_Troops_3_Types_Food = {400, 500};
    // Recruit upkeep multiplies the whole stock first and then divides by 100, dropping the rest:
    // 150 recruits cost 450 / 100 = 4 gold. The largest int stock gives 6,442,450,941 before the
    // division, too much for 32 bits, and 64,424,509 after it.
    h.Cost_100_Recruits_Gold = 3;
    h.Cost_100_Recruits_Food = 7;
    h.Profit_Trade_Gold = 5;
    h.Profit_Trade_Food = 2;
    h.Profit_Technologies_1_Gold = 11;
    h.Profit_Technologies_2_Gold = 13;
    h.Profit_Technologies_1_Food = 17;
    h.Profit_Technologies_2_Food = 19;
    h.Profit_Technologies_1_Recruits = 23;
    h.Profit_Technologies_2_Recruits = 29;
    // What a squad lost to a shortage gives back in recruits. The prices differ by type and tier,
    // so a refund of 5001 can be read back as 1001 + 3000 + 1000.
    h.Price_Troops_1_Types_Recruits = {1000, 1001, 1002};
    h.Price_Troops_2_Types_Recruits = {2000, 2001};
    h.Price_Troops_3_Types_Recruits = {3000, 3001};
}

// The profits are net, so upkeep shows twice: taken off gold and food, and by itself in the last
// four members. Cases and totals_of fill the members by position, and as all are int a swapped
// pair would still compile.
struct Totals {
    int gold, food, recruits, squads, troops_gold, troops_food, recruits_gold, recruits_food;
    bool operator==(const Totals&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Totals& t) {
    return o << "{profits " << t.gold << ", " << t.food << ", " << t.recruits << "; squads " << t.squads << "; troops "
             << t.troops_gold << ", " << t.troops_food << "; recruits " << t.recruits_gold << ", " << t.recruits_food << "}";
}
Totals totals_of(const CountryScr& c) {
    return {c.MyProfit_Gold,           c.MyProfit_Food,           c.MyProfit_Recruits,         c.MyTroopsSquads_Amt,
            c.MyCosts_Gold_For_Troops, c.MyCosts_Food_For_Troops, c.MyCosts_Gold_For_Recruits, c.MyCosts_Food_For_Recruits};
}

void yields(World& w, int region, std::vector<int> gold, std::vector<int> food, std::vector<int> recruits) {
    DataClass_Reg& r = w.reg(region);
    r.Reg_Buildings_Profit_Gold = std::move(gold);
    r.Reg_Buildings_Profit_Food = std::move(food);
    r.Reg_Buildings_Profit_Recruits = std::move(recruits);
}

// kMain holds 3 regions (kMainCoast, kMainPort, kMainInland) and trades with kTrader (1 region). Each
// case starts from kMain without recruits, buildings, technologies or units, and without the trade
// unless it says so.
TEST(Profits, AreIncomeLessUpkeepByTheirSources) {
    const struct {
        const char* what;
        std::function<void(World&)> set_up;
        Totals expected;
    } cases[] = {
        {"nothing at all", [](World&) {}, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"the buildings of its own regions, not of others",
         [](World& w) {
             // Own regions give 10 + 5 + 7 = 22 gold, 1 + 2 = 3 food and 3 + 4 = 7 recruits. The
             // hundreds in kEnemyCoast would stand out in the sum if they were counted.
             yields(w, kMainCoast, {10, 0, 5, 0}, {1, 2, 0, 0}, {3, 0, 0, 0});
             yields(w, kMainInland, {0, 0, 0, 7}, {0, 0, 0, 0}, {0, 0, 4, 0});
             yields(w, kEnemyCoast, {100, 100, 100, 100}, {100, 0, 0, 0}, {100, 0, 0, 0});
         },
         {22, 3, 7, 0, 0, 0, 0, 0}},
        {"no recruits of buildings or technology under the recruit stop",
         [](World& w) {
             yields(w, kMainCoast, {10, 0, 0, 0}, {1, 0, 0, 0}, {3, 0, 0, 0});
             // The technology alone would bring 3 * 23 = 69 recruits and the building 3 more; the
             // stop on the next line drops both. Upkeep of the recruits already held goes on,
             // hence 10 - 3 gold and 1 - 7 food.
             w.country(kMain).Ctr_Tech_Region_Line_3[0] = kYES;
             w.country(kMain).Ctr_DontReceiveRecruits = kYES;
             w.country(kMain).Ctr_Recruits = 100;
         },
         {10 - 3, 1 - 7, 0, 0, 0, 0, 3, 7}},
        {"trade with a partner of 3 regions: by its size",
         [](World& w) {
             w.trade(kMain, kTrader);
             w.give(kNeutralInland, kTrader);
             w.give(kVassalCoast, kTrader);
         },
         {3 * 5, 3 * 2, 0, 0, 0, 0, 0, 0}},
        {"region technology of the first level: per region", [](World& w) { w.country(kMain).Ctr_Tech_Region_Line_1[0] = kYES; },
         {3 * 11, 0, 0, 0, 0, 0, 0, 0}},
        {"both levels of a line: only the higher one",
         [](World& w) {
             // Added up, the two levels would give 3 * (11 + 13) = 72 gold; the higher alone gives
             // 39.
             for (auto* line : {&w.country(kMain).Ctr_Tech_Region_Line_1, &w.country(kMain).Ctr_Tech_Region_Line_2,
                                &w.country(kMain).Ctr_Tech_Region_Line_3})
                 (*line)[0] = (*line)[1] = kYES;
         },
         {3 * 13, 3 * 19, 3 * 29, 0, 0, 0, 0, 0}},
        {"the second level alone", [](World& w) { w.country(kMain).Ctr_Tech_Region_Line_2[1] = kYES; }, {0, 3 * 19, 0, 0, 0, 0, 0, 0}},
        {"squads by type and tier, abroad and at sea",
         [](World& w) {
             w.army(kNeutralInland, kMain, {"TroopType_1_0", "TroopType_2_1", "Null", "TroopType_3_0"});
             w.fleet(kNorthSea, kMain, {"TroopType_1_2"});
             w.army(kMainCoast, kEnemy, {"TroopType_3_1"});     // another country's army in its region
             // Copies kMain's three squads into a second record. Were it counted, the squads would
             // come to 7 and their upkeep to 245 gold.
             w.army_at(kMainPort) = w.army_at(kNeutralInland);  // a record left under "NO"
         },
         {-(1 + 20 + 100 + 3), -(4 + 50 + 400 + 6), 0, 4, 124, 460, 0, 0}},
        {"squads of another type or a malformed key: counted, costing nothing",
         [](World& w) { w.army(kMainInland, kMain, {"TroopType_9_0", "Troop", "TroopType_1_7", "TroopType_1_1"}); },
         {-2, -5, 0, 4, 2, 5, 0, 0}},
        {"99 recruits cost nothing", [](World& w) { w.country(kMain).Ctr_Recruits = 99; }, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"100 recruits cost one share", [](World& w) { w.country(kMain).Ctr_Recruits = 100; }, {-3, -7, 0, 0, 0, 0, 3, 7}},
        {"150 recruits: 450 / 100 and 1050 / 100, truncated", [](World& w) { w.country(kMain).Ctr_Recruits = 150; },
         {-4, -10, 0, 0, 0, 0, 4, 10}},
        {"the largest stock: the product in 64 bits", [](World& w) { w.country(kMain).Ctr_Recruits = INT_MAX; },
         {-64424509, -150323855, 0, 0, 0, 0, 64424509, 150323855}},
    };
    for (const auto& c : cases) {
        World w;
        set_tables(w.hub());
        // The default trade and recruits are cleared before set_up runs; in the other order the
        // cases that switch them on would lose their effect.
        w.trade(kMain, kTrader, false);
        w.country(kMain).Ctr_Recruits = 0;
        c.set_up(w);
        w.hub().Ctr_Do_CountProfits(kMain);
        EXPECT_EQ(totals_of(w.country_scr(kMain)), c.expected) << c.what;
    }
}

// Gross gold 7 and one squad costing 1 gold: the factor 0.5 gives 3 (3.5 truncated) before upkeep, only
// for a computer country counted while the turn report is shown.
TEST(Profits, TheEconomyFactorScalesAComputerCountrysIncomeDuringThePass) {
    // The first row meets the conditions for scaling and each later row breaks one. The human row
    // names kMain as initiator, so kHuman's exemption there cannot come from being the initiator.
    const struct {
        const char* what;
        int country;
        bool report;
        int initiator;
        // Scaling comes before upkeep: 7 * 0.5 = 3.5, cut to 3, less 1 is 2. Scaling the net 6
        // instead would give 3, so the two orders can be told apart.
        int gold;
    } cases[] = {
        {"a computer country during the pass", kMain, true, kHuman, 3 - 1},
        {"the same with the report hidden", kMain, false, kHuman, 7 - 1},
        {"a human country", kHuman, true, kMain, 7 - 1},
        {"the turn initiator", kMain, true, kMain, 7 - 1},
    };
    for (const auto& c : cases) {
        World w;
        set_tables(w.hub());
        const int region = c.country == kMain ? kMainCoast : kHumanPort;
        yields(w, region, {7, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0});
        w.army(region, c.country, {"TroopType_1_0"});
        w.trade(kMain, kTrader, false);
        DataClass_Ctr& me = w.country(c.country);
        me.Ctr_Recruits = 0;
        me.Ctr_Economy = 0.5f;
        w.hub().TRN_P_Main->set_active(c.report);
        w.hub().TRN_P_TurnInitsiator_ID = c.initiator;
        w.hub().Ctr_Do_CountProfits(c.country);
        EXPECT_EQ(w.country_scr(c.country).MyProfit_Gold, c.gold) << c.what;
        EXPECT_EQ(w.country_scr(c.country).MyCosts_Gold_For_Troops, 1) << c.what << ": upkeep is never scaled";
    }
}

// What is set up here would show if it were counted: two squads at 200 gold and 500 food each,
// 5,000 recruits at 150 gold and 350 food, a technology and a trade. Holding no region overrides
// it all, and even the squads read 0.
TEST(Profits, ACountryWithoutRegionsEarnsAndPaysNothing) {
    World w;
    set_tables(w.hub());
    w.army(kMainInland, kDead, {"TroopType_3_1", "TroopType_3_1"});
    w.country(kDead).Ctr_Recruits = 5000;
    w.country(kDead).Ctr_Tech_Region_Line_1[0] = kYES;
    w.trade(kDead, kTrader);
    CountryScr& dead = w.country_scr(kDead);
    // Left-over figures, as from an earlier count: the zeros below then show that the count writes
    // its fields and does not just return early.
    dead.MyProfit_Gold = dead.MyTroopsSquads_Amt = dead.MyCosts_Food_For_Recruits = 9;
    w.hub().Ctr_Do_CountProfits(kDead);
    EXPECT_EQ(totals_of(dead), (Totals{0, 0, 0, 0, 0, 0, 0, 0}));
}

// The HUD refresh recounts the current country after keeping its stocks within the HUD's range.
TEST(Profits, TheHudRefreshRecountsTheCurrentCountry) {
    World w;
    set_tables(w.hub());
    w.human_turn(kMain);
    w.country(kMain).Ctr_Recruits = 1'500'000;  // kept at 999,999: 29,999 gold and 69,999 food of upkeep
    w.trade(kMain, kTrader, false);
    w.hub().M_UI_Do_SetPlayerPanel();
    // The cap is written back to the record and comes before the count: 999,999 * 3 / 100 is
    // 29,999, while the uncapped stock would cost 45,000 gold and 105,000 food.
    EXPECT_EQ(w.country(kMain).Ctr_Recruits, 999'999);
    EXPECT_EQ(w.country_scr(kMain).MyCosts_Gold_For_Recruits, 29'999);
    EXPECT_EQ(w.country_scr(kMain).MyProfit_Food, -69'999);
}

// --- Shortage losses -------------------------------------------------------------------------------

// kMain's units: armies of the given squad counts in region ids 0, 1, 2, ... (all adjacent squads
// from slot 0), all of type 1 tier 0.
void armies_of(World& w, const std::vector<int>& squads) {
    int region = 0;
    for (int n : squads) w.army(region++, kMain, Slots(static_cast<std::size_t>(n), "TroopType_1_0"));
}
// Recounts on each call, so calls before and after the losses give the difference; each also
// overwrites kMain's profit and upkeep figures.
int squads_of(World& w) {
    w.hub().Ctr_Do_CountProfits(kMain);
    return w.country_scr(kMain).MyTroopsSquads_Amt;
}

// The loss is a fifth of the squads per used-up resource, truncated, but at least 1: 9 squads lose
// 1 (1.8), 4 squads also 1 (0.8), 14 lose 2 (2.8). With both out, 10 squads lose 4 and 3 squads
// lose 1.
TEST(Shortage, LosesAFifthOfTheSquadsForEachResourceOut) {
    const struct {
        const char* what;
        // A unit gives up at most one squad in a call, so the split matters as much as the total:
        // losing 4 takes at least four armies with two squads side by side.
        std::vector<int> armies;
        bool gold_out, food_out, gold_upkeep;
        int lost;
    } cases[] = {
        {"gold out, 4 squads", {2, 2}, true, false, true, 1},
        {"gold out, 9 squads", {2, 2, 2, 3}, true, false, true, 1},
        {"gold out, 10 squads", {2, 2, 2, 2, 2}, true, false, true, 2},
        {"food out, 14 squads", {2, 2, 2, 2, 2, 4}, false, true, true, 2},
        {"gold out, 15 squads", {3, 3, 3, 3, 3}, true, false, true, 3},
        {"both out, 3 squads", {3}, true, true, true, 1},
        {"both out, 10 squads", {2, 2, 2, 2, 2}, true, true, true, 4},
        {"both out, 12 squads", {2, 2, 2, 2, 2, 2}, true, true, true, 4},
        {"both out, but the squads cost no gold: food alone", {2, 2, 2, 2, 2}, true, true, false, 2},
        {"neither out", {2, 2, 2, 2, 2}, false, false, true, 0},
        {"a negative stock counts as used up", {2, 2}, true, false, true, 1},
    };
    for (const auto& c : cases) {
        World w;
        GamePlayScr& h = w.hub();
        set_tables(h);
        // A used-up resource counts only if upkeep draws on it. With the gold cost at 0, 10 squads
        // lose 2 for food instead of 4.
        if (!c.gold_upkeep) h.Cost_Troops_1_Types_Gold = {0, 0, 0};
        armies_of(w, c.armies);
        DataClass_Ctr& me = w.country(kMain);
        // The word "negative" in the case's name selects the stock of -5; renaming that case would
        // quietly turn it into another test of 0.
        me.Ctr_Gold = c.gold_out ? (std::string(c.what).find("negative") != std::string::npos ? -5 : 0) : 10;
        me.Ctr_Food = c.food_out ? 0 : 10;
        me.Ctr_Recruits = 0;
        const int before = squads_of(w);
        h.Ctr_Do_NoRecourcesLooses(kMain);
        EXPECT_EQ(before - squads_of(w), c.lost) << c.what;
        EXPECT_INVARIANTS(h);
    }
}

TEST(Shortage, EachUnitLosesTheFirstOfTwoSquadsSideBySideArmiesFirst) {
    World w;
    GamePlayScr& h = w.hub();
    set_tables(h);
    DataClass_Ctr& me = w.country(kMain);
    me.Ctr_Gold = 0;
    me.Ctr_Recruits = 0;
    // 25 squads: n = 5, but only three units have two squads side by side.
    w.fleet(kNorthSea, kMain, {"TroopType_1_0", "TroopType_2_1"}, 1, {2, 1});
    w.army(kMainCoast, kMain, Slots(10, "TroopType_1_1"));
    // Three squads with gaps between them: they add to the 25, and so to n, but leave no pair to
    // lose from.
    w.army(kEnemyInland, kMain, {"TroopType_1_0", "Null", "TroopType_1_0", "Null", "TroopType_1_0"});
    w.army(kDeadEnd, kMain, Slots(10, "TroopType_3_0"));
    ASSERT_EQ(squads_of(w), 25);
    h.Ctr_Do_NoRecourcesLooses(kMain);
    EXPECT_EQ(texts(w.army_at(kMainCoast).Army_TroopSlots)[0], "Null");
    EXPECT_EQ(texts(w.army_at(kMainCoast).Army_TroopSlots)[1], "TroopType_1_1");
    EXPECT_EQ(texts(w.army_at(kEnemyInland).Army_TroopSlots),
              (std::vector<std::string>{"TroopType_1_0", "Null", "TroopType_1_0", "Null", "TroopType_1_0", "Null", "Null", "Null",
                                        "Null", "Null"}))
        << "no two squads side by side: nothing lost";
    EXPECT_EQ(texts(w.army_at(kDeadEnd).Army_TroopSlots)[0], "Null");
    EXPECT_EQ(texts(w.fleet_at(kNorthSea).Army_TroopSlots)[0], "Null") << "the fleet after the armies";
    EXPECT_EQ(texts(w.fleet_at(kNorthSea).Army_TroopSlots)[1], "TroopType_2_1");
    EXPECT_EQ(w.fleet_at(kNorthSea).Army_TroopRangs[0], 2) << "the emptied slot keeps its rank";
    EXPECT_EQ(squads_of(w), 22) << "three lost, the rest of n forgotten";
    // The recruit prices of the three squads come back.
    EXPECT_EQ(me.Ctr_Recruits, 1001 + 3000 + 1000);

    // With n = 1 only the first unit in the walk loses a squad: an army before the fleet.
    World one;
    set_tables(one.hub());
    one.country(kMain).Ctr_Gold = 0;
    one.country(kMain).Ctr_Recruits = 0;
    one.fleet(kNorthSea, kMain, {"TroopType_2_1", "TroopType_2_1"});
    // Four squads make n = 1. The fleet was placed first, so the army's loss follows from the walk
    // and not from the order of creation.
    one.army(kHumanPort, kMain, {"TroopType_2_1", "TroopType_2_1"});
    one.hub().Ctr_Do_NoRecourcesLooses(kMain);
    EXPECT_EQ(texts(one.army_at(kHumanPort).Army_TroopSlots)[0], "Null");
    EXPECT_EQ(texts(one.fleet_at(kNorthSea).Army_TroopSlots)[0], "TroopType_2_1");
    EXPECT_EQ(one.country(kMain).Ctr_Recruits, 2001);
    EXPECT_INVARIANTS(one.hub());
}

// 1,000 recruits at 3 gold and 7 food per 100.
TEST(Shortage, CutsAFifthOfTheRecruitsForEachResourceTheirUpkeepWants) {
    const struct {
        const char* what;
        bool gold_out, food_out;
        // The cuts follow one another: 1,000 less a fifth is 800, and 800 less a fifth is 640.
        // Taking both from the first stock would leave 600.
        int recruits;
    } cases[] = {
        {"gold and food out", true, true, 640},
        {"gold out", true, false, 800},
        {"food out", false, true, 800},
        {"neither", false, false, 1000},
    };
    for (const auto& c : cases) {
        World w;
        set_tables(w.hub());
        DataClass_Ctr& me = w.country(kMain);
        // A stock of 1 is not out, though the recruits' upkeep is 30 gold and 70 food: what counts
        // is whether something is left, not whether it covers the cost.
        me.Ctr_Gold = c.gold_out ? 0 : 1;
        me.Ctr_Food = c.food_out ? 0 : 1;
        me.Ctr_Recruits = 1000;
        w.hub().Ctr_Do_NoRecourcesLooses(kMain);
        EXPECT_EQ(me.Ctr_Recruits, c.recruits) << c.what;
    }

    // A squad's refund is in the recruits before the cut: 1,000 + 1,000 = 2,000, then 1,600.
    World w;
    set_tables(w.hub());
    w.army(kMainCoast, kMain, {"TroopType_1_0", "TroopType_1_0"});
    w.country(kMain).Ctr_Gold = 0;
    w.country(kMain).Ctr_Recruits = 1000;
    w.hub().Ctr_Do_NoRecourcesLooses(kMain);
    // Cutting before the refund would give 800 + 1,000 = 1,800.
    EXPECT_EQ(w.country(kMain).Ctr_Recruits, 1600);
}

TEST(Shortage, ACountryWithoutRegionsLosesNothing) {
    World w;
    set_tables(w.hub());
    // With regions, this pair, the two empty stocks and the 1,000 recruits would cost the country
    // a squad and part of its recruits.
    w.army(kMainCoast, kDead, {"TroopType_1_0", "TroopType_1_0"});
    w.country(kDead).Ctr_Gold = 0;
    w.country(kDead).Ctr_Food = 0;
    w.country(kDead).Ctr_Recruits = 1000;
    w.hub().Ctr_Do_NoRecourcesLooses(kDead);
    EXPECT_EQ(texts(w.army_at(kMainCoast).Army_TroopSlots)[0], "TroopType_1_0");
    EXPECT_EQ(w.country(kDead).Ctr_Recruits, 1000);
}

}  // namespace
