// The new-game panel's Map tab on the real SDL backend, at 1280 x 720 and 1920 x 1080: each map's
// picture, a scenario chosen, saved as new, renamed from the keyboard, saved and deleted, a map still
// to come, the help and the unsaved-scenario question, all by mouse and keys through SDL's queue.
// Pictures go under build/<type>/review/menu/. Skipped, saying why, when no video driver starts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "menu/menu_scene.h"
#include "platform/app.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/scene_loader.h"
#include "platform/temp_dir.h"
#include "platform/ui_build.h"
#include "sdl_review.h"

namespace {

struct Size {
    int width, height;
};

class NewGameReview : public ::testing::TestWithParam<Size> {};

tabula::Node* centre_button(MainMenuScr& m, const char* name) { return m.NG_M_Center_P->find_child(name); }
tabula::Node* map_button(MainMenuScr& m, int i) { return m.NG_M_Main->find_child("Map " + std::to_string(i)); }
tabula::Node* scenario_button(MainMenuScr& m, int slot) { return m.NG_M_Scenario_Buttons_BGs[static_cast<std::size_t>(slot)]->node(); }

}  // namespace

TEST_P(NewGameReview, MapTabByMouseAndKeys) {
    const Size size = GetParam();
    review::Session s(size.width, size.height);
    if (!s.ok()) GTEST_SKIP() << s.why();

    tabula::testing::TempDir dir;
    tabula::HeadlessApp app(dir.path(), tabula::Language::English);
    tabula::Prefs prefs;
    tabula::SceneLoader loader;  // after the session: its scenes end first
    app.attach_scene_loader(&loader);
    register_menu_scene(loader, {&app, &prefs});
    tabula::global_random().seed(42);
    ASSERT_TRUE(loader.load_now(kMenuSceneIndex));
    s.attach(app, loader);
    MainMenuScr& m = dynamic_cast<MenuScene&>(*loader.current()).menu;
    s.frames(3);

    ASSERT_TRUE(s.click(m.MB_NewGame_Button));
    s.frames(2);
    ASSERT_TRUE(m.NG_M_Main->active());
    s.shot("menu", "new-game-map0");
    ASSERT_TRUE(s.click(map_button(m, 1)));
    s.frames(3);
    EXPECT_EQ(m.NG_M_Map_Selected, 1);
    s.shot("menu", "new-game-map1");
    ASSERT_TRUE(s.click(map_button(m, 2)));
    s.frames(3);
    ASSERT_TRUE(s.click(scenario_button(m, 1)));
    s.frames(3);
    EXPECT_EQ(m.NG_M_Scenario_Selected, 1);
    s.shot("menu", "new-game-map2");

    // A scenario of the player's own: saved as new, renamed from the keyboard, saved.
    ASSERT_TRUE(s.click(centre_button(m, "SaveAs")));
    s.frames(3);
    EXPECT_EQ(m.NG_M_Scenario_Selected, 10);
    ASSERT_TRUE(s.click(m.NG_M_Buttons_Rename_IF->node()));
    for (int i = 0; i < 14; ++i) s.key(SDLK_BACKSPACE);
    s.type("Punic <b>\"wars\"</b>");
    s.key(SDLK_RETURN);
    EXPECT_TRUE(m.NG_HasBeenEdited);
    s.shot("menu", "new-game-renamed");
    ASSERT_TRUE(s.click(centre_button(m, "Save")));
    EXPECT_FALSE(m.NG_HasBeenEdited);
    EXPECT_NE(prefs.get_string("Map_3_Scenario_10").find("Punic <b>\\\"wars\\\"</b>"), std::string::npos);

    // A map still to come, and the help of the tab.
    ASSERT_TRUE(s.click(map_button(m, 3)));
    ASSERT_TRUE(m.INF_P_Main->active());
    s.shot("menu", "new-game-soon");
    s.key(SDLK_ESCAPE);
    ASSERT_TRUE(s.click(m.P_NewGame->find_child("Panel")->find_child("Inside")->find_child("Help")));
    s.shot("menu", "new-game-help");
    s.key(SDLK_ESCAPE);
    ASSERT_TRUE(m.NG_M_Main->active());

    // An unsaved rename asks before another scenario is set up.
    ASSERT_TRUE(s.click(m.NG_M_Buttons_Rename_IF->node()));
    s.type("!");
    ASSERT_TRUE(s.click(scenario_button(m, 0)));
    ASSERT_TRUE(m.SUR_P_Main->active());
    s.shot("menu", "new-game-unsaved");
    ASSERT_TRUE(s.click(m.SUR_P_Butt_Cancel));
    s.frames(2);

    ASSERT_TRUE(s.click(centre_button(m, "Delete")));
    s.shot("menu", "new-game-delete");
    ASSERT_TRUE(s.click(m.SUR_P_Butt_Yes));
    s.frames(3);
    EXPECT_EQ(m.NG_M_Scenario_Selected, 0);
    EXPECT_FALSE(prefs.has_key("Map_3_Scenario_10"));
    s.shot("menu", "new-game-deleted");
    loader.unload();
}

// The tab in Russian, whose labels are the longest.
TEST_P(NewGameReview, MapTabInRussian) {
    const Size size = GetParam();
    review::Session s(size.width, size.height);
    if (!s.ok()) GTEST_SKIP() << s.why();
    tabula::testing::TempDir dir;
    tabula::HeadlessApp app(dir.path(), tabula::Language::Russian);
    tabula::Prefs prefs;
    tabula::SceneLoader loader;
    app.attach_scene_loader(&loader);
    register_menu_scene(loader, {&app, &prefs});
    tabula::global_random().seed(42);
    ASSERT_TRUE(loader.load_now(kMenuSceneIndex));
    s.attach(app, loader);
    MainMenuScr& m = dynamic_cast<MenuScene&>(*loader.current()).menu;
    s.frames(3);
    ASSERT_TRUE(s.click(m.MB_NewGame_Button));
    s.frames(2);
    ASSERT_TRUE(s.click(map_button(m, 1)));
    s.frames(3);
    ASSERT_TRUE(s.click(centre_button(m, "SaveAs")));
    s.frames(3);
    s.shot("menu", "new-game-ru");
    loader.unload();
}

INSTANTIATE_TEST_SUITE_P(Windows, NewGameReview, ::testing::Values(Size{1280, 720}, Size{1920, 1080}),
                         [](const ::testing::TestParamInfo<Size>& i) {
                             return std::to_string(i.param.width) + "x" + std::to_string(i.param.height);
                         });
