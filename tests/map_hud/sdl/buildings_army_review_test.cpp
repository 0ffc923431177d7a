// The buildings tab with its build panel and the army tab with its hire panel, in a real game on the
// SDL backend at 1280 x 720, as a new player meets them: a click on their own region, the buildings
// tab, an empty slot, a building built; then an army raised there, its hire sign, the three troop
// types with their prices and barrack locks. Mouse events go through SDL's event queue; each screen
// is written under build/<type>/review/buildings_army/. Skipped, saying why, when no video driver
// starts.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui.h"
#include "platform/world.h"
#include "review_game.h"
#include "sdl_review.h"
#include "ui/map_hud/camera_scr.h"
#include "ui/map_hud/reg_scr.h"

namespace {

TEST(BuildingsArmyReview, BuildPanelAndHirePanelByMouse) {
    review::Session s(1280, 720);
    if (!s.ok()) GTEST_SKIP() << s.why();
    const std::string group = "buildings_army";

    review::SavedGame game;  // after the session: its scenes end first
    game.prefs().set_string("SP_Confirm_ArmyHire", "NO");
    ASSERT_TRUE(game.open(s));
    GamePlayScr& h = game.hub();

    // The player's first region without an army, its town in the middle of the view.
    const int player = h.MyData->Game_Player_Currenting;
    int region = -1;
    for (std::size_t r = 0; r < h.Regs_Scrs.size() && region < 0; ++r)
        if (h.Regs_Scrs[r]->MyData->Reg_CurrentOwner == player && h.Regs_Scrs[r]->MyData->Reg_HasArmy != "YES") region = static_cast<int>(r);
    ASSERT_GE(region, 0);
    RegScr& reg = *h.Regs_Scrs[static_cast<std::size_t>(region)];
    reg.MyData->Reg_Barrack_Lvl = 1;
    h.Cam->view_size = 0.3f;
    const tabula::Vec2 town = reg.Reg_City->world_position().xy();
    const tabula::Vec3 at = h.Cam->node()->local_position;
    h.Cam->node()->local_position = tabula::Vec3{town.x, town.y + 0.03f, at.z};
    s.click_at(h.Cam->world_to_screen_point(tabula::Vec3{town}).xy() + tabula::Vec2{0, 6});
    s.frames(2);
    ASSERT_EQ(h.WhatWasSelected_ID, region);

    // The buildings tab, an empty slot, the build panel over it; a food building built.
    ASSERT_TRUE(s.click(h.CH_P_Buildings_Switch_Butt->node()));
    s.frames(2);
    s.shot(group, "buildings-tab-empty");
    ASSERT_TRUE(s.click(h.CH_P_BuildingSlots_Butts[0]));
    ASSERT_TRUE(h.CH_P_BuildBuildings->active());
    s.frames(2);
    s.shot(group, "build-panel-gold");
    ASSERT_TRUE(s.click(h.CH_P_BuildBuildings_Switch_Butts_BG[1]->node()));
    ASSERT_TRUE(s.click(h.CH_P_BB_Slot_GOB[0]));
    EXPECT_EQ(reg.MyData->Reg_Buildings[0], "BuildingType_2_0");
    s.frames(2);
    s.shot(group, "build-panel-food");
    ASSERT_TRUE(s.click(h.CH_P_BuildBuildings_Switch_Butts_BG[2]->node()));
    s.frames(2);
    s.shot(group, "build-panel-recruits");
    ASSERT_TRUE(s.click(h.CH_P_BuildBuildings->find_child("Card")->find_child("Close")));
    s.frames(2);
    s.shot(group, "buildings-tab-built");

    // An army raised by the hire-army button; the hire sign after its squad opens the hire panel.
    ASSERT_TRUE(s.click(h.CH_P_Region_HireArmy_Butt->node()));
    s.frames(2);
    ASSERT_EQ(reg.MyData->Reg_HasArmy, "YES");
    ASSERT_TRUE(h.CH_P_Troops_SlotsPanel->active());
    ASSERT_TRUE(s.click(h.CH_P_TroopSlots_GOB[1]));
    ASSERT_TRUE(h.CH_P_HireTroops->active());
    s.frames(2);
    s.shot(group, "hire-panel-type-1");
    ASSERT_TRUE(s.click(h.CH_P_HireTroopsSlots_GOB[0]));
    ASSERT_TRUE(s.click(h.CH_P_HireTroops_Switch_Butts_BG[1]->node()));
    s.frames(2);
    s.shot(group, "hire-panel-type-2");
    ASSERT_TRUE(s.click(h.CH_P_HireTroops_Switch_Butts_BG[2]->node()));
    s.frames(2);
    EXPECT_TRUE(h.CH_P_HireTroopsBarracksBlockBG_GOB[0]->active());
    s.shot(group, "hire-panel-type-3-locked");
    ASSERT_TRUE(s.click(h.CH_P_HireTroops->find_child("Card")->find_child("Close")));
    s.frames(2);
    EXPECT_EQ(reg.Army_Mydata->Army_TroopSlots[1], "TroopType_1_0");
    s.shot(group, "army-tab");
}

}  // namespace
