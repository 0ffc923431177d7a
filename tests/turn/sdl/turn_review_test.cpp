// A turn of a real game on the SDL backend at 1280 x 720, the way ./run reaches it: the menu's save
// list loads a saved game of the Europe map, the your-turn card's Start gives the map to the player,
// Complete turn asks, Yes passes the turn, the turn report shows the computer countries' turns with
// Boost (and Stop, with arcade switch 0), and the card comes back. Mouse clicks go through SDL's event
// queue; each screen is written under build/<type>/review/turn/. Skipped, saying why, when no video
// driver starts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fixtures/invariants.h"
#include "menu/menu_scene.h"
#include "menu/menu_world_fixture.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scene_loader.h"
#include "platform/temp_dir.h"
#include "records/gameplay_scene.h"
#include "sdl_review.h"

namespace {

tabula::Node* card_start(const GamePlayScr& h) { return h.YTR_P_Main->find_child("Card")->find_child("Start"); }

// A game of map 0's scenario "2013" for the owner of region 0, saved in slot 1 of the app's folder.
void save_a_game(tabula::HeadlessApp& app, tabula::Prefs& prefs) {
    tabula::LogCapture quiet;
    {
        MenuWorld w;
        start_first_owner_game(w, app, prefs, 0, 0);
    }
    std::unique_ptr<GameplayScene> scene = build_game_scene(0, {&app, &prefs, nullptr});
    scene->start();
    scene->tasks().run_until_idle();
    ASSERT_TRUE(scene->hub.Data_Save(1));
}

}  // namespace

class TurnReview : public ::testing::TestWithParam<const char*> {};

TEST_P(TurnReview, ATurnPassedFromTheLoadedGameByMouse) {
    review::Session s(1280, 720);
    if (!s.ok()) GTEST_SKIP() << s.why();
    const std::string language = GetParam();
    const std::string group = "turn/" + language;

    tabula::testing::TempDir dir;
    tabula::HeadlessApp app(dir.path(), tabula::Language::English);
    tabula::Prefs prefs;
    prefs.set_string("SP_Language", language);
    save_a_game(app, prefs);

    tabula::SceneLoader loader;  // after the session: its scenes end first
    app.attach_scene_loader(&loader);
    register_menu_scene(loader, {&app, &prefs});
    register_gameplay_scenes(loader, {&app, &prefs, nullptr});
    ASSERT_TRUE(loader.load_now(kMenuSceneIndex));
    s.attach(app, loader);
    s.frames(2);

    // The menu's save list loads slot 1.
    MainMenuScr& m = dynamic_cast<MenuScene&>(*loader.current()).menu;
    ASSERT_TRUE(s.click(m.P_MainButtons->find_child("Load game")));
    ASSERT_TRUE(s.click(m.SAV_P_Slots_GOBs[1]->node()));
    ASSERT_TRUE(s.click(m.SUR_P_Butt_Yes));
    for (int i = 0; i < 600 && loader.current_index() != 1; ++i) s.frame();
    ASSERT_EQ(loader.current_index(), 1);
    GamePlayScr& h = dynamic_cast<GameplayScene&>(*loader.current()).hub;
    for (int i = 0; i < 60 && !h.YTR_P_Main->active(); ++i) s.frame();
    ASSERT_TRUE(h.YTR_P_Main->active()) << "a loaded game opens on its your-turn card";
    const int human = h.MyData->Game_Player_Currenting;
    s.frames(2);
    s.shot(group, "card-loaded");

    ASSERT_TRUE(s.click(card_start(h)));
    ASSERT_TRUE(h.Panel_Main_UI->active());
    s.shot(group, "hud");

    // Complete turn asks first (the setting's default).
    ASSERT_TRUE(s.click(h.M_UI_Button_NextTurn));
    ASSERT_TRUE(h.SUR_P_Main->active());
    s.frame();
    s.shot(group, "question-complete-turn");

    // Yes: the turn report over the map, a computer country's turn in its strip.
    ASSERT_TRUE(s.click(h.SUR_P_Butt_Yes));
    ASSERT_TRUE(h.TRN_P_Main->active());
    s.frames(3);
    s.shot(group, "turn-report");
    EXPECT_NE(h.MyData->Game_Player_Currenting, human);

    // Boost: the rest of the computer turns at once, the autosave, then the human country's card.
    ASSERT_TRUE(s.click(h.M_UI_Button_Boost));
    for (int i = 0; i < 30 && !h.YTR_P_Main->active(); ++i) s.frame();
    ASSERT_TRUE(h.YTR_P_Main->active());
    EXPECT_EQ(h.YTR_P_CountryID, human);
    EXPECT_EQ(h.MyData->Game_Turn_Currenting, 2);
    s.frames(2);
    s.shot(group, "card-after-pass");
    EXPECT_INVARIANTS(h);

    // With arcade switch 0 the report has Stop too; Stop ends the pass with a computer country's card.
    ASSERT_TRUE(s.click(card_start(h)));
    h.ARC_P_Marks_Bools[0] = true;
    ASSERT_TRUE(s.click(h.M_UI_Button_NextTurn));
    ASSERT_TRUE(s.click(h.SUR_P_Butt_Yes));
    s.frames(2);
    ASSERT_TRUE(h.M_UI_Button_Stop->active());
    s.shot(group, "turn-report-stop");
    ASSERT_TRUE(s.click(h.M_UI_Button_Stop));
    for (int i = 0; i < 30 && !h.YTR_P_Main->active(); ++i) s.frame();
    ASSERT_TRUE(h.YTR_P_Main->active());
    EXPECT_NE(h.YTR_P_CountryID, human);
    s.frames(2);
    s.shot(group, "card-after-stop");

    // A winner known when the pass comes to the human country: the end-of-game dialog.
    ASSERT_TRUE(s.click(card_start(h)));
    h.ARC_P_Marks_Bools[0] = false;
    h.MyData->Game_TheWinner = h.YTR_P_CountryID;
    ASSERT_TRUE(s.click(h.M_UI_Button_NextTurn));
    ASSERT_TRUE(s.click(h.SUR_P_Butt_Yes));
    ASSERT_TRUE(s.click(h.M_UI_Button_Boost));
    for (int i = 0; i < 30 && !h.GVD_P_Main->active(); ++i) s.frame();
    ASSERT_TRUE(h.GVD_P_Main->active());
    s.frames(2);
    s.shot(group, "end-of-game");
    ASSERT_TRUE(s.click(h.GVD_P_Butt_Continue));
    EXPECT_TRUE(h.Panel_Main_UI->active());
    loader.unload();
}

INSTANTIATE_TEST_SUITE_P(Languages, TurnReview, ::testing::Values("EN", "RU"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });
