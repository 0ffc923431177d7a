// The diplomacy tab of a real game on the SDL backend, the way a player meets it: the corner button
// opens the list, a typed name is found, its row selects the country on the mini-map, Negotiations
// opens the offer panel, the kind buttons add three items, Send writes the answer on the result line.
// Mouse clicks and typed text go through SDL's event queue; each screen is written under
// build/<type>/review/diplomacy/. Skipped, saying why, when no video driver starts.
#include <gtest/gtest.h>

#include <string>

#include "diplomacy/country_scr.h"
#include "records/gameplay_scene.h"
#include "review_game.h"
#include "sdl_review.h"

namespace {

struct Window {
    int width, height;
};

class DiplomacyReview : public ::testing::TestWithParam<Window> {};

bool plain_name(const std::string& name) {
    if (name.size() < 4) return false;
    for (unsigned char c : name)
        if (c >= 0x80) return false;
    return true;
}

TEST_P(DiplomacyReview, ListSearchBundleAndAnswerByMouseAndKeys) {
    const Window size = GetParam();
    review::Session s(size.width, size.height);
    if (!s.ok()) GTEST_SKIP() << s.why();
    const std::string group = "diplomacy";

    // A game of map 0's scenario "2013" for the owner of region 0, saved in slot 1 and opened from it.
    review::SavedGame game;  // after the session: its scenes end first
    ASSERT_TRUE(game.open(s));
    GamePlayScr& h = game.hub();
    s.frames(2);
    const int p = h.MyData->Game_Player_Currenting;
    auto wait = [&] { ASSERT_TRUE(game.settle(s)); };

    // A partner at peace with the player, with regions and a name typed in plain letters.
    int partner = -1;
    for (int i = 0; i < static_cast<int>(h.Ctrs_Scrs.size()) && partner < 0; ++i) {
        const DataClass_Ctr& c = *h.Ctrs_Scrs[static_cast<std::size_t>(i)]->MyData;
        if (i != p && c.Ctr_Regions_Amt > 0 && c.Octrs_War[static_cast<std::size_t>(p)] != tabula::kYES &&
            plain_name(h.Ctrs_Names[static_cast<std::size_t>(i)].str()))
            partner = i;
    }
    ASSERT_GE(partner, 0);
    const std::string name = h.Ctrs_Names[static_cast<std::size_t>(partner)].str();

    ASSERT_TRUE(s.click(h.CRN_B_Diplomacy_Butt->node()));
    wait();
    ASSERT_TRUE(h.DIL_P_Main->active_in_tree());
    s.shot(group, "list");

    // The name typed and found.
    ASSERT_TRUE(s.click(h.DIL_P_Search_InpitField->node()));
    s.type(name);
    ASSERT_TRUE(s.click(h.DIL_P_Search_Search_Butt));
    s.frames(2);
    EXPECT_TRUE(h.DIL_P_Country_Search_Results_BG->active());
    EXPECT_EQ(h.DIL_P_ListContent_Transform->child(1), h.DIL_P_Country_BG[static_cast<std::size_t>(partner)]->node());
    s.shot(group, "search-result");

    // Its row selected: the mini-map in its relations, the status card, Negotiations on.
    ASSERT_TRUE(s.click(h.DIL_P_Country_BG[static_cast<std::size_t>(partner)]->node()));
    s.frames(2);
    EXPECT_EQ(h.SelectedCountry_diplomacy, partner);
    EXPECT_TRUE(h.DIL_P_MapDipStatus_BG->active());
    s.shot(group, "list-selected");

    // The offer panel and its kind buttons.
    ASSERT_TRUE(s.click(h.DIL_P_Negotiations_Butt->node()));
    wait();
    ASSERT_TRUE(h.DIO_P_Main->active_in_tree());
    s.shot(group, "offer-empty");
    ASSERT_TRUE(s.click(h.DIO_P_OfeersPanel_Button_Add->node()));
    s.frames(2);
    ASSERT_TRUE(h.DIO_P_OffersButts_Main->active_in_tree());
    s.shot(group, "kinds");

    // Three items of the kinds added at once (buttons 5 to 9), each from the kind buttons.
    int items = 0;
    for (int k = 9; k >= 5 && items < 3; --k) {
        if (!h.DIO_P_OffersButts_Main->active_in_tree()) {
            ASSERT_TRUE(s.click(h.DIO_P_OfeersPanel_Button_Add->node()));
            s.frames(2);
        }
        const tabula::Node* kind = h.DIO_P_OffersButts_GOB[static_cast<std::size_t>(k)];
        const tabula::Button* button = kind->get<tabula::Button>();
        if (!kind->active() || !button || !button->interactable) continue;
        ASSERT_TRUE(s.click(kind)) << k;
        s.frames(2);
        ++items;
    }
    ASSERT_EQ(items, 3);
    if (h.DIO_P_OffersButts_Main->active_in_tree()) {
        ASSERT_TRUE(s.click(h.DIO_P_OffersButts_Main->find_child("DIO_P_TabOn_OfferButt_Close")));
    }
    s.frames(2);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(h.DIO_P_ChosenOffers_GOB[static_cast<std::size_t>(i)]->active()) << i;
    s.shot(group, "bundle-three");

    // Sent: the answer on the result line.
    ASSERT_TRUE(s.click(h.DIO_P_OfeersPanel_Button_Send->node()));
    s.frames(2);
    EXPECT_TRUE(h.DIO_P_ChosenOffers_Result_GOB->active_in_tree());
    EXPECT_FALSE(h.DIO_P_ChosenOffers_Result_Txt->text.empty());
    s.shot(group, "answer");

    // Back to the list, the selection kept.
    ASSERT_TRUE(s.click(h.DIO_P_Main->find_child("DIO_P_TabOn_Back")));
    wait();
    EXPECT_TRUE(h.DIL_P_Main->active_in_tree());
    EXPECT_EQ(h.SelectedCountry_diplomacy, partner);
    s.shot(group, "back");

    // The corner panel's close button stays in reach over the list's mini-map and its zoom.
    ASSERT_TRUE(s.click(h.Panel_Corner->find_child("Card")->find_child("Close")));
    s.frames(2);
    EXPECT_FALSE(h.Panel_Corner->active());
}

INSTANTIATE_TEST_SUITE_P(Windows, DiplomacyReview, ::testing::Values(Window{1280, 720}, Window{1920, 1080}),
                         [](const ::testing::TestParamInfo<Window>& i) {
                             return std::to_string(i.param.width) + "x" + std::to_string(i.param.height);
                         });

}  // namespace
