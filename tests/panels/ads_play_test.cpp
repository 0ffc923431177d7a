// The advert bonuses played by taps through the scene graph in a game of map 0 with the local advert
// service: the HUD's advert button, Initialize, Watch, the overlay's countdown and Close, the views
// counted, then the gold bonus taken with Get.
#include <gtest/gtest.h>

#include "fixtures/started_game.h"
#include "platform/ads_local.h"
#include "platform/scene_loader.h"
#include "platform/ui.h"
#include "records/gameplay_scene.h"
#include "records/hub_objects.h"
#include "ui_driver.h"

namespace {

// Plays the whole advert route in one scene, where each stage leaves the state that the next one
// needs, so the taps and waits are fatal assertions. The count of views lives in the prefs key
// ADS_Viewings, which the panel's text mirrors and the test reads directly. Waits run the player
// until a condition holds, with a limit in seconds, because the service answers late and the panel
// learns of it later still.
TEST(AdsPlay, WatchAnAdvertAndSpendItsViewsByTaps) {
    fixture::StartedGame game(0, 0);
    ASSERT_TRUE(game);
    ASSERT_TRUE(game.hub().Data_Save(1));
    game.prefs().set_int("Save_Slot_ForLoad", 1);
    // The service needs the current scene and the scenes need the service, so the callback
    // captures this pointer by reference and answers null until the loader exists. Declared in
    // this order, the loader is destroyed before the service that its scenes were given.
    tabula::SceneLoader* scenes = nullptr;
    tabula::LocalAdService::Script script;
    script.answer_delay = 0.5;
    script.countdown = 3;
    tabula::LocalAdService ads([&scenes] { return scenes ? scenes->current() : nullptr; }, script);
    tabula::SceneLoader loader;
    scenes = &loader;
    game.app().attach_scene_loader(&loader);
    register_gameplay_scenes(loader, {&game.app(), &game.prefs(), &ads});
    ASSERT_TRUE(loader.load_now(1));
    uitest::Player player(loader);
    GamePlayScr& h = dynamic_cast<GameplayScene&>(*loader.current()).hub;
    ASSERT_TRUE(player.run_until([&] { return h.YTR_P_Main->active() && !h.WAI_P_Main->active(); }, 2.0));
    ASSERT_TRUE(player.tap(h.YTR_P_Main->find_child("Card")->find_child("Start")));
    game.prefs().delete_key("ADS_Viewings");

    ASSERT_TRUE(player.tap(h.M_UI_Button_ADS_P));
    ASSERT_TRUE(h.ADS_P_Main->active());
    EXPECT_EQ(h.ADS_P_Viewings_Txt->text, "0");
    if (h.ADS_P_Button_Initialize->active()) {
        ASSERT_TRUE(player.tap(h.ADS_P_Button_Initialize));
    }
    ASSERT_TRUE(player.run_until([&] { return h.ADS_P_Button_Watch->active(); }, 16.0));
    ASSERT_TRUE(player.tap(h.ADS_P_Button_Watch));
    ASSERT_NE(ads.overlay(), nullptr);
    tabula::Node* shade = ads.overlay()->find_child("Shade");
    ASSERT_NE(shade, nullptr);
    // The overlay takes the taps: the panel's Get lies under it.
    EXPECT_FALSE(player.can_tap(h.ADS_P_Button_Get));
    ASSERT_TRUE(player.run_until([&] { return shade->find_child("Close")->active(); }, 4.0));
    ASSERT_TRUE(player.tap(shade->find_child("Close")));
    EXPECT_EQ(ads.overlay(), nullptr);
    ASSERT_TRUE(player.run_until([&] { return game.prefs().get_int("ADS_Viewings", 0) > 0; }, 2.0));
    const int views = game.prefs().get_int("ADS_Viewings", 0);
    // The draw is not scripted here, so one completed advert may award one view or two.
    EXPECT_TRUE(views == 1 || views == 2) << views;
    EXPECT_EQ(h.ADS_P_Viewings_Txt->text, std::to_string(views));

    DataClass_Ctr* me = hub_objects::country_data(h, h.MyData->Game_Player_Currenting);
    ASSERT_NE(me, nullptr);
    // Bonus 6 costs one view, so either award covers it: 1000 + 1500 gives 2500, and the count
    // falls by one.
    me->Ctr_Gold = 1000;
    ASSERT_TRUE(player.tap(h.ADS_P_Bonus_Buttons[6]));
    ASSERT_TRUE(player.tap(h.ADS_P_Button_Get));
    EXPECT_EQ(me->Ctr_Gold, 2500);
    EXPECT_EQ(game.prefs().get_int("ADS_Viewings", 0), views - 1);
    ASSERT_TRUE(player.tap(h.ADS_P_Main->find_child("Card")->find_child("ADS_P_Button_Close")));
    EXPECT_FALSE(h.ADS_P_Main->active());
    EXPECT_TRUE(h.Panel_Main_UI->active());
}

}  // namespace
