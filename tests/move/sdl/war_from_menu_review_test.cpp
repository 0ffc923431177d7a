// A game at war as a new player reaches and plays it on the desktop, by mouse and wheel only, on the
// real frame loop at 1280 x 720: the menu's New game, map 0's "1914", the German Empire found and
// chosen, Start; then a region selected, a building, an upgrade, an army and a squad hired, an army
// moved, an attack with its outcome read, the turn completed and the player's card again. Pictures
// under build/<type>/review/war/. Skipped, saying why, when no video driver starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "menu/sdl/review_menu.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "sdl_review.h"
#include "ui/map_hud/camera_scr.h"
#include "ui/map_hud/reg_scr.h"

using tabula::Vec2;
using tabula::Vec3;

namespace {

constexpr int kGerman = 161, kBuildHere = 15, kCapital = 150, kMoveTo = 10, kAttacker = 98, kRussian = 99;

struct Desk {
    review::Session& s;
    GamePlayScr* h = nullptr;
    const Vec2 centre{640, 360};
    Vec2 screen(Vec2 world) { return h->Cam->world_to_screen_point(Vec3{world}).xy(); }
    Vec2 city(int id) { return h->Regs_Scrs[static_cast<std::size_t>(id)]->Reg_City->world_position().xy(); }
    // The map dragged by short pulls from the middle of the screen until the point lies there.
    void bring(Vec2 world) {
        for (int i = 0; i < 20; ++i) {
            const Vec2 d = screen(world) - centre;
            const float len = d.length();
            if (len < 40) return;
            const Vec2 step = d * (std::min(len, 120.0f) / len);
            s.drag(centre + step, centre, 6);
            s.frames(20);
        }
    }
    bool click_region(int id) {
        bring(city(id));
        const tabula::TapReceiver* own = h->Regs_Scrs[static_cast<std::size_t>(id)]->node()->get<tabula::TapReceiver>();
        for (float dy = 0; dy <= 0.04f; dy += 0.004f)
            for (float dx : {0.0f, -0.01f, 0.01f})
                for (float sign : {-1.0f, 1.0f})
                    if (const Vec2 at = city(id) + Vec2{dx, sign * dy}; tabula::hit_test_world(*s.scene(), at) == own) {
                        s.click_at(screen(at));
                        return true;
                    }
        return false;
    }
    void click_army(int id) {
        const Vec2 at = h->Regs_Scrs[static_cast<std::size_t>(id)]->Army_Army_GOB->world_position().xy();
        bring(at);
        s.click_at(screen(at));
    }
};

TEST(WarReview, ANewPlayerStartsAGameAtWarAndPlaysATurnByMouse) {
    review::Session s(1280, 720);
    if (!s.ok()) GTEST_SKIP() << s.why();
    const std::string group = "war";
    review_menu::Menu g(s, tabula::Language::English);
    MainMenuScr& m = g.menu();

    // New game: map 0, its "1914", Play; the German Empire found by its name and chosen; Start.
    ASSERT_TRUE(s.click(m.MB_NewGame_Button));
    s.frames(3);
    ASSERT_TRUE(s.click(m.NG_M_Main->find_child("Map 0")));
    s.frames(2);
    ASSERT_TRUE(s.click(m.NG_M_Scenario_Buttons_BGs[4]->node()));
    s.frames(2);
    ASSERT_EQ(m.NG_M_Scenario_Buttons_Names[4]->text, "1914");
    ASSERT_TRUE(s.click(m.NG_M_Center_P->find_child("Play")));
    s.frames(3);
    ASSERT_TRUE(s.click(m.NG_P_Search_InpitField->node()));
    s.type("German");
    ASSERT_TRUE(s.click(m.NG_P_Search_Search_Butt));
    s.frames(1);
    ASSERT_TRUE(s.click(m.NG_P_List_CB_BGs[kGerman]->node()));
    ASSERT_TRUE(s.click(m.NG_P_Search_Cancel_Butt));
    s.frames(1);
    s.shot(group, "1-chosen");
    ASSERT_TRUE(s.click(m.NG_P_Main->find_child("Start")));
    for (int i = 0; i < 600 && g.loader.current_index() != 1; ++i) s.frame();
    ASSERT_EQ(g.loader.current_index(), 1);
    s.frames(30);
    Desk d{s};
    d.h = &dynamic_cast<GameplayScene&>(*g.loader.current()).hub;
    GamePlayScr& h = *d.h;
    ASSERT_EQ(h.MyData->Game_Player_Currenting, kGerman);
    ASSERT_TRUE(h.TNT_P_Main->active()) << "a new game opens on its notes";
    ASSERT_TRUE(s.click(h.TNT_P_Main->find_child("Card")->find_child("Accept")));
    s.frames(2);
    s.wheel_at(d.centre, 3);  // closer in
    s.frames(10);

    // A region of one's own: raised a level, a building, an army and a squad.
    ASSERT_TRUE(d.click_region(kBuildHere));
    s.frames(2);
    ASSERT_EQ(h.WhatWasSelected_ID, kBuildHere);
    s.shot(group, "2-region");
    DataClass_Reg& here = *h.Regs_Scrs[kBuildHere]->MyData;
    const int level = here.Reg_Region_Lvl;
    ASSERT_TRUE(s.click(h.CH_P_Up_Region_Butt));
    if (h.SUR_P_Main->active()) {
        ASSERT_TRUE(s.click(h.SUR_P_Butt_Yes));
    }
    EXPECT_EQ(here.Reg_Region_Lvl, level + 1);
    ASSERT_TRUE(s.click(h.CH_P_Buildings_Switch_Butt->node()));
    ASSERT_TRUE(s.click(h.CH_P_BuildingSlots_Butts[0]));
    ASSERT_TRUE(s.click(h.CH_P_BB_Slot_GOB[0]));
    EXPECT_NE(here.Reg_Buildings[0], "Null");
    ASSERT_TRUE(s.click(h.CH_P_BuildBuildings->find_child("Card")->find_child("Close")));
    ASSERT_TRUE(s.click(h.CH_P_Region_Switch_Butt->node()));
    ASSERT_TRUE(s.click(h.CH_P_Region_HireArmy_Butt->node()));
    if (h.SUR_P_Main->active()) {
        ASSERT_TRUE(s.click(h.SUR_P_Butt_Yes));
    }
    ASSERT_EQ(here.Reg_HasArmy, "YES");
    ASSERT_TRUE(s.click(h.CH_P_TroopSlots_GOB[1]));
    ASSERT_TRUE(s.click(h.CH_P_HireTroopsSlots_GOB[0]));
    ASSERT_TRUE(s.click(h.CH_P_HireTroops->find_child("Card")->find_child("Close")));
    s.frames(2);
    s.shot(group, "3-hired");
    EXPECT_EQ(h.Regs_Scrs[kBuildHere]->Army_Mydata->Army_TroopSlots[1], "TroopType_1_0");

    // The capital's army moved into an empty region of its own.
    d.click_army(kCapital);
    ASSERT_TRUE(s.click(h.CH_P_Army_Move_Butt->node()));
    s.frames(2);
    s.shot(group, "4-marks");
    ASSERT_TRUE(d.click_region(kMoveTo));
    EXPECT_EQ(h.Regs_Scrs[kMoveTo]->MyData->Reg_HasArmy, "YES");

    // The attack on the Russian region, its outcome read in the dialog, closed.
    d.click_army(kAttacker);
    ASSERT_TRUE(s.click(h.CH_P_Army_Move_Butt->node()));
    ASSERT_TRUE(d.click_region(kRussian));
    ASSERT_TRUE(h.ATK_P_Main->active());
    s.frames(2);
    s.shot(group, "5-attack");
    ASSERT_TRUE(s.click(h.ATK_P_Button_Attack_Butt));
    s.frames(2);
    s.shot(group, "6-outcome");
    ASSERT_TRUE(s.click(h.ATK_P_Victory->active() ? h.ATK_P_Button_Conquer_Butt : h.ATK_P_Button_Accept_Butt));

    // The turn completed through its question; the others play; the player's card again.
    ASSERT_TRUE(s.click(h.M_UI_Button_NextTurn));
    if (h.SUR_P_Main->active()) {
        ASSERT_TRUE(s.click(h.SUR_P_Butt_Yes));
    }
    s.frames(2);
    ASSERT_TRUE(s.click(h.M_UI_Button_Boost));
    for (int i = 0; i < 600 && !h.YTR_P_Main->active(); ++i) s.frame();
    ASSERT_TRUE(h.YTR_P_Main->active());
    s.frames(2);
    s.shot(group, "7-your-turn");
    EXPECT_EQ(h.YTR_P_CountryID, kGerman);
    ASSERT_TRUE(s.click(h.YTR_P_Main->find_child("Card")->find_child("Start")));
    EXPECT_EQ(h.MyData->Game_Turn_Currenting, 2);
}

}  // namespace
