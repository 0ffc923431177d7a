// Squad hiring and disbanding by template: the fill and its order, the tier upgrades, the computer's
// barrack upgrade and releases, the disband, the write-back, and the trial hire with its undo.
//
// The prices are those written by use_prices (the balance tables of the modern ages):
//   gold / recruits   T10 120/100  T11 160/100  T12 220/100  T20 180/16  T21 220/16  T30 260/8  T31 320/8
//   barrack           to level 2: 200 gold, to level 3: 400 gold
// Every country starts with 5,000 gold, 1,000 food and 2,000 recruits (the test world).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "diplomacy/country_scr.h"
#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "military/troop_keys.h"
#include "ui/map_hud/reg_scr.h"

using namespace fixture;
using namespace troop_keys;

namespace {


void use_prices(GamePlayScr& h) {
    h.Price_Troops_1_Types_Gold = {120, 160, 220};
    h.Price_Troops_2_Types_Gold = {180, 220, 0};
    h.Price_Troops_3_Types_Gold = {260, 320, 0};
    h.Price_Troops_1_Types_Recruits = {100, 100, 100};
    h.Price_Troops_2_Types_Recruits = {16, 16, 16};
    h.Price_Troops_3_Types_Recruits = {8, 8, 8};
    h.Price_Up_Barrack_Lvls = {0, 0, 200, 400};
}

// Ten slots: the given ones, then "Null".
std::vector<std::string> ten(std::vector<std::string> slots) {
    slots.resize(10, N);
    return slots;
}

struct Budget {
    int gold;
    int recruits;
};

// A world on the test prices with an army of kMain in its inland region.
struct HireWorld {
    World w;
    GamePlayScr& h = w.hub();
    HireWorld() { use_prices(h); }

    DataClass_Army& army(const Slots& slots, int barrack = 1, const char* order_type = nullptr,
                         const std::vector<int>& ranks = {}) {
        DataClass_Army& a = w.army(kMainInland, kMain, slots, 1, ranks);
        if (order_type) a.Army_TroopsOrderType = order_type;
        w.reg(kMainInland).Reg_Barrack_Lvl = barrack;
        return a;
    }
    void run(const char* mode, Budget b, int country = kMain, int region = kMainInland) {
        h.Army_Or_Ship_Troops_Do_Hire_Or_Disband(country, "Army", region, mode, b.gold, b.recruits);
        EXPECT_INVARIANTS(h);
    }
    DataClass_Ctr& main() { return w.country(kMain); }
    std::vector<std::string> slots() { return texts(w.army_at(kMainInland).Army_TroopSlots); }
};

int count_of(const std::vector<std::string>& slots, const char* key) {
    return static_cast<int>(std::count(slots.begin(), slots.end(), key));
}

TEST(TemplateHire, FillsInOrderSupportOnlyWhileInfantryOutnumbersIt) {
    // A player's turn: the targets of "523" (5 infantry, 2 type 2, 3 type 3), no barrack upgrade, no
    // release. Each pass takes the first empty slot; after the fill one T10 becomes T11 (any level).
    struct Case {
        const char* what;
        Slots before;
        int barrack;
        Budget budget;
        int stock_gold;
        std::vector<std::string> after;
        int gold_after;  // stock
        int recruits_after;
        Budget left;
    } cases[] = {
        // T20 (want type 2; no type-3 key below barrack 2), T11 (1 = 1: infantry), T20, then infantry;
        // 7 T11 + 2 T20 + the T10 raised to T11: 1,640 gold and 832 recruits.
        {"barrack 1", {T10}, 1, {5000, 2000}, 5000, {T11, T20, T11, T20, T11, T11, T11, T11, T11, T11}, 3360, 1168, {3360, 1168}},
        // Type 3 at tier 0 from barrack 2: T30, T12, T30, T12, T30, T12, T21, T12, T21, and the T10 to T12.
        {"barrack 2", {T10}, 2, {5000, 2000}, 5000, {T12, T30, T12, T30, T12, T30, T12, T21, T12, T21}, 2680, 1444, {2680, 1444}},
        // Barrack 3: T31 in place of T30 (3 x 320 + 5 x 220 + 2 x 220 gold).
        {"barrack 3", {T10}, 3, {5000, 2000}, 5000, {T12, T31, T12, T31, T12, T31, T12, T21, T12, T21}, 2500, 1444, {2500, 1444}},
        // 150 gold: T11 is too dear, T10 is bought (30 left); then nothing, and no upgrade.
        {"the budget runs out", {T10, T20}, 1, {150, 2000}, 5000, ten({T10, T20, T10}), 4880, 1900, {30, 1900}},
        {"an unaffordable first slot", {T10}, 1, {100, 2000}, 5000, ten({T10}), 5000, 2000, {100, 2000}},
        // The stock copy limits as the budget does: 130 gold buys one T10.
        {"the stock runs out", {T10, T20}, 1, {5000, 2000}, 130, ten({T10, T20, T10}), 10, 1900, {4880, 1900}},
    };
    for (const Case& c : cases) {
        HireWorld t;
        t.army(c.before, c.barrack);
        t.main().Ctr_Gold = c.stock_gold;
        t.h.Army_Or_Ship_Troops_HowMany_CanHire = 999;
        t.run("Hire", c.budget);
        EXPECT_EQ(t.slots(), c.after) << c.what;
        EXPECT_EQ(t.main().Ctr_Gold, c.gold_after) << c.what;
        EXPECT_EQ(t.main().Ctr_Recruits, c.recruits_after) << c.what;
        EXPECT_EQ(t.main().Ctr_Food, 1000) << c.what;
        EXPECT_EQ(t.h.Army_Or_Ship_Troops_Funds_Gold_Afterwards, c.left.gold) << c.what;
        EXPECT_EQ(t.h.Army_Or_Ship_Troops_Funds_Recruits_Afterwards, c.left.recruits) << c.what;
        EXPECT_EQ(t.w.reg(kMainInland).Reg_Barrack_Lvl, c.barrack) << c.what;
    }
}

TEST(TemplateHire, UsesTheArmysOwnTemplateOnlyWhileTheTurnReportIsShown) {
    // kHuman is a player, so even with the turn report shown nothing is sorted, raised or released;
    // only the targets change. From one T10 at barrack 1 the fill buys type 2 up to its target.
    struct Case {
        const char* order_type;
        bool report;
        int type2;
    } cases[] = {{"712", true, 1}, {"712", false, 2}, {"532", true, 3}, {nullptr, true, 2}, {"999", true, 2}};
    for (const Case& c : cases) {
        HireWorld t;
        DataClass_Army& a = t.w.army(kHumanPort, kHuman, {T10});
        if (c.order_type) a.Army_TroopsOrderType = c.order_type;
        if (c.report) t.w.computer_turn(kHuman);
        t.h.Army_Or_Ship_Troops_HowMany_CanHire = 999;
        t.run("Hire", {5000, 2000}, kHuman, kHumanPort);
        const auto slots = texts(a.Army_TroopSlots);
        const std::string what = std::string(c.order_type ? c.order_type : "unset") + (c.report ? ", report shown" : "");
        EXPECT_EQ(count_of(slots, T20), c.type2) << what;
        EXPECT_EQ(count_of(slots, T10) + count_of(slots, T11), 10 - c.type2) << what;
        EXPECT_EQ(t.w.reg(kHumanPort).Reg_Barrack_Lvl, 1) << what;
    }
}

TEST(TemplateHire, TestsTheAllowanceOnceBeforeTheFill) {
    // The allowance gates the fill as a whole: an allowance of 1 lets it hire into all nine empty
    // slots and ends at 1 - 9. The T10 is still upgraded to T11 without any allowance.
    struct Case {
        int allowance;
        int squads;
        int after;
    } cases[] = {{1, 10, -8}, {0, 1, 0}, {-3, 1, -3}, {999, 10, 990}};
    for (const Case& c : cases) {
        HireWorld t;
        t.army({T10});
        t.h.Army_Or_Ship_Troops_HowMany_CanHire = c.allowance;
        t.run("Hire", {5000, 2000});
        const auto slots = t.slots();
        EXPECT_EQ(10 - count_of(slots, N), c.squads) << "allowance " << c.allowance;
        EXPECT_EQ(slots[0], T11) << "allowance " << c.allowance;
        EXPECT_EQ(t.h.Army_Or_Ship_Troops_HowMany_CanHire, c.after) << "allowance " << c.allowance;
    }
}

TEST(TemplateHire, UpgradesTiersInTheirSweepsWithinTheirLimits) {
    // Full armies: no fill, only the upgrades (type 3 up to 3 at barrack 3, type 2 up to 2 from
    // barrack 2, infantry up to 5 in all: T11 to T12, T10 to T12, then T10 to T11).
    struct Case {
        const char* what;
        Slots before;
        int barrack;
        int gold;
        std::vector<std::string> after;
        int gold_left;
    } cases[] = {
        {"five T10 to T11 at barrack 1", {T10, T10, T10, T10, T10, T10, T10, T10, T10, T10}, 1, 5000,
         {T11, T11, T11, T11, T11, T10, T10, T10, T10, T10}, 5000 - 5 * 160},
        {"five T10 to T12 at barrack 2", {T10, T10, T10, T10, T10, T10, T10, T10, T10, T10}, 2, 5000,
         {T12, T12, T12, T12, T12, T10, T10, T10, T10, T10}, 5000 - 5 * 220},
        {"T11 before T10, two T20", {T11, T11, T11, T10, T10, T10, T10, T20, T20, T20}, 2, 5000,
         {T12, T12, T12, T12, T12, T10, T10, T21, T21, T20}, 5000 - 7 * 220},
        {"three T30 at barrack 3", {T30, T30, T30, T30, T10, T10, T10, T10, T10, T10}, 3, 5000,
         {T31, T31, T31, T30, T12, T12, T12, T12, T12, T10}, 5000 - 3 * 320 - 5 * 220},
        {"no T31 below barrack 3", {T30, T30, T30, T30, T10, T10, T10, T10, T10, T10}, 2, 5000,
         {T30, T30, T30, T30, T12, T12, T12, T12, T12, T10}, 5000 - 5 * 220},
        {"as far as the gold goes", {T10, T10, T10, T10, T10, T10, T10, T10, T10, T10}, 1, 400,
         {T11, T11, T10, T10, T10, T10, T10, T10, T10, T10}, 400 - 2 * 160},
    };
    for (const Case& c : cases) {
        HireWorld t;
        t.army(c.before, c.barrack, nullptr, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
        t.h.Army_Or_Ship_Troops_HowMany_CanHire = 999;
        t.run("Hire", {c.gold, 2000});
        EXPECT_EQ(t.slots(), c.after) << c.what;
        EXPECT_EQ(t.h.Army_Or_Ship_Troops_Funds_Gold_Afterwards, c.gold_left) << c.what;
        // An upgraded squad starts again at rank 0; the others keep theirs.
        const auto& ranks = t.w.army_at(kMainInland).Army_TroopRangs;
        for (std::size_t i = 0; i < 10; ++i)
            EXPECT_EQ(ranks[i], t.slots()[i] == c.before[i] ? 3 : 0) << c.what << ", slot " << i;
    }
}

TEST(TemplateHire, RaisesTheBarrackWhenTheBudgetsStillCoverSquadsOfTheNewLevel) {
    // The computer's turn; a lone T12 (no release, no upgrade) and no allowance (no fill), so only the
    // barrack can spend. From level 1 the budgets after its 200 must leave at least 1 gold and 1
    // recruit beyond T12 + T21 (440 gold, 116 recruits) or T12 + T30 (480, 108) or 3 x T12 (660, 300);
    // from level 2, after its 400, beyond T31 + 2 x T12 (760, 208).
    struct Case {
        int barrack;
        Budget budget;
        int stock_gold;
        int barrack_after;
        int gold_after;
    } cases[] = {
        {1, {641, 117}, 641, 2, 441},   {1, {640, 117}, 640, 1, 640},   {1, {641, 116}, 641, 1, 641},
        {1, {681, 109}, 681, 2, 481},   {1, {680, 109}, 680, 1, 680},   {1, {681, 108}, 681, 1, 681},
        {2, {1161, 209}, 1161, 3, 761}, {2, {1160, 209}, 1160, 2, 1160}, {2, {1161, 208}, 1161, 2, 1161},
        {3, {9000, 9000}, 9000, 3, 9000},
        // The charge falls on the stock, whatever the stock holds beside the budget.
        {1, {641, 117}, 5000, 2, 4800},
    };
    for (const Case& c : cases) {
        HireWorld t;
        t.w.computer_turn(kMain);
        t.army({T12}, c.barrack);
        t.main().Ctr_Gold = c.stock_gold;
        t.h.Army_Or_Ship_Troops_HowMany_CanHire = 0;
        t.run("Hire", c.budget);
        const std::string what = "level " + std::to_string(c.barrack) + ", " + std::to_string(c.budget.gold) + " gold, " +
                                 std::to_string(c.budget.recruits) + " recruits";
        EXPECT_EQ(t.w.reg(kMainInland).Reg_Barrack_Lvl, c.barrack_after) << what;
        EXPECT_EQ(t.main().Ctr_Gold, c.gold_after) << what;
        EXPECT_EQ(t.h.Army_Or_Ship_Troops_Funds_Gold_Afterwards, c.budget.gold - (c.stock_gold - c.gold_after)) << what;
        EXPECT_EQ(t.main().Ctr_Recruits, 2000) << what;
        EXPECT_EQ(t.slots(), ten({T12})) << what;
    }
}

TEST(TemplateHire, TheComputerReleasesSquadsAboveItsTemplateThenFills) {
    // The computer's turn, barrack 1 and too little gold to raise it; the army is sorted first. a1 and
    // a2 are the T10 and the support squads the gold budget covers.
    struct Case {
        const char* what;
        const char* order_type;
        Slots before;
        int gold;
        int stock_gold;
        std::vector<std::string> after;
        int gold_after, recruits_after;
        Budget left;
        int allowance_after;
    } cases[] = {
        // 523: four T20 sorted behind two T10; a1 = 5, so slots 2 and 3 go (t2 4 > 2, 32 recruits
        // back). The fill: T11 (t1 = s), T11, T11 (no type-3 key at barrack 1; type 2 at target),
        // then only T10 is affordable (120 left), then nothing.
        {"type 2 above 523", "523", {T20, T20, T20, T20, T10, T10}, 600, 5000, {T10, T10, T11, T11, T20, T20, T11, T10, N, N},
         4400, 2000 + 32 - 400, {0, 1600}, 999 + 2 - 4},
        // Releases are judged on the budgets: with no gold in stock the two T20 go and nothing comes.
        {"released but not replaced", "523", {T20, T20, T20, T20, T10, T10}, 600, 0, ten({T10, T10, N, N, T20, T20}), 0,
         2000 + 32, {600, 2000}, 999 + 2},
        // 712: three T30 behind seven T10; one T30 goes (3 > 2, 8 back); its slot takes a T20 (want
        // type 2), then two T10 become T11 until 100 gold are left.
        {"type 3 above 712", "712", {T30, T30, T30, T10, T10, T10, T10, T10, T10, T10}, 600, 5000,
         {T11, T11, T10, T10, T10, T10, T10, T20, T30, T30}, 4500, 2000 + 8 - 16 - 200, {100, 2000 - 216}, 999},
        // 523: eight T10; a2 = 2 (two T20 for 360), so slots 0 and 1 go (200 back). Type 2 is at its
        // target and type 3 needs barrack 2, so the fill buys infantry again: two T11.
        {"infantry above 523", "523", {T10, T10, T10, T10, T10, T10, T10, T10, T20, T20}, 360, 5000,
         {T11, T11, T10, T10, T10, T10, T10, T10, T20, T20}, 4680, 2000, {40, 1800}, 999},
    };
    for (const Case& c : cases) {
        HireWorld t;
        t.w.computer_turn(kMain);
        t.army(c.before, 1, c.order_type);
        t.main().Ctr_Gold = c.stock_gold;
        t.h.Army_Or_Ship_Troops_HowMany_CanHire = 999;
        t.run("Hire", {c.gold, 2000});
        EXPECT_EQ(t.slots(), c.after) << c.what;
        EXPECT_EQ(t.main().Ctr_Gold, c.gold_after) << c.what;
        EXPECT_EQ(t.main().Ctr_Recruits, c.recruits_after) << c.what;
        EXPECT_EQ(t.h.Army_Or_Ship_Troops_Funds_Gold_Afterwards, c.left.gold) << c.what;
        EXPECT_EQ(t.h.Army_Or_Ship_Troops_Funds_Recruits_Afterwards, c.left.recruits) << c.what;
        EXPECT_EQ(t.h.Army_Or_Ship_Troops_HowMany_CanHire, c.allowance_after) << c.what;
        EXPECT_EQ(t.w.reg(kMainInland).Reg_Barrack_Lvl, 1) << c.what;
    }
}

TEST(TemplateDisband, RemovesSupportFirstWhileOverTheCapAndNeverTheLastSquad) {
    struct Case {
        const char* what;
        Slots before;
        int over;  // Army_Or_Ship_Troops_HowMany_CanHire_2
        std::vector<std::string> after;
        int refund;
        int over_after;
    } cases[] = {
        {"one squad", {T20}, -5, ten({T20}), 0, -5},
        {"at the cap", {T10, T20}, 0, ten({T10, T20}), 0, 0},
        // Sorted to T10 T10 T20 T20 T30: s 3 > 2 takes the first T20; then 2 = 2 takes the first T10.
        {"support then infantry", {T20, T10, T30, T10, T20}, -2, ten({N, T10, N, T20, T30}), 16 + 100, 0},
        // No type 2: the first T30, then the T10; the T31 is the last squad and stays.
        {"type 3 without type 2", {T10, T30, T31}, -5, ten({N, N, T31}), 8 + 100, -3},
        {"T21 when no T20", {T10, T21, T21}, -1, ten({T10, N, T21}), 16, 0},
        {"infantry by tier", {T12, T11, T10}, -2, ten({N, N, T12}), 200, 0},
    };
    for (const Case& c : cases) {
        HireWorld t;
        t.army(c.before);
        t.h.Army_Or_Ship_Troops_HowMany_CanHire_2 = c.over;
        t.run("Disband", {777, 333});
        EXPECT_EQ(t.slots(), c.after) << c.what;
        EXPECT_EQ(t.main().Ctr_Recruits, 2000 + c.refund) << c.what;
        EXPECT_EQ(t.main().Ctr_Gold, 5000) << c.what;
        EXPECT_EQ(t.h.Army_Or_Ship_Troops_HowMany_CanHire_2, c.over_after) << c.what;
        EXPECT_EQ(t.h.Army_Or_Ship_Troops_Funds_Gold_Afterwards, 777) << c.what;
        EXPECT_EQ(t.h.Army_Or_Ship_Troops_Funds_Recruits_Afterwards, 333) << c.what;
    }
}

TEST(TemplateHire, AShipOrAnotherModeChangesNoUnit) {
    HireWorld t;
    t.army({T10, T20});
    t.w.fleet(kEastSea, kMain, {T10});
    t.h.Army_Or_Ship_Troops_HowMany_CanHire = 999;

    // Another mode: nothing changes, but the snapshot and the results are written.
    const DataClass_Game before = t.w.snapshot();
    t.run("Recruit", {300, 400});
    EXPECT_EQ(t.w.changes_since(before), "");
    EXPECT_EQ(texts(t.h.Army_Or_Ship_Troops_Slots_AtStart), ten({T10, T20}));
    EXPECT_EQ(t.h.Army_Or_Ship_Troops_Funds_Gold_AtStart, 300);
    EXPECT_EQ(t.h.Army_Or_Ship_Troops_Funds_Gold_Afterwards, 300);
    EXPECT_EQ(t.h.Army_Or_Ship_Troops_Funds_Recruits_Afterwards, 400);

    // A ship: no unit, no stock, the budgets reported, the army's snapshot left in place.
    t.h.Army_Or_Ship_Troops_Do_Hire_Or_Disband(kMain, "Ship", kEastSea, "Hire", 900, 800);
    EXPECT_INVARIANTS(t.h);
    EXPECT_EQ(t.w.changes_since(before), "");
    EXPECT_EQ(t.h.Army_Or_Ship_Troops_Funds_Gold_Afterwards, 900);
    EXPECT_EQ(t.h.Army_Or_Ship_Troops_Funds_Recruits_Afterwards, 800);
    EXPECT_EQ(t.h.Army_Or_Ship_Troops_Funds_Gold_AtStart, 300);
    EXPECT_EQ(t.h.Army_Or_Ship_Troops_Region_AtStart, kMainInland);

    // A region outside the map and a country outside the roster change nothing either.
    t.h.Army_Or_Ship_Troops_Do_Hire_Or_Disband(kMain, "Army", kRegions, "Hire", 900, 800);
    t.h.Army_Or_Ship_Troops_Do_Hire_Or_Disband(kCountries, "Army", kMainInland, "Hire", 900, 800);
    EXPECT_EQ(t.w.changes_since(before), "");
}

TEST(TemplateHire, ArcadeSwitchOneKeepsAPlayersStockButNotTheComputers) {
    {
        // A player's turn: the hire is made, limited by the stock copy (130 gold: one T10), and the
        // stock stays.
        HireWorld t;
        t.w.arcade(1);
        t.army({T10, T20});
        t.main().Ctr_Gold = 130;
        t.h.Army_Or_Ship_Troops_HowMany_CanHire = 999;
        t.run("Hire", {5000, 2000});
        EXPECT_EQ(t.slots(), ten({T10, T20, T10}));
        EXPECT_EQ(t.main().Ctr_Gold, 130);
        EXPECT_EQ(t.main().Ctr_Recruits, 2000);
        EXPECT_EQ(t.h.Army_Or_Ship_Troops_Funds_Gold_Afterwards, 4880);
    }
    {
        // The computer's turn: the switch plays no part; the barrack is paid from the stock.
        HireWorld t;
        t.w.arcade(1);
        t.w.computer_turn(kMain);
        t.army({T12});
        t.h.Army_Or_Ship_Troops_HowMany_CanHire = 0;
        t.run("Hire", {641, 117});
        EXPECT_EQ(t.w.reg(kMainInland).Reg_Barrack_Lvl, 2);
        EXPECT_EQ(t.main().Ctr_Gold, 4800);
    }
}

TEST(TrialHire, HiresWithTheWholeStockWhereTheArmyMayHireAndIsUndoneExactly) {
    HireWorld t;
    t.w.computer_turn(kMain);
    // kMain's army in kTrader's region may not hire there: nothing happens.
    t.w.army(kTraderCoast, kMain, {T10});
    DataClass_Game before = t.w.snapshot();
    t.h.Army_Or_Ship_Troops_HowMany_CanHire = 999;
    EXPECT_FALSE(t.h.Army_Or_Ship_Troops_Do_TrialHire(kMain, kTraderCoast));
    EXPECT_EQ(t.w.changes_since(before), "");

    t.army({T20, T10}, 1, "523");
    before = t.w.snapshot();
    EXPECT_TRUE(t.h.Army_Or_Ship_Troops_Do_TrialHire(kMain, kMainInland));
    EXPECT_INVARIANTS(t.h);
    EXPECT_EQ(t.h.Army_Or_Ship_Troops_Funds_Gold_AtStart, 5000);
    EXPECT_EQ(t.h.Army_Or_Ship_Troops_Funds_Recruits_AtStart, 2000);
    EXPECT_EQ(t.w.reg(kMainInland).Reg_Barrack_Lvl, 2);
    EXPECT_EQ(count_of(t.slots(), N), 0);
    EXPECT_LT(t.main().Ctr_Gold, 5000);
    t.h.Army_Or_Ship_Troops_Do_UndoTrialHire();
    EXPECT_INVARIANTS(t.h);
    EXPECT_EQ(t.w.changes_since(before), "");

    // With budgets below the stock the undo restores the stock, not the budgets.
    t.h.Army_Or_Ship_Troops_Do_Hire_Or_Disband(kMain, "Army", kMainInland, "Hire", 700, 300);
    EXPECT_EQ(t.main().Ctr_Gold, 5000 - 200 - (700 - 200 - t.h.Army_Or_Ship_Troops_Funds_Gold_Afterwards));
    t.h.Army_Or_Ship_Troops_Do_UndoTrialHire();
    EXPECT_EQ(t.w.changes_since(before), "");
    EXPECT_EQ(t.main().Ctr_Gold, 5000);
    EXPECT_EQ(t.main().Ctr_Recruits, 2000);
}

TEST(TrialHire, UndoIsExactForRandomArmiesBudgetsAndTurns) {
    HireWorld t;
    std::mt19937 rng(19);
    auto below = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const char* const keys[] = {T10, T11, T12, T20, T21, T30, T31, N, N, N};
    const char* const orders[] = {"523", "532", "622", "631", "712", "Bogus"};
    int changed = 0;
    constexpr int kTrials = 200;
    for (int trial = 0; trial < kTrials; ++trial) {
        Slots slots;
        std::vector<int> ranks;
        for (int i = 0; i < 10; ++i) {
            slots.push_back(keys[below(10)]);
            ranks.push_back(slots.back() == N ? 0 : below(4));
        }
        if (std::count(slots.begin(), slots.end(), N) == 10) slots[0] = T10;
        t.army(slots, 1 + below(3), orders[below(6)], ranks);
        DataClass_Ctr& c = t.main();
        c.Ctr_Gold = below(8000);
        c.Ctr_Recruits = below(3000);
        c.Ctr_Food = below(2000);
        if (below(2)) {
            t.w.computer_turn(kMain);
        } else {
            t.w.human_turn(kHuman);
        }
        t.w.arcade(1, below(4) == 0);
        t.h.Army_Or_Ship_Troops_HowMany_CanHire = below(12) - 2;
        t.h.Army_Or_Ship_Troops_HowMany_CanHire_2 = below(12) - 8;
        const bool whole_stock = below(2);
        const Budget b = whole_stock ? Budget{c.Ctr_Gold, c.Ctr_Recruits} : Budget{below(8000), below(3000)};

        const DataClass_Game before = t.w.snapshot();
        t.run(below(4) == 0 ? "Disband" : "Hire", b);
        if (!t.w.changes_since(before).empty()) ++changed;
        t.h.Army_Or_Ship_Troops_Do_UndoTrialHire();
        EXPECT_INVARIANTS(t.h);
        ASSERT_EQ(t.w.changes_since(before), "") << "trial " << trial;
    }
    // Most trials changed something before the undo.
    EXPECT_GT(changed, kTrials / 2);
}

}  // namespace
