// The tutorial on the real SDL backend at 1280 x 720: from the menu's Tutorial button and Yes to the
// gameplay scene of map 0, then by mouse through steps 0, 1 and 3, and through each panel the guided
// game opens, each written as a picture under build/<type>/review/tutorial/ for people to look at.
// Skipped, saying why, when no video driver starts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "menu/menu_scene.h"
#include "platform/app.h"
#include "platform/prefs.h"
#include "platform/scene_loader.h"
#include "platform/temp_dir.h"
#include "platform/world.h"
#include "records/gameplay_scene.h"
#include "../tutorial_walk.h"
#include "sdl_review.h"

namespace {

// The game as ./run registers it.
struct Game {
    tabula::testing::TempDir dir;
    tabula::HeadlessApp app{dir.path(), tabula::Language::English};
    tabula::Prefs prefs;
    tabula::SceneLoader loader;

    Game() {
        app.attach_scene_loader(&loader);
        register_menu_scene(loader, {&app, &prefs});
        register_gameplay_scenes(loader, {&app, &prefs, nullptr});
    }
};

// The menu, its Tutorial button and Yes by mouse, and the frames until the tutorial's scene is open.
::testing::AssertionResult open_tutorial_by_mouse(review::Session& s, Game& g) {
    if (!g.loader.load_now(kMenuSceneIndex)) return ::testing::AssertionFailure() << "no menu";
    s.attach(g.app, g.loader);
    s.frames(3);
    MainMenuScr& m = dynamic_cast<MenuScene&>(*g.loader.current()).menu;
    if (auto r = s.click(m.P_MainButtons->find_child("Tutorial")); !r) return r;
    if (auto r = s.click(m.SUR_P_Butt_Yes); !r) return r;
    for (int i = 0; i < 600 && g.loader.current_index() != 1; ++i) s.frame();
    if (g.loader.current_index() != 1) return ::testing::AssertionFailure() << "the scene of map 0 did not open";
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(TutorialReview, TheFirstStepsByMouse) {
    review::Session s(1280, 720);
    if (!s.ok()) GTEST_SKIP() << s.why();
    Game g;  // after the session: its scenes end first
    ASSERT_TRUE(open_tutorial_by_mouse(s, g));
    s.frames(24);  // the opening's waits, and the colour cycles' first colours

    GameplayScene& game = dynamic_cast<GameplayScene&>(*g.loader.current());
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

// The tutorial followed by mouse through its panels, one picture of each with its hints over the real
// controls: the region panel (step 12), the build panel (chain A), the hire panel (chain C), the
// diplomacy list (step 33), the offer panel (step 38), the country panel (step 46), the attack dialog
// (chain E), the your-turn card (chain F) and the technology tree (step 60).
TEST(TutorialReview, EachPanelWithItsHints) {
    review::Session s(1280, 720);
    if (!s.ok()) GTEST_SKIP() << s.why();
    Game g;  // after the session: its scenes end first
    ASSERT_TRUE(open_tutorial_by_mouse(s, g));
    s.frames(24);

    GameplayScene& game = dynamic_cast<GameplayScene&>(*g.loader.current());
    const GamePlayScr& h = game.hub;
    const TutorialScr& t = game.tutorial;
    tutorial_test::TutorialWalk walk(game, {[&](tabula::Vec2 p) { s.click_at(p); }, [&](int n) { s.frames(n); }, {1280, 720}});
    const struct {
        const char* name;
        std::function<bool()> now;
    } pictures[] = {
        {"region-panel", [&] { return t._Txt_Currenting == 12; }},
        {"build-panel", [&] { return t._Txt_Currenting == 15 && h.CH_P_BuildBuildings->active_in_tree(); }},
        {"hire-panel", [&] { return t._Txt_Currenting == 29 && h.CH_P_HireTroops->active_in_tree(); }},
        {"diplomacy-list", [&] { return t._Txt_Currenting == 33; }},
        {"offer-panel", [&] { return t._Txt_Currenting == 38; }},
        {"country-panel", [&] { return t._Txt_Currenting == 46; }},
        {"attack-dialog", [&] { return t._Txt_Currenting == 54 && h.ATK_P_Main->active_in_tree(); }},
        {"your-turn-card", [&] { return t._Txt_Currenting == 55 && h.YTR_P_Main->active_in_tree() && t._HintButt_YTR_P_Start->active_in_tree(); }},
        {"technology-tree", [&] { return t._Txt_Currenting == 60; }},
    };
    std::set<std::string> taken;
    for (int i = 0; i < 2000 && g.loader.current_index() == 1 && t._Txt_Currenting < 62; ++i) {
        for (const auto& p : pictures)
            if (!taken.count(p.name) && p.now()) {
                s.frames(24);  // the colour cycles under way
                s.shot("tutorial", std::string("panel-") + p.name);
                taken.insert(p.name);
            }
        ASSERT_FALSE(walk.act().empty()) << walk.why();
    }
    for (const auto& p : pictures) EXPECT_TRUE(taken.count(p.name)) << p.name;
}
