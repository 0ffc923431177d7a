// The country tab of a real game on the SDL backend, the way a player meets it: the country button
// opens the overview, the action groups open their sub-panels, the spending view takes a typed budget;
// then the overview of a vassal and of a country with 40 allies, whose list scrolls. Mouse clicks,
// wheel steps and keys go through SDL's event queue; each screen is written under
// build/<type>/review/country/. Skipped, saying why, when no video driver starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "diplomacy/country_scr.h"
#include "diplomacy/relations.h"
#include "review_game.h"
#include "sdl_review.h"
#include "ui/map_hud/reg_scr.h"

namespace {

// The button of a code, somewhere under the panel.
tabula::Node* under(const tabula::Node* panel, const char* name) {
    if (tabula::Node* c = panel->find_child(name)) return c;
    for (int i = 0; i < panel->child_count(); ++i)
        if (tabula::Node* c = under(panel->child(i), name)) return c;
    return nullptr;
}

TEST(CountryReview, EveryViewByMouse) {
    review::Session s(1280, 720);
    if (!s.ok()) GTEST_SKIP() << s.why();
    const std::string group = "country";

    // A game of map 0's scenario "2013" for the owner of region 0, saved in slot 1 and opened from it.
    review::SavedGame game;  // after the session: its scenes end first
    ASSERT_TRUE(game.open(s));
    GamePlayScr& h = game.hub();
    s.frames(2);
    const int p = h.MyData->Game_Player_Currenting;

    auto open_tab = [&] {
        ASSERT_TRUE(s.click(h.CRN_B_Country_Butt->node()));
        ASSERT_TRUE(game.settle(s));
        ASSERT_TRUE(h.CTR_P_Main->active_in_tree());
    };
    auto tap = [&](const tabula::Node* panel, const char* name) {
        ASSERT_TRUE(s.click(under(panel, name))) << name;
        s.frames(2);
    };

    open_tab();
    s.shot(group, "overview-independent");
    for (const auto& [code, panel, close] : {std::tuple{"Buildings", h.CTR_P_Buildings_MainP, "buildings"},
                                             std::tuple{"Recruits", h.CTR_P_Recruits_MainP, "recruits"},
                                             std::tuple{"Diplomacy", h.CTR_P_Diplomacy_MainP, "diplomacy"}}) {
        tap(h.CTR_P_Actions_MainP, code);
        EXPECT_TRUE(panel->active_in_tree()) << code;
        s.shot(group, std::string("actions-") + close);
        tap(panel, "Close");
    }

    // The spending view, 5000 typed into the gold budget.
    tap(h.CTR_P_Actions_MainP, "SpendFundsOn");
    ASSERT_TRUE(s.click(h.CTR_P_Funds_1_IF_Gold->node()));
    s.type("5000");
    s.key(SDLK_RETURN);
    s.frames(2);
    EXPECT_EQ(h.CTR_P_Spending_Gold, std::min(5000, h.Ctrs_Scrs[static_cast<std::size_t>(p)]->MyData->Ctr_Gold));
    s.shot(group, "spending");
    tap(h.CTR_P_Funds_2_MainP, "Close");

    // A country with 40 allies: the list scrolls sideways under the wheel.
    int allies = 0;
    for (int i = 0; i < static_cast<int>(h.Ctrs_Scrs.size()) && allies < 40; ++i) {
        const DataClass_Ctr* c = h.Ctrs_Scrs[static_cast<std::size_t>(i)]->MyData.get();
        if (i == p || c->Ctr_Regions_Amt <= 0 || c->Octrs_War[static_cast<std::size_t>(p)] == tabula::kYES) continue;
        if (relations::set(h, relations::Status::Alliance, p, i, true)) ++allies;
    }
    ASSERT_TRUE(s.click(h.Panel_Corner->find_child("Card")->find_child("Close")));
    open_tab();
    EXPECT_EQ(h.CTR_P_CT_List_Allies_Txt->text, std::to_string(h.Ctrs_Scrs[static_cast<std::size_t>(p)]->MyData->Ctr_Allies_Amt));
    s.shot(group, "overview-40-allies");
    const tabula::Layout* view = h.CTR_P_CT_List_Allies_Contect->parent()->parent()->get<tabula::Layout>();
    const tabula::Layout* content = h.CTR_P_CT_List_Allies_Contect->get<tabula::Layout>();
    ASSERT_TRUE(view && content);
    const float before = content->offset.x;
    s.wheel_at(tabula::screen_rect(*view, {1280, 720}).center(), -6);
    s.frames(2);
    EXPECT_NE(content->offset.x, before) << "the allies scrolled";
    s.shot(group, "overview-40-allies-scrolled");

    // The player as a vassal of its first ally: the overlord line in place of the vassals.
    int overlord = -1;
    for (int i = 0; i < static_cast<int>(h.Ctrs_Scrs.size()) && overlord < 0; ++i)
        if (i != p && h.Ctrs_Scrs[static_cast<std::size_t>(p)]->MyData->Octrs_Alliance[static_cast<std::size_t>(i)] == tabula::kYES)
            overlord = i;
    ASSERT_GE(overlord, 0);
    ASSERT_TRUE(relations::vassal_set(h, p, overlord));
    ASSERT_TRUE(s.click(h.Panel_Corner->find_child("Card")->find_child("Close")));
    open_tab();
    EXPECT_TRUE(h.CTR_P_CT_List_Depence_GOB->active_in_tree());
    s.shot(group, "overview-vassal");
}

}  // namespace
