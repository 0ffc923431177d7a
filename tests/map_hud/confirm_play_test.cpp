// The turn question of a real game (map 0, "2013") as a player meets it, through the scene's hit
// testing frame by frame: the turn button asks, No and a tap beside the dialog keep the turn, Yes
// passes it.
#include <gtest/gtest.h>

#include "fixtures/started_game.h"
#include "platform/ui.h"
#include "texts/language_scr.h"
#include "ui_driver.h"

namespace {

TEST(ConfirmationPlay, TheTurnButtonAsksAndYesPassesTheTurn) {
    fixture::StartedGame game(0, 0);
    ASSERT_TRUE(game);
    GamePlayScr& h = game.hub();
    uitest::Player p(game.scene().scene, &game.scene().tasks());
    ASSERT_TRUE(p.tap(h.TNT_P_Main->find_child("Card")->find_child("Accept")));
    h.SP_Confirm_TurnComplete_OnOff = tabula::kYES;
    const int turn = h.MyData->Game_Turn_Currenting;
    const std::string& question = h._LanguageScr->SUR_P_Asks_Texts_Ss[0].str();

    // No: the dialog closes on the map.
    ASSERT_TRUE(p.tap(h.M_UI_Button_NextTurn));
    ASSERT_TRUE(h.SUR_P_Main->active());
    EXPECT_EQ(h.SUR_P_Main_Txt->text, question);
    EXPECT_FALSE(p.can_tap(h.M_UI_Button_NextTurn)) << "the HUD is under the dimmed background";
    ASSERT_TRUE(p.tap(h.SUR_P_Butt_No));
    EXPECT_FALSE(h.SUR_P_Main->active());
    EXPECT_TRUE(p.can_tap(h.M_UI_Button_NextTurn));

    // A tap on the dimmed background beside the dialog answers No.
    ASSERT_TRUE(p.tap(h.M_UI_Button_NextTurn));
    ASSERT_TRUE(h.SUR_P_Main->active());
    p.tap_at({100, 540});
    EXPECT_FALSE(h.SUR_P_Main->active());
    EXPECT_FALSE(h.Panels_Shadow_BG->active());
    EXPECT_TRUE(p.can_tap(h.M_UI_Button_NextTurn));
    EXPECT_FALSE(h.TRN_P_Main->active());

    // Yes: the turn report, and the computer countries' turns until the player's next one.
    ASSERT_TRUE(p.tap(h.M_UI_Button_NextTurn));
    ASSERT_TRUE(p.tap(h.SUR_P_Butt_Yes));
    EXPECT_FALSE(h.SUR_P_Main->active());
    EXPECT_TRUE(h.TRN_P_Main->active());
    ASSERT_TRUE(p.run_until([&] { return h.MyData->Game_Turn_Currenting == turn + 1; }, 600));
}

}  // namespace
