// The diplomacy tab played by taps on the widgets' screen rectangles, frame by frame, on the small
// world: the list opened from the corner button, a name typed and found, the row and Negotiations
// tapped, peace and then an alliance put into the bundle and sent to the enemy, the answer and the new
// relation read on both cards and on the flag circles; then back to the list.
#include <gtest/gtest.h>

#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "platform/ui.h"
#include "texts/language_scr.h"
#include "ui_driver.h"

using namespace fixture;

namespace {

TEST(DiplomacyPlay, PeaceAndAllianceSentToTheEnemyByTaps) {
    World w;
    GamePlayScr& h = w.hub();
    // The arcade switch under which a computer country takes every bundle in a player's turn: the
    // answer is known before the taps.
    w.arcade(4);
    h.Ctrs_Names[kEnemy] = "Norland";
    h.Ctrs_Names[kEnemyAlly] = "Norlandia";
    uitest::Player player(w.scene().scene, &w.scene().tasks(), 1.0 / 120, {1280, 720});
    player.frame();

    ASSERT_TRUE(player.tap(h.CRN_B_Diplomacy_Butt->node()));
    ASSERT_TRUE(player.run_until([&] { return !h.WAI_P_Main->active(); }, 1.0));
    ASSERT_TRUE(h.DIL_P_Main->active_in_tree());
    EXPECT_FALSE(h.DIL_P_Negotiations_Butt->interactable) << "nothing selected yet";

    // The name typed into the search and found: the results header, the equal name, then the longer one.
    ASSERT_TRUE(player.tap(h.DIL_P_Search_InpitField->node()));
    player.type("Norland");
    ASSERT_TRUE(player.tap(h.DIL_P_Search_Search_Butt));
    const tabula::Node* content = h.DIL_P_ListContent_Transform;
    ASSERT_GE(content->child_count(), 3);
    EXPECT_EQ(content->child(0), h.DIL_P_Country_Search_Results_BG);
    EXPECT_EQ(content->child(1), h.DIL_P_Country_BG[kEnemy]->node());
    EXPECT_EQ(content->child(2), h.DIL_P_Country_BG[kEnemyAlly]->node());
    EXPECT_TRUE(h.DIL_P_Search_Cancel_Butt->active());

    // The row selects the enemy; Negotiations opens the offer panel with the enemy's card.
    ASSERT_TRUE(player.tap(h.DIL_P_Country_BG[kEnemy]->node()));
    EXPECT_EQ(h.SelectedCountry_diplomacy, kEnemy);
    EXPECT_EQ(h.DIL_P_Country_BG[kEnemy]->color, h.Col_UI_InList_Selected);
    ASSERT_TRUE(h.DIL_P_Negotiations_Butt->interactable);
    ASSERT_TRUE(player.tap(h.DIL_P_Negotiations_Butt->node()));
    ASSERT_TRUE(player.run_until([&] { return !h.WAI_P_Main->active() && h.DIO_P_Main->active_in_tree(); }, 1.0));
    EXPECT_FALSE(h.DIL_P_Main->active_in_tree());
    EXPECT_EQ(h.DIO_P_CP_Name->text, "Norland");
    EXPECT_EQ(h.DIO_P_CP_Circle->color, h.Col_CountryCircle_Enemy_Red);
    EXPECT_TRUE(h.DIO_P_CA_List_Wars_Circles[kEnemy]->node()->active_in_tree());

    // Peace (button 2 while at war), then the alliance (button 6): two items.
    ASSERT_TRUE(player.tap(h.DIO_P_OfeersPanel_Button_Add->node()));
    ASSERT_TRUE(h.DIO_P_OffersButts_Main->active_in_tree());
    EXPECT_FALSE(h.DIO_P_OffersButts_GOB[1]->active()) << "no war offered to an enemy";
    ASSERT_TRUE(player.tap(h.DIO_P_OffersButts_GOB[2]));
    ASSERT_TRUE(h.DIO_P_Offers_Main->active_in_tree());
    ASSERT_TRUE(player.tap(h.DIO_P_OfeersPanel_Button_Add->node()));
    ASSERT_TRUE(player.tap(h.DIO_P_OffersButts_GOB[6]));
    EXPECT_EQ(h.DIO_P_ChosenOffers_Str[0], "peace");
    EXPECT_EQ(h.DIO_P_ChosenOffers_Str[1], "alliance");
    EXPECT_EQ(h.DIO_P_ChosenOffers_Txt[1]->text, h.DIO_P_OffersButts_Txt[6]->text);
    EXPECT_TRUE(h.DIO_P_ChosenOffers_GOB[1]->active_in_tree());
    EXPECT_FALSE(h.DIO_P_ChosenOffers_Result_GOB->active_in_tree());

    // Sent and accepted: the answer on the result line, the bundle emptied, the relation changed.
    ASSERT_TRUE(h.DIO_P_OfeersPanel_Button_Send->interactable);
    ASSERT_TRUE(player.tap(h.DIO_P_OfeersPanel_Button_Send->node()));
    EXPECT_INVARIANTS(h);
    EXPECT_TRUE(h.DIO_P_ChosenOffers_Result_GOB->active_in_tree());
    EXPECT_EQ(h.DIO_P_ChosenOffers_Result_Txt->text, h._LanguageScr->DIO_P_Result_Accepted_S.str());
    EXPECT_EQ(h.DIO_P_ChosenOffers_Str[0], tabula::kNull);
    EXPECT_FALSE(h.DIO_P_ChosenOffers_GOB[0]->active());
    EXPECT_FALSE(h.DIO_P_OfeersPanel_Button_Send->interactable);
    EXPECT_NE(w.country(kHuman).Octrs_War[kEnemy], tabula::kYES);
    EXPECT_EQ(w.country(kHuman).Octrs_Alliance[kEnemy], tabula::kYES);
    EXPECT_EQ(w.country(kEnemy).Octrs_Alliance[kHuman], tabula::kYES);
    // Both cards: each in the other's allies, no longer in its wars.
    EXPECT_TRUE(h.DIO_P_CA_List_Allies_Circles[kEnemy]->node()->active_in_tree());
    EXPECT_FALSE(h.DIO_P_CA_List_Wars_Circles[kEnemy]->node()->active_in_tree());
    EXPECT_TRUE(h.DIO_P_CP_List_Allies_Circles[kHuman]->node()->active_in_tree());
    EXPECT_FALSE(h.DIO_P_CP_List_Wars_Circles[kHuman]->node()->active_in_tree());
    EXPECT_EQ(h.DIO_P_CA_List_Allies_Circles[kEnemy]->color, h.Col_CountryCircle_Ally_Green);
    EXPECT_EQ(h.DIO_P_CP_Circle->color, h.Col_CountryCircle_Ally_Green);

    // Back to the list: the selection kept, the partner's circle in the ally colour.
    ASSERT_TRUE(player.tap(h.DIO_P_Main->find_child("DIO_P_TabOn_Back")));
    ASSERT_TRUE(player.run_until([&] { return !h.WAI_P_Main->active() && h.DIL_P_Main->active_in_tree(); }, 1.0));
    EXPECT_FALSE(h.DIO_P_Main->active_in_tree());
    EXPECT_EQ(h.SelectedCountry_diplomacy, kEnemy);
    EXPECT_EQ(h.DIL_P_Country_BG[kEnemy]->color, h.Col_UI_InList_Selected);
    EXPECT_EQ(h.DIL_P_Country_Circles[kEnemy]->color, h.Col_CountryCircle_Ally_Green);
    EXPECT_TRUE(h.DIL_P_MapDipStatus_BG->active_in_tree());
    EXPECT_TRUE(player.can_tap(h.DIL_P_Negotiations_Butt->node()));
    EXPECT_INVARIANTS(h);
}

}  // namespace
