// What the rest of the game does differently while the tutorial runs, each through the code path a
// player's game takes: the opening in tutorial mode, the computer countries idling through their
// turns, the your-turn card's target from step 51 on, every battle won. (The players' squads are
// checked in guided_game_test.cpp, the accepted peace and trade offers by the wiring of Send, the end
// through "PAU_P_Menu" in tutorial_scene_test.cpp.)
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "records/records.h"
#include "tutorial_game.h"
#include "ui/map_hud/camera_scr.h"

using tutorial_test::Game;
using tutorial_test::open_tutorial;
using tutorial_test::TutorialScene;

namespace {

constexpr int kPlayer = 161;

// What a computer country's turn would change on the map: every region's owner and army.
std::vector<std::string> map_state(const GamePlayScr& h) {
    std::vector<std::string> out;
    for (std::size_t r = 0; r < h.MyData->Datas_Regions.size(); ++r) {
        std::string s = std::to_string(h.MyData->Datas_Regions[r]->Reg_CurrentOwner);
        for (const tabula::Str& slot : h.MyData->Datas_Army[r]->Army_TroopSlots) s += " " + slot.str();
        out.push_back(s);
    }
    return out;
}

}  // namespace

// The stored settings keep their values; the tutorial's game reads the confirmations and the autosave
// as "NO", lets nobody zoom, applies no display setting of the map, and shows step 0 over the map
// without the notes or the your-turn card.
TEST(TutorialRequirements, TheOpeningInTutorialModeSetsTheGameUpForTheGuide) {
    Game g;
    const char* confirmations[] = {"SP_Confirm_TurnComplete", "SP_Confirm_ArmyHire", "SP_Confirm_ArmyDisband", "SP_Confirm_TroopDisband",
                                   "SP_Confirm_BuildingDestroy", "SP_Confirm_RegionUpgrade"};
    for (const char* key : confirmations) g.prefs.set_string(key, "YES");
    g.prefs.set_string("SP_Other_Autosave", "YES");
    g.prefs.set_int("PAU_Sea_0", 2);
    ASSERT_TRUE(g.loader.load_now(kMenuSceneIndex));
    uitest::Player player(g.loader, 1.0 / 120, {1280, 720});
    ASSERT_TRUE(open_tutorial(g, player));
    GamePlayScr& h = g.scene().hub;

    EXPECT_TRUE(h.Tutorial_IsOn);
    EXPECT_EQ(g.prefs.get_string("TutorialMode"), "NO");
    ASSERT_NE(h.CamScr, nullptr);
    EXPECT_FALSE(h.CamScr->Map_Zoom_IsAllowed);
    for (const tabula::Str* c : {&h.SP_Confirm_TurnComplete_OnOff, &h.SP_Confirm_ArmyHire_OnOff, &h.SP_Confirm_ArmyDisband_OnOff,
                                 &h.SP_Confirm_TroopDisband_OnOff, &h.SP_Confirm_BuildingDestroy_OnOff, &h.SP_Confirm_RegionUpgrade_OnOff})
        EXPECT_EQ(*c, "NO");
    EXPECT_EQ(h.SP_Other_Autosave_OnOff, "NO");
    for (const char* key : confirmations) EXPECT_EQ(g.prefs.get_string(key), "YES") << key;
    EXPECT_EQ(g.prefs.get_string("SP_Other_Autosave"), "YES");
    EXPECT_EQ(h.PAU_P_Sea_WhatSet, 0) << "the map's stored sea colour is not applied";
    ASSERT_NE(h.M_UI_MapCloseUpSlider, nullptr);
    EXPECT_FALSE(h.M_UI_MapCloseUpSlider->node()->active());
    EXPECT_FALSE(h.YTR_P_Main->active());
    EXPECT_FALSE(h.TNT_P_Main && h.TNT_P_Main->active());
    EXPECT_TRUE(h.Tutorial_UI_Panel->active_in_tree() && h.Tutorial_Content->active_in_tree());
    EXPECT_EQ(g.scene().tutorial._Txt_Currenting, 0);
}

// A whole turn of every computer country leaves the map as it was, and the player's next turn begins.
TEST_F(TutorialScene, ComputerCountriesIdleThroughTheirTurns) {
    GamePlayScr& h = hub();
    const std::vector<std::string> before = map_state(h);
    const int turn = h.MyData->Game_Turn_Currenting;
    ASSERT_TRUE(player().tap(h.M_UI_Button_NextTurn));
    ASSERT_TRUE(player().run_until([&] { return h.YTR_P_Main->active(); }, 30.0));
    EXPECT_EQ(h.MyData->Game_Turn_Currenting, turn + 1);
    EXPECT_EQ(h.MyData->Game_Player_Currenting, kPlayer);
    EXPECT_EQ(map_state(h), before);
}

// The card of the player's next turn shows its start target only after step 50.
TEST_F(TutorialScene, TheYourTurnCardShowsItsTargetOnlyAfterStep50) {
    GamePlayScr& h = hub();
    TutorialScr& t = tutorial();
    for (const int step : {50, 51}) {
        SCOPED_TRACE(step);
        go_to(step);
        ASSERT_TRUE(player().tap(h.M_UI_Button_NextTurn));
        ASSERT_TRUE(player().run_until([&] { return h.YTR_P_Main->active(); }, 30.0));
        EXPECT_EQ(t._HintButt_YTR_P_Start->active_in_tree(), step > 50);
        h.YTR_P_TabOn_Start();
        t._HintButt_YTR_P_Start->set_active(false);
    }
}

// One squad against a full army of the strongest troops: won in the tutorial, lost in the same game
// outside it.
TEST_F(TutorialScene, EveryBattleIsWon) {
    GamePlayScr& h = hub();
    DataClass_Army& defender = *h.MyData->Datas_Army[20];
    defender.Army_CurrentOwner = h.MyData->Datas_Regions[20]->Reg_CurrentOwner;
    defender.Army_TroopSlots.fill("TroopType_3_1");
    // Each from its own army of one squad: the tutorial's battle from 129, the other one from 144.
    for (const auto& [tutorial_on, from] : {std::pair{false, 144}, std::pair{true, 129}}) {
        SCOPED_TRACE(tutorial_on ? "in the tutorial" : "outside it");
        h.Tutorial_IsOn = tutorial_on;
        h.Battle_Do_Start_Battle(from, 20, "Army", "Region");
        EXPECT_EQ(h.Battle_BattleResult.str(), tutorial_on ? "Victory" : "Defeat");
    }
}
