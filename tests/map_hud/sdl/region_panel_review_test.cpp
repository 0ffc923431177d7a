// The region panel of a real game on the SDL backend at 1280 x 720, as a new player meets it: a click
// on a coastal region of the player opens the region tab at the foot of the screen, a click on the
// garrison tab shows the garrison's squads, the region tab offers to hire an army and to vassalise a
// former owner, a click on the map above the panel selects another region, and on another country's
// region the actions lie under their cover. Mouse events go through SDL's event queue; each screen is
// written under build/<type>/review/region_panel/. Skipped, saying why, when no video driver starts.
#include <gtest/gtest.h>

#include <string>

#include "diplomacy/country_scr.h"
#include "fixtures/started_game.h"
#include "platform/scene_loader.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "records/gameplay_scene.h"
#include "platform/sdl/text.h"
#include "sdl_review.h"
#include "ui/map_hud/camera_scr.h"
#include "ui/map_hud/reg_scr.h"

namespace {

tabula::Vec2 on_screen(const GamePlayScr& h, tabula::Vec2 world) { return h.Cam->world_to_screen_point(tabula::Vec3{world}).xy(); }

// The camera over a region's town, and the town's point on the screen.
tabula::Vec2 centre_on(GamePlayScr& h, int region) {
    const tabula::Vec2 town = h.Regs_Scrs[static_cast<std::size_t>(region)]->Reg_City->world_position().xy();
    const tabula::Vec3 at = h.Cam->node()->local_position;
    h.Cam->node()->local_position = tabula::Vec3{town.x, town.y + 0.03f, at.z};
    return on_screen(h, town);
}

// Every label of the panel that is shown fits its box: laid out as the renderer lays it out (its size
// scaled to the window, wrapped at its width), it is no wider and no taller than the box.
void expect_labels_fit(review::Session& s, tabula::sdl::Fonts& fonts, const tabula::Node& n) {
    if (!n.active()) return;
    const tabula::Text* t = n.get<tabula::Text>();
    const tabula::Layout* l = n.get<tabula::Layout>();
    if (t && l && !t->text.empty()) {
        const tabula::Rect r = tabula::screen_rect(*l, {s.width(), s.height()});
        tabula::sdl::TextStyle style;
        style.pixel_size = static_cast<int>(static_cast<float>(t->font_size) * static_cast<float>(s.height()) / 1080.0f + 0.5f);
        style.wrap_width = t->wrap ? static_cast<int>(r.w) : 0;
        const tabula::sdl::TextLayout laid = tabula::sdl::layout_text(fonts, t->text, style);
        EXPECT_LE(static_cast<float>(laid.width), r.w + 1) << n.name() << " \"" << t->text << "\" is wider than its box";
        EXPECT_LE(static_cast<float>(laid.height), r.h + 1) << n.name() << " \"" << t->text << "\" is taller than its box";
    }
    for (const tabula::Node* c : n.children()) expect_labels_fit(s, fonts, *c);
}

TEST(RegionPanelReview, RegionAndGarrisonTabsByMouse) {
    review::Session s(1280, 720);
    if (!s.ok()) GTEST_SKIP() << s.why();
    const std::string group = "region_panel";
    tabula::sdl::Fonts fonts;

    // A game of map 0's scenario "2013" for the owner of region 0, saved in slot 1 and opened from it.
    fixture::StartedGame game(0, 0);
    ASSERT_TRUE(game);
    ASSERT_TRUE(game.hub().Data_Save(1));
    game.prefs().set_int("Save_Slot_ForLoad", 1);
    game.prefs().set_string("SP_Confirm_RegionUpgrade", "YES");
    tabula::SceneLoader loader;  // after the session: its scenes end first
    game.app().attach_scene_loader(&loader);
    register_gameplay_scenes(loader, {&game.app(), &game.prefs(), nullptr});
    ASSERT_TRUE(loader.load_now(1));
    s.attach(game.app(), loader);
    GamePlayScr& h = dynamic_cast<GameplayScene&>(*loader.current()).hub;
    for (int i = 0; i < 60 && (!h.YTR_P_Main->active() || h.WAI_P_Main->active()); ++i) s.frame();
    ASSERT_TRUE(s.click(h.YTR_P_Main->find_child("Card")->find_child("Start")));

    // The player's first coastal region.
    const int player = h.MyData->Game_Player_Currenting;
    int coastal = -1;
    for (std::size_t r = 0; r < h.Regs_Scrs.size() && coastal < 0; ++r)
        if (h.Regs_Scrs[r]->MyData->Reg_CurrentOwner == player && !h.Regs_Scrs[r]->Sea_Neighbors_Ints.empty()) coastal = static_cast<int>(r);
    ASSERT_GE(coastal, 0);
    h.Cam->view_size = 0.3f;
    s.click_at(centre_on(h, coastal) + tabula::Vec2{0, 6});
    s.frames(2);
    ASSERT_EQ(h.WhatWasSelected_ID, coastal);
    ASSERT_TRUE(h.CH_P_Main->active());
    EXPECT_TRUE(h.CH_P_Up_Port_Butt->active());
    EXPECT_FALSE(h.CH_P_ActionsBlockedPanel->active());
    s.shot(group, "region-tab-coastal");
    expect_labels_fit(s, fonts, *h.CH_P_Main);

    // The garrison tab, by its button.
    ASSERT_TRUE(s.click(h.CH_P_Garrison_Switch_Butt->node()));
    s.frames(2);
    EXPECT_TRUE(h.CH_P_Troops_SlotsPanel->active());
    EXPECT_TRUE(h.CH_P_TroopSlots_GOB[0]->active());
    s.shot(group, "garrison-tab");
    expect_labels_fit(s, fonts, *h.CH_P_Main);

    // Back on the region tab, with no army there and a former owner that holds no region: the
    // hire-army button with its prices and the vassalise button with that country's flag.
    int landless = -1;
    for (std::size_t c = 0; c < h.Ctrs_Scrs.size() && landless < 0; ++c)
        if (static_cast<int>(c) != player && h.Ctrs_Scrs[c]->MyData->Ctr_Regions_Amt < 1) landless = static_cast<int>(c);
    ASSERT_GE(landless, 0);
    h.Regs_Scrs[static_cast<std::size_t>(coastal)]->Reg_Native_Owners = {landless};
    if (h.Regs_Scrs[static_cast<std::size_t>(coastal)]->MyData->Reg_HasArmy == "YES") h.Army_DisbandArmy(coastal, "Region");
    ASSERT_TRUE(s.click(h.CH_P_Region_Switch_Butt->node()));
    s.frames(2);
    EXPECT_TRUE(h.CH_P_Region_HireArmy_Butt->node()->active());
    EXPECT_TRUE(h.CH_P_Region_Vassalise_Single_Butt->active());
    s.shot(group, "region-tab-hire-vassalise");
    expect_labels_fit(s, fonts, *h.CH_P_Main);

    // The map above the panel still takes a click: a region of another country, whose actions the
    // cover takes.
    int foreign = -1;
    for (std::size_t r = 0; r < h.Regs_Scrs.size() && foreign < 0; ++r)
        if (h.Regs_Scrs[r]->MyData->Reg_CurrentOwner != player) foreign = static_cast<int>(r);
    ASSERT_GE(foreign, 0);
    s.click_at(centre_on(h, foreign) + tabula::Vec2{0, 6});
    s.frames(2);
    EXPECT_EQ(h.WhatWasSelected_ID, foreign);
    EXPECT_TRUE(h.CH_P_ActionsBlockedPanel->active());
    EXPECT_FALSE(s.click(h.CH_P_Up_Region_Butt)) << "the cover takes the upgrade button's clicks";
    s.shot(group, "region-tab-foreign");

    // Close: the panel goes, the map stays.
    ASSERT_TRUE(s.click(h.CH_P_Close_Butt));
    EXPECT_FALSE(h.CH_P_Main->active());
}

}  // namespace
