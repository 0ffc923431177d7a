// Battle strength: hundreds, support pairing, walls, composition advantage, totals and the
// can-attack test of "Hundred_Set"; the squads removed and written back by "Hundred_Cancel".
//
// Unless a case says otherwise the attacker is kEnemy's army in kEnemyInland and the defender kMain's
// region kMainInland (kEnemy and kMain are at war); all squads are of rank 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "military/troop_keys.h"
#include "ui/map_hud/reg_scr.h"

using namespace fixture;
using namespace troop_keys;

namespace {

// A side as the tests give it: slots and ranks.
struct Unit {
    Slots slots;
    // May be shorter than the slots: a squad without an entry has rank 0. Ten T10 with ranks {1}
    // therefore give 1,010, only the first squad adding its 10.
    std::vector<int> ranks = {};
};

// The hundreds a "Hundred_Set" leaves: infantry hundred, type-2 damage, type-3 damage, total.
std::vector<int> attacker_numbers(const GamePlayScr& h) {
    // The order is that of the expected lists in the tables, so one comparison covers all four
    // numbers; defender_numbers keeps the same order.
    return {h.Battle_Attacker_Type_1_Hundred_Amt, h.Battle_Attacker_Type_2_Hundred_Damage_Amt,
            h.Battle_Attacker_Type_3_Hundred_Damage_Amt, h.Battle_Attacker_Types_All_Hundred_Amt};
}
std::vector<int> defender_numbers(const GamePlayScr& h) {
    return {h.Battle_Defender_Type_1_Hundred_Amt, h.Battle_Defender_Type_2_Hundred_Damage_Amt,
            h.Battle_Defender_Type_3_Hundred_Damage_Amt, h.Battle_Defender_Types_All_Hundred_Amt};
}

// Takes the list by value because it is brought to ten entries first: {T10} becomes T10 and nine
// N. All ten slots are written, so nothing of the garrison the world came with is left among them.
void set_garrison(World& w, int region, Slots slots) {
    slots.resize(10, N);
    for (std::size_t i = 0; i < 10; ++i) w.reg(region).Reg_GarrisonSlots[i] = slots[i];
}

void hundred_set(World& w, int from, int to, const char* type_from = "Region", const char* type_to = "Region") {
    w.hub().Battle_Do_Set_Or_Cancel_Troops_Into_Hundred("Hundred_Set", from, to, type_from, type_to);
}
// Unlike a set, a cancel writes to the armies and garrisons, so the invariants are checked after
// each one.
void hundred_cancel(World& w, int from, int to, const char* type_from = "Region", const char* type_to = "Region") {
    w.hub().Battle_Do_Set_Or_Cancel_Troops_Into_Hundred("Hundred_Cancel", from, to, type_from, type_to);
    EXPECT_INVARIANTS(w.hub());
}

// Each total here is the plain sum of the three numbers before it. The composition advantage never
// shows, because a side with support either has fewer than two infantry squads or faces a side
// with no infantry hundred to cut. A rank adds a fixed amount per squad: 10 for T10, 15 for T11,
// 20 for T12, 18 for a strong T20. So T11 of rank 2 gives 150 + 30, and T20 of rank 3 gives 120 +
// 54. The attacker can attack from 1.01 times the defender's total: 100 against 100 fails, 101
// against 100 passes, and 0 against 0 passes as well.
TEST(BattleStrength, PairsSupportSquadsAndSumsTheTotals) {
    struct Case {
        const char* what;
        const char* age;
        Unit attacker, defender;
        std::vector<int> a, d;  // infantry hundred, type-2 damage, type-3 damage, total
        bool can_attack;
    } cases[] = {
        {"two empty sides", "2021", {{}}, {{}}, {0, 0, 0, 0}, {0, 0, 0, 0}, true},
        {"against an empty side", "2021", {{T10}}, {{}}, {100, 0, 0, 100}, {0, 0, 0, 0}, true},
        {"equal totals", "2021", {{T10}}, {{T10}}, {100, 0, 0, 100}, {100, 0, 0, 100}, false},
        // A lone type-2 squad has no partner but itself: weak, 15 + 2 x 43.
        {"101 against 100", "2021", {{T20}, {43}}, {{T10}}, {0, 101, 0, 101}, {100, 0, 0, 100}, true},
        {"one strong and two weak, modern", "2021", {{T10, T20, T20, T20}}, {{}}, {100, 120 + 15 + 15, 0, 250}, {0, 0, 0, 0}, true},
        {"one strong and two weak, old", "1800", {{T10, T20, T20, T20}}, {{}}, {100, 120 + 80 + 80, 0, 380}, {0, 0, 0, 0}, true},
        {"both strong", "2021", {{T10, T10, T20, T30}}, {{}}, {200, 120, 160, 480}, {0, 0, 0, 0}, true},
        {"the higher slots strong", "2021", {{T10, T10, T20, T20, T20, T20}}, {{}}, {200, 270, 0, 470}, {0, 0, 0, 0}, true},
        // Type 3 takes the infantry partner first (higher slot); the next type 2 meets an unused
        // type-3 squad: medium.
        {"a medium type 2", "2021", {{T10, T20, T20, T30}}, {{}}, {100, 120 + 30, 160, 410}, {0, 0, 0, 0}, true},
        {"no infantry: medium type 3, weak type 2", "2021", {{T20, T30}}, {{}}, {0, 15, 40, 55}, {0, 0, 0, 0}, true},
        {"no infantry, old", "400", {{T20, T30}}, {{}}, {0, 80, 40, 120}, {0, 0, 0, 0}, true},
        {"ranks", "2021", {{T11, T20}, {2, 3}}, {{}}, {150 + 30, 120 + 54, 0, 354}, {0, 0, 0, 0}, true},
        {"tier 1 support", "2021", {{T10, T31}, {0, 2}}, {{T21, T31}, {0, 1}}, {100, 0, 190 + 56, 346}, {0, 18, 45 + 7, 70}, true},
        {"tier 1 weak, old", "-200", {{T21, T21}, {1, 2}}, {{}}, {0, 90 + 13 + 90 + 26, 0, 219}, {0, 0, 0, 0}, true},
        {"defender ranks", "2021", {{T10}}, {{T12, T20}, {3, 1}}, {100, 0, 0, 100}, {200 + 60, 120 + 18, 0, 398}, false},
        {"no age", "Null", {{T10, T10, T20}}, {{T10}}, {0, 0, 0, 0}, {0, 0, 0, 0}, true},
        // Ten squads each, no support: no composition advantage.
        {"1010 against 1000", "2021", {{T10, T10, T10, T10, T10, T10, T10, T10, T10, T10}, {1}},
         {{T10, T10, T10, T10, T10, T10, T10, T10, T10, T10}}, {1010, 0, 0, 1010}, {1000, 0, 0, 1000}, true},
        // 5,000,010 x 1.01 is 5,050,010.1, above the attacker's 5,050,010; in single precision 1.01 is
        // 1.00999999046 and the product 5,050,010.05 rounds to the float 5,050,010: can attack.
        {"single precision decides", "2021", {{T10}, {504991}}, {{T10}, {499991}}, {5050010, 0, 0, 5050010},
         {5000010, 0, 0, 5000010}, true},
    };
    for (const Case& c : cases) {
        World w;
        w.hub().MyData->Game_GameAge = c.age;
        w.army(kEnemyInland, kEnemy, c.attacker.slots, 1, c.attacker.ranks);
        // The defender is an army and not a garrison so that its ranks count; a garrison fights
        // with rank 0.
        w.army(kMainInland, kMain, c.defender.slots, 1, c.defender.ranks);
        const DataClass_Game before = w.snapshot();
        hundred_set(w, kEnemyInland, kMainInland);
        EXPECT_EQ(attacker_numbers(w.hub()), c.a) << c.what;
        EXPECT_EQ(defender_numbers(w.hub()), c.d) << c.what;
        EXPECT_EQ(w.hub().Battle_AI_CanAttack, c.can_attack) << c.what;
        // A set fills only the battle fields of the hub. The game record must come out of it
        // unchanged, since a set may be a mere test of strength with no battle after it.
        EXPECT_EQ(w.changes_since(before), "") << c.what;
    }
}

// The empty slot N and the text "TroopType_3_2" are counted nowhere: the attacker's six slots give
// 1 + 2 + 1 = 4 squads. Infantry of tier 2 does count, so the defender's T11 and T12 make 2.
TEST(BattleStrength, CountsSquadsAndSupportHundredsPerSide) {
    World w;
    w.army(kEnemyInland, kEnemy, {T10, T20, N, T21, T30, "TroopType_3_2"});
    w.army(kMainInland, kMain, {T31, T11, T12});
    hundred_set(w, kEnemyInland, kMainInland);
    const GamePlayScr& h = w.hub();
    EXPECT_EQ((std::vector<int>{h.Battle_Attacker_Type_1_UnitInArmy_Amt, h.Battle_Attacker_Type_2_UnitInArmy_Amt,
                                h.Battle_Attacker_Type_3_UnitInArmy_Amt, h.Battle_Attacker_Type_All_UnitsInArmy_Amt}),
              (std::vector<int>{1, 2, 1, 4}));
    EXPECT_EQ((std::vector<int>{h.Battle_Defender_Type_1_UnitInArmy_Amt, h.Battle_Defender_Type_2_UnitInArmy_Amt,
                                h.Battle_Defender_Type_3_UnitInArmy_Amt, h.Battle_Defender_Type_All_UnitsInArmy_Amt}),
              (std::vector<int>{2, 0, 1, 3}));
    // One point per support squad of tier 0 or 1.
    EXPECT_EQ((std::vector<int>{h.Battle_Attacker_Type_2_Hundred_Amt, h.Battle_Attacker_Type_3_Hundred_Amt,
                                h.Battle_Defender_Type_2_Hundred_Amt, h.Battle_Defender_Type_3_Hundred_Amt}),
              (std::vector<int>{2, 1, 0, 1}));
}

// One strong T20 gives 120 and the two weak ones 15 each in the modern ages, 80 each in the old
// ones: 150 or 280. The border lies between "1800" and "1914", and walls are in use on the same
// side of it as the strong 80s. Without an age there is neither damage nor a wall.
TEST(BattleStrength, WeakSupportAndWallsFollowTheAgeGroup) {
    struct Case {
        const char* age;
        int type2;
        bool walls;
    } cases[] = {{"2021", 150, false}, {"1945", 150, false}, {"1914", 150, false}, {"1800", 280, true},
                 {"1700", 280, true},  {"400", 280, true},   {"-200", 280, true},  {"Null", 0, false}};
    for (const Case& c : cases) {
        World w;
        w.hub().MyData->Game_GameAge = c.age;
        w.army(kEnemyInland, kEnemy, {T10, T20, T20, T20});
        hundred_set(w, kEnemyInland, kMainInland);
        EXPECT_EQ(w.hub().Battle_Attacker_Type_2_Hundred_Damage_Amt, c.type2) << c.age;
        // This flag says only that the age knows walls. It is true here although the test gives
        // the region no wall level; the level in effect is kept apart, in
        // Battle_Defender_Wall_Level.
        EXPECT_EQ(w.hub().Battle_Defender_Wall_IsUsed, c.walls) << c.age;
    }
}

// Each wall level takes 10 percent off the attacker's infantry hundred, or 5 percent when the
// attacker brings a type-3 squad: level 3 leaves 700 of 1,000, or 850. The cut needs an old age
// and a war between the two countries, except in a "Garrison" test, which needs no war.
TEST(BattleStrength, WallsCutTheAttackersInfantryAtWarOrInAGarrisonTest) {
    // Five T12 make an infantry hundred of 1,000; the defender is kMainInland's garrison of one T10.
    const Slots five = {T12, T12, T12, T12, T12};
    const Slots five_and_t30 = {T12, T12, T12, T12, T12, T30};
    struct Case {
        const char* what;
        const char* age;
        bool at_sea;    // the attacker a fleet of kEnemy in kNorthSea
        int attacker;   // country; its army stands in kEnemyInland (kEnemy) or kAllyCoast (kAlly)
        Slots slots;
        std::vector<int> ranks;
        Slots garrison;
        const char* kind;
        // The level put on the region's record. The expected level further down is the one that
        // took effect, and it stays 0 where the wall does not count, as for the ally or in "2021".
        int wall;
        int infantry;  // attacker infantry hundred
        int level;     // Battle_Defender_Wall_Level
        int defender_infantry;
    } cases[] = {
        {"no wall", "1800", false, kEnemy, five, {}, {T10}, "Region", 0, 1000, 0, 100},
        {"level 1", "1800", false, kEnemy, five, {}, {T10}, "Region", 1, 900, 1, 100},
        {"level 2", "1800", false, kEnemy, five, {}, {T10}, "Region", 2, 800, 2, 100},
        {"level 3", "1800", false, kEnemy, five, {}, {T10}, "Region", 3, 700, 3, 100},
        // k = 5 with a type-3 squad; the attacker's advantage (10 + 5) cuts the defender's 100 to 85.
        {"level 3 against type 3", "1800", false, kEnemy, five_and_t30, {}, {T10}, "Region", 3, 850, 3, 85},
        {"level 3 from the sea", "1800", true, kEnemy, five, {}, {T10}, "Region", 3, 700, 3, 100},
        {"an ally: no war", "1800", false, kAlly, five, {}, {T10}, "Region", 3, 1000, 0, 100},
        {"a garrison test: no war needed", "1800", false, kAlly, five, {}, {T10}, "Garrison", 3, 700, 3, 100},
        {"a modern age", "2021", false, kEnemy, five, {}, {T10}, "Region", 3, 1000, 0, 100},
        // 1,020 - 102 = 918 after the wall, then the defender's advantage 10 + 3: 918 - 119 = 799
        // (the other way round it would be 800).
        {"the wall before the defender's advantage", "1800", false, kEnemy, five, {1}, {T10, T10, T20}, "Region", 1, 799, 1, 200},
    };
    for (const Case& c : cases) {
        World w;
        w.hub().MyData->Game_GameAge = c.age;
        // A fleet starts from the North Sea, an army from a region its country holds. The place
        // has to match the kind text passed to the set, because the same number can be the id of a
        // region or of a sea.
        const int from = c.at_sea ? kNorthSea : c.attacker == kEnemy ? kEnemyInland : kAllyCoast;
        if (c.at_sea) {
            w.fleet(from, c.attacker, c.slots, 1, c.ranks);
        } else {
            w.army(from, c.attacker, c.slots, 1, c.ranks);
        }
        set_garrison(w, kMainInland, c.garrison);
        w.reg(kMainInland).Reg_Wall_Lvl = c.wall;
        hundred_set(w, from, kMainInland, c.at_sea ? "Sea" : "Region", c.kind);
        EXPECT_EQ(w.hub().Battle_Attacker_Type_1_Hundred_Amt, c.infantry) << c.what;
        EXPECT_EQ(w.hub().Battle_Defender_Wall_Level, c.level) << c.what;
        EXPECT_EQ(w.hub().Battle_Defender_Type_1_Hundred_Amt, c.defender_infantry) << c.what;
    }

    // At sea there is no wall: the defender is a fleet and has no country.
    World w({"1800"});
    // War and an old age are both given, and a region of the defender even has a level 3 wall, yet
    // the 1,000 stay whole because the battle is fought in a sea.
    w.army(kEnemyInland, kEnemy, five);
    w.fleet(kNorthSea, kMain, {T10});
    w.reg(kMainInland).Reg_Wall_Lvl = 3;
    hundred_set(w, kEnemyInland, kNorthSea, "Region", "Sea");
    EXPECT_EQ(w.hub().Battle_Attacker_Type_1_Hundred_Amt, 1000);
    EXPECT_EQ(w.hub().Battle_Defender_Wall_Level, 0);
}

// The cut to the other side's infantry, in percent, is a base plus 3 for each type-2 squad and 5
// for each type-3 squad the side has more than the other. The base is 10 for one support type
// against no support, 20 for both types, 5 for type 3 against type 2 alone, and otherwise 0. A
// side needs two infantry squads to have the advantage at all. Both sides may cut each other, as
// in the row where 200 becomes 194 and 400 becomes 360.
TEST(BattleStrength, CompositionAdvantageCutsTheOtherSidesInfantry) {
    struct Case {
        const char* what;
        Slots attacker, defender;
        std::vector<int> a, d;  // infantry hundred, total
        // Decided on the totals after the cuts. In the "base 20" row the attacker's 480 would fail
        // against an uncut 500, but passes against 360.
        bool can_attack;
    } cases[] = {
        // Base 10 (type 2, none against it) + 3 x 2: 500 - 80.
        {"type 2 against none", {T10, T10, T10, T20, T20}, {T10, T10, T10, T10, T10}, {300, 540}, {420, 420}, true},
        {"the same for the defender", {T10, T10, T10, T10, T10}, {T10, T10, T10, T20, T20}, {420, 420}, {300, 540}, false},
        {"one infantry squad: none", {T10, T20, T20}, {T10, T10, T10, T10, T10}, {100, 100 + 120 + 15}, {500, 500}, false},
        // Type 3 and type 2 against no support: 20 + 3 + 5 = 28.
        {"base 20", {T10, T10, T20, T30}, {T10, T10, T10, T10, T10}, {200, 480}, {360, 360}, true},
        {"base 10 with type 3 alone", {T10, T10, T30}, {T10, T10, T10, T10, T10}, {200, 360}, {425, 425}, false},
        // Type 3 against type 2: 5 + 5 = 10 off 400; the defender's 3 x 1 off the attacker's 200.
        {"base 5 and the defender's surplus", {T10, T10, T30}, {T10, T10, T10, T10, T20}, {194, 354}, {360, 480}, false},
        // Both have type 3: base 0, the surplus of one type-3 squad 5.
        {"type 3 against type 3", {T10, T10, T30, T30}, {T10, T30}, {200, 520}, {95, 255}, true},
        {"type 2 against type 2", {T10, T10, T20}, {T10, T10, T20}, {200, 320}, {200, 320}, false},
        // Base 0 (the defender has type 2), 3 x 2 for the surplus: 200 - 12.
        {"the type-2 surplus alone", {T10, T10, T20, T20, T20}, {T10, T10, T20}, {200, 455}, {188, 308}, true},
    };
    for (const Case& c : cases) {
        World w;
        w.army(kEnemyInland, kEnemy, c.attacker);
        w.army(kMainInland, kMain, c.defender);
        hundred_set(w, kEnemyInland, kMainInland);
        const GamePlayScr& h = w.hub();
        // Only infantry is cut, so the support damage stays whole within the total: 194 + 160 =
        // 354 in the "base 5" row.
        EXPECT_EQ((std::vector<int>{h.Battle_Attacker_Type_1_Hundred_Amt, h.Battle_Attacker_Types_All_Hundred_Amt}), c.a) << c.what;
        EXPECT_EQ((std::vector<int>{h.Battle_Defender_Type_1_Hundred_Amt, h.Battle_Defender_Types_All_Hundred_Amt}), c.d) << c.what;
        EXPECT_EQ(h.Battle_AI_CanAttack, c.can_attack) << c.what;
    }
}

// The sets follow one another on one hub, so each must replace all that the last one left, down to
// the ranks. Since h refers to the live hub, the checks read the newest set.
TEST(BattleStrength, CopiesTheDefenderByItsKind) {
    World w;
    const GamePlayScr& h = w.hub();
    w.army(kEnemyInland, kEnemy, {T10});
    set_garrison(w, kMainInland, {T11, T11});
    w.fleet(kNorthSea, kMain, {T20, T10}, 1, {2, 1});
    w.fleet(kEastSea, kEnemy, {T31}, 1, {3});

    // "Region" without an army: the garrison, rank 0.
    hundred_set(w, kEnemyInland, kMainInland);
    // Ten slots are copied whatever the garrison holds, the empty ones as N.
    EXPECT_EQ(texts(h.Battle_Defender_Slots_Types), (std::vector<std::string>{T11, T11, N, N, N, N, N, N, N, N}));
    EXPECT_EQ(h.Battle_Defender_Type_1_Hundred_Amt, 300);
    // "Region" with an army: the army with its ranks; "Garrison": the garrison even so.
    w.army(kMainInland, kMain, {T12}, 1, {2});
    hundred_set(w, kEnemyInland, kMainInland);
    // T12 with rank 2: 200 + 2 x 20. The garrison's two T11 would have given 300.
    EXPECT_EQ(h.Battle_Defender_Type_1_Hundred_Amt, 240);
    EXPECT_EQ(h.Battle_Defender_Slots_Rangs[0], 2);
    hundred_set(w, kEnemyInland, kMainInland, "Region", "Garrison");
    EXPECT_EQ(h.Battle_Defender_Type_1_Hundred_Amt, 300);
    // The army of the set before had rank 2 in this slot. A rank left standing would raise the
    // garrison's hundred.
    EXPECT_EQ(h.Battle_Defender_Slots_Rangs[0], 0);
    // Fleets on both sides, ranks and all.
    hundred_set(w, kEastSea, kNorthSea, "Sea", "Sea");
    // T31 alone gives 45 plus 7 for each of its three ranks. The defender's T10 of rank 1 gives
    // 110, and its T20 of rank 2 finds an infantry partner: 120 + 2 x 18.
    EXPECT_EQ(attacker_numbers(h), (std::vector<int>{0, 0, 45 + 21, 66}));
    EXPECT_EQ(defender_numbers(h), (std::vector<int>{110, 120 + 36, 0, 266}));
}

TEST(BattleStrength, AnotherModeOnlySetsTheWallFlag) {
    World w({"1800"});
    GamePlayScr& h = w.hub();
    w.army(kEnemyInland, kEnemy, {T10, T10});
    w.army(kMainInland, kMain, {T10});
    hundred_set(w, kEnemyInland, kMainInland);
    const std::vector<int> a = attacker_numbers(h), d = defender_numbers(h);
    // Cleared by hand, and the age moved to another one with walls, so that the flag can only be
    // true again if the call itself sets it.
    h.Battle_Defender_Wall_IsUsed = false;
    h.MyData->Game_GameAge = "400";
    // The pair is given the other way round on purpose: had this mode copied the sides, attacker
    // and defender would have changed places in the numbers compared next.
    h.Battle_Do_Set_Or_Cancel_Troops_Into_Hundred("Hundred_Count", kMainInland, kEnemyInland, "Region", "Region");
    EXPECT_TRUE(h.Battle_Defender_Wall_IsUsed);
    EXPECT_EQ(attacker_numbers(h), a);
    EXPECT_EQ(defender_numbers(h), d);
    // The pair of the earlier set is still the one remembered, so a later cancel for it would
    // apply.
    EXPECT_TRUE(h.Battle_Do_Check_If_Set_For(kEnemyInland, kMainInland, "Region", "Region"));
    h.MyData->Game_GameAge = "1914";
    // The flag follows the age in both directions: "1914" turns it off again, whatever mode text
    // and ids are given.
    h.Battle_Do_Set_Or_Cancel_Troops_Into_Hundred("Null", 0, 0, "Region", "Region");
    EXPECT_FALSE(h.Battle_Defender_Wall_IsUsed);
}

// The hundreds are spent from the highest slot down, each squad costing its base value without
// ranks. A squad stays only if what is left covers it whole. The garrison's 250 pays for slots 3
// and 2, and the remaining 50 does not save slot 1.
TEST(HundredCancel, RemovesTheSquadsTheHundredsNoLongerCoverAndWritesThemBack) {
    World w;
    GamePlayScr& h = w.hub();
    w.army(kEnemyInland, kEnemy, {T10, T10, T11, T20, T20, T30}, 1, {1, 2, 3, 1, 2, 3});
    set_garrison(w, kMainInland, {T10, T10, T10, T10});
    hundred_set(w, kEnemyInland, kMainInland);
    // What a battle left: 250 infantry over tiers 0, 0, 1 (150, then 100, then none for slot 0); one
    // type-2 point for two squads; no type-3 point. The garrison's 250 covers its slots 3 and 2.
    h.Battle_Attacker_Type_1_Hundred_Amt = 250;
    // Support is paid for in points, one per squad and not its damage: the point goes to the T20
    // in slot 4, and the one in slot 3 is lost.
    h.Battle_Attacker_Type_2_Hundred_Amt = 1;
    h.Battle_Attacker_Type_3_Hundred_Amt = 0;
    h.Battle_Defender_Type_1_Hundred_Amt = 250;
    hundred_cancel(w, kEnemyInland, kMainInland);

    // The squads that stay keep their slots and do not move up, so each keeps its own rank in the
    // parallel list. A removed squad leaves N and rank 0.
    EXPECT_EQ(texts(w.army_at(kEnemyInland).Army_TroopSlots), (std::vector<std::string>{N, T10, T11, N, T20, N, N, N, N, N}));
    EXPECT_EQ(w.army_at(kEnemyInland).Army_TroopRangs, (std::vector<int>{0, 2, 3, 0, 2, 0, 0, 0, 0, 0}));
    EXPECT_EQ(texts(w.reg(kMainInland).Reg_GarrisonSlots), (std::vector<std::string>{N, N, T10, T10, N, N, N, N, N, N}));
    // The cost of a removed squad is taken off too, so the number ends below zero: -100 here, and
    // 1 - 2 = -1 for type 2.
    EXPECT_EQ(h.Battle_Attacker_Type_1_Hundred_Amt, 250 - 150 - 100 - 100);
    EXPECT_EQ(h.Battle_Attacker_Type_2_Hundred_Amt, -1);
    // The squad counts are brought down along with the slots: 3 infantry become 2, 2 of type 2
    // become 1, and the single type 3 is gone.
    EXPECT_EQ((std::vector<int>{h.Battle_Attacker_Type_1_UnitInArmy_Amt, h.Battle_Attacker_Type_2_UnitInArmy_Amt,
                                h.Battle_Attacker_Type_3_UnitInArmy_Amt, h.Battle_Attacker_Type_All_UnitsInArmy_Amt}),
              (std::vector<int>{2, 1, 0, 3}));
    EXPECT_EQ(h.Battle_Defender_Type_All_UnitsInArmy_Amt, 2);
    EXPECT_EQ(texts(h.Battle_Attacker_Slots_Types)[0], N);

    // The scratch is spent: a second cancel changes nothing.
    const DataClass_Game after = w.snapshot();
    // Were the numbers used again, an infantry hundred of -100 would cover nothing, and the T10
    // and T11 that survived would be removed as well.
    hundred_cancel(w, kEnemyInland, kMainInland);
    EXPECT_EQ(w.changes_since(after), "");
}

// The kind given to the set decides which troops were copied, and the kind given to the cancel
// decides whether they are written back. A garrison fought as "Region" goes back to the garrison
// even while an army stands in the region, and that army is not touched.
TEST(HundredCancel, WritesEachDefenderKindBackItsOwnWay) {
    struct Case {
        const char* what;
        bool army;  // kMain's army {T10, T12} with ranks {1, 2} in kMainInland
        const char* set_kind;
        const char* cancel_kind;
        bool army_changed, garrison_changed;
    } cases[] = {
        {"the army standing in the region", true, "Region", "Region", true, false},
        {"the garrison of a region without army", false, "Region", "Region", false, true},
        {"a garrison test writes nothing", true, "Garrison", "Garrison", false, false},
        {"a garrison tested and fought as the region", true, "Garrison", "Region", false, true},
    };
    for (const Case& c : cases) {
        World w;
        GamePlayScr& h = w.hub();
        w.army(kEnemyInland, kEnemy, {T10});
        set_garrison(w, kMainInland, {T10, T12});
        if (c.army) w.army(kMainInland, kMain, {T10, T12}, 1, {1, 2});
        hundred_set(w, kEnemyInland, kMainInland, "Region", c.set_kind);
        // The T12 in slot 1 is paid for first and uses up all 200, so nothing is left for the T10
        // in slot 0.
        h.Battle_Defender_Type_1_Hundred_Amt = 200;  // covers the T12 of slot 1, not the T10
        hundred_cancel(w, kEnemyInland, kMainInland, "Region", c.cancel_kind);
        const std::vector<std::string> left = {N, T12, N, N, N, N, N, N, N, N};
        const std::vector<std::string> whole = {T10, T12, N, N, N, N, N, N, N, N};
        if (c.army) {
            EXPECT_EQ(texts(w.army_at(kMainInland).Army_TroopSlots), c.army_changed ? left : whole) << c.what;
            // Slot 1 holds the squad that stays in every row, so its rank must be 2 whether or not
            // the army was written.
            EXPECT_EQ(w.army_at(kMainInland).Army_TroopRangs[1], 2) << c.what;
        }
        EXPECT_EQ(texts(w.reg(kMainInland).Reg_GarrisonSlots), c.garrison_changed ? left : whole) << c.what;
        // The copied slots lose the T10 in every row, also where the cancel writes nothing to the
        // records.
        EXPECT_EQ(texts(h.Battle_Defender_Slots_Types), left) << c.what;
    }

    // A fleet is written back with its ranks.
    World w;
    w.army(kEnemyCoast, kEnemy, {T10});
    w.fleet(kNorthSea, kMain, {T20, T20}, 1, {1, 3});
    hundred_set(w, kEnemyCoast, kNorthSea, "Region", "Sea");
    // One point for two T20: the squad in slot 1 stays with its rank 3, and slot 0 is emptied
    // together with its rank 1.
    w.hub().Battle_Defender_Type_2_Hundred_Amt = 1;
    hundred_cancel(w, kEnemyCoast, kNorthSea, "Region", "Sea");
    EXPECT_EQ(texts(w.fleet_at(kNorthSea).Army_TroopSlots), (std::vector<std::string>{N, T20, N, N, N, N, N, N, N, N}));
    EXPECT_EQ(w.fleet_at(kNorthSea).Army_TroopRangs, (std::vector<int>{0, 3, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// A cancel must not carry the losses of one battle over to other troops. The pair matches on both
// ids and on whether each is a region or a sea; "Region" and "Garrison" count as the same place
// for the defender.
TEST(HundredCancel, AppliesOnlyToThePairLastSet) {
    struct Case {
        const char* what;
        int from, to;
        const char* type_from;
        const char* type_to;
        bool applies;
    } cases[] = {
        {"the same pair", kEnemyInland, kMainInland, "Region", "Garrison", true},
        {"a garrison test for a battle on the region", kEnemyInland, kMainInland, "Region", "Region", true},
        {"another defender", kEnemyInland, kMainCoast, "Region", "Garrison", false},
        {"another attacker", kEnemyCoast, kMainInland, "Region", "Garrison", false},
        {"the attacker's id as a sea", kEnemyInland, kMainInland, "Sea", "Garrison", false},
        {"the defender's id as a sea", kEnemyInland, kMainInland, "Region", "Sea", false},
    };
    for (const Case& c : cases) {
        World w;
        GamePlayScr& h = w.hub();
        w.army(kEnemyInland, kEnemy, {T10, T10});
        // The places named by the other rows hold troops as well, so a cancel that wrongly applied
        // to them would show as a change.
        w.army(kEnemyCoast, kEnemy, {T10, T10});
        set_garrison(w, kMainInland, {T10, T10});
        set_garrison(w, kMainCoast, {T10, T10});
        hundred_set(w, kEnemyInland, kMainInland, "Region", "Garrison");
        EXPECT_EQ(h.Battle_Do_Check_If_Set_For(c.from, c.to, c.type_from, c.type_to), c.applies) << c.what;
        // With nothing left on either side, a cancel that applies removes every squad and takes 2
        // x 100 off the attacker's 0, giving -200. One that is refused leaves the 0 as it is.
        h.Battle_Attacker_Type_1_Hundred_Amt = 0;
        h.Battle_Defender_Type_1_Hundred_Amt = 0;
        const DataClass_Game before = w.snapshot();
        hundred_cancel(w, c.from, c.to, c.type_from, c.type_to);
        // The record must differ exactly when the pair matches, hence the comparison with the
        // negated flag.
        EXPECT_EQ(w.changes_since(before).empty(), !c.applies) << c.what;
        EXPECT_EQ(h.Battle_Attacker_Type_1_Hundred_Amt, c.applies ? -200 : 0) << c.what;
    }
}

// Without an age the set leaves all hundreds at 0, and 0 against 0 still passes the can-attack
// test, so such a battle can be reached. A cancel that took those zeros for losses would wipe out
// both armies.
TEST(HundredCancel, RemovesNothingWithoutAnAge) {
    World w({"Null"});
    w.army(kEnemyInland, kEnemy, {T10, T20, T30});
    w.army(kMainInland, kMain, {T12, T12});
    hundred_set(w, kEnemyInland, kMainInland);
    EXPECT_TRUE(w.hub().Battle_AI_CanAttack);
    const DataClass_Game before = w.snapshot();
    hundred_cancel(w, kEnemyInland, kMainInland);
    EXPECT_EQ(w.changes_since(before), "");
}

}  // namespace
