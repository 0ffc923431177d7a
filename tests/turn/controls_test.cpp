// The turn controls as a player uses them: taps through the scene's hit testing on the turn button,
// the confirmation dialog, Stop, Boost and the your-turn card, frame by frame.
#include <gtest/gtest.h>

#include "fixtures/invariants.h"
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

}  // namespace
