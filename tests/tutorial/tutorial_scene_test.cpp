// The tutorial as a player meets it, headless: from the menu's Tutorial button to the gameplay scene of
// map 0 in tutorial mode, through the first steps by taps on a 1280 x 720 window, and its end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/world.h"
#include "records/map_data.h"
#include "tutorial/tutorial_build.h"
#include "tutorial/tutorial_steps.h"
#include "tutorial/tutorial_texts.h"
#include "tutorial_game.h"

using tutorial_test::Game;
using tutorial_test::inside;
using tutorial_test::on_screen;
using tutorial_test::open_tutorial;
using tutorial_test::TutorialScene;

TEST_F(TutorialScene, OpensFromTheMenuAndIsFollowedByTapsToRegion150) {
    uitest::Player& player = this->player();
    GameplayScene& s = scene();
    GamePlayScr& h = s.hub;
    TutorialScr& t = s.tutorial;
    EXPECT_TRUE(h.Tutorial_IsOn);
    EXPECT_EQ(h.Game_MapID, 0);
    EXPECT_EQ(h.MyData->Game_Player_Currenting, 161);
    EXPECT_EQ(g.prefs.get_string("TutorialMode"), "NO") << "only this scene is a tutorial";
    EXPECT_FALSE(h.WAI_P_Main->active());

    // Step 0: the close camera at its first place, the down panel with its text and next button.
    EXPECT_EQ(t._Txt_Currenting, 0);
    EXPECT_FLOAT_EQ(h.Cam->view_size, 0.15f);
    const tabula::Vec3 cam = h.Cam->node()->world_position();
    EXPECT_FLOAT_EQ(cam.x, tutorial_values::kCameraPos1.x);
    EXPECT_FLOAT_EQ(cam.y, tutorial_values::kCameraPos1.y);
    EXPECT_TRUE(h.Tutorial_UI_Panel->active_in_tree() && h.Tutorial_Content->active_in_tree());
    EXPECT_TRUE(t._Down_GOB->active_in_tree());
    EXPECT_EQ(t._Down_Text->text, tutorial_texts(Lang::EN)[0]);
    for (tabula::Node* other : {t._Up_GOB, t._Left_GOB, t._Right_GOB}) EXPECT_FALSE(other->active_in_tree());

    // The next button by the mouse: step 1 frames the HUD's flag, stocks, profits and counters.
    ASSERT_TRUE(player.tap(t._Down_Butt));
    EXPECT_EQ(t._Txt_Currenting, 1);
    const struct {
        const char* hint;
        std::vector<const tabula::Node*> controls;
    } framed[] = {
        {"_Hint_Main_Flag", {h.M_UI_MainFlag_Ico->node()}},
        {"_Hint_Main_Resources_1", {h.M_UI_Gold_Txt->node(), h.M_UI_Food_Txt->node(), h.M_UI_Recruits_Txt->node()}},
        {"_Hint_Main_Profit", {h.M_UI_Gold_Profit_Txt->node(), h.M_UI_Food_Profit_Txt->node(), h.M_UI_Recruits_Profit_Txt->node()}},
        {"_Hint_Main_Resources_2", {h.M_UI_Regions_Txt->node(), h.M_UI_Armies_Txt->node(), h.M_UI_Wars_Txt->node(),
                                    h.M_UI_Allies_Txt->node(), h.M_UI_Vassals_Txt->node()}},
    };
    for (const auto& f : framed) {
        SCOPED_TRACE(f.hint);
        const tabula::Node* hint = t.Object(f.hint);
        ASSERT_NE(hint, nullptr);
        EXPECT_TRUE(hint->active_in_tree());
        const tabula::Rect r = on_screen(hint, screen);
        for (const tabula::Node* c : f.controls) EXPECT_TRUE(inside(r, player.centre_of(*c))) << c->name();
    }
    EXPECT_TRUE(player.can_tap(h.M_UI_Button_NextTurn)) << "the highlights take no taps";

    // Step 2 hides them; step 3 has no next button and its target lies over region 150.
    ASSERT_TRUE(player.tap(t._Down_Butt));
    EXPECT_FALSE(t.Object("_Hint_Main_Flag")->active_in_tree());
    ASSERT_TRUE(player.tap(t._Down_Butt));
    EXPECT_EQ(t._Txt_Currenting, 3);
    EXPECT_FALSE(t._Down_Butt->active_in_tree());
    const tabula::Node* ring = t.Object("_HintButt_Region_1");
    ASSERT_TRUE(ring->active_in_tree());
    const tabula::Vec3 at = h.Cam->world_to_screen_point(ring->world_position());
    const tabula::Vec2 p{at.x, at.y};
    EXPECT_TRUE(p.x > 0 && p.x < screen.width && p.y > 0 && p.y < screen.height) << "the target is in view";

    // A tap on the target is a tap on region 150: its panel opens and the tutorial goes on.
    player.tap_at(p);
    EXPECT_EQ(h.WhatWasSelected_ID, 150);
    EXPECT_TRUE(h.CH_P_Main->active());
    EXPECT_EQ(t._Txt_Currenting, 4);
    EXPECT_FALSE(ring->active_in_tree());
    EXPECT_TRUE(t._Up_GOB->active_in_tree());
}

// Chain F as a player meets it: a tap on the turn button while its target shows is both the turn's
// completion and the target's first tap (which hides the target and the text panel); the your-turn
// card of the next turn shows the start target, and the card's Start goes on to step 56.
TEST_F(TutorialScene, TheTurnButtonAndTheCardsStartPassTheirTapsToTheirTargets) {
    uitest::Player& player = this->player();
    GameplayScene& s = scene();
    GamePlayScr& h = s.hub;
    TutorialScr& t = s.tutorial;
    const int turn = h.MyData->Game_Turn_Currenting;
    t._Txt_Currenting = 54;
    t.Tutorial_TabOn_Button();  // step 55
    tabula::Node* target = t.Object("_HintButt_MUI_NextTurn");
    ASSERT_TRUE(target->active_in_tree());
    EXPECT_EQ(t._HowManyClicksLeftBeforeOnPanel, 2);
    ASSERT_TRUE(player.tap(h.M_UI_Button_NextTurn));
    EXPECT_FALSE(target->active_in_tree());
    EXPECT_FALSE(t._Up_GOB->active_in_tree());
    EXPECT_EQ(t._HowManyClicksLeftBeforeOnPanel, 1);
    EXPECT_EQ(t._Txt_Currenting, 55);

    // Nothing is asked in the tutorial: the turn passes to the player's next turn and its card.
    ASSERT_TRUE(player.run_until([&] { return h.YTR_P_Main->active(); }, 20.0));
    EXPECT_EQ(h.MyData->Game_Turn_Currenting, turn + 1);
    EXPECT_TRUE(t._HintButt_YTR_P_Start->active_in_tree());
    ASSERT_TRUE(player.tap(h.YTR_P_Main->find_child("Card")->find_child("Start")));
    EXPECT_EQ(t._Txt_Currenting, 56);
    EXPECT_FALSE(t._HintButt_YTR_P_Start->active_in_tree());
    EXPECT_TRUE(t.Object("_HintButt_Region_6")->active_in_tree());
}

// Each region target lies inside its region, and each camera place shows the targets its steps use,
// clear of the HUD's top bar and of the window's edges: place 1 region 150 (step 3); place 2 regions
// 237, 20 and 129 (step 21 and chain E up to its first conquest); place 3 regions 129 and 127 (chain E
// up to its second conquest); place 4 regions 144, 153, 1 and 177 (the rest of chain E and chain G).
TEST_F(TutorialScene, TargetsLieOnTheirRegionsAndEachCameraPlaceShowsItsTargets) {
    GameplayScene& s = scene();
    TutorialScr& t = s.tutorial;
    const MapData& map = *s.values().maps.front();
    ASSERT_EQ(map.map, 0);
    auto in_triangle = [](tabula::Vec2 p, tabula::Vec2 a, tabula::Vec2 b, tabula::Vec2 c) {
        auto side = [](tabula::Vec2 p, tabula::Vec2 q, tabula::Vec2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
        const float d1 = side(p, a, b), d2 = side(p, b, c), d3 = side(p, c, a);
        return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
    };
    for (int k = 0; k < kTutorialRegionTargets; ++k) {
        const int region = kTutorialTargetRegions[static_cast<std::size_t>(k)];
        SCOPED_TRACE(region);
        const tabula::Vec3 w = t.Object(kTutorialHintButts[static_cast<std::size_t>(k)])->world_position();
        const std::vector<tabula::Vec2>& tris = map.regions[static_cast<std::size_t>(region)].triangles;
        bool inside_region = false;
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) inside_region |= in_triangle({w.x, w.y}, tris[i], tris[i + 1], tris[i + 2]);
        EXPECT_TRUE(inside_region);
    }

    const struct {
        tabula::Vec3 place;
        std::vector<const char*> targets;
    } places[] = {{t.CameraPos_1, {"_HintButt_Region_1"}},
                  {t.CameraPos_2, {"_HintButt_Region_2", "_HintButt_Region_3", "_HintButt_Region_4"}},
                  {t.CameraPos_3, {"_HintButt_Region_4", "_HintButt_Region_5"}},
                  {t.CameraPos_4, {"_HintButt_Region_6", "_HintButt_Region_7", "_HintButt_Region_8", "_HintButt_Region_9"}}};
    tabula::Camera& cam = *s.hub.Cam;
    const float top_bar = 112.0f * 720 / 1080;  // the HUD's bar at the window's scale
    for (const auto& p : places) {
        cam.node()->set_world_position(p.place);
        for (const char* target : p.targets) {
            SCOPED_TRACE(target);
            const tabula::Vec3 at = cam.world_to_screen_point(t.Object(target)->world_position());
            EXPECT_TRUE(at.x > 40 && at.x < 1240 && at.y > 40 && at.y < 720 - top_bar - 20) << at.x << ", " << at.y;
        }
    }
}

// The HUD's targets cover their controls whole: the flag, the turn button and the corner buttons;
// the technology button's tap in step 58 is its target's.
TEST_F(TutorialScene, TheHudsTargetsCoverTheirControls) {
    GameplayScene& s = scene();
    GamePlayScr& h = s.hub;
    TutorialScr& t = s.tutorial;
    const struct {
        const char* target;
        const tabula::Node* control;
    } covers[] = {{"_HintButt_MUI_Flag", h.M_UI_MainFlag_Ico->node()},
                  {"_HintButt_MUI_NextTurn", h.M_UI_Button_NextTurn},
                  {"_HintButt_MUI_Country", h.CRN_B_Country_Butt->node()},
                  {"_HintButt_MUI_Technologies", h.CRN_B_Technologies_Butt->node()},
                  {"_HintButt_MUI_Diplomacy", h.CRN_B_Diplomacy_Butt->node()},
                  {"_Hint_Main_Diplomacy", h.CRN_B_Diplomacy_Butt->node()}};
    for (const auto& c : covers) {
        SCOPED_TRACE(c.target);
        const tabula::Rect frame = on_screen(t.Object(c.target), screen);
        const tabula::Rect control = on_screen(c.control, screen);
        EXPECT_TRUE(inside(frame, {control.x, control.y}) && inside(frame, {control.x + control.w, control.y + control.h}));
    }

    t._Txt_Currenting = 57;
    t.Tutorial_TabOn_Button();  // step 58
    ASSERT_TRUE(t.Object("_HintButt_MUI_Technologies")->active_in_tree());
    ASSERT_TRUE(player().tap(h.CRN_B_Technologies_Butt->node()));
    EXPECT_EQ(t._Txt_Currenting, 59);
    EXPECT_FALSE(t.Object("_HintButt_MUI_Technologies")->active_in_tree());
}

TEST_F(TutorialScene, Step62sNextButtonEndsTheTutorialThroughTheMenuAction) {
    uitest::Player& player = this->player();
    GameplayScene& s = scene();
    TutorialScr& t = s.tutorial;
    t._Txt_Currenting = 61;
    t.Tutorial_TabOn_Button();
    ASSERT_EQ(t._Txt_Currenting, 62);
    // The button clicked where the player would tap it, and the state checked before the frames in
    // which the menu replaces this scene.
    ASSERT_TRUE(player.can_tap(t._Down_Butt));
    tabula::Button* next = t._Down_Butt->get<tabula::Button>();
    ASSERT_NE(next, nullptr);
    next->click();
    EXPECT_EQ(t._Txt_Currenting, 63);
    EXPECT_FALSE(s.hub.Tutorial_UI_Panel->active());
    EXPECT_FALSE(s.hub.SUR_P_Main->active()) << "nothing is asked: the action runs at once";
    EXPECT_TRUE(s.hub.SUR_P_WhatIssue == "PAU_P_Menu");
    ASSERT_TRUE(player.run_until([&] { return g.loader.current_index() == kMenuSceneIndex; }, 3.0));
    player.frames(3);
    EXPECT_TRUE(g.menu().P_MainButtons->active());
    EXPECT_EQ(g.prefs.get_string("TutorialMode"), "NO");
}

// A stored language code that names no texts of its own: the tutorial speaks the language the rest of
// the scene shows in its place, the device's, instead of showing empty panels.
TEST(TutorialLanguage, AnUnknownStoredCodeTakesTheDevicesTexts) {
    Game g(tabula::Language::Spanish);
    g.prefs.set_string("SP_Language", "XX");
    ASSERT_TRUE(g.loader.load_now(kMenuSceneIndex));
    uitest::Player player(g.loader, 1.0 / 120, {1280, 720});
    ASSERT_TRUE(open_tutorial(g, player));
    TutorialScr& t = g.scene().tutorial;
    EXPECT_EQ(t._Down_Text->text, tutorial_texts(Lang::ES)[0]);
    EXPECT_TRUE(t._Down_Butt->active_in_tree());
}
