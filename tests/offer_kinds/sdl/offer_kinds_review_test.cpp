// The offer kinds with arguments and the world map of a real game on the SDL backend, the way a
// player meets them: the technology chooser, the amount panel with a typed amount, the join-war list,
// the region map with two regions marked, the bundle they make, the world map, a chosen country's
// card and a small card opened from its lists. Mouse clicks and typed text go through SDL's event
// queue; each screen is written under build/<type>/review/offers/. Skipped, saying why, when no video
// driver starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diplomacy/country_scr.h"
#include "ui/map_hud/reg_scr.h"
#include "records/gameplay_scene.h"
#include "review_game.h"
#include "sdl_review.h"

namespace {

struct Window {
    int width, height;
};

class OfferKindsReview : public ::testing::TestWithParam<Window> {};

bool plain_name(const std::string& name) {
    if (name.size() < 4) return false;
    for (unsigned char c : name)
        if (c >= 0x80) return false;
    return true;
}

// The first of the widgets a click reaches (some small map regions are covered by their neighbours
// at their centres), clicked; -1 when none.
int click_first(review::Session& s, const std::vector<const tabula::Node*>& widgets, int skip = -1) {
    for (std::size_t i = 0; i < widgets.size(); ++i)
        if (static_cast<int>(i) != skip && s.click(widgets[i])) return static_cast<int>(i);
    return -1;
}

TEST_P(OfferKindsReview, ChooserAmountJoinWarRegionsAndTheWorldMapByMouseAndKeys) {
    const Window size = GetParam();
    review::Session s(size.width, size.height);
    if (!s.ok()) GTEST_SKIP() << s.why();
    const std::string group = "offers";

    review::SavedGame game;  // after the session: its scenes end first
    ASSERT_TRUE(game.open(s));
    GamePlayScr& h = game.hub();
    s.frames(2);
    const int p = h.MyData->Game_Player_Currenting;
    auto wait = [&] { ASSERT_TRUE(game.settle(s)); };
    auto record = [&](int i) -> DataClass_Ctr& { return *h.Ctrs_Scrs[static_cast<std::size_t>(i)]->MyData; };

    // A partner at peace with the player, with allies or enemies of its own, named in plain letters.
    int partner = -1;
    for (int i = 0; i < static_cast<int>(h.Ctrs_Scrs.size()) && partner < 0; ++i) {
        const DataClass_Ctr& c = record(i);
        if (i != p && c.Ctr_Regions_Amt > 1 && c.Octrs_War[static_cast<std::size_t>(p)] != tabula::kYES &&
            c.Ctr_Allies_Amt + c.Ctr_Enemies_Amt + c.Ctr_Trades_Amt > 0 && plain_name(h.Ctrs_Names[static_cast<std::size_t>(i)].str()))
            partner = i;
    }
    ASSERT_GE(partner, 0);
    // Two technologies of the first army line the player has and the partner lacks.
    for (int i = 0; i < 2; ++i) {
        record(p).Ctr_Tech_Army_Line_1[static_cast<std::size_t>(i)] = tabula::kYES;
        record(partner).Ctr_Tech_Army_Line_1[static_cast<std::size_t>(i)] = tabula::kNO;
    }

    // The offer panel with the partner: its name typed into the list's search, its row, Negotiations.
    ASSERT_TRUE(s.click(h.CRN_B_Diplomacy_Butt->node()));
    wait();
    ASSERT_TRUE(s.click(h.DIL_P_Search_InpitField->node()));
    s.type(h.Ctrs_Names[static_cast<std::size_t>(partner)].str());
    ASSERT_TRUE(s.click(h.DIL_P_Search_Search_Butt));
    s.frames(2);
    ASSERT_TRUE(s.click(h.DIL_P_Country_BG[static_cast<std::size_t>(partner)]->node()));
    ASSERT_TRUE(s.click(h.DIL_P_Negotiations_Butt->node()));
    wait();
    ASSERT_TRUE(h.DIO_P_Main->active_in_tree());
    const tabula::Node* kinds_view = h.DIO_P_OffersButts_Main->find_child("Kinds view");
    auto kind = [&](int k) {
        ASSERT_TRUE(s.click(h.DIO_P_OfeersPanel_Button_Add->node()));
        s.frames(1);
        const tabula::Node* button = h.DIO_P_OffersButts_GOB[static_cast<std::size_t>(k)];
        const tabula::Vec2 over = tabula::screen_rect(*kinds_view->get<tabula::Layout>(), {size.width, size.height}).center();
        for (int i = 0; i < 12 && !s.click(button); ++i) s.wheel_at(over, -1);
        s.frames(2);
    };

    // The technology chooser.
    kind(12);
    ASSERT_TRUE(h.DIO_P_TehcsButts_Main->active_in_tree());
    EXPECT_TRUE(h.DIO_P_Tecks_1_1_TButt_butts[0]->node()->active());
    s.shot(group, "chooser");
    ASSERT_TRUE(s.click(h.DIO_P_Tecks_1_1_TButt_butts[1]->node()));
    s.frames(2);

    // The amount panel with 250 typed.
    kind(14);
    ASSERT_TRUE(h.DIO_P_Resources_Main->active_in_tree());
    ASSERT_TRUE(s.click(h.DIO_P_Resources_Inputfield_If->node()));
    s.type("250");
    s.frames(2);
    EXPECT_EQ(h.DIO_P_Resources_Inputfield_If->text(), "250");
    s.shot(group, "amount");
    ASSERT_TRUE(s.click(h.DIO_P_Resources_Button_Confirm->node()));
    s.frames(2);

    // The join-war list, and a target from it.
    kind(3);
    wait();
    ASSERT_TRUE(h.DIO_P_CtrsList_Main->active_in_tree());
    s.shot(group, "join-war-list");
    std::vector<const tabula::Node*> rows;
    for (int c = 0; c < h.DIO_P_ListContent_Transform->child_count(); ++c) {
        const tabula::Node* row = h.DIO_P_ListContent_Transform->child(c);
        if (row->active() && row->get<tabula::Button>()) rows.push_back(row);
    }
    ASSERT_GE(click_first(s, rows), 0);
    s.frames(2);

    // The region map with regions of the player marked (two, or all but one of fewer).
    kind(10);
    ASSERT_TRUE(h.DIO_P_Map_Main->active_in_tree());
    std::vector<const tabula::Node*> mine;
    for (std::size_t r = 0; r < h.Regs_Scrs.size(); ++r)
        if (h.Regs_Scrs[r]->MyData->Reg_CurrentOwner == p) mine.push_back(h.DIO_P_MAP_MapRegions_button_Outlinies[r]->node());
    ASSERT_GE(mine.size(), 2u);
    const int first = click_first(s, mine);
    ASSERT_GE(first, 0);
    if (mine.size() > 2) {
        ASSERT_GE(click_first(s, mine, first), 0);
    }
    s.frames(2);
    EXPECT_EQ(h.DIO_P_MAP_SelectedRegions_Amount, mine.size() > 2 ? 2 : 1);
    s.shot(group, "region-map");
    // Zoomed in by the slider (its handle dragged up a third of the track) and the map dragged to
    // bring the marked region to the middle of the view.
    const tabula::Screen screen{size.width, size.height};
    auto centre = [&](const tabula::Node* n) { return tabula::screen_rect(*n->get<tabula::Layout>(), screen).center(); };
    const tabula::Vec2 marked = centre(mine[static_cast<std::size_t>(first)]);
    const tabula::Node* view = h.DIO_P_MAP_Transform->parent();
    const tabula::Vec2 middle = centre(view);
    const tabula::Rect track = tabula::screen_rect(*h.DIO_P_MAP_Map_Slider->node()->get<tabula::Layout>(), screen);
    const tabula::Vec2 handle = centre(h.DIO_P_MAP_Map_Slider->handle_rect->node());
    s.drag(handle, handle + tabula::Vec2{0, track.h * 0.34f}, 10);
    s.frames(2);
    const float zoom = h.DIO_P_MAP_Transform->local_scale.x;
    EXPECT_GT(zoom, 1.5f);
    s.drag(middle, middle - (marked - middle) * zoom, 20);
    s.frames(2);
    s.shot(group, "region-map-zoomed");
    ASSERT_TRUE(s.click(h.DIO_P_Map_Main->find_child("DIO_P_MAP_P_TabOn_Confirm")));
    s.frames(2);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(h.DIO_P_ChosenOffers_GOB[static_cast<std::size_t>(i)]->active()) << i;
    s.shot(group, "bundle");

    // The world map, the partner chosen on it, and a small card from its lists.
    ASSERT_TRUE(s.click(h.CRN_B_Map_Butt->node()));
    wait();
    ASSERT_TRUE(h.MAP_P_Main->active_in_tree());
    s.shot(group, "world-map");
    std::vector<const tabula::Node*> theirs;
    for (std::size_t r = 0; r < h.Regs_Scrs.size(); ++r)
        if (h.Regs_Scrs[r]->MyData->Reg_CurrentOwner == partner) theirs.push_back(h.MAP_P_MapRegions_button_Outlinies[r]->node());
    ASSERT_GE(click_first(s, theirs), 0);
    s.frames(2);
    ASSERT_EQ(h.MAP_P_SelectedCountry, partner);
    s.shot(group, "world-map-card");
    std::vector<const tabula::Node*> entries;
    for (const auto* list : {&h.MAP_P_CT_List_Allies_Circles, &h.MAP_P_CT_List_Wars_Circles, &h.MAP_P_CT_List_Trades_Circles})
        for (const tabula::Image* e : *list)
            if (e && e->node()->active()) entries.push_back(e->node());
    ASSERT_GE(click_first(s, entries), 0);
    s.frames(2);
    ASSERT_TRUE(h.MAP_P_CT_LAP_Main_P_GOB->active_in_tree());
    s.shot(group, "small-card");
}

INSTANTIATE_TEST_SUITE_P(Windows, OfferKindsReview, ::testing::Values(Window{1280, 720}, Window{1920, 1080}),
                         [](const ::testing::TestParamInfo<Window>& i) {
                             return std::to_string(i.param.width) + "x" + std::to_string(i.param.height);
                         });

}  // namespace
