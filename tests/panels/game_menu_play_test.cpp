// The game menu played by taps on the widgets' screen rectangles through the scene graph, in a game of
// map 0 opened from a save: the pause panel, a save into an empty slot, the load of that slot in place,
// the back key, screenshot mode, sounds switched off in the settings (which a scene opened again
// keeps), and the way back to the menu.
#include <gtest/gtest.h>

#include "fixtures/started_game.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/scene_loader.h"
#include "platform/ui.h"
#include "records/gameplay_scene.h"
#include "records/hub_objects.h"
#include "ui_driver.h"

namespace {

// The pause panel's buttons, top to bottom.
enum PauseButton { kResume, kSave, kLoad, kScreenshot, kSettings, kGameNote, kAdsNote, kArcade, kMenu, kQuit };

tabula::Node* pause_button(const GamePlayScr& h, PauseButton b) { return h.PAU_P_S2_Button_BGs.at(static_cast<std::size_t>(b))->node(); }

// The button of a switch, from its mark (mark, its box, the button).
tabula::Node* switch_of(const tabula::Image* mark) { return mark->node()->parent()->parent(); }

TEST(GameMenuPlay, SaveLoadSettingsAndBackToTheMenuByTaps) {
    fixture::StartedGame game(0, 0);
    ASSERT_TRUE(game);
    ASSERT_TRUE(game.hub().Data_Save(1));
    game.prefs().set_int("Save_Slot_ForLoad", 1);
    tabula::SceneLoader loader;
    game.app().attach_scene_loader(&loader);
    register_gameplay_scenes(loader, {&game.app(), &game.prefs(), nullptr});
    ASSERT_TRUE(loader.load_now(1));
    uitest::Player player(loader);
    auto hub = [&]() -> GamePlayScr& { return dynamic_cast<GameplayScene&>(*loader.current()).hub; };
    GamePlayScr& h = hub();
    auto settled = [&] { return !h.WAI_P_Main->active(); };
    ASSERT_TRUE(player.run_until([&] { return h.YTR_P_Main->active() && settled(); }, 2.0));
    ASSERT_TRUE(player.tap(h.YTR_P_Main->find_child("Card")->find_child("Start")));
    const int me = h.MyData->Game_Player_Currenting;
    DataClass_Ctr* mine = hub_objects::country_data(h, me);
    ASSERT_NE(mine, nullptr);
    const int gold = mine->Ctr_Gold;

    // Pause, Save, an empty row: saved at once.
    ASSERT_TRUE(player.tap(h.PAU_P_Button_Open));
    ASSERT_TRUE(h.PAU_P_Main->active());
    ASSERT_TRUE(player.tap(pause_button(h, kSave)));
    ASSERT_TRUE(h.SAV_P_Main->active());
    ASSERT_FALSE(h.SAV_P_Slots_Flags[3]->node()->active());
    ASSERT_TRUE(player.tap(h.SAV_P_Slots_GOBs[3]));
    ASSERT_TRUE(player.run_until(settled, 1.0));
    EXPECT_FALSE(h.SUR_P_Main->active()) << "no question for an empty slot";
    EXPECT_TRUE(tabula::files::is_file(h.Data_SaveLoadPath.str() + "Slot_3.sv"));
    EXPECT_TRUE(h.SAV_P_Slots_Flags[3]->node()->active());
    EXPECT_TRUE(h.SAV_P_Slots_DeleteButts_GOBs[3]->active());

    // The game goes on a little: the load must bring the saved gold back.
    if (DataClass_Ctr* c = hub_objects::country_data(h, me)) c->Ctr_Gold = gold + 777;
    ASSERT_TRUE(player.tap(h.SAV_P_Main->find_child("Card")->find_child("SAV_P_Accept")));
    ASSERT_TRUE(h.PAU_P_Main->active());
    ASSERT_TRUE(player.tap(pause_button(h, kLoad)));
    ASSERT_TRUE(player.tap(h.SAV_P_Slots_GOBs[3]));
    ASSERT_TRUE(player.run_until(settled, 1.0));
    ASSERT_TRUE(h.SUR_P_Main->active());
    ASSERT_TRUE(player.tap(h.SUR_P_Butt_Yes));
    ASSERT_TRUE(player.run_until(settled, 1.0));
    EXPECT_EQ(loader.current_index(), 1) << "loaded in place";
    EXPECT_EQ(&hub(), &h);
    EXPECT_EQ(hub_objects::country_data(h, me)->Ctr_Gold, gold);
    EXPECT_FALSE(h.PAU_P_Main->active());
    EXPECT_FALSE(h.SAV_P_Main->active());
    ASSERT_TRUE(h.YTR_P_Main->active());
    ASSERT_TRUE(player.tap(h.YTR_P_Main->find_child("Card")->find_child("Start")));

    // The back key opens the pause panel from the map and closes it again; from screenshot mode it
    // brings the HUD back.
    player.back();
    EXPECT_TRUE(h.PAU_P_Main->active());
    player.back();
    EXPECT_FALSE(h.PAU_P_Main->active());
    EXPECT_TRUE(h.Panel_Main_UI->active());
    ASSERT_TRUE(player.tap(h.PAU_P_Button_Open));
    ASSERT_TRUE(player.tap(pause_button(h, kScreenshot)));
    EXPECT_FALSE(h.Panel_Main_UI->active());
    EXPECT_FALSE(h.Panels_Shadow_BG->active());
    player.back();
    EXPECT_TRUE(h.Panel_Main_UI->active());
    EXPECT_FALSE(h.PAU_P_ScreenshotMode_IsOn);

    // The settings: sounds off, back to the pause panel.
    ASSERT_TRUE(player.tap(h.PAU_P_Button_Open));
    ASSERT_TRUE(player.tap(pause_button(h, kSettings)));
    ASSERT_TRUE(h.SP_Main->active());
    ASSERT_TRUE(h.SP_SFX_Marks[0]->node()->active());
    ASSERT_TRUE(player.tap(switch_of(h.SP_SFX_Marks[0])));
    EXPECT_EQ(game.prefs().get_string("SP_Sounds"), "NO");
    EXPECT_FALSE(h.SP_SFX_Marks[0]->node()->active());
    ASSERT_TRUE(player.tap(h.SP_Main->find_child("Card")->find_child("SP_Accept")));
    ASSERT_TRUE(h.PAU_P_Main->active());

    // Menu and Yes: the loading panel, and the menu asked for.
    const std::size_t requests = game.app().scene_requests().size();
    ASSERT_TRUE(player.tap(pause_button(h, kMenu)));
    ASSERT_TRUE(h.SUR_P_Main->active());
    ASSERT_TRUE(player.tap(h.SUR_P_Butt_Yes));
    EXPECT_TRUE(h.LOA_P_Main->active());
    ASSERT_EQ(game.app().scene_requests().size(), requests + 1);
    EXPECT_EQ(game.app().scene_requests().back().index, 0);

    // A scene opened again keeps the sounds off.
    ASSERT_TRUE(loader.load_now(1));
    GamePlayScr& again = hub();
    ASSERT_NE(&again, &h);
    ASSERT_TRUE(player.run_until([&] { return again.YTR_P_Main->active() && !again.WAI_P_Main->active(); }, 2.0));
    EXPECT_EQ(again.SP_Sounds_OnOff, tabula::kNO);
    EXPECT_FALSE(again.SP_SFX_Marks[0]->node()->active());
    ASSERT_FALSE(again.AUD_AllSounds.empty());
    for (const tabula::SoundPlayer* sound : again.AUD_AllSounds) EXPECT_EQ(sound->volume(), 0.0f);
    game.app().attach_scene_loader(nullptr);
}

}  // namespace
