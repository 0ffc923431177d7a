// Forced unit actions: the place a unit retreats to, the three retreating actions, and the forced
// attack of a unit with its hire, its battle and its end.
//
// Unless a case says otherwise the unit is kMain's. The forced attacks run in kMain's turn (the turn
// report shown) with kMain holding no gold and no recruits, so that the hire before the attack buys
// nothing and the battles can be worked out by hand.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "military/troop_keys.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "texts/language_scr.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/sea_scr.h"

using namespace fixture;
using namespace troop_keys;
using tabula::kNO;
using tabula::kYES;

namespace {

bool stands(World& w, bool at_sea, int id) {
    return (at_sea ? w.sea(id).MyData->Sea_HasArmy : w.reg(id).Reg_HasArmy) == kYES;
}

void act(World& w, const char* action, int id, bool at_sea) {
    w.hub().Army_Or_Ship_Do_Action(action, id, at_sea ? "Sea" : "Region");
    EXPECT_INVARIANTS(w.hub());
}

TEST(Retreat, TakesTheFirstPlaceOfTheScansInOrder) {
    struct Case {
        const char* what;
        bool at_sea;
        int id, owner;
        std::function<void(World&)> setup;
        const char* to_kind;  // null: nowhere to go
        int to;
    } cases[] = {
        {"its own free unthreatened region first", false, kMainInland, kMain, [](World&) {}, "Region", kMainCoast},
        // kMainInland's neighbours: kMainCoast (taken), kEnemyInland, kNeutralInland, kEnemyAllyPort.
        {"an ally granting passage before an earlier neutral granting passage", false, kMainInland, kMain,
         [](World& w) {
             w.army(kMainCoast, kMain);
             w.pass(kMain, kNeutral);
             w.alliance(kMain, kEnemyAlly);
             w.pass(kMain, kEnemyAlly);
         },
         "Region", kEnemyAllyPort},
        {"a neutral granting passage", false, kMainInland, kMain,
         [](World& w) {
             w.army(kMainCoast, kMain);
             w.pass(kMain, kNeutral);
         },
         "Region", kNeutralInland},
        {"a safe region before the sea off its port", false, kMainPort, kMain, [](World&) {}, "Region", kMainCoast},
        // kEnemy's army in kEnemyCoast threatens kMainCoast and kNorthSea; kTrader's army blocks
        // kTraderCoast.
        {"only an unsafe own region: it embarks, on a threatened sea", false, kMainPort, kMain,
         [](World& w) {
             w.army(kEnemyCoast, kEnemy);
             w.army(kTraderCoast, kTrader);
         },
         "Sea", kNorthSea},
        {"without a port an unsafe own region", false, kMainInland, kMain, [](World& w) { w.army(kEnemyCoast, kEnemy); }, "Region",
         kMainCoast},
        {"nowhere to go", false, kDeadEnd, kOneRegion, [](World&) {}, nullptr, 0},
        {"a ship lands on a safe coast without a port", true, kNorthSea, kMain, [](World&) {}, "Region", kMainCoast},
        // kEastSea: its coasts give nothing (kTraderCoast taken, kVassalCoast without passage); kNorthSea
        // is threatened from kEnemyCoast, the open ocean is not.
        {"an unthreatened sea before an earlier threatened one", true, kEastSea, kMain,
         [](World& w) {
             w.army(kTraderCoast, kTrader);
             w.army(kEnemyCoast, kEnemy);
         },
         "Sea", kOpenOcean},
        {"a threatened sea when no other is free", true, kEastSea, kMain,
         [](World& w) {
             w.army(kTraderCoast, kTrader);
             w.army(kEnemyCoast, kEnemy);
             w.fleet(kOpenOcean, kMain);
             w.army(kDeadEnd, kEnemy);
         },
         "Sea", kNorthSea},
        {"a ship with nowhere to go", true, kOpenOcean, kMain, [](World& w) { w.fleet(kEastSea, kMain); }, nullptr, 0},
    };
    for (const Case& c : cases) {
        auto world = [&c](World& w) {
            c.setup(w);
            if (c.at_sea) {
                w.fleet(c.id, c.owner, {T10, T20});
            } else {
                w.army(c.id, c.owner, {T10, T20});
            }
            EXPECT_INVARIANTS(w.hub());
        };
        const bool to_sea = c.to_kind && std::string(c.to_kind) == "Sea";
        auto moved = [&](World& w) {
            EXPECT_FALSE(stands(w, c.at_sea, c.id)) << c.what;
            ASSERT_TRUE(stands(w, to_sea, c.to)) << c.what;
            const DataClass_Army& a = to_sea ? w.fleet_at(c.to) : w.army_at(c.to);
            EXPECT_EQ(a.Army_CurrentOwner, c.owner) << c.what;
            EXPECT_EQ(a.Army_TroopSlots[1], T20) << c.what;
        };
        const int armies = [&] {
            World w;
            world(w);
            return w.country(c.owner).Ctr_Armies_Amt;
        }();

        if (!c.at_sea) {
            // The check records the place and moves nothing.
            World w;
            world(w);
            const DataClass_Game before = w.snapshot();
            w.hub().Army_Or_Ship_Action_Army_Can_Retreat = !c.to_kind;
            act(w, "SetRegionFree_Check", c.id, false);
            EXPECT_EQ(w.changes_since(before), "") << c.what;
            EXPECT_EQ(w.hub().Army_Or_Ship_Action_Army_Can_Retreat, c.to_kind != nullptr) << c.what;
            if (c.to_kind) {
                EXPECT_EQ(w.hub().Army_Or_Ship_Action_Army_Can_Retreat_To_Type, c.to_kind) << c.what;
                EXPECT_EQ(w.hub().Army_Or_Ship_Action_Army_Can_Retreat_To_ID, c.to) << c.what;
            }
        }
        {
            // A beaten unit retreats there, or is disbanded.
            World w;
            world(w);
            w.hub().WhatWasSelectedLast = "Region";
            act(w, "RetreatOrDisband", c.id, c.at_sea);
            EXPECT_EQ(w.hub().Battle_Defender_Retreated, c.to_kind != nullptr) << c.what;
            if (c.to_kind) {
                moved(w);
                EXPECT_EQ(w.hub().WhatWasSelectedLast, "Region") << c.what;
            } else {
                EXPECT_FALSE(stands(w, c.at_sea, c.id)) << c.what;
                EXPECT_EQ(w.country(c.owner).Ctr_Armies_Amt, armies - 1) << c.what;
                EXPECT_EQ(w.hub().WhatWasSelectedLast, c.at_sea ? "Ship" : "Army") << c.what;
            }
        }
        {
            // Asked to leave, it goes there or stays, and the open confirmation says which.
            World w;
            world(w);
            GamePlayScr& h = w.hub();
            h.SUR_P_Main->set_active(true);
            act(w, "SetRegionOrSeaFree", c.id, c.at_sea);
            const LanguageScr& texts = *h._LanguageScr;
            ASSERT_NE(texts.DIO_P_Result_Accepted_S, texts.DIO_P_Result_Rejected_S);
            EXPECT_EQ(h.SUR_P_Main_Txt->text, (c.to_kind ? texts.DIO_P_Result_Accepted_S : texts.DIO_P_Result_Rejected_S).str())
                << c.what;
            EXPECT_FALSE(h.Battle_Defender_Retreated) << c.what;
            if (c.to_kind) {
                moved(w);
            } else {
                EXPECT_TRUE(stands(w, c.at_sea, c.id)) << c.what;
                EXPECT_EQ(w.country(c.owner).Ctr_Armies_Amt, armies) << c.what;
            }
        }
    }
}

TEST(Retreat, TheChecksAndTheDialogLineOnlyWhereTheyApply) {
    World w;
    GamePlayScr& h = w.hub();
    w.fleet(kNorthSea, kMain);
    w.army(kMainInland, kMain);
    const DataClass_Game before = w.snapshot();
    // A ship is not checked: only the flag is cleared.
    h.Army_Or_Ship_Action_Army_Can_Retreat = true;
    act(w, "SetRegionFree_Check", kNorthSea, true);
    EXPECT_FALSE(h.Army_Or_Ship_Action_Army_Can_Retreat);
    // Nor is a region without an army.
    h.Army_Or_Ship_Action_Army_Can_Retreat = true;
    act(w, "SetRegionFree_Check", kMainCoast, false);
    EXPECT_FALSE(h.Army_Or_Ship_Action_Army_Can_Retreat);
    // Another action does nothing; a unit that does not stand there neither retreats nor goes.
    act(w, "Retreat", kMainInland, false);
    act(w, "RetreatOrDisband", kMainCoast, false);
    act(w, "AttackAndDisband", kMainCoast, false);
    EXPECT_FALSE(h.Battle_Defender_Retreated);
    EXPECT_EQ(w.changes_since(before), "");
    // With the confirmation hidden its text is left alone.
    h.SUR_P_Main_Txt->text = "the question";
    act(w, "SetRegionOrSeaFree", kMainInland, false);
    EXPECT_EQ(w.reg(kMainCoast).Reg_HasArmy, kYES);
    EXPECT_EQ(h.SUR_P_Main_Txt->text, "the question");
}

// A computer turn of kMain with nothing to hire with.
void penniless_turn(World& w) {
    w.computer_turn(kMain);
    w.country(kMain).Ctr_Gold = 0;
    w.country(kMain).Ctr_Recruits = 0;
}

const Slots kFiveT12 = {T12, T12, T12, T12, T12};

TEST(ForcedAttack, FindsItsTargetByTheCurrentCountrysRelations) {
    // kMain's five T12 (1,000) beat any single T10; the draw of 99 keeps the beaten unit from
    // retreating. After a victory the attacker stands where the target stood.
    struct Case {
        const char* what;
        int from, owner;
        std::function<void(World&)> setup;
        const char* target_kind;  // null: nothing happens
        int target;
    } cases[] = {
        {"land before sea", kMainPort, kMain,
         [](World& w) {
             w.army(kTraderCoast, kEnemy, {T10});
             w.fleet(kNorthSea, kEnemy, {T10});
         },
         "Region", kTraderCoast},
        {"not in a region that grants no passage and is not at war", kMainPort, kMain,
         [](World& w) {
             w.army(kNeutralInland, kEnemy, {T10});
             w.fleet(kNorthSea, kEnemy, {T10});
         },
         "Sea", kNorthSea},
        {"nobody at war next to it", kMainInland, kMain, [](World& w) { w.army(kNeutralInland, kNeutral, {T10}); }, nullptr, 0},
        {"an army without a port never attacks a ship", kMainCoast, kMain, [](World& w) { w.fleet(kNorthSea, kEnemy, {T10}); },
         nullptr, 0},
        {"a ship attacks from the sea", kNorthSea, kMain, [](World& w) { w.fleet(kEastSea, kEnemy, {T10}); }, "Sea", kEastSea},
        // kAlly is at war with nobody; kMain, whose turn it is, is at war with kEnemy.
        {"the unit's own owner plays no part", kMainInland, kAlly, [](World& w) { w.army(kEnemyInland, kEnemy, {T10}); }, "Region",
         kEnemyInland},
    };
    for (const Case& c : cases) {
        World w;
        const bool from_sea = c.from == kNorthSea;
        if (from_sea) {
            w.fleet(c.from, c.owner, kFiveT12);
        } else {
            w.army(c.from, c.owner, kFiveT12);
        }
        c.setup(w);
        penniless_turn(w);
        tabula::ScriptedRandom& draws = w.script_random({0, 99});
        const DataClass_Game before = w.snapshot();
        act(w, "AttackAndDisband", c.from, from_sea);
        if (!c.target_kind) {
            EXPECT_EQ(w.changes_since(before), "") << c.what;
            EXPECT_TRUE(draws.draws.empty()) << c.what;
            EXPECT_TRUE(w.hub().Battle_BattleResult.is_unset()) << c.what;
            continue;
        }
        const bool to_sea = std::string(c.target_kind) == "Sea";
        EXPECT_EQ(w.hub().Battle_BattleResult, "Victory") << c.what;
        EXPECT_FALSE(stands(w, from_sea, c.from)) << c.what;
        ASSERT_TRUE(stands(w, to_sea, c.target)) << c.what;
        EXPECT_EQ((to_sea ? w.fleet_at(c.target) : w.army_at(c.target)).Army_CurrentOwner, c.owner) << c.what;
    }
}

TEST(ForcedAttack, ALostAttackEndsTheUnit) {
    struct Case {
        const char* what;
        const char* action;
        Slots attacker;
        std::vector<int> ranks;
        Slots defender;
        bool threaten;  // kEnemy's army in kEnemyCoast threatens kMainCoast
        Slots survivor; // the defender's slots afterwards, each of rank 1
    } cases[] = {
        // 100 + type 3 strong 160 against 300: support fire leaves D 140; rounds of 1 and 1 until A
        // = 80, D = 120. Cover 3 and kill 6 count one each: the T30 survives, the T10 not. The
        // defender keeps one T10. The attacker still stands after the battle and is disbanded.
        {"disbanded after the battle", "AttackAndDisband", {T10, T30}, {}, {T10, T10, T10}, false, {T10}},
        // 100 against 200: the defender's 2 and 1 by turns bring A to 80 after 13 rounds, D 187. The
        // attacker loses its one squad and the battle disbands it; the defender keeps one T10.
        {"disbanded by the battle", "AttackAndDisband", {T10}, {}, {T10, T10}, false, {T10}},
        // Its only free neighbour, kMainCoast, is threatened: it attacks kEnemyInland instead.
        {"an army with only threatened places attacks", "RetreatOrAttackAndDisband", {T10}, {}, {T10, T10}, true, {T10}},
        // Sorted, the target's T30 pairs first (medium 40) and its T20 is weak (15): 55 against the
        // attacker's medium T30 of rank 2 (52); unsorted it would have 30 + 20 = 50 and lose. Kill 1,
        // kill 6 and cover 7 count one each: the target keeps its T30, the attacker loses its own.
        {"the target is sorted before the test", "AttackAndDisband", {T30}, {2}, {T30, T20}, false, {T30}},
    };
    for (const Case& c : cases) {
        World w;
        w.army(kMainInland, kMain, c.attacker, 1, c.ranks);
        w.army(kEnemyInland, kEnemy, c.defender);
        if (c.threaten) w.army(kEnemyCoast, kEnemy);
        penniless_turn(w);
        tabula::ScriptedRandom& draws = w.script_random({});
        act(w, c.action, kMainInland, false);
        EXPECT_EQ(w.hub().Battle_BattleResult, "Defeat") << c.what;
        EXPECT_TRUE(draws.draws.empty()) << c.what;
        EXPECT_EQ(w.reg(kMainInland).Reg_HasArmy, kNO) << c.what;
        EXPECT_EQ(w.reg(kMainCoast).Reg_HasArmy, kNO) << c.what;
        EXPECT_EQ(w.country(kMain).Ctr_Armies_Amt, 0) << c.what;
        EXPECT_EQ(w.hub().WhatWasSelectedLast, "Army") << c.what;
        Slots slots = c.survivor;
        slots.resize(10, N);
        EXPECT_EQ(texts(w.army_at(kEnemyInland).Army_TroopSlots), slots) << c.what;
        EXPECT_EQ(w.army_at(kEnemyInland).Army_TroopRangs[0], 1) << c.what;
    }
}

TEST(ForcedAttack, AShipUnderThreatTakesAThreatenedPlaceInsteadOfAttacking) {
    // kNorthSea's coasts: kEnemyCoast and kTraderCoast hold kEnemy's armies, which threaten
    // kMainCoast, kMainPort and kEastSea. The ship takes the free sea; an army would have attacked.
    World w;
    w.fleet(kNorthSea, kMain, {T10});
    w.army(kEnemyCoast, kEnemy, {T10});
    w.army(kTraderCoast, kEnemy, {T10});
    penniless_turn(w);
    tabula::ScriptedRandom& draws = w.script_random({});
    act(w, "RetreatOrAttackAndDisband", kNorthSea, true);
    EXPECT_EQ(w.sea(kEastSea).MyData->Sea_HasArmy, kYES);
    EXPECT_EQ(w.fleet_at(kEastSea).Army_CurrentOwner, kMain);
    EXPECT_EQ(w.sea(kNorthSea).MyData->Sea_HasArmy, kNO);
    EXPECT_FALSE(w.hub().Battle_Defender_Retreated);
    EXPECT_TRUE(w.hub().Battle_BattleResult.is_unset());
    EXPECT_TRUE(draws.draws.empty());

    // An army under threat with a safe region takes it.
    World v;
    v.army(kMainInland, kMain, {T10});
    v.army(kEnemyInland, kEnemy, {T10});
    penniless_turn(v);
    act(v, "RetreatOrAttackAndDisband", kMainInland, false);
    EXPECT_EQ(v.reg(kMainCoast).Reg_HasArmy, kYES);
    EXPECT_EQ(v.reg(kEnemyInland).Reg_HasArmy, kYES);
    EXPECT_TRUE(v.hub().Battle_BattleResult.is_unset());
}

TEST(ForcedAttack, AnArmyHiresWithoutTheSquadCapAndKeepsWhatItBought) {
    // kMain, with its 5,000 gold and 2,000 recruits and a cap of 0 squads, fills its army's nine
    // empty slots first (the cap lifted to 999) and raises its barrack. The hired army - five T12,
    // two T21, three T30: 1,000 + 280 + 480 - still loses to eight T12, a T21 and a T31 of rank 3
    // (2,080 less its 13% disadvantage, + 203 + 274 = 2,287); the unit is disbanded, the hire kept.
    World w;
    GamePlayScr& h = w.hub();
    w.army(kMainInland, kMain, {T10});
    w.army(kEnemyInland, kEnemy, {T12, T12, T12, T12, T12, T12, T12, T12, T21, T31}, 1, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    w.computer_turn(kMain);
    h.Army_Or_Ship_Troops_HowMany_CanHire = 0;
    act(w, "AttackAndDisband", kMainInland, false);
    EXPECT_EQ(h.Army_Or_Ship_Troops_HowMany_CanHire, 999 - 9);
    EXPECT_EQ(h.Army_Or_Ship_Troops_Region_AtStart, kMainInland);
    EXPECT_EQ(h.Battle_BattleResult, "Defeat");
    EXPECT_EQ(w.reg(kMainInland).Reg_HasArmy, kNO);
    EXPECT_LT(w.country(kMain).Ctr_Gold, 5000);
    EXPECT_EQ(w.reg(kMainInland).Reg_Barrack_Lvl, 2);

    // A ship hires nothing.
    World v;
    v.fleet(kNorthSea, kMain, {T10});
    v.fleet(kEastSea, kEnemy, {T10, T10, T10});
    v.computer_turn(kMain);
    v.hub().Army_Or_Ship_Troops_HowMany_CanHire = 0;
    act(v, "AttackAndDisband", kNorthSea, true);
    EXPECT_EQ(v.hub().Army_Or_Ship_Troops_HowMany_CanHire, 0);
    EXPECT_EQ(v.country(kMain).Ctr_Gold, 5000);
    EXPECT_EQ(v.hub().Battle_BattleResult, "Defeat");
    EXPECT_EQ(v.sea(kNorthSea).MyData->Sea_HasArmy, kNO);
}

}  // namespace
