// The offer kinds with arguments and the world map played by taps on the widgets' screen rectangles,
// frame by frame at 1280 x 720 on the small world: gold typed into the amount field, a technology, a
// join-war target and two regions marked on the map go into one bundle that a computer accepts; then
// the world map's region, a flag of its card's war list and the small card's Negotiations lead to the
// offer panel with that country.
#include <gtest/gtest.h>

#include "diplomacy/country_scr.h"
#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "platform/ui.h"
#include "texts/language_scr.h"
#include "ui_driver.h"

using namespace fixture;
using tabula::kNO;
using tabula::kYES;

namespace {

// Taps a widget of a scrolled view, wheeling the view towards it first while it is out of sight.
::testing::AssertionResult tap_in_view(uitest::Player& player, const tabula::Node* widget, const tabula::Node* view) {
    for (int i = 0; i < 30 && !player.can_tap(widget); ++i) player.wheel_at(player.centre_of(*view), -1);
    return player.tap(widget);
}

TEST(OfferKindsPlay, ABundleOfEveryArgumentKindSentByTapsThenTheWorldMap) {
    World w;
    GamePlayScr& h = w.hub();
    w.arcade(4);  // a computer country takes every bundle in a player's turn: the answer is known
    w.give(kMainCoast, kHuman);
    w.give(kMainInland, kHuman);
    for (DataClass_Ctr* c : {&w.country(kHuman), &w.country(kMain)})
        for (std::size_t i = 0; i < c->Ctr_Tech_Army_Line_1.size(); ++i) c->Ctr_Tech_Army_Line_1[i] = kNO;
    w.country(kHuman).Ctr_Tech_Army_Line_1[0] = kYES;
    h.TCK_P_TButts_Army_1_Line_IsBlocked[0] = kNO;
    uitest::Player player(w.scene().scene, &w.scene().tasks(), 1.0 / 120, {1280, 720});
    player.frame();
    auto settle = [&] { return player.run_until([&] { return !h.WAI_P_Main->active(); }, 1.0); };

    // The diplomacy list, the partner's row and Negotiations.
    ASSERT_TRUE(player.tap(h.CRN_B_Diplomacy_Butt->node()));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(player.tap(h.DIL_P_Country_BG[kMain]->node()));
    ASSERT_TRUE(player.tap(h.DIL_P_Negotiations_Butt->node()));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(h.DIO_P_Main->active_in_tree());
    const tabula::Node* kinds_view = h.DIO_P_OffersButts_Main->find_child("Kinds view");
    auto kind = [&](int k) {
        ASSERT_TRUE(player.tap(h.DIO_P_OfeersPanel_Button_Add->node()));
        ASSERT_TRUE(tap_in_view(player, h.DIO_P_OffersButts_GOB[static_cast<std::size_t>(k)], kinds_view)) << k;
    };

    // 300 gold typed into the amount field.
    kind(14);
    ASSERT_TRUE(h.DIO_P_Resources_Main->active_in_tree());
    ASSERT_TRUE(player.tap(h.DIO_P_Resources_Inputfield_If->node()));
    player.type("300");
    player.frame();
    EXPECT_EQ(h.DIO_P_Resources_Inputfield_If->text(), "300");
    ASSERT_TRUE(h.DIO_P_Resources_Button_Confirm->interactable);
    ASSERT_TRUE(player.tap(h.DIO_P_Resources_Button_Confirm->node()));

    // The one technology the player has and the partner lacks.
    kind(12);
    ASSERT_TRUE(h.DIO_P_TehcsButts_Main->active_in_tree());
    ASSERT_TRUE(player.tap(h.DIO_P_Tecks_1_1_TButt_butts[0]->node()));

    // A war the player joins against kEnemyAlly, from the list.
    kind(3);
    ASSERT_TRUE(settle());
    ASSERT_TRUE(h.DIO_P_CtrsList_Main->active_in_tree());
    ASSERT_TRUE(player.tap(h.DIO_P_Country_BG[kEnemyAlly]->node()));

    // Two of the player's three regions marked on the map.
    kind(10);
    ASSERT_TRUE(h.DIO_P_Map_Main->active_in_tree());
    ASSERT_TRUE(player.tap(h.DIO_P_MAP_MapRegions_button_Outlinies[kMainCoast]->node()));
    ASSERT_TRUE(player.tap(h.DIO_P_MAP_MapRegions_button_Outlinies[kMainInland]->node()));
    EXPECT_EQ(h.DIO_P_MAP_SelectedRegions_Amount_Txt->text, "2 / 3");
    ASSERT_TRUE(player.tap(h.DIO_P_Map_Main->find_child("DIO_P_MAP_P_TabOn_Confirm")));
    EXPECT_EQ(texts(h.DIO_P_ChosenOffers_Str),
              (std::vector<std::string>{"goldSend", "technologySend", "i_JoinWar", "regionSend", "Null", "Null", "Null"}));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(h.DIO_P_ChosenOffers_GOB[static_cast<std::size_t>(i)]->active_in_tree()) << i;

    // Sent and accepted.
    const int human_gold = w.country(kHuman).Ctr_Gold, main_gold = w.country(kMain).Ctr_Gold;
    ASSERT_TRUE(player.tap(h.DIO_P_OfeersPanel_Button_Send->node()));
    EXPECT_INVARIANTS(h);
    EXPECT_EQ(h.DIO_P_ChosenOffers_Result_Txt->text, h._LanguageScr->DIO_P_Result_Accepted_S.str());
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, human_gold - 300);
    EXPECT_EQ(w.country(kMain).Ctr_Gold, main_gold + 300);
    EXPECT_EQ(w.reg(kMainCoast).Reg_CurrentOwner, kMain);
    EXPECT_EQ(w.reg(kMainInland).Reg_CurrentOwner, kMain);
    EXPECT_EQ(w.reg(kHumanPort).Reg_CurrentOwner, kHuman);
    EXPECT_EQ(w.country(kMain).Ctr_Tech_Army_Line_1[0], kYES);
    EXPECT_EQ(w.country(kHuman).Octrs_War[kEnemyAlly], kYES);

    // The world map: the enemy's region, its card's war list, the small card's Negotiations.
    ASSERT_TRUE(player.tap(h.CRN_B_Map_Butt->node()));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(h.MAP_P_Main->active_in_tree());
    ASSERT_TRUE(player.tap(h.MAP_P_MapRegions_button_Outlinies[kEnemyCoast]->node()));
    EXPECT_EQ(h.MAP_P_SelectedCountry, kEnemy);
    ASSERT_TRUE(h.MAP_P_CT_Country_GOB->active_in_tree());
    ASSERT_TRUE(player.tap(h.MAP_P_CT_List_Wars_Circles[kMain]->node()));
    ASSERT_TRUE(h.MAP_P_CT_LAP_Main_P_GOB->active_in_tree());
    EXPECT_EQ(h.MAP_P_CT_LAP_Name->text, h.Ctrs_Names[kMain].str());
    ASSERT_TRUE(player.tap(h.MAP_P_CT_LAP_Negotiations_Butt));
    ASSERT_TRUE(player.run_until([&] { return !h.WAI_P_Main->active() && h.DIO_P_Main->active_in_tree(); }, 1.0));
    EXPECT_FALSE(h.MAP_P_Main->active_in_tree());
    EXPECT_EQ(h.SelectedCountry_diplomacy, kMain);
    EXPECT_EQ(h.DIO_P_CP_Name->text, h.Ctrs_Names[kMain].str());
    EXPECT_EQ(h.CRN_B_Diplomacy_Butt->color, h.Col_UI_C_Buton_Selected);
}

}  // namespace
