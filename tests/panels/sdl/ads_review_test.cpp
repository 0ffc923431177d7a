// The advert bonus panel of a real game on the SDL backend at 1280 x 720, with the local advert
// service: the panel in each state of the service with a bonus selected (Initialize, Connection,
// Watch, Prepare, the failure button, and Got after a Get), and the advert overlay counting down and
// then with Close. Mouse clicks go through SDL's event queue; each screen is written under
// build/<type>/review/adverts/. Skipped, saying why, when no video driver starts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fixtures/started_game.h"
#include "platform/ads_local.h"
#include "platform/scene_loader.h"
#include "records/gameplay_scene.h"
#include "sdl_review.h"

namespace {

TEST(AdsReview, ThePanelInEachStateAndTheOverlayByMouse) {
    review::Session s(1280, 720);
    if (!s.ok()) GTEST_SKIP() << s.why();
    const std::string group = "adverts";
    fixture::StartedGame game(0, 0);
    ASSERT_TRUE(game);
    ASSERT_TRUE(game.hub().Data_Save(1));
    game.prefs().set_int("Save_Slot_ForLoad", 1);
    game.prefs().set_int("ADS_Viewings", 3);
    tabula::SceneLoader* scenes = nullptr;
    tabula::LocalAdService::Script script;
    script.answer_delay = 0.5;
    script.countdown = 2;
    script.initialize_ok = false;  // the first try fails
    tabula::LocalAdService ads([&scenes] { return scenes ? scenes->current() : nullptr; }, script);
    tabula::SceneLoader loader;  // after the session and the service: its scenes end first
    scenes = &loader;
    game.app().attach_scene_loader(&loader);
    register_gameplay_scenes(loader, {&game.app(), &game.prefs(), &ads});
    ASSERT_TRUE(loader.load_now(1));
    s.attach(game.app(), loader);
    GamePlayScr& h = dynamic_cast<GameplayScene&>(*loader.current()).hub;
    for (int i = 0; i < 60 && (!h.YTR_P_Main->active() || h.WAI_P_Main->active()); ++i) s.frame();
    ASSERT_TRUE(s.click(h.YTR_P_Main->find_child("Card")->find_child("Start")));
    s.frames(2);
    auto until = [&](const tabula::Node* o, int frames) {
        for (int i = 0; i < frames && !o->active(); ++i) s.frame();
        ASSERT_TRUE(o->active()) << o->name();
    };

    ASSERT_TRUE(s.click(h.M_UI_Button_ADS_P));
    ASSERT_TRUE(s.click(h.ADS_P_Bonus_Buttons[7]));
    s.frames(2);
    s.shot(group, "initialize");
    ASSERT_TRUE(s.click(h.ADS_P_Button_Initialize));
    s.frames(2);
    s.shot(group, "connection");
    until(h.ADS_P_Button_Failed, 400);
    s.shot(group, "failed");
    ads.script().initialize_ok = true;
    ads.script().load_ok = false;
    ASSERT_TRUE(s.click(h.ADS_P_Button_Failed));
    until(h.ADS_P_Button_Failed, 400);
    ads.script().load_ok = true;
    h.ADS_P_DoOpen();  // drawn again from the wrapper: initialised, nothing loaded
    s.frames(2);
    ASSERT_TRUE(h.ADS_P_Button_Prepare->active());
    ASSERT_TRUE(s.click(h.ADS_P_Bonus_Buttons[5]));
    s.frames(2);
    s.shot(group, "prepare");
    ASSERT_TRUE(s.click(h.ADS_P_Button_Prepare));
    until(h.ADS_P_Button_Watch, 400);
    ASSERT_TRUE(s.click(h.ADS_P_Bonus_Buttons[3]));
    s.frames(2);
    s.shot(group, "watch");
    ASSERT_TRUE(s.click(h.ADS_P_Button_Watch));
    s.frames(30);
    s.shot(group, "overlay-countdown");
    tabula::Node* shade = ads.overlay() ? ads.overlay()->find_child("Shade") : nullptr;
    ASSERT_NE(shade, nullptr);
    until(shade->find_child("Close"), 400);
    s.shot(group, "overlay-close");
    ASSERT_TRUE(s.click(shade->find_child("Close")));
    s.frames(200);
    ASSERT_TRUE(s.click(h.ADS_P_Bonus_Buttons[6]));
    ASSERT_TRUE(s.click(h.ADS_P_Button_Get));
    s.frames(2);
    s.shot(group, "got");
}

}  // namespace
