// The inbox between two human players, played by taps on the widgets' screen rectangles, frame by
// frame, on the small world: A sends gold and an alliance to B from the offer panel; on B's turn B taps
// the row and Accept and the alliance stands on the HUD and the map; B offers trade back; on A's next
// turn A reads the "accepted" answer and takes the rest with Accept all.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "ui/map_hud/reg_scr.h"
#include "ui_driver.h"

using namespace fixture;
using tabula::kYES;

namespace {

TEST(InboxPlay, TwoHumansOfferAnswerAndClearTheBarByTaps) {
    World w;
    GamePlayScr& h = w.hub();
    w.country(kAlly).Ctr_IsPlayer = kYES;
    h.MyData->Game_AllPlayersRegions += w.country(kAlly).Ctr_Regions_Amt;
    h.SP_Confirm_TurnComplete_OnOff = kYES;
    h.SP_Other_Autosave_OnOff = tabula::kNO;
    uitest::Player player(w.scene().scene, &w.scene().tasks(), 1.0 / 120, {1280, 720});
    player.frame();

    auto negotiate_with = [&](int partner) {
        ASSERT_TRUE(player.tap(h.CRN_B_Diplomacy_Butt->node()));
        ASSERT_TRUE(player.run_until([&] { return !h.WAI_P_Main->active(); }, 1.0));
        ASSERT_TRUE(player.tap(h.DIL_P_Country_BG[static_cast<std::size_t>(partner)]->node()));
        ASSERT_TRUE(player.tap(h.DIL_P_Negotiations_Butt->node()));
        ASSERT_TRUE(player.run_until([&] { return !h.WAI_P_Main->active() && h.DIO_P_Main->active_in_tree(); }, 1.0));
    };
    auto add_kind = [&](int k) {
        ASSERT_TRUE(player.tap(h.DIO_P_OfeersPanel_Button_Add->node()));
        ASSERT_TRUE(player.tap(h.DIO_P_OffersButts_GOB[static_cast<std::size_t>(k)]));
    };
    auto send_and_close = [&] {
        ASSERT_TRUE(player.tap(h.DIO_P_OfeersPanel_Button_Send->node()));
        ASSERT_TRUE(player.tap(h.Panel_Corner->find_child("Card")->find_child("Close")));
        ASSERT_TRUE(h.Panel_Main_UI->active());
    };
    auto pass_turn_to = [&](int next) {
        ASSERT_TRUE(player.tap(h.M_UI_Button_NextTurn));
        ASSERT_TRUE(player.tap(h.SUR_P_Butt_Yes));
        ASSERT_TRUE(player.run_until([&] { return h.YTR_P_Main->active() && h.YTR_P_CountryID == next; }, 30.0));
        ASSERT_TRUE(player.tap(h.YTR_P_Main->find_child("Card")->find_child("Start")));
        EXPECT_INVARIANTS(h);
    };
    auto slot_of = [&](int country, const char* status) {
        const DataClass_Ctr& c = w.country(country);
        for (std::size_t s = 0; s < c.Eve_Issue_1.size(); ++s)
            if (c.Eve_Issue_1[s] != "Null" && c.Eve_Offer_WhatStatus[s] == status) return static_cast<int>(s);
        return -1;
    };

    // A: an alliance from the kind buttons and 300 gold in the next slot (the amount chooser comes with
    // the sub-panels of the offer panel), sent to B.
    negotiate_with(kAlly);
    add_kind(6);
    h.DIO_P_ChosenOffers_Str[1] = "goldSend";
    h.DIO_P_ChosenOffers_Ints[1] = 300;
    h.DIO_P_Do_Refresh_Main_Three_Butts();
    send_and_close();
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, 4700);
    const int offer = slot_of(kAlly, "offers");
    ASSERT_GE(offer, 0);

    // B: the row, the dialog, Accept.
    pass_turn_to(kAlly);
    const std::size_t row = static_cast<std::size_t>(offer);
    ASSERT_TRUE(h.EVL_P_GOB[row]->active_in_tree());
    ASSERT_TRUE(h.EVL_P_ButtonsTitle->active_in_tree());
    ASSERT_TRUE(player.tap(h.EVL_P_GOB[row]));
    ASSERT_TRUE(h.DVE_P_Main->active_in_tree());
    EXPECT_EQ(h.DVE_P_Name->text, h.Ctrs_Names[kHuman].str());
    ASSERT_TRUE(h.DVE_P_Butt_Accept->interactable);
    const int gold = w.country(kAlly).Ctr_Gold;  // the turn start's income in
    ASSERT_TRUE(player.tap(h.DVE_P_Butt_Accept->node()));
    EXPECT_INVARIANTS(h);
    EXPECT_FALSE(h.DVE_P_Main->active_in_tree());
    EXPECT_FALSE(h.EVL_P_GOB[row]->active());
    EXPECT_EQ(w.country(kAlly).Octrs_Alliance[kHuman], kYES);
    EXPECT_EQ(w.country(kHuman).Octrs_Alliance[kAlly], kYES);
    EXPECT_EQ(w.country(kAlly).Ctr_Gold, gold + 300);
    EXPECT_EQ(h.M_UI_Allies_Txt->text, std::to_string(w.country(kAlly).Ctr_Allies_Amt));
    EXPECT_EQ(h.Regs_Scrs[kHumanPort]->Reg_Flag_Circle->color, h.Col_CountryCircle_Ally_Green) << "the new ally on B's map";

    // B offers trade back.
    negotiate_with(kHuman);
    add_kind(7);
    send_and_close();

    // A: the "accepted" answer, read and put away; then Accept all with Yes takes the trade offer.
    pass_turn_to(kHuman);
    const int answer = slot_of(kHuman, "accepted");
    ASSERT_GE(answer, 0);
    const std::size_t a = static_cast<std::size_t>(answer);
    EXPECT_EQ(h.EVL_P_EVE_Ico[a]->sprite, h.G_Event_Accepted_ico);
    ASSERT_TRUE(player.tap(h.EVL_P_GOB[a]));
    EXPECT_TRUE(h.DVE_P_AcceptReject_Title_Accepted->active_in_tree());
    EXPECT_FALSE(h.DVE_P_Butt_Reject->node()->active_in_tree());
    ASSERT_TRUE(player.tap(h.DVE_P_Butt_Accept->node()));
    EXPECT_FALSE(h.EVL_P_GOB[a]->active());

    ASSERT_GE(slot_of(kHuman, "offers"), 0);
    ASSERT_TRUE(player.tap(h.EVL_P_ButtonsTitle->find_child("EVL_P_Button_Accept_All")));
    ASSERT_TRUE(h.SUR_P_Main->active_in_tree());
    ASSERT_TRUE(player.tap(h.SUR_P_Butt_Yes));
    EXPECT_TRUE(h.WAI_P_Main->active());
    ASSERT_TRUE(player.run_until([&] { return !h.WAI_P_Main->active(); }, 2.0));
    EXPECT_INVARIANTS(h);
    EXPECT_EQ(w.country(kHuman).Octrs_Trade[kAlly], kYES);
    for (const tabula::Node* r : h.EVL_P_GOB) EXPECT_FALSE(r->active());
    EXPECT_EQ(h.EVL_Events_Amount, 0);
    EXPECT_FALSE(h.EVL_P_ButtonsTitle->active());
    EXPECT_TRUE(player.can_tap(h.M_UI_Button_NextTurn));
}

}  // namespace
