// The computer's turn script on the shared world: the exact order of its routes, unit calls, country
// actions and pauses, the budgets it hands each action, and the conditions it reads afresh at each step.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "fixtures/invariants.h"
#include "fixtures/world.h"

using namespace fixture;
using tabula::kYES;

namespace {

constexpr float kPause = 0.005f;

// One country action as the script called it, with W's stock and the route map at the call.
struct Call {
    std::string name;
    int gold = 0, recruits = 0;            // the budgets
    int gold_held = 0, recruits_held = 0;  // W's stock
    std::string map;                       // the mode of the route map built last
    bool map_clear = false;                // every distance 0
};

// The script of one country run from its start to its end, one step call after the other (each call
// stands for the frame after a pause), with the invariant checker after every action.
struct ScriptRun {
    std::vector<std::string> events;  // every event; a country action by its name only
    std::vector<Call> calls;
    int pauses = 0, units = 0, step_calls = 0;

    const Call* first(const std::string& name, int nth = 0) const {
        for (const Call& c : calls)
            if (c.name == name && nth-- == 0) return &c;
        return nullptr;
    }
};

ScriptRun run_script(World& w, int country, const std::function<void(const ScriptEvent&)>& also = {}) {
    GamePlayScr& h = w.hub();
    w.computer_turn(country);
    if (h.TRN_P_WaitSeconds_long == 0) h.TRN_P_WaitSeconds_long = kPause;
    ScriptRun run;
    const DataClass_Ctr& me = w.country(country);
    h.TRN_P_Script_Trace = [&](const ScriptEvent& e) {
        if (e.kind == ScriptEvent::Kind::Action) {
            bool clear = true;
            for (int d : h.Regs_Route_Distance) clear = clear && d == 0;
            run.calls.push_back({e.name.str(), e.gold, e.recruits, me.Ctr_Gold, me.Ctr_Recruits, h._WhatWasBuiltLastRouteFor_HS.str(), clear});
            run.events.push_back(e.name.str());
        } else {
            run.events.push_back(e.text());
        }
        run.pauses += e.kind == ScriptEvent::Kind::Pause;
        run.units += e.kind == ScriptEvent::Kind::Unit;
        if (also) also(e);
    };
    h.after_engine_action = [&](const TurnHub::EngineAction& a) { EXPECT_INVARIANTS(h) << "after " << a.text(); };
    ComputerTurnState state;
    for (;;) {
        ++run.step_calls;
        const TurnHub::ComputerStep s = h.TRN_P_Do_ComputerStep(country, state);
        if (s.done || run.step_calls > 1000) break;
        EXPECT_GT(s.pause, 0.0f);
    }
    h.TRN_P_Script_Trace = nullptr;
    h.after_engine_action = nullptr;
    return run;
}

int percent(int p, int gold) { return static_cast<int>(static_cast<long long>(p) * gold / 100); }

// The steps after the hiring of a country at peace whose units have no move point, age "2021".
const std::vector<std::string> kPeaceTail = {
    "route Home", "route DangerousBorder", "pause",
    "Recruits_DisbandRecruits", "pause",
    "route Annul", "AI_Buildings", "pause",
    "Upgrade_Level_Of_Garrison", "Upgrade_Level_Of_Port", "Upgrade_Level_Of_Region", "Upgrade_Level_Of_Barrack", "pause",
    "AI_Buildings", "pause",
};

std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// kNeutral (5) at peace, one region, no unit: no war moves, no first hire; its offers; an army from
// the army cap (one at peace with one region), hired without a move point; the peace routes with no
// unit to call; disbanding, building, upgrades and its research.
TEST(ComputerTurn, ACountryAtPeaceWithoutArmies) {
    World w;
    DataClass_Ctr& me = w.country(kNeutral);
    ASSERT_EQ(me.Ctr_Enemies_Amt, 0);
    ASSERT_EQ(me.Ctr_Armies_Amt, 0);
    me.Ctr_Tech_TurnsLeft = 0;
    const ScriptRun run = run_script(w, kNeutral);
    const std::vector<std::string> expected = concat(
        {
            "flags 5", "penalty", "pause",
            "pause",  // 1
            "pause",  // 2
            "offers", "pause",
            "route Enemy", "profits", "can hire YES", "route Enemy", "Armies_HireArmies", "Troops_HireTroops", "pause",
            "Armies_DisbandArmies", "Troops_DisbandTroops",  // with the army just hired
        },
        concat(kPeaceTail, {"Research_Tecknology", "pause"}));
    EXPECT_EQ(run.events, expected);
    EXPECT_EQ(me.Ctr_Armies_Amt, 1);
    EXPECT_EQ(run.pauses, 11) << "after the penalty and after steps 1 to 4 and 6 to 11";
    EXPECT_EQ(run.step_calls, 11 + 1);

    // The budgets at peace: 25 % for the army, 10 % for the troops, half and then all the gold for the
    // buildings, 10 % for each upgrade, each of the gold held at its call; all recruits for the hires.
    const struct {
        const char* action;
        int percent;
        bool recruits;
    } budgets[] = {{"Armies_HireArmies", 25, true},         {"Troops_HireTroops", 10, true},        {"Armies_DisbandArmies", 0, false},
                   {"Troops_DisbandTroops", 0, false},      {"Recruits_DisbandRecruits", 0, false}, {"AI_Buildings", 50, false},
                   {"Upgrade_Level_Of_Garrison", 10, false}, {"Upgrade_Level_Of_Port", 10, false}, {"Upgrade_Level_Of_Region", 10, false},
                   {"Upgrade_Level_Of_Barrack", 10, false},  {"AI_Buildings", 100, false},          {"Research_Tecknology", 0, false}};
    ASSERT_EQ(run.calls.size(), std::size(budgets));
    for (std::size_t i = 0; i < run.calls.size(); ++i) {
        const Call& c = run.calls[i];
        EXPECT_EQ(c.name, budgets[i].action);
        EXPECT_EQ(c.gold, percent(budgets[i].percent, c.gold_held)) << c.name << " at " << c.gold_held;
        EXPECT_EQ(c.recruits, budgets[i].recruits ? c.recruits_held : 0) << c.name;
    }
    EXPECT_EQ(run.calls[0].gold, 5000 / 4) << "the first budget, of the whole stock";
    // At peace the buildings and upgrades see the cleared map.
    for (std::size_t i = 5; i <= 10; ++i) {
        EXPECT_EQ(run.calls[i].map, "Annul") << run.calls[i].name;
        EXPECT_TRUE(run.calls[i].map_clear) << run.calls[i].name;
    }
}

// kMain (1) at war with kEnemy, with an army next to the enemy at kMainCoast (distance 1) and one behind
// it at kMainPort (distance 2), both with one squad; no recruits, so nothing can be hired, and the
// enemy's garrison of four is too strong to attack. Neither army finds a step, so each is tried again
// by the second loop on the rebuilt map; only the one at distance 2 is given "Swap".
TEST(ComputerTurn, ACountryAtWarWithArmies) {
    World w;
    GamePlayScr& h = w.hub();
    h.Cost_Troops_1_Types_Gold = {0, 0, 0};
    w.arcade(7);  // no offers (a peace would change the war budgets below); the pause of step 3 stays
    DataClass_Ctr& me = w.country(kMain);
    me.Ctr_Gold = 1000;
    me.Ctr_Recruits = 0;
    me.Ctr_Tech_TurnsLeft = 2;
    w.army(kMainCoast, kMain);
    w.army(kMainPort, kMain);
    const ScriptRun run = run_script(w, kMain);
    const std::vector<std::string> expected = {
        "flags 1", "penalty", "pause",
        // 1
        "route Enemy", "Army 1 Move", "pause", "Army 2 Move", "pause",
        "route Enemy",
        "route Enemy", "Army 1 Move", "pause", "Army 2 Move", "pause",
        "route Enemy", "pause",
        // 2
        "route Enemy", "Army 2 Swap", "pause", "route Enemy", "pause",
        // 3
        "pause",
        // 4
        "Troops_HireTroops", "route Enemy", "profits", "can hire YES", "route Enemy", "Armies_HireArmies", "Troops_HireTroops", "pause",
        // 5 and 6
        "Armies_DisbandArmies", "Troops_DisbandTroops", "pause",
        "Recruits_DisbandRecruits", "pause",
        "AI_Buildings", "pause",
        "Upgrade_Level_Of_Garrison", "Upgrade_Level_Of_Port", "Upgrade_Level_Of_Region", "Upgrade_Level_Of_Barrack", "pause",
        "AI_Buildings", "pause",
        "pause",  // 11: research still runs
    };
    EXPECT_EQ(run.events, expected);
    EXPECT_EQ(run.units, 5);
    EXPECT_EQ(run.pauses, 11 + 5) << "one more per unit call";

    // The war budgets: 1,000 gold, and nothing spent on the hires without recruits.
    ASSERT_GE(run.calls.size(), 4u);
    EXPECT_EQ(run.calls[0].gold, 500);
    EXPECT_EQ(run.calls[1].gold, 500) << "the army at war";
    EXPECT_EQ(run.calls[2].gold, 700);
    // At war the buildings and upgrades see the "Enemy" map of step 4.
    for (std::size_t i = 6; i < run.calls.size(); ++i) {
        EXPECT_EQ(run.calls[i].map, "Enemy") << run.calls[i].name;
        EXPECT_FALSE(run.calls[i].map_clear) << run.calls[i].name;
        EXPECT_EQ(run.calls[i].gold, percent(run.calls[i].name == "AI_Buildings" ? (i == 6 ? 50 : 100) : 50, run.calls[i].gold_held))
            << run.calls[i].name;
    }
}

// With 1,000 gold and recruits at war, the first hire may spend at most its 500; the next hires get
// 70 % of what is left. At peace with 99 gold the 10 % budget is 9. Budgets of a stock near the top of
// the range are worked out without overflow.
TEST(ComputerTurn, HiringBudgetsFollowTheGoldLeftAtEachCall) {
    {
        World w;
        DataClass_Ctr& me = w.country(kMain);
        me.Ctr_Gold = 1000;
        w.arcade(7);
        // An army without a move point, threatened by an enemy army next to it: the first hire
        // reinforces it beyond its region's garrison of four.
        w.army(kMainInland, kMain, {"TroopType_1_0", "TroopType_1_0", "TroopType_1_0", "TroopType_1_0"}, 0);
        w.army(kEnemyInland, kEnemy);
        const ScriptRun run = run_script(w, kMain);
        const Call* first = run.first("Troops_HireTroops");
        const Call* army = run.first("Armies_HireArmies");
        const Call* last = run.first("Troops_HireTroops", 1);
        ASSERT_TRUE(first && army && last);
        EXPECT_EQ(first->gold, 500);
        EXPECT_EQ(first->recruits, 2000);
        EXPECT_LT(army->gold_held, 1000) << "the first hire spent";
        EXPECT_GE(army->gold_held, 500) << "within its budget";
        EXPECT_EQ(army->gold, percent(50, army->gold_held));
        EXPECT_EQ(last->gold, percent(70, last->gold_held));
        EXPECT_EQ(last->recruits, last->recruits_held);
    }
    {
        World w;
        DataClass_Ctr& me = w.country(kNeutral);
        me.Ctr_Gold = 99;
        w.army(kNeutralInland, kNeutral, {"TroopType_1_0"}, 0);
        const ScriptRun run = run_script(w, kNeutral);
        ASSERT_FALSE(run.calls.empty());
        EXPECT_EQ(run.calls[0].name, "Troops_HireTroops");
        EXPECT_EQ(run.calls[0].gold, 9);
    }
    {
        World w;
        w.hub().Cost_Troops_1_Types_Gold = {0, 0, 0};
        DataClass_Ctr& me = w.country(kMain);
        me.Ctr_Gold = INT_MAX;
        me.Ctr_Recruits = 0;
        w.arcade(7);
        w.army(kMainInland, kMain, {"TroopType_1_0"}, 0);
        const ScriptRun run = run_script(w, kMain);
        ASSERT_GE(run.calls.size(), 3u);
        EXPECT_EQ(run.calls[0].gold, 1073741823) << "50 % of 2,147,483,647";
        EXPECT_EQ(run.calls[2].gold, 1503238552) << "70 %";
    }
}

// A war declared during the diplomacy of a country at peace counts from the next step on: the war
// budgets, no peace moves, no "Annul" route, and the buildings on the "Enemy" map.
TEST(ComputerTurn, AWarDeclaredInTheDiplomacyStepCountsAtOnce) {
    World w;
    DataClass_Ctr& me = w.country(kNeutral);
    me.Ctr_Tech_TurnsLeft = 1;
    const ScriptRun run = run_script(w, kNeutral, [&](const ScriptEvent& e) {
        if (e.kind == ScriptEvent::Kind::Offers) w.war(kNeutral, kEnemyAlly);
    });
    const std::vector<std::string> expected = {
        "flags 5", "penalty", "pause", "pause", "pause", "offers", "pause",
        "route Enemy", "profits", "can hire YES", "route Enemy", "Armies_HireArmies", "Troops_HireTroops", "pause",
        "Armies_DisbandArmies", "Troops_DisbandTroops", "pause",
        "Recruits_DisbandRecruits", "pause",
        "AI_Buildings", "pause",
        "Upgrade_Level_Of_Garrison", "Upgrade_Level_Of_Port", "Upgrade_Level_Of_Region", "Upgrade_Level_Of_Barrack", "pause",
        "AI_Buildings", "pause",
        "pause",
    };
    EXPECT_EQ(run.events, expected);
    const Call* army = run.first("Armies_HireArmies");
    const Call* troops = run.first("Troops_HireTroops");
    const Call* garrison = run.first("Upgrade_Level_Of_Garrison");
    ASSERT_TRUE(army && troops && garrison);
    EXPECT_EQ(army->gold, 5000 / 2) << "the war budget";
    EXPECT_EQ(troops->gold, percent(70, troops->gold_held));
    EXPECT_EQ(garrison->gold, percent(50, garrison->gold_held));
    EXPECT_EQ(garrison->map, "Enemy");
}

// The wall upgrade only in the ages with walls, between the garrison and the port; the research only
// when no research runs (turns left exactly 0); no offer under arcade switch 7, its pause kept.
TEST(ComputerTurn, StepsByAgeResearchAndArcadeSwitch) {
    const struct {
        const char* age;
        bool walls;
    } ages[] = {{"2021", false}, {"1945", false}, {"1800", true}, {"1700", true}, {"400", true}, {"-200", true}};
    for (const auto& a : ages) {
        World w;
        w.hub().MyData->Game_GameAge = a.age;
        const ScriptRun run = run_script(w, kNeutral);
        std::vector<std::string> upgrades;
        for (const Call& c : run.calls)
            if (c.name.rfind("Upgrade_", 0) == 0) upgrades.push_back(c.name);
        std::vector<std::string> expected = {"Upgrade_Level_Of_Garrison", "Upgrade_Level_Of_Port", "Upgrade_Level_Of_Region",
                                             "Upgrade_Level_Of_Barrack"};
        if (a.walls) expected.insert(expected.begin() + 1, "Upgrade_Level_Of_Wall");
        EXPECT_EQ(upgrades, expected) << a.age;
    }

    for (const int turns : {0, 1, 3, -1}) {
        World w;
        w.country(kNeutral).Ctr_Tech_TurnsLeft = turns;
        const ScriptRun run = run_script(w, kNeutral);
        EXPECT_EQ(run.first("Research_Tecknology") != nullptr, turns == 0) << turns;
        EXPECT_EQ(run.pauses, 11) << turns;
    }

    for (const bool off : {false, true}) {
        World w;
        if (off) w.arcade(7);
        const ScriptRun run = run_script(w, kNeutral);
        EXPECT_EQ(std::count(run.events.begin(), run.events.end(), "offers"), off ? 0 : 1) << off;
        EXPECT_EQ(run.pauses, 11) << off;
    }
}

// In the tutorial the script shows the flag strip and ends: no penalty, no pause. Boost during the
// script removes the pauses still to come; with the pause 0 from the start the whole turn is one call.
TEST(ComputerTurn, PausesInTheTutorialAndAfterBoost) {
    {
        World w;
        w.hub().Tutorial_IsOn = true;
        w.country(kMain).Ctr_Gold = 0;
        w.army(kMainPort, kMain, {"TroopType_1_0", "TroopType_1_0"});
        const ScriptRun run = run_script(w, kMain);
        EXPECT_EQ(run.events, (std::vector<std::string>{"flags 1"}));
        EXPECT_EQ(run.step_calls, 1);
        EXPECT_EQ(texts(w.army_at(kMainPort).Army_TroopSlots)[1], "TroopType_1_0") << "no penalty";
    }
    {
        World w;
        GamePlayScr& h = w.hub();
        const ScriptRun run = run_script(w, kNeutral, [&](const ScriptEvent& e) {
            if (e.kind == ScriptEvent::Kind::Offers) h.UI_TabOn_BoostTurn();
        });
        EXPECT_EQ(run.pauses, 3) << "after the penalty and steps 1 and 2";
        EXPECT_EQ(run.step_calls, 3 + 1);
        EXPECT_EQ(run.events.back(), "Research_Tecknology") << "the script ran to its end";
    }
    {
        World w;
        w.hub().TRN_P_WaitSeconds_long = 0;
        w.computer_turn(kNeutral);
        ComputerTurnState state;
        EXPECT_TRUE(w.hub().TRN_P_Do_ComputerStep(kNeutral, state).done);
    }
}

// A unit loop tests each id when it reaches it, after the actions on lower ids: an army that comes to
// a higher id during the loop (placed here while the loop calls the army at kMainCoast) is called in
// the same loop. Armies at distance 1 (kMainCoast, kMainInland) and 0 (kNeutralInland, abroad where
// the map does not reach) are tried by every "Move" loop and never given "Swap".
TEST(ComputerTurn, UnitLoopsTestEachIdWhenTheyReachIt) {
    World w;
    GamePlayScr& h = w.hub();
    h.Cost_Troops_1_Types_Gold = {0, 0, 0};
    w.arcade(7);
    w.country(kMain).Ctr_Recruits = 0;  // nothing to hire, so no attack on the garrisons of four
    w.army(kMainCoast, kMain);
    w.army(kNeutralInland, kMain);
    std::vector<std::string> calls;
    const ScriptRun run = run_script(w, kMain, [&](const ScriptEvent& e) {
        if (e.kind != ScriptEvent::Kind::Unit) return;
        if (calls.empty()) w.army(kMainInland, kMain);
        calls.push_back(e.text());
    });
    h.Regs_Do_Build_Route(kMain, "Enemy");
    ASSERT_EQ(h.Regs_Route_Distance[kMainCoast], 1);
    ASSERT_EQ(h.Regs_Route_Distance[kMainInland], 1);
    ASSERT_EQ(h.Regs_Route_Distance[kNeutralInland], 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"Army 1 Move", "Army 5 Move", "Army 6 Move", "Army 1 Move", "Army 5 Move", "Army 6 Move"}));
    EXPECT_EQ(run.pauses, 11 + 6);
}

}  // namespace
