// The turn pass: the order of the countries, the new turn on the wrap, each country's turn start, the
// human, computer and regionless branches, the end of the game, the autosave, and the controls (Stop,
// Boost, Play), on the shared world with the invariant checker after every country's turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "diplomacy/country_scr.h"
#include "fixtures/invariants.h"
#include "fixtures/started_game.h"
#include "fixtures/world.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/temp_dir.h"
#include "platform/ui.h"
#include "ui/map_hud/reg_scr.h"

using namespace fixture;
using tabula::kNO;
using tabula::kNull;
using tabula::kYES;

namespace {

constexpr double kStep = 1.0 / 120;

// A pass on the world, one fixed-step frame at a time. Every country's turn is recorded and followed by
// the invariant checker.
class Pass {
public:
    explicit Pass(World& w) : Pass(w.hub(), w.scene().tasks()) {}
    Pass(GamePlayScr& hub, tabula::TaskRunner& tasks) : h(hub), tasks_(tasks) {
        h.SP_Confirm_TurnComplete_OnOff = kNO;
        h.SP_Other_Autosave_OnOff = kNO;
        tasks_.set_clock(tabula::Clock::FixedStep, kStep);
        h.after_country_turn = [this](int c) {
            visited.push_back(c);
            EXPECT_INVARIANTS(h) << "after the turn of country " << c;
        };
        h.TRN_P_Script_Trace = [this](const ScriptEvent& e) {
            unit_calls += e.kind == ScriptEvent::Kind::Unit;
            pauses += e.kind == ScriptEvent::Kind::Pause;
        };
    }
    ~Pass() {
        h.after_country_turn = nullptr;
        h.TRN_P_Script_Trace = nullptr;
    }

    void frame() { tasks_.advance(kStep); }
    // The autosave on, into a save folder under `folder`; the autosave's file there.
    std::string autosave_into(const std::string& folder) {
        h.Data_SaveLoadPath = folder + "/saves/";
        h.SP_Other_Autosave_OnOff = kYES;
        return folder + "/saves/Slot_AutoSave.sv";
    }
    // The turn button, answered at once.
    void complete() { h.UI_TabOn_CompleteTurn(); }
    bool card() const { return h.YTR_P_Main->active(); }
    bool end_of_game() const { return h.GVD_P_Main->active(); }
    bool report() const { return h.TRN_P_Main->active(); }
    // Frames until the pass has ended in the card or the end-of-game dialog; -1 when it has not after max.
    int frames_to_end(int max = 10000) {
        for (int n = 0; n <= max; ++n) {
            if (!h.TRN_P_TaskHandle.running()) return n;
            frame();
        }
        return -1;
    }
    // A whole human turn: completed, the pass run to its card, the card's Start.
    void next_turn() {
        visited.clear();
        complete();
        ASSERT_GE(frames_to_end(), 0);
        ASSERT_TRUE(card());
        h.YTR_P_TabOn_Start();
    }

    GamePlayScr& h;
    std::vector<int> visited;
    int unit_calls = 0;  // the computer scripts' unit calls so far
    int pauses = 0;      // and the pauses they made

private:
    tabula::TaskRunner& tasks_;
};

bool continue_enabled(const GamePlayScr& h) {
    const tabula::Button* b = h.GVD_P_Butt_Continue->get<tabula::Button>();
    return b != nullptr && b->interactable;
}

// kHuman (6) is the only player; the countries holding regions are 0 to 7 and 9.
TEST(TurnPass, RunsEveryOtherCountryInOrderAndStopsAtTheHumansCard) {
    World w;
    Pass p(w);
    GamePlayScr& h = p.h;
    DataClass_Game& g = *h.MyData;
    g.Game_AI_Mark_1 = 1;
    g.Game_AI_Mark_2 = 0;
    g.Game_AI_Mark_3 = -4;
    p.complete();
    EXPECT_TRUE(p.report());
    EXPECT_FALSE(h.Panel_Main_UI->active());
    EXPECT_EQ(h.TRN_P_TurnInitsiator_ID, kHuman);
    EXPECT_EQ(g.Game_Player_Currenting, kOneRegion) << "the first country's turn began at once";
    // Eleven pauses of a frame for each computer country with regions (no unit stands anywhere, and
    // the armies hired have no move point yet), then one for the human's wait.
    EXPECT_EQ(p.frames_to_end(), 8 * 11 + 1);
    EXPECT_EQ(p.unit_calls, 0);
    EXPECT_EQ(p.visited, (std::vector<int>{7, 8, 9, 0, 1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(p.card());
    EXPECT_FALSE(p.report());
    EXPECT_FALSE(h.Panel_Main_UI->active());
    EXPECT_EQ(g.Game_Player_Currenting, kHuman);
    EXPECT_EQ(h.YTR_P_CountryID, kHuman);
    EXPECT_EQ(g.Game_Turn_Currenting, 2);
    EXPECT_EQ((std::vector<int>{g.Game_AI_Mark_1, g.Game_AI_Mark_2, g.Game_AI_Mark_3}), (std::vector<int>{0, -1, -5}))
        << "each one lower, without a floor";
    // The card of the human country after its own turn start.
    EXPECT_EQ(h.YTR_P_CurrentingTurn_Txt->text, "2");
    EXPECT_EQ(h.YTR_P_Regs_Txt->text, "1");
    EXPECT_EQ(h.YTR_P_Main_Txt->text, h._LanguageScr->YTR_P_Description_S.str() + h.Ctrs_Names[kHuman].str());

    // Start hands the screen to the player.
    h.YTR_P_TabOn_Start();
    EXPECT_TRUE(h.Panel_Main_UI->active());
    EXPECT_FALSE(p.card());
}

TEST(TurnPass, TwoHumansTakeTurnsInIdOrder) {
    World w;
    w.country(kAlly).Ctr_IsPlayer = kYES;
    w.hub().MyData->Game_AllPlayersRegions += w.country(kAlly).Ctr_Regions_Amt;
    w.human_turn(kAlly);
    Pass p(w);
    p.next_turn();
    EXPECT_EQ(p.visited, (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(p.h.YTR_P_CountryID, kHuman);
    EXPECT_EQ(p.h.MyData->Game_Turn_Currenting, 1);
    p.next_turn();
    EXPECT_EQ(p.visited, (std::vector<int>{7, 8, 9, 0, 1, 2}));
    EXPECT_EQ(p.h.YTR_P_CountryID, kAlly);
    EXPECT_EQ(p.h.MyData->Game_Turn_Currenting, 2);
}

// Country 0 without regions: the wrap still starts one new turn, and country 0 gets no turn start.
TEST(TurnPass, AWrapToACountryWithoutRegionsStartsOneNewTurn) {
    World w;
    w.give(kEnemyCoast, kMain);
    w.give(kEnemyInland, kMain);
    w.hub().Ctrs_IsAlive[kEnemy] = kNO;  // annulled when it lost them
    Pass p(w);
    DataClass_Ctr& empty = w.country(kEnemy);
    empty.Ctr_Tech_ResearchingTech_Str = "Army_Main";
    empty.Ctr_Tech_TurnsLeft = 2;
    const int counter = empty.Octrs_Trade_Changed[kMain];
    w.army(kNeutralInland, kDead, {"TroopType_1_0"}, 0);  // an army of a country without regions
    p.next_turn();
    EXPECT_EQ(p.h.MyData->Game_Turn_Currenting, 2);
    EXPECT_EQ(p.h.MyData->Game_AI_Mark_1, 0);
    EXPECT_EQ(empty.Ctr_Gold, 5000) << "no income";
    EXPECT_EQ(empty.Ctr_Tech_TurnsLeft, 2) << "no research";
    EXPECT_EQ(empty.Octrs_Trade_Changed[kMain], counter) << "no counters";
    EXPECT_EQ(empty.Ctr_Turns_In_War_Row_Amt, 0) << "no streak";
    EXPECT_EQ(w.army_at(kNeutralInland).Army_MovePoints, 0) << "no move points";
}

TEST(TurnPass, TheTurnStartOfACountryWithRegions) {
    World w;
    GamePlayScr& h = w.hub();
    w.army(kMainInland, kMain, {"TroopType_1_0"}, 0);
    w.army(kNeutralInland, kMain, {"TroopType_1_0"}, 0);  // abroad
    w.fleet(kNorthSea, kMain, {"TroopType_1_0"}, 0);
    w.army(kMainCoast, kEnemy, {"TroopType_1_0"}, 0);     // another's army in its region
    w.reg(kMainPort).Reg_GarrisonSlots.fill(kNull);
    w.reg(kNeutralInland).Reg_GarrisonSlots.fill(kNull);  // another's region
    DataClass_Ctr& main = w.country(kMain);
    main.Ctr_DontReceiveRecruits = kYES;
    w.country(kHuman).Ctr_DontReceiveRecruits = kYES;
    main.Ctr_Turns_In_Peace_Row_Amt = 4;
    // Its only income 100 gold of a building, no upkeep.
    w.reg(kMainPort).Reg_Buildings_Profit_Gold = {100, 0, 0, 0};
    w.trade(kMain, kTrader, false);
    main.Ctr_Recruits = 0;
    h.Cost_Troops_1_Types_Gold = {0, 0, 0};
    const int counter = main.Octrs_Pact_Changed[kNeutral];
    ASSERT_EQ(main.Ctr_Enemies_Amt, 1);

    w.computer_turn(kMain);
    h.TRN_P_TurnInitsiator_ID = kHuman;
    h.TRN_P_Do_CountryTurnStart(kMain);
    h.TRN_P_Do_CountryTurnStart(kHuman);
    EXPECT_EQ(w.army_at(kMainInland).Army_MovePoints, 1);
    EXPECT_EQ(w.army_at(kNeutralInland).Army_MovePoints, 1) << "abroad too";
    EXPECT_EQ(w.fleet_at(kNorthSea).Army_MovePoints, 1);
    EXPECT_EQ(w.army_at(kMainCoast).Army_MovePoints, 0);
    EXPECT_EQ(texts(w.reg(kMainPort).Reg_GarrisonSlots)[0], "TroopType_1_0") << "its garrison restored";
    EXPECT_EQ(texts(w.reg(kNeutralInland).Reg_GarrisonSlots)[0], "Null");
    EXPECT_EQ(main.Ctr_DontReceiveRecruits, kNO) << "a computer country's recruit stop ends";
    EXPECT_EQ(w.country(kHuman).Ctr_DontReceiveRecruits, kYES) << "a human's stays";
    EXPECT_EQ(main.Ctr_Gold, 5000 + 100);
    EXPECT_EQ(main.Octrs_Pact_Changed[kNeutral], counter + 1);
    EXPECT_EQ(main.Ctr_Turns_In_War_Row_Amt, 1);
    EXPECT_EQ(main.Ctr_Turns_In_Peace_Row_Amt, 0);
    EXPECT_EQ(w.country(kHuman).Ctr_Turns_In_War_Row_Amt, 1);
    EXPECT_INVARIANTS(h);
}

TEST(TurnPass, StocksNeverWrapAndNeverFallBelowZero) {
    const struct {
        const char* what;
        int gold, income;
        int after;
    } cases[] = {
        {"income on top of the largest stock", INT32_MAX - 10, 100, INT32_MAX},
        {"upkeep beyond the stock", 30, -100, 0},
        {"income", 30, 100, 130},
    };
    for (const auto& c : cases) {
        World w;
        w.trade(kMain, kTrader, false);
        w.country(kMain).Ctr_Recruits = 0;
        w.country(kMain).Ctr_Gold = c.gold;
        w.reg(kMainPort).Reg_Buildings_Profit_Gold = {std::max(c.income, 0), 0, 0, 0};
        w.hub().Cost_Troops_1_Types_Gold = {std::max(-c.income, 0), 0, 0};
        if (c.income < 0) w.army(kMainPort, kMain, {"TroopType_1_0"});
        w.hub().TRN_P_Do_CountryTurnStart(kMain);
        EXPECT_EQ(w.country(kMain).Ctr_Gold, c.after) << c.what;
    }
}

TEST(TurnPass, ResearchCountsDownAndCompletes) {
    const struct {
        int turns;
        const char* id;
        int completes_at;  // the turn start at which it completes; 0: never
    } cases[] = {{3, "Army_L1_2", 3}, {1, "Region_L4_0", 1}, {0, "Army_Main", 1}, {-1, "Region_Main", 0}};
    for (const auto& c : cases) {
        World w;
        DataClass_Ctr& me = w.country(kMain);
        me.Ctr_Tech_Army_Main = me.Ctr_Tech_Region_Main = kNO;
        me.Ctr_Tech_ResearchingTech_Str = c.id;
        me.Ctr_Tech_TurnsLeft = c.turns;
        for (int start = 1; start <= 4; ++start) {
            w.hub().TRN_P_Do_CountryTurnStart(kMain);
            const bool done = c.completes_at != 0 && start >= c.completes_at;
            EXPECT_EQ(me.Ctr_Tech_ResearchingTech_Str, done ? kNull : tabula::Str(c.id)) << c.id << " at start " << start;
            if (!done) {
                EXPECT_EQ(me.Ctr_Tech_TurnsLeft, c.turns < 0 ? c.turns : c.turns - start) << c.id << " at start " << start;
            }
        }
        EXPECT_EQ(me.Ctr_Tech_TurnsLeft, c.turns < 0 ? -1 : 0) << c.id;
    }
}

// Every technology the completion knows: "Army_L" + line + "_" + k sets element k of army line
// `line`, "Region_L" likewise, the two main ones their own flags; an unknown id sets nothing.
TEST(TurnPass, ACompletedTechnologySetsItsFlag) {
    const std::vector<std::string> ids = {"Army_Main",   "Region_Main", "Army_L1_0",   "Army_L1_1",   "Army_L1_2",  "Army_L1_3",
                                          "Army_L1_4",   "Army_L1_5",   "Army_L2_0",   "Army_L2_1",   "Army_L2_2",  "Army_L3_0",
                                          "Army_L3_1",   "Army_L3_2",   "Region_L1_0", "Region_L1_1", "Region_L2_0", "Region_L2_1",
                                          "Region_L2_2", "Region_L3_0", "Region_L3_1", "Region_L3_2", "Region_L4_0"};
    ASSERT_EQ(ids.size(), 23u);
    for (const std::string& id : ids) {
        World w;
        DataClass_Ctr& me = w.country(kMain);
        me.Ctr_Tech_Army_Main = me.Ctr_Tech_Region_Main = kNO;
        const DataClass_Ctr before = me;
        me.Ctr_Tech_ResearchingTech_Str = id;
        me.Ctr_Tech_TurnsLeft = 0;
        w.hub().TRN_P_Do_CountryTurnStart(kMain);
        tabula::Str flag;
        if (id == "Army_Main") flag = me.Ctr_Tech_Army_Main;
        if (id == "Region_Main") flag = me.Ctr_Tech_Region_Main;
        if (id.find("_L") != std::string::npos) {
            const bool army = id[0] == 'A';
            const std::size_t line = static_cast<std::size_t>(id[id.size() - 3] - '0'), k = static_cast<std::size_t>(id.back() - '0');
            const tabula::StrArray* lines[2][4] = {{&me.Ctr_Tech_Region_Line_1, &me.Ctr_Tech_Region_Line_2, &me.Ctr_Tech_Region_Line_3, &me.Ctr_Tech_Region_Line_4},
                                                   {&me.Ctr_Tech_Army_Line_1, &me.Ctr_Tech_Army_Line_2, &me.Ctr_Tech_Army_Line_3, nullptr}};
            flag = (*lines[army ? 1 : 0][line - 1])[k];
        }
        EXPECT_EQ(flag, kYES) << id;
        // Nothing but that flag (and the research, its turns, income and counters) changed.
        int flags_set = 0;
        for (auto line : {&DataClass_Ctr::Ctr_Tech_Army_Line_1, &DataClass_Ctr::Ctr_Tech_Army_Line_2, &DataClass_Ctr::Ctr_Tech_Army_Line_3,
                          &DataClass_Ctr::Ctr_Tech_Region_Line_1, &DataClass_Ctr::Ctr_Tech_Region_Line_2,
                          &DataClass_Ctr::Ctr_Tech_Region_Line_3, &DataClass_Ctr::Ctr_Tech_Region_Line_4})
            for (std::size_t i = 0; i < (me.*line).size(); ++i) flags_set += (me.*line)[i] != (before.*line)[i];
        flags_set += me.Ctr_Tech_Army_Main != before.Ctr_Tech_Army_Main;
        flags_set += me.Ctr_Tech_Region_Main != before.Ctr_Tech_Region_Main;
        EXPECT_EQ(flags_set, 1) << id;
    }

    World w;
    DataClass_Ctr& me = w.country(kMain);
    const DataClass_Ctr before = me;
    me.Ctr_Tech_ResearchingTech_Str = "Army_L1_6";
    me.Ctr_Tech_TurnsLeft = 1;
    w.hub().TRN_P_Do_CountryTurnStart(kMain);
    EXPECT_EQ(me.Ctr_Tech_ResearchingTech_Str, kNull) << "an unknown id is cleared";
    EXPECT_EQ(fixture::texts(me.Ctr_Tech_Army_Line_1), fixture::texts(before.Ctr_Tech_Army_Line_1)) << "and sets nothing";
}

TEST(TurnPass, EconomyFactorsReturnToOneWhenTurn30Begins) {
    World w;
    Pass p(w);
    w.hub().MyData->Game_Turn_Currenting = 29;
    w.country(kMain).Ctr_Economy = 0.5f;
    w.country(kDead).Ctr_Economy = 2.0f;
    p.next_turn();
    ASSERT_EQ(w.hub().MyData->Game_Turn_Currenting, 30);
    EXPECT_EQ(w.country(kMain).Ctr_Economy, 1.0f);
    EXPECT_EQ(w.country(kDead).Ctr_Economy, 1.0f);
    w.country(kMain).Ctr_Economy = 0.5f;
    p.next_turn();
    ASSERT_EQ(w.hub().MyData->Game_Turn_Currenting, 31);
    EXPECT_EQ(w.country(kMain).Ctr_Economy, 0.5f) << "once only";
}

TEST(TurnPass, NewsIsDroppedWhenTheFourthTurnAfterItBegins) {
    World w;
    Pass p(w);
    GamePlayScr& h = w.hub();
    h.Tutorial_IsOn = true;  // the computer countries make no news of their own
    DataClass_Game& g = *h.MyData;
    g.Game_Turn_Currenting = 5;
    h.NWS_P_Do_Add_NewNews("war", kEnemy, kMain);
    g.Game_Turn_Currenting = 6;
    h.NWS_P_Do_Add_NewNews("peace", kAlly, kNeutral);
    for (int turn = 6; turn <= 8; ++turn) {
        g.Game_Turn_Currenting = turn - 1;
        p.next_turn();
        ASSERT_EQ(g.Game_Turn_Currenting, turn);
        EXPECT_EQ(g.NWS_P_Issues[1], "war") << "listed in turn " << turn;
        EXPECT_EQ(g.NWS_P_Issues_Amount, 2);
    }
    p.next_turn();
    ASSERT_EQ(g.Game_Turn_Currenting, 9);
    EXPECT_EQ(g.NWS_P_Issues[1], kNull) << "dropped when turn 9 begins";
    EXPECT_EQ(g.NWS_P_Issues[0], "peace");
    EXPECT_EQ(g.NWS_P_Issues_Amount, 1);
    EXPECT_EQ(g.NWS_P_Country_A[1], kEnemy) << "the slot's other arrays stay";

    // A save written with fewer news slots than the news tab has: only the record's slots are read.
    g.NWS_P_Issues.resize(3);
    g.NWS_P_HappnedTurn.resize(2);
    g.Game_Turn_Currenting = 20;
    p.next_turn();
    EXPECT_EQ(g.NWS_P_Issues[0], kNull);
    EXPECT_EQ(g.NWS_P_Issues[2], kNull);
}

TEST(TurnPass, AHumanShortOfGoldIsToldAndLosesSquadsBeforeItsCard) {
    World w;
    Pass p(w);
    GamePlayScr& h = w.hub();
    h.Tutorial_IsOn = true;  // no offers of the computer countries in the inbox
    DataClass_Ctr& me = w.country(kHuman);
    me.Ctr_Gold = 0;
    me.Ctr_Recruits = 0;
    w.army(kHumanPort, kHuman, {"TroopType_1_0", "TroopType_1_0"});
    h.Cost_Troops_1_Types_Gold = {10, 10, 10};
    p.next_turn();
    EXPECT_EQ(me.Eve_Issue_1[0], "notEnoughGoldForMaintenanceOfArmy");
    EXPECT_EQ(me.Eve_Issue_1_Int[0], kHuman);
    EXPECT_EQ(me.Eve_Issue_1[1], kNull) << "food is there, and recruits cost nothing";
    EXPECT_EQ(texts(w.army_at(kHumanPort).Army_TroopSlots)[0], "Null") << "the shortage penalty";

    // Under arcade switch 1 its upkeep beyond its income is not charged: no event, no loss.
    World free_world;
    Pass q(free_world);
    free_world.hub().Tutorial_IsOn = true;
    free_world.arcade(1);
    DataClass_Ctr& free = free_world.country(kHuman);
    free.Ctr_Gold = 0;
    free.Ctr_Recruits = 0;
    free_world.army(kHumanPort, kHuman, {"TroopType_1_0", "TroopType_1_0"});
    free_world.hub().Cost_Troops_1_Types_Gold = {10, 10, 10};
    q.next_turn();
    EXPECT_EQ(free.Ctr_Gold, 0);
    EXPECT_EQ(free.Eve_Issue_1[0], kNull);
    EXPECT_EQ(texts(free_world.army_at(kHumanPort).Army_TroopSlots)[0], "TroopType_1_0");
}

// A computer country's shortage penalty comes before its script; in the tutorial there is none, and
// no pause.
TEST(TurnPass, AComputerTurnPausesOnceAfterItsPenaltyAndNeverInTheTutorial) {
    for (const bool tutorial : {false, true}) {
        World w;
        Pass p(w);
        w.hub().Tutorial_IsOn = tutorial;
        w.country(kMain).Ctr_Gold = -1000;  // no income can cover it
        w.army(kMainPort, kMain, {"TroopType_1_0", "TroopType_1_0"});
        w.hub().Cost_Troops_1_Types_Gold = {10, 10, 10};
        p.complete();
        // Eleven pauses for each of the eight computer countries and one for each unit call, then the
        // human's wait; in the tutorial only that wait.
        const int frames = p.frames_to_end();
        EXPECT_EQ(frames, tutorial ? 1 : 8 * 11 + p.unit_calls + 1);
        EXPECT_EQ(p.unit_calls > 0, !tutorial) << "kMain's army is called in the war moves";
        EXPECT_EQ(texts(w.army_at(kMainPort).Army_TroopSlots)[0], tutorial ? "TroopType_1_0" : "Null") << tutorial;
        // The flag strip shows the last computer country, kNeutral, between its neighbours in the roster.
        GamePlayScr& h = w.hub();
        EXPECT_EQ(h.TRN_P_C_Ctr_Flag->sprite, h.Ctrs_Flags_and_Colors[kNeutral]->sprite);
        EXPECT_EQ(h.TRN_P_C_Ctr_Name->text, h.Ctrs_Names[kNeutral].str());
        EXPECT_EQ(h.TRN_P_R1_Ctr_Flag->sprite, h.Ctrs_Flags_and_Colors[kHuman]->sprite);
        EXPECT_EQ(h.TRN_P_R2_Ctr_Flag->sprite, h.Ctrs_Flags_and_Colors[kOneRegion]->sprite);
        EXPECT_EQ(h.TRN_P_L1_Ctr_Flag->sprite, h.Ctrs_Flags_and_Colors[kVassal]->sprite);
        EXPECT_EQ(h.TRN_P_L2_Ctr_Flag->sprite, h.Ctrs_Flags_and_Colors[kTrader]->sprite);
    }
}

TEST(TurnPass, TheFlagStripWrapsRoundTheRoster) {
    World w;
    GamePlayScr& h = w.hub();
    h.TRN_P_DoSet_FlagStrip(kEnemy);
    EXPECT_EQ(h.TRN_P_L1_Ctr_Flag->sprite, h.Ctrs_Flags_and_Colors[kCountries - 1]->sprite);
    EXPECT_EQ(h.TRN_P_L2_Ctr_Flag->sprite, h.Ctrs_Flags_and_Colors[kCountries - 2]->sprite);
    h.TRN_P_DoSet_FlagStrip(kCountries - 1);
    EXPECT_EQ(h.TRN_P_R1_Ctr_Flag->sprite, h.Ctrs_Flags_and_Colors[0]->sprite);
    EXPECT_EQ(h.TRN_P_R2_Ctr_Flag->sprite, h.Ctrs_Flags_and_Colors[1]->sprite);
}

TEST(TurnPass, BoostRunsTheRestInOneFrameButKeepsTheShortWaits) {
    World w;
    Pass p(w);
    p.complete();
    p.h.UI_TabOn_BoostTurn();
    p.frame();
    EXPECT_EQ(p.h.MyData->Game_Player_Currenting, kHuman) << "every computer turn in the one frame";
    EXPECT_FALSE(p.card()) << "the wait before the card stays";
    p.frame();
    EXPECT_TRUE(p.card());

    // The autosave's waits stay too: three more frames.
    World s;
    tabula::testing::TempDir dir;
    Pass q(s);
    q.autosave_into(dir.path());
    q.complete();
    s.hub().UI_TabOn_BoostTurn();
    EXPECT_EQ(q.frames_to_end(), 1 + 3);
}

TEST(TurnPass, TheAutosaveWritesSlot0BehindTheWaitPanel) {
    World w;
    tabula::testing::TempDir dir;
    Pass p(w);
    GamePlayScr& h = w.hub();
    const std::string autosave = p.autosave_into(dir.path());
    p.complete();
    while (h.MyData->Game_Player_Currenting != kHuman) p.frame();
    EXPECT_TRUE(h.WAI_P_Main->active());
    EXPECT_EQ(h.M_UI_WRM_Text->text, h._LanguageScr->OTH_Txt_Autosaving_S.str());
    EXPECT_FALSE(tabula::files::is_file(autosave)) << "saved after a wait";
    p.frame();
    EXPECT_TRUE(tabula::files::is_file(autosave));
    EXPECT_EQ(h.prefs->get_int("Save_Slot_CountryID_0"), kHuman);
    EXPECT_EQ(h.prefs->get_int("Save_Slot_TurnsAmt_0"), 2);
    EXPECT_EQ(h.SAV_P_WhatMode, "Save");
    p.frame();
    EXPECT_FALSE(h.WAI_P_Main->active());
    EXPECT_EQ(h.M_UI_WRM_Text->text, "");
    EXPECT_FALSE(p.card());
    p.frame();
    EXPECT_TRUE(p.card());
}

TEST(TurnPass, AKnownWinnerIsAnnouncedOnceInPlaceOfTheCard) {
    const struct {
        int winner;
        const char* issue;
    } cases[] = {{kHuman, "YouWon"}, {kMain, "AnotherWon"}};
    for (const auto& c : cases) {
        World w;
        tabula::testing::TempDir dir;
        Pass p(w);
        GamePlayScr& h = w.hub();
        const std::string autosave = p.autosave_into(dir.path());
        h.MyData->Game_TheWinner = c.winner;
        p.complete();
        p.frames_to_end();
        EXPECT_TRUE(p.end_of_game()) << c.issue;
        EXPECT_FALSE(p.card());
        EXPECT_EQ(h.GVD_P_WhatIssue, c.issue);
        EXPECT_EQ(h.GVD_P_Flag_Ico->sprite, h.Ctrs_Flags_and_Colors[static_cast<std::size_t>(c.winner)]->sprite);
        EXPECT_EQ(h.GVD_P_Name_Txt->text, h.Ctrs_Names[static_cast<std::size_t>(c.winner)].str());
        EXPECT_EQ(h.GVD_P_Title_Victory->active(), c.winner == kHuman);
        EXPECT_TRUE(continue_enabled(h));
        EXPECT_EQ(h.MyData->Game_WinnerOrDefeaterIsShown, kYES);
        EXPECT_FALSE(tabula::files::is_file(autosave)) << "no autosave";

        h.GVD_P_TabOn_Buttons("Continue");
        EXPECT_FALSE(p.end_of_game());
        EXPECT_TRUE(h.Panel_Main_UI->active());
        p.next_turn();
        EXPECT_FALSE(p.end_of_game()) << "no second victory";
    }
}

TEST(TurnPass, TheHumansDefeatIsAnnouncedOnce) {
    World w;
    Pass p(w);
    GamePlayScr& h = w.hub();
    w.give(kHumanPort, kMain);
    ASSERT_EQ(h.MyData->Game_AllPlayersRegions, 0);
    p.complete();
    p.frames_to_end();
    EXPECT_TRUE(p.end_of_game());
    EXPECT_EQ(p.visited, (std::vector<int>{7, 8, 9, 0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(h.GVD_P_WhatIssue, "YouLost");
    EXPECT_EQ(h.MyData->Game_VictoryDefeatResult, "PlayerLost");
    EXPECT_EQ(h.MyData->Game_WinnerOrDefeaterIsShown, kYES);
    EXPECT_FALSE(continue_enabled(h));
    EXPECT_EQ(h.Ctrs_IsAlive[kHuman], kNO) << "the survival check before the dialog";

    // Watching on: the former human country is passed over without a second dialog.
    h.GVD_P_TabOn_Buttons("Spectator");
    EXPECT_EQ(h.MyData->Game_SpectatorMode, kYES);
    EXPECT_TRUE(h.M_UI_Button_Play->active());
    EXPECT_FALSE(h.M_UI_Button_NextTurn->active());
    h.UI_TabOn_StartAutoPlay();
    for (int i = 0; i < 5000 && h.MyData->Game_Turn_Currenting < 3; ++i) p.frame();
    EXPECT_GE(h.MyData->Game_Turn_Currenting, 3);
    EXPECT_FALSE(p.end_of_game());
}

TEST(TurnPass, StopEndsThePassAfterTheCurrentComputerCountry) {
    World w;
    Pass p(w);
    GamePlayScr& h = w.hub();
    w.arcade(0);
    p.complete();
    EXPECT_TRUE(h.M_UI_Button_Stop->active()) << "shown with arcade switch 0";
    EXPECT_TRUE(h.M_UI_Button_Boost->active());
    for (int n = 0; n < 1000 && h.MyData->Game_Player_Currenting != kEnemyAlly; ++n) p.frame();
    ASSERT_EQ(h.MyData->Game_Player_Currenting, kEnemyAlly);
    h.UI_TabOn_StopAutoPlay();
    const int paused = p.pauses;
    const int frames = p.frames_to_end();
    EXPECT_EQ(frames, 1 + p.pauses - paused + 1) << "the pause it is in, the rest of its turn, then the wait before the card";
    EXPECT_GT(frames, 1);
    EXPECT_TRUE(p.card());
    EXPECT_EQ(h.YTR_P_CountryID, kEnemyAlly) << "the card of the computer country";
    EXPECT_EQ(h.MyData->Game_Turn_Currenting, 1);

    // The next pass opens from there and ends at the human country.
    h.YTR_P_TabOn_Start();
    p.next_turn();
    EXPECT_EQ(p.visited, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));

    // Without a human player, a pass opened from a computer country comes round to it, the turn
    // initiator, which gets the human branch and its card.
    w.country(kHuman).Ctr_IsPlayer = kNO;
    h.MyData->Game_AllPlayersRegions = 0;
    w.human_turn(kEnemyAlly);
    p.next_turn();
    EXPECT_EQ(p.visited, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(h.YTR_P_CountryID, kEnemyAlly);
}

TEST(TurnPass, AStopPendingWhenTheCountryLostItsLastRegionWaitsForTheNext) {
    World w;
    Pass p(w);
    GamePlayScr& h = w.hub();
    w.arcade(2);
    p.complete();
    ASSERT_EQ(h.MyData->Game_Player_Currenting, kOneRegion);
    h.UI_TabOn_StopAutoPlay();
    w.give(kDeadEnd, kMain);  // kOneRegion loses its one region during its turn
    p.frames_to_end();
    EXPECT_TRUE(p.card());
    EXPECT_EQ(h.YTR_P_CountryID, kEnemyAlly) << "obeyed at the end of the next computer country with regions";
}

TEST(TurnPass, SpectatorAutoplayPlaysEveryCountryUntilStop) {
    for (const bool fast : {false, true}) {
        World w;
        Pass p(w);
        GamePlayScr& h = w.hub();
        h.MyData->Game_SpectatorMode = kYES;
        if (fast) w.scene().tasks().set_clock(tabula::Clock::NextWake);
        h.UI_TabOn_StartAutoPlay();
        EXPECT_EQ(h.TRN_P_TurnInitsiator_ID, -1);
        EXPECT_TRUE(h.M_UI_Button_Stop->active());
        EXPECT_FALSE(h.M_UI_Button_Boost->active());
        EXPECT_EQ(h.TRN_P_AutoPlayCountriesCopies[kHuman], kYES);
        EXPECT_EQ(w.country(kHuman).Ctr_IsPlayer, kNO);
        // Five turns of the nine countries that hold regions, the turn report shown all the while.
        for (int i = 0; i < 20000 && h.MyData->Game_Turn_Currenting < 1 + 5; ++i) {
            p.frame();
            ASSERT_TRUE(p.report()) << fast;
        }
        EXPECT_EQ(h.MyData->Game_Turn_Currenting, 1 + 5) << fast;
        EXPECT_TRUE(std::count(p.visited.begin(), p.visited.end(), kHuman) >= 4) << "the human's country played too";

        const int current = h.MyData->Game_Player_Currenting;
        h.UI_TabOn_StopAutoPlay();
        EXPECT_EQ(w.country(kHuman).Ctr_IsPlayer, kYES) << "the player flags back at once";
        EXPECT_EQ(h.TRN_P_AutoPlayCountriesCopies[kHuman], kNO);
        h.UI_TabOn_StopAutoPlay();
        EXPECT_EQ(w.country(kHuman).Ctr_IsPlayer, kYES) << "a second Stop leaves them";
        p.frames_to_end();
        EXPECT_TRUE(p.card());
        EXPECT_EQ(h.YTR_P_CountryID, current) << "at the end of the country whose turn ran";
    }
}

// A game where only country 0 holds regions (the clean map of map 0): completing its turn passes the
// other 277 countries of the roster at once, in a loop that does not grow the stack.
TEST(TurnPass, CountriesWithoutRegionsPassInTheSameFrameWithoutGrowingTheStack) {
    StartedGame g(0, 8);
    ASSERT_TRUE(g);
    GamePlayScr& h = g.hub();
    ASSERT_EQ(h.Ctrs_Scrs.size(), 278u);
    ASSERT_EQ(h.MyData->Game_Player_Currenting, 0);
    h.TNT_P_TabOn_Accept_Or_Close();
    Pass p(h, g.scene().tasks());
    std::uintptr_t lowest = UINTPTR_MAX, highest = 0;
    h.after_country_turn = [&](int c) {
        p.visited.push_back(c);
        int probe = 0;
        const auto at = reinterpret_cast<std::uintptr_t>(&probe);
        lowest = std::min(lowest, at);
        highest = std::max(highest, at);
    };
    p.complete();
    EXPECT_EQ(p.visited.size(), 278u) << "all of them before the first frame";
    EXPECT_EQ(p.visited.back(), 0);
    EXPECT_LT(highest - lowest, 256u) << "each country's turn ends at the same depth of the stack";
    EXPECT_EQ(h.MyData->Game_Turn_Currenting, 2);
    p.frame();
    EXPECT_TRUE(p.card());
    EXPECT_INVARIANTS(h);
}

TEST(TurnControls, CompleteTurnAsksOrPassesByTheSwitch) {
    const struct {
        const char* setting;
        bool asks, passes;
    } cases[] = {{"YES", true, false}, {"NO", false, true}, {"maybe", false, false}};
    for (const auto& c : cases) {
        World w;
        GamePlayScr& h = w.hub();
        h.SP_Confirm_TurnComplete_OnOff = c.setting;
        h.UI_TabOn_CompleteTurn();
        EXPECT_EQ(h.SUR_P_Main->active(), c.asks) << c.setting;
        EXPECT_EQ(h.TRN_P_Main->active(), c.passes) << c.setting;
        if (c.asks) {
            EXPECT_EQ(h.SUR_P_Main_Txt->text, h._LanguageScr->SUR_P_Asks_Texts_Ss[0].str());
            EXPECT_TRUE(h.SUR_P_Butt_Yes->active());
            EXPECT_TRUE(h.SUR_P_Butt_No->active());
        }
    }
}

TEST(TurnControls, YesDropsTheUnansweredMessagesAndPassesTheTurn) {
    World w;
    GamePlayScr& h = w.hub();
    DataClass_Ctr& me = w.country(kHuman);
    me.Eve_Issue_1[0] = "peace";
    me.Eve_Issue_1[5] = "notEnoughGoldForMaintenanceOfArmy";
    h.SP_Confirm_TurnComplete_OnOff = kYES;
    h.UI_TabOn_CompleteTurn();
    h.SUR_P_TabOn_Yes();
    EXPECT_FALSE(h.SUR_P_Main->active());
    EXPECT_FALSE(h.Panels_Shadow_BG->active());
    EXPECT_TRUE(h.TRN_P_Main->active());
    EXPECT_EQ(me.Eve_Issue_1[0], kNull);
    EXPECT_EQ(me.Eve_Issue_1[5], kNull);

    World no;
    no.hub().SP_Confirm_TurnComplete_OnOff = kYES;
    no.hub().UI_TabOn_CompleteTurn();
    no.hub().SUR_P_TabOn_No();
    EXPECT_FALSE(no.hub().SUR_P_Main->active());
    EXPECT_TRUE(no.hub().Panel_Main_UI->active());
    EXPECT_FALSE(no.hub().TRN_P_Main->active());
}

}  // namespace
