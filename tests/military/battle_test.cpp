// Battles: whole battles worked out by hand, the retreat chance by Army line 3, the attack dialog's
// result and buttons, the vassal offer, the annulment after a conquest, the ranks of a unit, and a
// long series of battles that must keep the records whole.
//
// Unless a case says otherwise the attacker is kEnemy's army in kEnemyInland and the defender kMain's
// region kMainInland (kEnemy and kMain are at war), in the age "2021" during kHuman's turn (the turn
// report hidden), all squads of rank 0. The working of each case is in its comment: "A" and "D" are
// the two infantry hundreds, "W", "S" and "R" the attacker's weak and strong thresholds and its
// restore value.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "diplomacy/country_scr.h"
#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "military/troop_keys.h"
#include "military/troops.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "texts/language_scr.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/sea_scr.h"

using namespace fixture;
using namespace troop_keys;
using tabula::kNO;
using tabula::kYES;

namespace {

// A unit expected at a region or a sea after the battle.
struct Expected {
    bool at_sea;
    int id;
    int owner;  // -1: no unit stands there
    Slots slots = {};
    std::vector<int> ranks = {};
    int move_points = -1;  // -1: not looked at
};

void expect_units(World& w, const std::vector<Expected>& units, const std::string& what) {
    for (const Expected& e : units) {
        const std::string where = what + (e.at_sea ? ", sea " : ", region ") + std::to_string(e.id);
        const tabula::Str flag = e.at_sea ? w.sea(e.id).MyData->Sea_HasArmy : w.reg(e.id).Reg_HasArmy;
        if (e.owner < 0) {
            EXPECT_NE(flag, kYES) << where << ": no unit expected";
            continue;
        }
        ASSERT_EQ(flag, kYES) << where << ": a unit expected";
        const DataClass_Army& a = e.at_sea ? w.fleet_at(e.id) : w.army_at(e.id);
        Slots slots = e.slots;
        std::vector<int> ranks = e.ranks;
        slots.resize(10, N);
        ranks.resize(10, 0);
        EXPECT_EQ(a.Army_CurrentOwner, e.owner) << where;
        EXPECT_EQ(texts(a.Army_TroopSlots), slots) << where;
        EXPECT_EQ(a.Army_TroopRangs, ranks) << where;
        if (e.move_points >= 0) {
            EXPECT_EQ(a.Army_MovePoints, e.move_points) << where;
        }
    }
}

void set_garrison(World& w, int region, Slots slots) {
    slots.resize(10, N);
    for (std::size_t i = 0; i < 10; ++i) w.reg(region).Reg_GarrisonSlots[i] = slots[i];
}

void research(World& w, int country, tabula::StrArray DataClass_Ctr::*line, std::initializer_list<int> entries) {
    for (int k : entries) (w.country(country).*line)[static_cast<std::size_t>(k)] = kYES;
}

void fight(World& w, int from, int to, const char* from_kind = "Region", const char* to_kind = "Region") {
    w.hub().Battle_Do_Start_Battle(from, to, from_kind, to_kind);
    EXPECT_INVARIANTS(w.hub());
}

const Slots kFiveT10 = {T10, T10, T10, T10, T10};

TEST(Battle, HandWorkedBattlesEndAsComputed) {
    struct Case {
        const char* what;
        std::function<void(World&)> setup;  // both sides and whatever else the case needs
        int from = kEnemyInland, to = kMainInland;
        bool from_sea = false, to_sea = false;
        std::vector<int> draws;
        const char* result;
        bool retreated;
        int owner;  // of the defender region afterwards (-1 at sea)
        std::vector<Expected> units;
    } cases[] = {
        // A 100 + type 2 strong 120 on each side: 220 against 220. Support fire: A = D = -20; W 80,
        // S 20, R 20; no round. Kill 1, cover 4, kill 5 and cover 8 each count one (rule 4): no
        // support hundred falls. A + R = 0: each side loses its infantry and keeps its type 2. The
        // attacker wins, its type 2 rises to rank 1; the defender (no retreat at 50) is disbanded.
        {"equal totals",
         [](World& w) {
             w.army(kEnemyInland, kEnemy, {T10, T20});
             w.army(kMainInland, kMain, {T10, T20});
         },
         kEnemyInland, kMainInland, false, false, {0, 50}, "Victory", false, kEnemy,
         {{false, kMainInland, kEnemy, {T20}, {1}}, {false, kEnemyInland, -1}}},
        // A lone type 2 is weak: 15 against 15. No partner rule counts, so with equal totals both
        // type-2 hundreds are zeroed and both squads lost. The empty winner conquers and is disbanded.
        {"equal totals zero both uncovered supports",
         [](World& w) {
             w.army(kEnemyInland, kEnemy, {T20});
             w.army(kMainInland, kMain, {T20});
         },
         kEnemyInland, kMainInland, false, false, {0, 50}, "Victory", false, kEnemy,
         {{false, kMainInland, -1}, {false, kEnemyInland, -1}}},
        // 1800: A 300 - wall 2 x 10% = 240, type 2 strong 120; the garrison's 400 less the attacker's
        // advantage 10 + 3 = 348. Totals 360 against 348. Support fire: D 228; W 192, S 48, R 48.
        // Rounds of 1 and 1 until A = 48, D = 36. Cover 4 and kill 5 count one each. A + R = 96 covers
        // no infantry squad; the type 2 stays. The garrison is lost whole.
        {"an old-age garrison behind a wall at war",
         [](World& w) {
             w.hub().MyData->Game_GameAge = "1800";
             w.army(kEnemyInland, kEnemy, {T10, T10, T10, T20});
             w.reg(kMainInland).Reg_Wall_Lvl = 2;
         },
         kEnemyInland, kMainInland, false, false, {0, 0}, "Victory", false, kEnemy,
         {{false, kMainInland, kEnemy, {T20}, {1}}, {false, kEnemyInland, -1}}},
        // A 100, type 2 strong 120 + medium 30, type 3 strong 160 + medium 40: 450 against 500.
        // Support fire: D 150; W 80. Rounds of 1 and 1 until A = 80, D = 130. Cover 3 counts two,
        // kill 5 two, cover 4 none: the attacker's type-2 hundred is zeroed, its type 3 kept. The
        // defender keeps one T10 (rank 1 for the winner); the attacker its two T30 and no move point.
        {"a support-heavy side against infantry",
         [](World& w) {
             w.army(kEnemyInland, kEnemy, {T10, T20, T20, T30, T30});
             w.army(kMainInland, kMain, kFiveT10);
         },
         kEnemyInland, kMainInland, false, false, {}, "Defeat", false, kMain,
         {{false, kEnemyInland, kEnemy, {T30, T30}, {}, 0}, {false, kMainInland, kMain, {T10}, {1}, 1}}},
        // 500 against 200 + type 2 120; the defender's advantage 10 + 3 cuts A to 435. Support fire:
        // A 315; W 348, S 87, R 87. 85 rounds of 1 and 1, then the attacker's 2 and 1 by turns: A
        // 153, D 0. Kill 1 and cover 8 one each. A + R = 240 keeps two T10. The defender keeps its
        // T20 and, with Army line 3 tier 0, retreats at 30 to kMainCoast (own, free, unthreatened).
        {"a defender that retreats with Army line 3",
         [](World& w) {
             w.army(kEnemyInland, kEnemy, kFiveT10);
             w.army(kMainInland, kMain, {T10, T10, T20});
             research(w, kMain, &DataClass_Ctr::Ctr_Tech_Army_Line_3, {0});
         },
         kEnemyInland, kMainInland, false, false, {99, 30}, "Victory", true, kEnemy,
         {{false, kMainInland, kEnemy, {T10, T10}, {1, 1}}, {false, kMainCoast, kMain, {T20}}, {false, kEnemyInland, -1}}},
        // 100 against a lone weak T20 (15): no rule kills or covers it, and with the attacker ahead its
        // hundred is zeroed. So the beaten defender has no squad left for its retreat chance.
        {"the winner zeroes the loser's uncovered support",
         [](World& w) {
             w.army(kEnemyInland, kEnemy, {T10});
             w.army(kMainInland, kMain, {T20});
             research(w, kMain, &DataClass_Ctr::Ctr_Tech_Army_Line_3, {0, 1, 2});
         },
         kEnemyInland, kMainInland, false, false, {0, 0}, "Victory", false, kEnemy,
         {{false, kMainInland, kEnemy, {T10}, {1}}, {false, kMainCoast, -1}}},
        // The other way round: the defender's 100 ahead zeroes the attacker's lone T20; support fire
        // leaves the defender 85, short of its T10. Both units end empty and are disbanded.
        {"a defeat that empties both sides",
         [](World& w) {
             w.army(kEnemyInland, kEnemy, {T20});
             w.army(kMainInland, kMain, {T10});
         },
         kEnemyInland, kMainInland, false, false, {}, "Defeat", false, kMain,
         {{false, kEnemyInland, -1}, {false, kMainInland, -1}}},
        // The support-heavy defeat above, won because the tutorial runs: no restore; the two T30
        // rank up, the defender's last T10 is disbanded (no retreat at 50).
        {"the tutorial always wins",
         [](World& w) {
             w.hub().Tutorial_IsOn = true;
             w.army(kEnemyInland, kEnemy, {T10, T20, T20, T30, T30});
             w.army(kMainInland, kMain, kFiveT10);
         },
         kEnemyInland, kMainInland, false, false, {0, 50}, "Victory", false, kEnemy,
         {{false, kMainInland, kEnemy, {T30, T30}, {1, 1}}, {false, kEnemyInland, -1}}},
        // The garrison has no squad left: D 0 + 50. Rounds of 2 and 1 against 1 until D = 0, A 67;
        // A + R = 87 is short of the T10's 100. The winner conquers and is disbanded there.
        {"an undefended region at war fights with 50",
         [](World& w) {
             w.army(kEnemyInland, kEnemy, {T10});
             set_garrison(w, kMainInland, {});
         },
         kEnemyInland, kMainInland, false, false, {0, 0}, "Victory", false, kEnemy,
         {{false, kMainInland, -1}, {false, kEnemyInland, -1}}},
        // The same against a region not at war: D stays 0, no round, A + R = 120 keeps the T10; the
        // region keeps its owner.
        {"an undefended region not at war fights with nothing",
         [](World& w) {
             w.army(kMainInland, kMain, {T10});
             set_garrison(w, kNeutralInland, {});
         },
         kMainInland, kNeutralInland, false, false, {0, 0}, "Victory", false, kNeutral,
         {{false, kNeutralInland, kMain, {T10}, {1}}, {false, kMainInland, -1}}},
        // An enemy army in a neutral region: 300 against 100; 2 and 1 by turns until D = 0, A 233;
        // A + R = 293 keeps two T10. The attacker moves in; the region stays kNeutral's.
        {"an enemy army in a region not at war",
         [](World& w) {
             w.army(kMainInland, kMain, {T10, T10, T10});
             w.army(kNeutralInland, kEnemy, {T10});
         },
         kMainInland, kNeutralInland, false, false, {0, 50}, "Victory", false, kNeutral,
         {{false, kNeutralInland, kMain, {T10, T10}, {1, 1}}, {false, kMainInland, -1}}},
        // Weak 15 + 15 against the garrison's medium type 3 (40); D 0 + 50 - 30 = 20, A -40. Kill 2
        // (rule 2) zeroes the garrison's type-3 hundred, kill 5 and cover 4 cancel out: the garrison
        // is emptied but holds, and the attacker keeps its squads.
        {"a defeat against a garrison that lost all its squads",
         [](World& w) {
             w.army(kEnemyInland, kEnemy, {T20, T20});
             set_garrison(w, kMainInland, {T30});
         },
         kEnemyInland, kMainInland, false, false, {}, "Defeat", false, kMain,
         {{false, kEnemyInland, kEnemy, {T20, T20}, {}, 0}, {false, kMainInland, -1}}},
        // 200 against a fleet's 100: 2 and 1 by turns until D = 0, A 133; A + R = 173 keeps one T10.
        // The beaten ship has no squad left: disbanded, though Army line 3 tier 2 and 0 give it the
        // chance. The army embarks.
        {"a beaten ship without squads is disbanded",
         [](World& w) {
             w.army(kMainPort, kMain, {T10, T10});
             w.fleet(kNorthSea, kEnemy, {T10});
             research(w, kEnemy, &DataClass_Ctr::Ctr_Tech_Army_Line_3, {0, 1, 2});
         },
         kMainPort, kNorthSea, false, true, {0, 0}, "Victory", false, -1,
         {{true, kNorthSea, kMain, {T10}, {1}}, {false, kMainPort, -1}}},
    };
    for (const Case& c : cases) {
        World w;
        c.setup(w);
        EXPECT_INVARIANTS(w.hub());
        tabula::ScriptedRandom& draws = w.script_random({});
        for (int d : c.draws) draws.push(d);
        fight(w, c.from, c.to, c.from_sea ? "Sea" : "Region", c.to_sea ? "Sea" : "Region");
        const GamePlayScr& h = w.hub();
        EXPECT_EQ(h.Battle_BattleResult, c.result) << c.what;
        EXPECT_EQ(h.Battle_Defender_Retreated, c.retreated) << c.what;
        EXPECT_EQ(h.ATK_P_AttackedRegion, c.to) << c.what;
        if (!c.to_sea) {
            EXPECT_EQ(w.reg(c.to).Reg_CurrentOwner, c.owner) << c.what;
        }
        // A victory draws twice from [0, 100); a defeat not at all.
        const std::vector<std::pair<int, int>> bounds(std::string(c.result) == "Victory" ? 2 : 0, {0, 100});
        EXPECT_EQ(draws.draws, bounds) << c.what;
        expect_units(w, c.units, c.what);
    }
}

TEST(Battle, TheSecondDrawDecidesTheRetreatByArmyLine3) {
    // The retreat case above: the beaten army keeps its T20 and retreats to kMainCoast on the chance,
    // else it is disbanded. The first draw never counts.
    struct Case {
        std::vector<int> line3;
        int first, second;
        bool retreats;
    } cases[] = {
        {{}, 99, 15, true},         {{}, 0, 16, false},        {{0}, 99, 30, true},         {{0}, 0, 31, false},
        {{0, 1}, 99, 60, true},     {{0, 1}, 0, 61, false},    {{0, 1, 2}, 99, 90, true},   {{0, 1, 2}, 0, 91, false},
        {{1, 2}, 0, 90, true},      {{1, 2}, 0, 91, false},    {{1}, 0, 15, true},          {{1}, 0, 60, true},
    };
    for (const Case& c : cases) {
        World w;
        w.army(kEnemyInland, kEnemy, kFiveT10);
        w.army(kMainInland, kMain, {T10, T10, T20});
        for (int k : c.line3) w.country(kMain).Ctr_Tech_Army_Line_3[static_cast<std::size_t>(k)] = kYES;
        w.script_random({c.first, c.second});
        fight(w, kEnemyInland, kMainInland);
        const std::string what = "line 3 of " + std::to_string(c.line3.size()) + " entries, draw " + std::to_string(c.second);
        EXPECT_EQ(w.hub().Battle_Defender_Retreated, c.retreats) << what;
        EXPECT_EQ(w.reg(kMainCoast).Reg_HasArmy == kYES, c.retreats) << what;
        EXPECT_EQ(w.country(kMain).Ctr_Armies_Amt, c.retreats ? 1 : 0) << what;
        expect_units(w, {{false, kMainInland, kEnemy, {T10, T10}, {1, 1}}}, what);
    }
}

TEST(Battle, RefusesWithoutAnAttackerOrADefendedPlace) {
    struct Case {
        const char* what;
        int from, to;
        const char* from_kind;
        const char* to_kind;
    } cases[] = {
        {"no unit at the attacker's place", kMainCoast, kMainInland, "Region", "Region"},
        {"a defender outside the map", kEnemyInland, kRegions, "Region", "Region"},
        {"a garrison is no battle place", kEnemyInland, kMainInland, "Region", "Garrison"},
        {"an unknown kind", kEnemyInland, kMainInland, "Null", "Region"},
    };
    for (const Case& c : cases) {
        World w;
        w.army(kEnemyInland, kEnemy, kFiveT10);
        // A record left by a unit that was disbanded still holds its squads.
        w.army(kMainCoast, kEnemy, kFiveT10);
        w.hub().Army_DisbandArmy(kMainCoast, "Army");
        const DataClass_Game before = w.snapshot();
        tabula::ScriptedRandom& draws = w.script_random({});
        w.hub().Battle_BattleResult = "Victory";
        fight(w, c.from, c.to, c.from_kind, c.to_kind);
        EXPECT_EQ(w.hub().Battle_BattleResult, "Null") << c.what;
        EXPECT_EQ(w.changes_since(before), "") << c.what;
        EXPECT_TRUE(draws.draws.empty()) << c.what;
    }
}

TEST(Battle, AComputerTurnFightsOnItsCallersTestOrRecomputesAStaleOne) {
    // The support-heavy defeat of the table, in kEnemy's turn: the caller's test of the same pair, a
    // test of the garrison standing for the region, or a test of another pair: the same end.
    for (int caller = 0; caller < 3; ++caller) {
        World w;
        w.army(kEnemyInland, kEnemy, {T10, T20, T20, T30, T30});
        w.army(kMainInland, kMain, kFiveT10);
        w.army(kEnemyCoast, kEnemy, {T10});
        w.computer_turn(kEnemy);
        GamePlayScr& h = w.hub();
        if (caller == 0) h.Battle_Do_Set_Or_Cancel_Troops_Into_Hundred("Hundred_Set", kEnemyInland, kMainInland, "Region", "Region");
        if (caller == 1) h.Battle_Do_Set_Or_Cancel_Troops_Into_Hundred("Hundred_Set", kEnemyCoast, kMainCoast, "Region", "Region");
        if (caller == 2) h.Battle_Do_Set_Or_Cancel_Troops_Into_Hundred("Hundred_Set", kEnemyInland, kMainInland, "Army", "Region");
        fight(w, kEnemyInland, kMainInland);
        EXPECT_EQ(h.Battle_BattleResult, "Defeat") << caller;
        expect_units(w, {{false, kEnemyInland, kEnemy, {T30, T30}}, {false, kMainInland, kMain, {T10}, {1}}}, std::to_string(caller));
    }
    // A test of a region's garrison stands for the battle against the region that holds no army.
    World w;
    w.army(kEnemyInland, kEnemy, {T10});
    set_garrison(w, kMainInland, {});
    w.computer_turn(kEnemy);
    w.script_random({0, 0});
    w.hub().Battle_Do_Set_Or_Cancel_Troops_Into_Hundred("Hundred_Set", kEnemyInland, kMainInland, "Region", "Garrison");
    fight(w, kEnemyInland, kMainInland);
    EXPECT_EQ(w.hub().Battle_BattleResult, "Victory");
    EXPECT_EQ(w.reg(kMainInland).Reg_CurrentOwner, kEnemy);
}

// The attack dialog as its opening leaves it: the slot objects of the squads each side holds shown,
// the others hidden, no lost marker or rank icon, the country cards and the Attack and Cancel buttons
// shown, the titles and the other buttons hidden.
void open_dialog(GamePlayScr& h, std::size_t attacker_squads, std::size_t defender_squads) {
    h.ATK_P_Main->set_active(true);
    for (std::size_t i = 0; i < 10; ++i) {
        h.ATK_P_AS_TroopSlots_GOB[i]->set_active(i < attacker_squads);
        h.ATK_P_DS_TroopSlots_GOB[i]->set_active(i < defender_squads);
        for (tabula::Node* n : {h.ATK_P_AS_TroopSlots_Lost[i], h.ATK_P_DS_TroopSlots_Lost[i], h.ATK_P_AS_TroopSlots_Rangs[i]->node(),
                                h.ATK_P_DS_TroopSlots_Rangs[i]->node()})
            n->set_active(false);
    }
    for (tabula::Node* n : {h.ATK_P_Countries, h.ATK_P_Button_Attack_Butt, h.ATK_P_Button_Cancel_Butt}) n->set_active(true);
    for (tabula::Node* n : {h.ATK_P_Victory, h.ATK_P_Defeat, h.ATK_P_Button_Accept_Butt, h.ATK_P_Button_Conquer_Butt,
                            h.ATK_P_Button_Vassalise_Butt})
        n->set_active(false);
}

std::vector<bool> shown_nodes(const std::vector<tabula::Node*>& nodes) {
    std::vector<bool> out;
    for (const tabula::Node* n : nodes) out.push_back(n->active());
    return out;
}

// Which of the dialog's objects are shown: the cards, Attack, Cancel, the victory and defeat titles,
// Accept, Conquer, Vassalise.
std::vector<bool> dialog_state(const GamePlayScr& h) {
    return shown_nodes({h.ATK_P_Countries, h.ATK_P_Button_Attack_Butt, h.ATK_P_Button_Cancel_Butt, h.ATK_P_Victory, h.ATK_P_Defeat,
                        h.ATK_P_Button_Accept_Butt, h.ATK_P_Button_Conquer_Butt, h.ATK_P_Button_Vassalise_Butt});
}

std::vector<bool> first(std::initializer_list<bool> head) {
    std::vector<bool> v(head);
    v.resize(10, false);
    return v;
}

TEST(Battle, TheDialogShowsTheResultOfAHumanPlayersBattle) {
    const auto& icons = [](World& w) -> const std::vector<tabula::Sprite>& { return *w.hub().G_Troops_Rangs_icons; };

    {
        // The equal-totals victory: the attacker lost its T10 (slot 0); the defender, beaten without a
        // retreat, is lost whole. Ranks after the battle: attacker 0, 1 (the T20 ranked up).
        World w;
        GamePlayScr& h = w.hub();
        w.army(kEnemyInland, kEnemy, {T10, T20});
        w.army(kMainInland, kMain, {T10, T20});
        open_dialog(h, 2, 2);
        h.M_UI_WRM_Text->text = "a warning";
        w.script_random({0, 50});
        fight(w, kEnemyInland, kMainInland);
        EXPECT_EQ(dialog_state(h), (std::vector<bool>{false, false, false, true, false, false, true, false}));
        EXPECT_EQ(shown_nodes(h.ATK_P_AS_TroopSlots_Lost), first({true, false}));
        EXPECT_EQ(shown_nodes(h.ATK_P_DS_TroopSlots_Lost), first({true, true}));
        ASSERT_TRUE(h.ATK_P_AS_TroopSlots_Rangs[1]->node()->active());
        EXPECT_EQ(h.ATK_P_AS_TroopSlots_Rangs[1]->sprite, icons(w)[1]);
        EXPECT_EQ(h.ATK_P_AS_TroopSlots_Rangs[0]->sprite, icons(w)[0]);
        // Rank 0 has no picture: its image stays hidden rather than draw a plain square.
        EXPECT_FALSE(h.ATK_P_DS_TroopSlots_Rangs[0]->node()->active());
        EXPECT_FALSE(h.ATK_P_AS_TroopSlots_Rangs[0]->node()->active());
        EXPECT_EQ(h.ATK_P_AS_Owner, kEnemy);
        EXPECT_EQ(h.M_UI_WRM_Text->text, "") << "the HUD is refreshed";
    }
    {
        // The support-heavy defeat: the attacker's first three slots are lost, the defender's first
        // four; the defender's last T10 ranked up (icon 1) before it was sorted to the front.
        World w;
        GamePlayScr& h = w.hub();
        w.army(kEnemyInland, kEnemy, {T10, T20, T20, T30, T30});
        w.army(kMainInland, kMain, kFiveT10);
        open_dialog(h, 5, 5);
        fight(w, kEnemyInland, kMainInland);
        EXPECT_EQ(dialog_state(h), (std::vector<bool>{false, false, false, false, true, true, false, false}));
        EXPECT_EQ(shown_nodes(h.ATK_P_AS_TroopSlots_Lost), first({true, true, true, false, false}));
        EXPECT_EQ(shown_nodes(h.ATK_P_DS_TroopSlots_Lost), first({true, true, true, true, false}));
        EXPECT_EQ(h.ATK_P_DS_TroopSlots_Rangs[4]->sprite, icons(w)[1]);
    }
    {
        // A won sea battle ends with Accept; a retreated defender's squads are not marked lost.
        World w;
        GamePlayScr& h = w.hub();
        w.army(kMainPort, kMain, {T10, T10});
        w.fleet(kNorthSea, kEnemy, {T10});
        open_dialog(h, 2, 1);
        w.script_random({0, 0});
        fight(w, kMainPort, kNorthSea, "Region", "Sea");
        EXPECT_EQ(dialog_state(h), (std::vector<bool>{false, false, false, true, false, true, false, false}));
    }
    {
        World w;
        GamePlayScr& h = w.hub();
        w.army(kEnemyInland, kEnemy, kFiveT10);
        w.army(kMainInland, kMain, {T10, T10, T20});
        open_dialog(h, 5, 3);
        w.script_random({0, 0});
        fight(w, kEnemyInland, kMainInland);
        ASSERT_TRUE(h.Battle_Defender_Retreated);
        // The defender's copy after the battle: two T10 lost, the T20 kept.
        EXPECT_EQ(shown_nodes(h.ATK_P_DS_TroopSlots_Lost), first({true, true, false}));
    }
    {
        // In a computer turn the dialog and the HUD are left alone.
        World w;
        GamePlayScr& h = w.hub();
        w.army(kEnemyInland, kEnemy, {T10, T20});
        w.army(kMainInland, kMain, {T10, T20});
        open_dialog(h, 2, 2);
        w.computer_turn(kEnemy);
        h.M_UI_WRM_Text->text = "a warning";
        w.script_random({0, 50});
        fight(w, kEnemyInland, kMainInland);
        EXPECT_EQ(h.Battle_BattleResult, "Victory");
        EXPECT_EQ(dialog_state(h), (std::vector<bool>{true, true, true, false, false, false, false, false}));
        EXPECT_EQ(shown_nodes(h.ATK_P_AS_TroopSlots_Lost), first({}));
        EXPECT_FALSE(h.ATK_P_AS_TroopSlots_Rangs[1]->node()->active());
        EXPECT_EQ(h.M_UI_WRM_Text->text, "a warning");
    }
}

TEST(Battle, AConquestOffersTheNativeOwnersWithoutRegionsAsVassals) {
    // kMain's five T12 (1,000) take kEnemyInland from its garrison (400); its native owners are kEnemy
    // and kDead. kEnemy keeps kEnemyCoast unless it was given away first.
    struct Case {
        const char* what;
        std::function<void(World&)> setup;
        int from, to;
        int country_id;  // ATK_P_Button_Vassalise_Butt_CountryID afterwards (77 untouched)
        bool button, circle, several;
    } cases[] = {
        {"one candidate", [](World&) {}, kMainInland, kEnemyInland, kDead, true, true, false},
        {"two candidates, the first in the list stored", [](World& w) { w.give(kEnemyCoast, kMain); }, kMainInland, kEnemyInland,
         kEnemy, true, false, true},
        {"the current country's overlord does not matter", [](World& w) { w.vassal(kHuman, kAlly); }, kMainInland, kEnemyInland,
         kDead, true, true, false},
        {"the attacking country is a vassal: no search", [](World& w) { w.vassal(kMain, kAlly); }, kMainInland, kEnemyInland, 77,
         false, false, false},
        // kMain still holds two regions after losing kMainInland.
        {"no candidate", [](World&) {}, kEnemyInland, kMainInland, -1, false, false, false},
    };
    for (const Case& c : cases) {
        World w;
        GamePlayScr& h = w.hub();
        const int attacker = c.from == kMainInland ? kMain : kEnemy;
        w.army(c.from, attacker, {T12, T12, T12, T12, T12});
        c.setup(w);
        open_dialog(h, 5, 4);
        h.ATK_P_Button_Vassalise_Butt_CountryID = 77;
        h.ATK_P_Button_Vassalise_Butt_Name_txt->text = "untouched";
        w.script_random({0, 0});
        fight(w, c.from, c.to);
        ASSERT_EQ(w.reg(c.to).Reg_CurrentOwner, attacker) << c.what;
        EXPECT_EQ(h.ATK_P_Button_Vassalise_Butt_CountryID, c.country_id) << c.what;
        EXPECT_EQ(h.ATK_P_Button_Vassalise_Butt->active(), c.button) << c.what;
        EXPECT_EQ(h.ATK_P_Button_Vassalise_Butt_Flag_circle->node()->active(), c.circle) << c.what;
        EXPECT_EQ(h.ATK_P_Button_Vassalise_Butt_vassalize_BG_ico->node()->active(), c.several) << c.what;
        const std::string prefix = h._LanguageScr->ATK_P_VassaliseAs_S.str();
        ASSERT_FALSE(prefix.empty());
        const std::string label = c.circle    ? prefix + h.Ctrs_Names[kDead].str()
                                  : c.several ? prefix + "..."
                                              : "untouched";
        EXPECT_EQ(h.ATK_P_Button_Vassalise_Butt_Name_txt->text, label) << c.what;
        if (c.circle) {
            EXPECT_EQ(h.ATK_P_Button_Vassalise_Butt_Flag_ico->sprite, h.Ctrs_Flags_and_Colors[kDead]->sprite) << c.what;
        }
        EXPECT_EQ(h.ATK_P_AS_Owner, attacker) << c.what;

        // The button asks about the one candidate, opens the chooser for several, else does nothing.
        h.SUR_P_WhatIssue = "Null";
        h.ATK_P_TabOn_Vassalise();
        EXPECT_EQ(h.SUR_P_Main->active(), c.circle) << c.what;
        EXPECT_EQ(h.VSL_P_Main->active(), c.several) << c.what;
        if (c.circle) {
            EXPECT_EQ(h.SUR_P_WhatIssue, "ATK_P_Region_Vassalise") << c.what;
            EXPECT_EQ(h.SUR_P_WhatID, kDead) << c.what;
        } else {
            EXPECT_EQ(h.SUR_P_WhatIssue, "Null") << c.what;
        }
        if (c.several) {
            EXPECT_EQ(h.VSL_P_WhatPanelWasActiveBefore, "ATK_P") << c.what;
            EXPECT_FALSE(h.ATK_P_Main->active()) << c.what;
        }
        EXPECT_INVARIANTS(h);
    }
}

TEST(Battle, AHumanTurnsConquestAnnulsTheCountryThatLostItsLastRegion) {
    // kHuman's fleet of five T12 lands on kDeadEnd, kOneRegion's only region: 1,000 against the
    // garrison's 400; 2 and 1 by turns until D = 0, A 733; A + R = 933 keeps four T12.
    for (bool human : {true, false}) {
        World w;
        w.war(kHuman, kOneRegion);
        w.fleet(kSouthSea, kHuman, {T12, T12, T12, T12, T12});
        if (!human) w.computer_turn(kMain);
        w.script_random({0, 0});
        fight(w, kSouthSea, kDeadEnd, "Sea", "Region");
        const std::string what = human ? "human turn" : "computer turn";
        EXPECT_EQ(w.reg(kDeadEnd).Reg_CurrentOwner, kHuman) << what;
        expect_units(w, {{false, kDeadEnd, kHuman, {T12, T12, T12, T12}, {1, 1, 1, 1}}, {true, kSouthSea, -1}}, what);
        // The loser's diplomacy ends only in a human turn (the turn engine's check does it otherwise);
        // the winner, and the current country, are never annulled.
        EXPECT_EQ(w.country(kOneRegion).Octrs_War[kHuman], human ? kNO : kYES) << what;
        EXPECT_EQ(w.country(kOneRegion).Ctr_Gold, human ? 0 : 5000) << what;
        EXPECT_EQ(w.country(kHuman).Octrs_War[kEnemy], kYES) << what;
        EXPECT_EQ(w.country(kHuman).Ctr_Gold, 5000) << what;
        EXPECT_EQ(w.country(kMain).Ctr_Gold, 5000) << what;
    }
}

TEST(Battle, RanksMoveWithinZeroAndTheHighestIcon) {
    // Four rank icons: ranks 0 to 3. Slots 0 to 4 hold squads, two of them at ranks outside 0..3 (as
    // a damaged record might); slot 5 is empty with a rank left on it.
    struct Case {
        const char* kind;
        bool up;
        std::vector<int> ranks;
    } cases[] = {
        {"Region", true, {1, 2, 3, 3, 0, 4}}, {"Army", true, {1, 2, 3, 3, 0, 4}},  {"Region", false, {0, 0, 1, 3, 0, 4}},
        {"Sea", true, {1, 2, 3, 3, 0, 4}},    {"Ship", false, {0, 0, 1, 3, 0, 4}}, {"Garrison", true, {0, 1, 2, 7, -2, 4}},
    };
    for (const Case& c : cases) {
        World w;
        const Slots slots = {T10, T11, T20, T30, T12};
        const std::vector<int> ranks = {0, 1, 2, 7, -2, 4};
        const bool at_sea = std::string(c.kind) == "Sea" || std::string(c.kind) == "Ship";
        const int id = at_sea ? kNorthSea : kMainInland;
        DataClass_Army& a = at_sea ? w.fleet(id, kMain, slots, 1, ranks) : w.army(id, kMain, slots, 1, ranks);
        if (c.up) {
            w.hub().Battle_Do_Up_Rangs(id, c.kind);
        } else {
            w.hub().Battle_Do_Down_Rangs(id, c.kind);
        }
        std::vector<int> expected = c.ranks;
        expected.resize(10, 0);
        EXPECT_EQ(a.Army_TroopRangs, expected) << c.kind << (c.up ? " up" : " down");
    }
    // Without rank icons the highest rank is 0.
    World w;
    w.hub().G_Troops_Rangs_icons.reset();
    DataClass_Army& a = w.army(kMainInland, kMain, {T10, T10}, 1, {0, 2});
    w.hub().Battle_Do_Up_Rangs(kMainInland, "Army");
    EXPECT_EQ(a.Army_TroopRangs[0], 0);
    EXPECT_EQ(a.Army_TroopRangs[1], 0);
}

TEST(Battle, TheAttackDialogsButtons) {
    {
        // Attack fights from the previous selection to the current one, after closing the region panel.
        World w;
        GamePlayScr& h = w.hub();
        w.army(kEnemyInland, kEnemy, {T12, T12, T12, T12, T12});
        w.select("Army", kEnemyInland);
        w.select("Region", kMainInland);
        h.CH_P_Main->set_active(true);
        w.script_random({0, 0});
        h.ATK_P_TabOn_Attack();
        EXPECT_FALSE(h.CH_P_Main->active());
        EXPECT_EQ(h.Battle_BattleResult, "Victory");
        EXPECT_EQ(w.reg(kMainInland).Reg_CurrentOwner, kEnemy);
        EXPECT_INVARIANTS(h);
    }
    {
        // A ship selected before lands on the region selected now.
        World w;
        GamePlayScr& h = w.hub();
        w.war(kHuman, kOneRegion);
        w.fleet(kSouthSea, kHuman, {T12, T12, T12, T12, T12});
        w.select("Ship", kSouthSea);
        w.select("Region", kDeadEnd);
        w.script_random({0, 0});
        h.ATK_P_TabOn_Attack();
        EXPECT_EQ(w.reg(kDeadEnd).Reg_HasArmy, kYES);
        EXPECT_EQ(w.army_at(kDeadEnd).Army_CurrentOwner, kHuman);
        EXPECT_INVARIANTS(h);
    }
    {
        // While the turn report is shown no battle is fought.
        World w;
        GamePlayScr& h = w.hub();
        w.army(kEnemyInland, kEnemy, {T12, T12, T12, T12, T12});
        w.select("Army", kEnemyInland);
        w.select("Region", kMainInland);
        w.computer_turn(kEnemy);
        h.CH_P_Main->set_active(true);
        const DataClass_Game before = w.snapshot();
        h.ATK_P_TabOn_Attack();
        EXPECT_FALSE(h.CH_P_Main->active());
        EXPECT_EQ(w.changes_since(before), "");
        EXPECT_TRUE(h.Battle_BattleResult.is_unset());
    }
    // Accept, Conquer and Cancel close the dialog; Cancel first puts the previous selection back.
    for (const char* button : {"Accept", "Conquer", "Cancel"}) {
        World w;
        GamePlayScr& h = w.hub();
        w.select("Army", kEnemyInland);
        w.select("Region", kMainInland);
        h.ATK_P_Main->set_active(true);
        h.Panels_Shadow_BG->set_active(true);
        h.Panel_Main_UI->set_active(false);
        const std::string b = button;
        if (b == "Accept") h.ATK_P_TabOn_Accept();
        if (b == "Conquer") h.ATK_P_TabOn_Conquer();
        if (b == "Cancel") h.ATK_P_TabOn_Cancel();
        EXPECT_FALSE(h.ATK_P_Main->active()) << button;
        EXPECT_FALSE(h.Panels_Shadow_BG->active()) << button;
        EXPECT_TRUE(h.Panel_Main_UI->active()) << button;
        EXPECT_EQ(h.WhatWasSelectedLast, b == "Cancel" ? "Army" : "Region") << button;
        EXPECT_EQ(h.WhatWasSelected_ID, b == "Cancel" ? kEnemyInland : kMainInland) << button;
    }
}

TEST(Battle, ASeriesOfBattlesKeepsTheRecordsWhole) {
    // Units of several countries fight their neighbours, in both kinds of turn and in the three age
    // groups, retreat, attack by force and change rank; the records must hold after every step.
    World w;
    GamePlayScr& h = w.hub();
    tabula::Random pick(20);
    const int owners[] = {kEnemy, kMain, kAlly, kTrader, kNeutral, kHuman, kEnemyAlly};
    const char* const ages[] = {"2021", "1800", "Null"};
    const char* const actions[] = {"RetreatOrDisband", "SetRegionOrSeaFree", "SetRegionFree_Check", "RetreatOrAttackAndDisband",
                                   "AttackAndDisband"};
    auto random_slots = [&pick] {
        Slots s;
        const int n = pick.range(1, 11);
        for (int i = 0; i < n; ++i) s.push_back(kTroopKeys[static_cast<std::size_t>(pick.range(0, 7))].str());
        return s;
    };
    auto random_ranks = [&pick] {
        std::vector<int> r;
        for (int i = 0; i < 10; ++i) r.push_back(pick.range(0, 4));
        return r;
    };
    w.war(kMain, kNeutral);
    w.war(kAlly, kEnemyAlly);
    for (int step = 0; step < 300; ++step) {
        h.MyData->Game_GameAge = ages[pick.range(0, 3)];
        if (pick.range(0, 2) == 0) {
            w.human_turn(owners[pick.range(0, 7)]);
        } else {
            w.computer_turn(owners[pick.range(0, 7)]);
        }
        const bool from_sea = pick.range(0, 4) == 0;
        const int from = from_sea ? pick.range(0, kSeas) : pick.range(0, kRegions);
        const bool stands = from_sea ? w.sea(from).MyData->Sea_HasArmy == kYES : w.reg(from).Reg_HasArmy == kYES;
        if (!stands || pick.range(0, 3) == 0) {
            if (from_sea) {
                w.fleet(from, owners[pick.range(0, 7)], random_slots(), pick.range(0, 2), random_ranks());
            } else {
                w.army(from, owners[pick.range(0, 7)], random_slots(), pick.range(0, 2), random_ranks());
            }
        }
        const char* kind = from_sea ? "Sea" : "Region";
        const int what = pick.range(0, 4);
        if (what == 0) {
            h.Army_Or_Ship_Do_Action(actions[pick.range(0, 5)], from, kind);
        } else if (what == 1) {
            if (pick.range(0, 2) == 0) {
                h.Battle_Do_Up_Rangs(from, kind);
            } else {
                h.Battle_Do_Down_Rangs(from, kind);
            }
        } else {
            // A neighbour region or sea of the attacker, with a garrison of its own now and then.
            const std::vector<int>& lands = from_sea ? w.sea(from).Neighbors_Ints : w.region(from).Neighbors_Ints;
            const std::vector<int>& seas = from_sea ? w.sea(from).Sea_Neighbors_Ints : w.region(from).Sea_Neighbors_Ints;
            const bool to_sea = !seas.empty() && (lands.empty() || pick.range(0, 3) == 0);
            const std::vector<int>& list = to_sea ? seas : lands;
            if (list.empty()) continue;
            const int to = list[static_cast<std::size_t>(pick.range(0, static_cast<int>(list.size())))] - 1;
            if (to < 0 || to >= (to_sea ? kSeas : kRegions)) continue;
            if (!to_sea && pick.range(0, 3) == 0) set_garrison(w, to, random_slots());
            if (!to_sea && pick.range(0, 4) == 0) w.reg(to).Reg_Wall_Lvl = pick.range(0, 4);
            if (h.TRN_P_Main->active() && pick.range(0, 2) == 0)
                h.Battle_Do_Set_Or_Cancel_Troops_Into_Hundred("Hundred_Set", from, to, kind, to_sea ? "Sea" : "Region");
            h.Battle_Do_Start_Battle(from, to, kind, to_sea ? "Sea" : "Region");
        }
        EXPECT_INVARIANTS(h) << "step " << step;
        if (HasFailure()) break;
    }
}

}  // namespace
