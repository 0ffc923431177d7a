// The diplomacy tab on the small world: the order of the rows under each filter, the search around its
// headers, the selection by row and by mini-map region, the mini-map's relation colours and the
// status card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/world.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "texts/language_scr.h"
#include "ui/diplomacy/country_list.h"

using namespace fixture;

namespace {

void open_tab(World& w) {
    w.hub().CRN_Button_Diplomacy();
    w.scene().tasks().run_until_idle();
}

// The list content's children in order: country ids for rows, -1 the results header, -2 the other
// countries', -3 nothing found.
std::vector<int> order(const GamePlayScr& h) {
    std::vector<int> out;
    const tabula::Node* content = h.DIL_P_ListContent_Transform;
    for (int k = 0; k < content->child_count(); ++k) {
        const tabula::Node* c = content->child(k);
        int id = c == h.DIL_P_Country_Search_Results_BG ? -1 : c == h.DIL_P_Country_Search_Other_BG ? -2 : -3;
        for (std::size_t i = 0; i < h.DIL_P_Country_BG.size(); ++i)
            if (h.DIL_P_Country_BG[i]->node() == c) id = static_cast<int>(i);
        out.push_back(id);
    }
    return out;
}
std::vector<int> rows_only(const GamePlayScr& h) {
    std::vector<int> out;
    for (int id : order(h))
        if (id >= 0) out.push_back(id);
    return out;
}

void tap_row(GamePlayScr& h, int i) {
    h.DIL_P_Country_Outlines[static_cast<std::size_t>(i)]->enabled = true;
    h.UI_TabOn_D_ListCountry();
}
void tap_region(GamePlayScr& h, int r) {
    h.DIL_P_MapRegions_button_Outlinies[static_cast<std::size_t>(r)]->enabled = true;
    h.DIL_P_Map_TabOn_Region();
}
FilterMark mark(const GamePlayScr& h, int filter) { return filter_mark(h.DIL_P_Filters()[static_cast<std::size_t>(filter)]); }

TEST(DiplomacyList, EachFilterCyclesAndOrdersTiedKeysByCountryId) {
    World w;
    GamePlayScr& h = w.hub();
    // Keys of countries 0..9; country 8 holds no region (its row is hidden but still ordered); the
    // armies of country 6 lie above the map's 12 regions, so its row never moves under that filter.
    const int armies[kCountries] = {1, 5, 0, 2, 2, 0, 13, 0, 0, 1};
    const int attitudes[kCountries] = {100, -100, 0, 0, 5, -100, 0, 0, 0, 0};
    for (int i = 0; i < kCountries; ++i) {
        w.country(i).Ctr_Armies_Amt = armies[i];
        w.country(i).Octrs_Attitudes[kHuman] = attitudes[i];
    }
    open_tab(w);
    for (int f : {kFilterRegions, kFilterArmies, kFilterAttitude}) EXPECT_EQ(mark(h, f), FilterMark::Off);
    EXPECT_EQ(rows_only(h), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // Regions 2, 3, 1, 1, 1, 1, 1, 1, 0, 1.
    h.DIL_P_TabOn_Filter_Regs();
    EXPECT_EQ(mark(h, kFilterRegions), FilterMark::Up);
    EXPECT_EQ(rows_only(h), (std::vector<int>{1, 0, 2, 3, 4, 5, 6, 7, 9, 8}));
    h.DIL_P_TabOn_Filter_Regs();
    EXPECT_EQ(mark(h, kFilterRegions), FilterMark::Down);
    EXPECT_EQ(rows_only(h), (std::vector<int>{8, 9, 7, 6, 5, 4, 3, 2, 0, 1}));
    h.DIL_P_TabOn_Filter_Regs();
    EXPECT_EQ(mark(h, kFilterRegions), FilterMark::Off);
    EXPECT_EQ(rows_only(h), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    h.DIL_P_TabOn_Filter_Armies();
    EXPECT_EQ(rows_only(h), (std::vector<int>{6, 1, 3, 4, 0, 9, 2, 5, 7, 8}));

    // The attitude filter takes over and the armies filter goes Off; +-100 are ordered too.
    h.DIL_P_TabOn_Filter_Attitude();
    EXPECT_EQ(mark(h, kFilterArmies), FilterMark::Off);
    EXPECT_EQ(mark(h, kFilterAttitude), FilterMark::Up);
    EXPECT_EQ(rows_only(h), (std::vector<int>{0, 4, 2, 3, 6, 7, 8, 9, 1, 5}));
    h.DIL_P_TabOn_Filter_Attitude();
    EXPECT_EQ(rows_only(h), (std::vector<int>{5, 1, 9, 8, 7, 6, 3, 2, 4, 0}));

    // The filters are kept: the next opening lists in the same order.
    h.CRN_Button_Close();
    open_tab(w);
    EXPECT_EQ(mark(h, kFilterAttitude), FilterMark::Down);
    EXPECT_EQ(rows_only(h), (std::vector<int>{5, 1, 9, 8, 7, 6, 3, 2, 4, 0}));
}

TEST(DiplomacyList, RowsShowTheCountriesWithRegionsInTheirRelationColours) {
    World w;
    GamePlayScr& h = w.hub();
    w.trade(kHuman, kTrader);
    w.alliance(kHuman, kAlly);
    w.vassal(kOneRegion, kHuman);
    w.attitudes(kEnemy, kHuman, -37);
    open_tab(w);
    EXPECT_TRUE(h.DIL_P_Main->active_in_tree());
    EXPECT_EQ(h.CRN_B_Diplomacy_Butt->color, h.Col_UI_C_Buton_Selected);
    EXPECT_EQ(h.SelectedCountry_diplomacy, -1);
    EXPECT_FALSE(h.DIL_P_Country_BG[kDead]->node()->active());
    // Nine rows of 32 and 67 for the headers and the margin.
    EXPECT_FLOAT_EQ(h.DIL_P_ListContent_Transform->get<tabula::Layout>()->size.y, 9 * 32 + 67);
    EXPECT_EQ(h.DIL_P_Country_Regs[kMain]->text, "3");
    EXPECT_EQ(h.DIL_P_Country_Attitudes[kEnemy]->text, std::to_string(w.country(kEnemy).Octrs_Attitudes[kHuman]));
    const struct {
        int country;
        tabula::Color GamePlayScr::*bg;
        tabula::Color GamePlayScr::*circle;
    } rows[] = {{kOneRegion, &GamePlayScr::Col_UI_InList_Vassal, &GamePlayScr::Col_CountryCircle_Vassal_Green},
                {kAlly, &GamePlayScr::Col_UI_InList_Ally, &GamePlayScr::Col_CountryCircle_Ally_Green},
                {kTrader, &GamePlayScr::Col_UI_InList_Trade, &GamePlayScr::Col_CountryCircle_Trade_White},
                {kEnemy, &GamePlayScr::Col_UI_InList_Enemy, &GamePlayScr::Col_CountryCircle_Enemy_Red},
                {kNeutral, &GamePlayScr::Col_UI_InList_Neutra, &GamePlayScr::Col_CountryCircle_Neutra_White},
                {kHuman, &GamePlayScr::Col_UI_InList_Ally, &GamePlayScr::Col_CountryCircle_Ally_Green}};
    for (const auto& r : rows) {
        EXPECT_EQ(h.DIL_P_Country_BG[r.country]->color, h.*r.bg) << r.country;
        EXPECT_EQ(h.DIL_P_Country_Circles[r.country]->color, h.*r.circle) << r.country;
    }
}

TEST(DiplomacyList, SearchListsEqualNamesFirstThenPrefixesAndCancelRestoresTheFilterOrder) {
    World w;
    GamePlayScr& h = w.hub();
    const char* names[kCountries] = {"Gala", "Gal", "Galia", "Mira", "Galgo", "Noa", "Ola", "Pera", "Gal", "Gale"};
    for (int i = 0; i < kCountries; ++i) h.Ctrs_Names[static_cast<std::size_t>(i)] = names[i];
    open_tab(w);
    h.DIL_P_TabOn_Filter_Regs();  // regions UP: 1, 0, 2, 3, 4, 5, 6, 7, 9, 8
    h.DIL_P_Search_InpitField->set_text("Gal");
    h.DIL_P_Search_butt_Find();
    // The equal name, then the names it begins with, higher ids first; country 8 (no region) is never
    // found although its name is equal.
    const std::vector<int> got = order(h);
    ASSERT_GE(got.size(), 7u);
    EXPECT_EQ(std::vector<int>(got.begin(), got.begin() + 7), (std::vector<int>{-1, 1, 9, 4, 2, 0, -2}));
    EXPECT_TRUE(h.DIL_P_Country_Search_Results_BG->active());
    EXPECT_TRUE(h.DIL_P_Country_Search_Other_BG->active());
    EXPECT_FALSE(h.DIL_P_Country_Search_NothingFound_BG->active());
    EXPECT_TRUE(h.DIL_P_Search_Cancel_Butt->active());
    EXPECT_FALSE(h.DIL_P_Search_Search_Butt->active());

    h.DIL_P_Search_butt_Cancel();
    EXPECT_EQ(rows_only(h), (std::vector<int>{1, 0, 2, 3, 4, 5, 6, 7, 9, 8}));
    EXPECT_EQ(h.DIL_P_Search_InpitField->text(), "");
    EXPECT_EQ(h.DIL_P_Search_InpitField->placeholder->text, h._LanguageScr->OTH_Txt_Find_S.str());
    for (const tabula::Node* header : {h.DIL_P_Country_Search_Results_BG, h.DIL_P_Country_Search_Other_BG, h.DIL_P_Country_Search_NothingFound_BG})
        EXPECT_FALSE(header->active());
    EXPECT_TRUE(h.DIL_P_Search_Search_Butt->active());

    // Nothing found: only the nothing-found header, first.
    h.DIL_P_Search_InpitField->set_text("Xyz");
    h.DIL_P_Search_butt_Find();
    EXPECT_EQ(order(h).front(), -3);
    EXPECT_TRUE(h.DIL_P_Country_Search_NothingFound_BG->active());
    EXPECT_FALSE(h.DIL_P_Country_Search_Results_BG->active());
}

TEST(DiplomacyList, SelectionByRowAndByRegion) {
    World w;
    GamePlayScr& h = w.hub();
    open_tab(w);
    auto negotiable = [&h] { return h.DIL_P_Negotiations_Butt->interactable; };
    EXPECT_FALSE(negotiable());
    EXPECT_TRUE(h.DIL_P_MapTip_BG->active());

    tap_row(h, kMain);
    EXPECT_EQ(h.SelectedCountry_diplomacy, kMain);
    EXPECT_TRUE(negotiable());
    EXPECT_TRUE(h.DIL_P_MapDipStatus_BG->active());
    EXPECT_FALSE(h.DIL_P_MapTip_BG->active());
    EXPECT_EQ(h.DIL_P_Country_BG[kMain]->color, h.Col_UI_InList_Selected);
    // The mini-map seen from kMain.
    const struct {
        int region;
        tabula::Color GamePlayScr::*colour;
    } regions[] = {{kMainCoast, &GamePlayScr::Col_UI_Map_Self},      {kAllyCoast, &GamePlayScr::Col_UI_Map_Ally},
                   {kTraderCoast, &GamePlayScr::Col_UI_Map_Trade},   {kVassalCoast, &GamePlayScr::Col_UI_Map_Vassal},
                   {kEnemyCoast, &GamePlayScr::Col_UI_Map_Enemy},    {kNeutralInland, &GamePlayScr::Col_UI_Map_Neutral}};
    for (const auto& r : regions) EXPECT_EQ(h.DIL_P_MapRegions[r.region]->color, h.*r.colour) << r.region;
    EXPECT_EQ(h.DIL_P_MapDipStatus_Wars_txt->text, std::to_string(w.country(kMain).Ctr_Enemies_Amt));
    EXPECT_FALSE(h.DIL_P_MapDipStatus_OwnerCircle_ico->node()->active());

    // Another row: the first gets its colours back.
    tap_row(h, kTrader);
    EXPECT_EQ(h.SelectedCountry_diplomacy, kTrader);
    EXPECT_EQ(h.DIL_P_Country_BG[kMain]->color, h.Col_UI_InList_Neutra);
    // The same row again clears the selection: map colours, tip, Negotiations off.
    tap_row(h, kTrader);
    EXPECT_EQ(h.SelectedCountry_diplomacy, -1);
    EXPECT_EQ(h.SelectedCountry_diplomacy_Previous, kTrader);
    EXPECT_FALSE(negotiable());
    EXPECT_TRUE(h.DIL_P_MapTip_BG->active());
    for (int r = 0; r < kRegions; ++r) EXPECT_EQ(h.DIL_P_MapRegions[r]->color, h.Regs_Areas_Colors[r]->color) << r;

    // The player's own row shows its card but cannot be negotiated with.
    tap_row(h, kHuman);
    EXPECT_TRUE(h.DIL_P_MapDipStatus_BG->active());
    EXPECT_FALSE(negotiable());

    // A region selects its owner; a region of the selected country clears the selection.
    tap_region(h, kMainPort);
    EXPECT_EQ(h.SelectedCountry_diplomacy, kMain);
    tap_region(h, kMainInland);
    EXPECT_EQ(h.SelectedCountry_diplomacy, -1);
    // A tap that finds no outline on changes nothing.
    h.DIL_P_Map_TabOn_Region();
    h.UI_TabOn_D_ListCountry();
    EXPECT_EQ(h.SelectedCountry_diplomacy, -1);
}

TEST(DiplomacyList, AVassalsCardCountsItsOverlordAmongItsAlliesAndThePlayersOverlordShowsAsAlly) {
    World w;
    GamePlayScr& h = w.hub();
    w.vassal(kHuman, kNeutral);
    w.war(kHuman, kNeutral);  // whatever the arrays say, the overlord's row is in the ally colours
    open_tab(w);
    EXPECT_EQ(h.DIL_P_Country_BG[kNeutral]->color, h.Col_UI_InList_Ally);
    EXPECT_EQ(h.DIL_P_Country_Circles[kNeutral]->color, h.Col_CountryCircle_Ally_Green);
    tap_row(h, kNeutral);
    EXPECT_EQ(h.DIL_P_Country_BG[kNeutral]->color, h.Col_UI_InList_Selected);
    EXPECT_EQ(h.DIL_P_Country_Circles[kNeutral]->color, h.Col_CountryCircle_Ally_Green);

    tap_row(h, kVassal);  // kMain's vassal; kMain holds regions
    EXPECT_EQ(h.DIL_P_MapDipStatus_Allies_txt->text, std::to_string(w.country(kVassal).Ctr_Allies_Amt + 1));
    EXPECT_TRUE(h.DIL_P_MapDipStatus_OwnerCircle_ico->node()->active());
    EXPECT_EQ(h.DIL_P_MapDipStatus_OwnerFlag_ico->sprite, h.Ctrs_Flags_and_Colors[kMain]->sprite);
    EXPECT_EQ(h.DIL_P_MapRegions[kMainCoast]->color, h.Col_UI_Map_Ally);
    // Leaving the overlord's row restores the ally colours, not the war colours.
    EXPECT_EQ(h.DIL_P_Country_BG[kNeutral]->color, h.Col_UI_InList_Ally);
}

TEST(DiplomacyList, TheZoomSliderScalesTheMiniMapOnWholeSteps) {
    World w;
    GamePlayScr& h = w.hub();
    h.DIL_P_Map_ZoomingBySlider(8);
    EXPECT_FLOAT_EQ(h.DIL_P_Map_Transform->local_scale.x, 4.75f);
    h.DIL_P_Map_ZoomingBySlider(2.5f);
    EXPECT_FLOAT_EQ(h.DIL_P_Map_Transform->local_scale.x, 4.75f);
    h.DIL_P_Map_ZoomingBySlider(0);
    EXPECT_FLOAT_EQ(h.DIL_P_Map_Transform->local_scale.y, 1.0f);
}

TEST(DiplomacyList, TheCornerButtonIsIgnoredUnderTheWaitPanel) {
    World w;
    GamePlayScr& h = w.hub();
    h.WAI_P_Main->set_active(true);
    h.CRN_Button_Diplomacy();
    w.scene().tasks().run_until_idle();
    EXPECT_FALSE(h.DIL_P_Main->active());
}

}  // namespace
