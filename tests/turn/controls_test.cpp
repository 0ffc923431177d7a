// The turn controls as a player uses them: taps through the scene's hit testing on the turn button,
// the confirmation dialog, Stop, Boost and the your-turn card, frame by frame.
#include <gtest/gtest.h>

#include <vector>

#include "diplomacy/country_scr.h"
#include "fixtures/invariants.h"
#include "fixtures/started_game.h"
#include "fixtures/world.h"
#include "platform/ui.h"
#include "ui_driver.h"

using namespace fixture;
using tabula::kYES;

namespace {

tabula::Node* card_start(const GamePlayScr& h) { return h.YTR_P_Main->find_child("Card")->find_child("Start"); }

TEST(TurnControlsByTaps, CompleteTurnYesStopBoostAndTheCard) {
    World w;
    GamePlayScr& h = w.hub();
    h.SP_Confirm_TurnComplete_OnOff = kYES;
    h.SP_Other_Autosave_OnOff = tabula::kNO;
    w.arcade(0);  // Stop shows outside spectator mode
    uitest::Player player(w.scene().scene, &w.scene().tasks());
    h.after_country_turn = [&h](int) { EXPECT_INVARIANTS(h); };

    // No keeps the turn.
    ASSERT_TRUE(player.tap(h.M_UI_Button_NextTurn));
    ASSERT_TRUE(h.SUR_P_Main->active());
    ASSERT_TRUE(player.tap(h.SUR_P_Butt_No));
    EXPECT_FALSE(h.SUR_P_Main->active());
    EXPECT_FALSE(h.TRN_P_Main->active());
    EXPECT_TRUE(h.Panel_Main_UI->active());

    // Yes passes it; Stop ends the pass after the computer country whose turn runs.
    ASSERT_TRUE(player.tap(h.M_UI_Button_NextTurn));
    ASSERT_TRUE(player.tap(h.SUR_P_Butt_Yes));
    ASSERT_TRUE(h.TRN_P_Main->active());
    EXPECT_FALSE(player.can_tap(h.M_UI_Button_NextTurn)) << "the turn button goes with the HUD";
    ASSERT_TRUE(player.tap(h.M_UI_Button_Stop));
    const int stopped_at = h.MyData->Game_Player_Currenting;
    ASSERT_TRUE(player.run_until([&] { return h.YTR_P_Main->active(); }, 1.0));
    EXPECT_EQ(h.YTR_P_CountryID, stopped_at);
    EXPECT_NE(stopped_at, kHuman);
    ASSERT_TRUE(player.tap(card_start(h)));
    EXPECT_TRUE(h.Panel_Main_UI->active());

    // From there on to the human country, with Boost: every remaining computer turn in one frame.
    ASSERT_TRUE(player.tap(h.M_UI_Button_NextTurn));
    ASSERT_TRUE(player.tap(h.SUR_P_Butt_Yes));
    ASSERT_TRUE(player.tap(h.M_UI_Button_Boost));
    EXPECT_EQ(h.MyData->Game_Player_Currenting, kHuman);
    ASSERT_TRUE(player.run_until([&] { return h.YTR_P_Main->active(); }, 0.1));
    EXPECT_EQ(h.YTR_P_CountryID, kHuman);
    ASSERT_TRUE(player.tap(card_start(h)));
    EXPECT_TRUE(player.can_tap(h.M_UI_Button_NextTurn));
    h.after_country_turn = nullptr;
}

// A whole pass of a real game (map 0, "2013") tapped through with Boost: every computer country that
// holds regions plays its script within the frame of the tap, with the invariant checker after every
// action (after every country's turn in the unoptimised builds); the card of the human country follows.
TEST(TurnControlsByTaps, AWholePassOfARealGameWithBoost) {
    fixture::StartedGame g(0, 0);
    ASSERT_TRUE(g);
    GamePlayScr& h = g.hub();
    h.TNT_P_TabOn_Accept_Or_Close();
    h.SP_Confirm_TurnComplete_OnOff = kYES;
    h.SP_Other_Autosave_OnOff = tabula::kNO;
    const int human = h.MyData->Game_Player_Currenting;
    std::vector<int> computers, scripts;
    for (std::size_t i = 0; i < h.Ctrs_Scrs.size(); ++i)
        if (static_cast<int>(i) != human && h.Ctrs_Scrs[i]->MyData->Ctr_Regions_Amt >= 1) computers.push_back(static_cast<int>(i));
    h.TRN_P_Script_Trace = [&](const ScriptEvent& e) {
        if (e.kind == ScriptEvent::Kind::FlagStrip) scripts.push_back(e.id);
    };
    int actions = 0;
    h.after_engine_action = [&](const TurnHub::EngineAction& a) {
        ++actions;
#ifdef NDEBUG  // the unoptimised builds check at the end of each country's turn only
        EXPECT_INVARIANTS(h) << "after " << a.text();
#else
        (void)a;
#endif
    };
    h.after_country_turn = [&](int c) { EXPECT_INVARIANTS(h) << "after the turn of " << c; };
    uitest::Player player(g.scene().scene, &g.scene().tasks());
    ASSERT_TRUE(player.tap(h.M_UI_Button_NextTurn));
    ASSERT_TRUE(player.tap(h.SUR_P_Butt_Yes));
    ASSERT_TRUE(h.TRN_P_Main->active());
    ASSERT_TRUE(player.tap(h.M_UI_Button_Boost));
    ASSERT_TRUE(player.run_until([&] { return h.YTR_P_Main->active(); }, 0.1));
    EXPECT_EQ(h.YTR_P_CountryID, human);
    EXPECT_EQ(h.MyData->Game_Turn_Currenting, 2);
    // Countries may lose their last region to one that played before them.
    EXPECT_LE(scripts.size(), computers.size());
    EXPECT_GE(scripts.size() + 5, computers.size());
    int descents = 0;
    for (std::size_t i = 1; i < scripts.size(); ++i) descents += scripts[i] < scripts[i - 1];
    EXPECT_LE(descents, 1) << "in id order from the human's country on, wrapping once";
    EXPECT_GT(scripts.front(), human);
    EXPECT_GT(actions, static_cast<int>(scripts.size()) * 10) << "the country actions of every script at least";
    h.TRN_P_Script_Trace = nullptr;
    h.after_engine_action = nullptr;
    h.after_country_turn = nullptr;
}

}  // namespace
