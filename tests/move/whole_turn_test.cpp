// A whole turn of a real game at war, played through the scene's hit testing as a player plays it:
// map 0 "1914" with the German Empire (the holder of region 150), which starts at war with Russia.
#include <gtest/gtest.h>

#include "diplomacy/country_scr.h"
#include "fixtures/invariants.h"
#include "fixtures/started_game.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "ui/map_hud/camera_scr.h"
#include "ui/map_hud/reg_scr.h"
#include "ui_driver.h"

using tabula::Vec2;
using tabula::Vec3;

namespace {

bool on(const tabula::Node* n) { return n && n->active_in_tree(); }

// Regions of the game: the player's empty region where it builds and hires, the capital's army
// that moves to an empty region of its own, and the army next to a Russian region without an army.
constexpr int kBuildHere = 15, kCapital = 150, kMoveTo = 10, kAttacker = 98, kRussian = 99;

struct Play {
    fixture::StartedGame g{0, 4, {.player_region = kCapital}};
    GamePlayScr& h = g.hub();
    uitest::Player p{g.scene().scene, &g.scene().tasks()};

    Vec2 screen(Vec2 world) { return h.Cam->world_to_screen_point(Vec3{world}).xy(); }
    // The camera over a point of the map, as a drag would bring it there.
    void look_at(Vec2 world) {
        h.Cam->view_size = 0.4f;
        h.Cam->node()->local_position = Vec3{world.x, world.y, h.Cam->node()->local_position.z};
    }
    // A tap on a point of the region that the region itself takes (not a marker over it).
    void tap_region(int id) {
        RegScr& r = *h.Regs_Scrs[static_cast<std::size_t>(id)];
        const Vec2 city = r.Reg_City->world_position().xy();
        look_at(city);
        const tabula::TapReceiver* own = r.node()->get<tabula::TapReceiver>();
        for (float dy = 0; dy <= 0.04f; dy += 0.005f)
            for (float dx : {0.0f, -0.01f, 0.01f, -0.02f, 0.02f})
                for (float sign : {-1.0f, 1.0f})
                    if (const Vec2 at = city + Vec2{dx, sign * dy}; tabula::hit_test_world(g.scene().scene, at) == own) {
                        p.tap_at(screen(at));
                        return;
                    }
        ADD_FAILURE() << "no free point of region " << id;
    }
    void tap_army(int id) {
        const Vec2 at = h.Regs_Scrs[static_cast<std::size_t>(id)]->Army_Army_GOB->world_position().xy();
        look_at(at);
        p.tap_at(screen(at));
    }
};

TEST(WholeTurnPlay, APlayerAtWarBuildsUpgradesHiresMovesAttacksAndCompletesTheTurn) {
    Play play;
    ASSERT_TRUE(play.g);
    GamePlayScr& h = play.h;
    uitest::Player& p = play.p;
    const int me = h.MyData->Game_Player_Currenting;
    ASSERT_EQ(h.Regs_Scrs[kCapital]->MyData->Reg_CurrentOwner, me);
    DataClass_Ctr& my = *h.Ctrs_Scrs[static_cast<std::size_t>(me)]->MyData;
    const int russia = h.Regs_Scrs[kRussian]->MyData->Reg_CurrentOwner;
    ASSERT_EQ(my.Octrs_War[static_cast<std::size_t>(russia)], "YES");
    for (tabula::Str* s : {&h.SP_Confirm_TurnComplete_OnOff, &h.SP_Confirm_RegionUpgrade_OnOff, &h.SP_Confirm_ArmyHire_OnOff}) *s = "YES";
    h.SP_Other_Autosave_OnOff = "NO";
    ASSERT_TRUE(p.tap(h.TNT_P_Main->find_child("Card")->find_child("Accept")));

    // A region of one's own: its tab; its level raised through the question.
    DataClass_Reg& here = *h.Regs_Scrs[kBuildHere]->MyData;
    play.tap_region(kBuildHere);
    ASSERT_EQ(h.WhatWasSelected_ID, kBuildHere);
    ASSERT_TRUE(on(h.CH_P_Upgrades_SlotsPanel));
    int gold = my.Ctr_Gold;
    const int level = here.Reg_Region_Lvl;
    ASSERT_TRUE(p.tap(h.CH_P_Up_Region_Butt));
    ASSERT_TRUE(p.tap(h.SUR_P_Butt_Yes));
    EXPECT_EQ(here.Reg_Region_Lvl, level + 1);
    EXPECT_EQ(my.Ctr_Gold, gold - h.Price_Up_Region_Lvls[static_cast<std::size_t>(level + 1)]);
    EXPECT_INVARIANTS(h);

    // A building: the buildings tab, an empty slot, the gold type's first option.
    gold = my.Ctr_Gold;
    ASSERT_TRUE(p.tap(h.CH_P_Buildings_Switch_Butt->node()));
    ASSERT_TRUE(p.tap(h.CH_P_BuildingSlots_Butts[0]));
    ASSERT_TRUE(p.tap(h.CH_P_BuildBuildings_Switch_Butts_BG[0]->node()));
    ASSERT_TRUE(p.tap(h.CH_P_BB_Slot_GOB[0]));
    EXPECT_EQ(here.Reg_Buildings[0], "BuildingType_1_0");
    EXPECT_EQ(my.Ctr_Gold, gold - h.Price_Buildings_1_Types[0]);
    ASSERT_TRUE(p.tap(h.CH_P_BuildBuildings->find_child("Card")->find_child("Close")));
    EXPECT_INVARIANTS(h);

    // An army raised there, and a squad hired into it from its tab's hire sign.
    ASSERT_TRUE(p.tap(h.CH_P_Region_Switch_Butt->node()));
    ASSERT_TRUE(p.tap(h.CH_P_Region_HireArmy_Butt->node()));
    ASSERT_TRUE(p.tap(h.SUR_P_Butt_Yes));
    ASSERT_EQ(here.Reg_HasArmy, "YES");
    ASSERT_TRUE(on(h.CH_P_Troops_SlotsPanel)) << "the new army's tab";
    ASSERT_TRUE(p.tap(h.CH_P_TroopSlots_GOB[1]));
    ASSERT_TRUE(p.tap(h.CH_P_HireTroops_Switch_Butts_BG[0]->node()));
    ASSERT_TRUE(p.tap(h.CH_P_HireTroopsSlots_GOB[0]));
    EXPECT_EQ(h.Regs_Scrs[kBuildHere]->Army_Mydata->Army_TroopSlots[1], "TroopType_1_0");
    ASSERT_TRUE(p.tap(h.CH_P_HireTroops->find_child("Card")->find_child("Close")));
    EXPECT_INVARIANTS(h);

    // The capital's army moved to an empty region of its own: its marker, the move button, the mark.
    const tabula::StrArray slots = h.Regs_Scrs[kCapital]->Army_Mydata->Army_TroopSlots;
    play.tap_army(kCapital);
    ASSERT_TRUE(on(h.CH_P_Troops_SlotsPanel));
    ASSERT_TRUE(p.tap(h.CH_P_Army_Move_Butt->node()));
    ASSERT_TRUE(h.ArmyMoving);
    EXPECT_TRUE(p.can_tap(h.CH_P_Army_CancelMove_Butt->node()));
    EXPECT_TRUE(h.Regs_Scrs[kMoveTo]->Reg_Moving_Point->node()->active());
    play.tap_region(kMoveTo);
    EXPECT_FALSE(h.ArmyMoving);
    EXPECT_EQ(h.Regs_Scrs[kMoveTo]->MyData->Reg_HasArmy, "YES");
    EXPECT_EQ(h.Regs_Scrs[kCapital]->MyData->Reg_HasArmy, "NO");
    EXPECT_EQ(h.Regs_Scrs[kMoveTo]->Army_Mydata->Army_TroopSlots[0], slots[0]);
    EXPECT_INVARIANTS(h);

    // An attack on the Russian region next door: the dialog, the battle, its outcome read and closed.
    play.tap_army(kAttacker);
    ASSERT_TRUE(p.tap(h.CH_P_Army_Move_Butt->node()));
    play.tap_region(kRussian);
    ASSERT_TRUE(on(h.ATK_P_Main));
    EXPECT_EQ(h.ATK_P_DS_Name->text, h.Ctrs_Names[static_cast<std::size_t>(russia)].str());
    ASSERT_TRUE(p.tap(h.ATK_P_Button_Attack_Butt));
    const bool won = on(h.ATK_P_Victory);
    EXPECT_NE(won, on(h.ATK_P_Defeat));
    EXPECT_EQ(h.Regs_Scrs[kRussian]->MyData->Reg_CurrentOwner, won ? me : russia);
    ASSERT_TRUE(p.tap(won ? h.ATK_P_Button_Conquer_Butt : h.ATK_P_Button_Accept_Butt));
    EXPECT_FALSE(on(h.ATK_P_Main));
    EXPECT_INVARIANTS(h);

    // The turn completed through its question; the others play (Boost) and the card comes back.
    h.after_country_turn = [&](int c) { EXPECT_INVARIANTS(h) << "after the turn of " << c; };
    ASSERT_TRUE(p.tap(h.M_UI_Button_NextTurn));
    ASSERT_TRUE(p.tap(h.SUR_P_Butt_Yes));
    ASSERT_TRUE(p.tap(h.M_UI_Button_Boost));
    ASSERT_TRUE(p.run_until([&] { return h.YTR_P_Main->active(); }, 0.5));
    EXPECT_EQ(h.YTR_P_CountryID, me);
    EXPECT_EQ(h.MyData->Game_Turn_Currenting, 2);
    ASSERT_TRUE(p.tap(h.YTR_P_Main->find_child("Card")->find_child("Start")));
    EXPECT_TRUE(p.can_tap(h.M_UI_Button_NextTurn));
    h.after_country_turn = nullptr;
}

}  // namespace
