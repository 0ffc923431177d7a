// The tutorial on the real SDL backend at 1280 x 720: from the menu's Tutorial button and Yes to the
// gameplay scene of map 0, then by mouse through steps 0, 1 and 3, each written as a picture under
// build/<type>/review/tutorial/ for people to look at. Skipped, saying why, when no video driver starts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "menu/menu_scene.h"
#include "platform/app.h"
#include "platform/prefs.h"
#include "platform/scene_loader.h"
#include "platform/temp_dir.h"
#include "platform/world.h"
#include "records/gameplay_scene.h"
#include "sdl_review.h"

TEST(TutorialReview, TheFirstStepsByMouse) {
    review::Session s(1280, 720);
    if (!s.ok()) GTEST_SKIP() << s.why();
    tabula::testing::TempDir dir;
    tabula::HeadlessApp app(dir.path(), tabula::Language::English);
    tabula::Prefs prefs;
    tabula::SceneLoader loader;  // after the session: its scenes end first
    app.attach_scene_loader(&loader);
    register_menu_scene(loader, {&app, &prefs});
    register_gameplay_scenes(loader, {&app, &prefs, nullptr});
    ASSERT_TRUE(loader.load_now(kMenuSceneIndex));
    s.attach(app, loader);
    s.frames(3);

    MainMenuScr& m = dynamic_cast<MenuScene&>(*loader.current()).menu;
    ASSERT_TRUE(s.click(m.P_MainButtons->find_child("Tutorial")));
    ASSERT_TRUE(s.click(m.SUR_P_Butt_Yes));
    for (int i = 0; i < 600 && loader.current_index() != 1; ++i) s.frame();
    ASSERT_EQ(loader.current_index(), 1);
    s.frames(24);  // the opening's waits, and the colour cycles' first colours

    GameplayScene& game = dynamic_cast<GameplayScene&>(*loader.current());
    TutorialScr& t = game.tutorial;
    ASSERT_EQ(t._Txt_Currenting, 0);
    s.shot("tutorial", "step-0");
    ASSERT_TRUE(s.click(t._Down_Butt));
    s.frames(2);
    ASSERT_EQ(t._Txt_Currenting, 1);
    s.shot("tutorial", "step-1");
    ASSERT_TRUE(s.click(t._Down_Butt));
    ASSERT_TRUE(s.click(t._Down_Butt));
    s.frames(2);
    ASSERT_EQ(t._Txt_Currenting, 3);
    s.shot("tutorial", "step-3");

    // The target's ring is where the player clicks: region 150 opens and the tutorial goes on.
    const tabula::Vec3 at = game.hub.Cam->world_to_screen_point(t.Object("_HintButt_Region_1")->world_position());
    s.click_at({at.x, at.y});
    s.frames(2);
    EXPECT_EQ(game.hub.WhatWasSelected_ID, 150);
    EXPECT_EQ(t._Txt_Currenting, 4);
    s.shot("tutorial", "step-4");

    // The longest texts: of the up panel (step 13, in lines), the right (44), the down (53) and the left (60).
    for (int step : {13, 44, 53, 60}) {
        t._Txt_Currenting = step - 1;
        t.Tutorial_TabOn_Button();
        s.frames(2);
        s.shot("tutorial", "step-" + std::to_string(step));
    }
}
