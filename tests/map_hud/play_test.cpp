// The map of a real game (map 0, "2013", the Netherlands playing) stepped frame by frame with the
// input a player gives: a drag that moves the camera and settles, the wheel and the slider, a tap on a
// region, a tap on an army's marker and a tap on the HUD. Then the tutorial's region taps.
#include <gtest/gtest.h>

#include "fixtures/started_game.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "tutorial/tutorial_scr.h"
#include "ui/map_hud/camera_scr.h"
#include "ui/map_hud/reg_scr.h"
#include "ui_driver.h"

using tabula::Vec2;
using tabula::Vec3;

namespace {

Vec2 on_screen(const GamePlayScr& h, Vec2 world) { return h.Cam->world_to_screen_point(Vec3{world}).xy(); }

TEST(MapPlay, APlayerDragsZoomsAndTapsOnTheMap) {
    fixture::StartedGame game(0, 0);
    ASSERT_TRUE(game);
    GamePlayScr& h = game.hub();
    tabula::Scene& scene = game.scene().scene;
    uitest::Player p(scene, &game.scene().tasks());
    // The new game opens on its notes; their Accept gives the map.
    ASSERT_TRUE(h.TNT_P_Main->active());
    ASSERT_TRUE(p.tap(h.TNT_P_Main->find_child("Card")->find_child("Accept")));
    ASSERT_TRUE(h.Panel_Main_UI->active());
    ASSERT_FALSE(h.Panels_Shadow_BG->active());

    // A drag of 270 pixels to the left over the middle of the map: the camera follows half a unit east
    // (540 pixels a unit at the widest view) and stays there once the finger is up.
    const Vec2 c{960, 540};
    const Vec3 start = h.Cam->node()->local_position;
    p.drag_to(c, c - Vec2{270, 0}, 12);
    p.frames(120);
    p.release();
    const Vec3 moved = h.Cam->node()->local_position;
    EXPECT_NEAR(moved.x - start.x, 0.5f, 1e-3f);
    EXPECT_NEAR(moved.y, start.y, 1e-4f);
    p.frames(10);
    EXPECT_EQ(h.Cam->node()->local_position, moved);

    // Two wheel steps: 0.85 x 0.85 of the view, the point under the pointer kept.
    const Vec2 pointer = c + Vec2{200, -100};
    const Vec3 under = h.Cam->screen_to_world_point(Vec3{pointer});
    p.wheel_at(pointer, 2);
    EXPECT_NEAR(h.Cam->view_size, 0.7225f, 1e-5f);
    const Vec3 still = h.Cam->screen_to_world_point(Vec3{pointer});
    EXPECT_NEAR(still.x, under.x, 1e-4f);
    EXPECT_NEAR(still.y, under.y, 1e-4f);

    // The slider, once the setting shows it: its top end is the closest view, its foot the widest.
    h.SP_TabOn_ButtonSwitch_Other(1);
    ASSERT_TRUE(h.M_UI_MapCloseUpSlider->node()->active_in_tree());
    const tabula::Rect track = tabula::screen_rect(*h.M_UI_MapCloseUpSlider->node()->get<tabula::Layout>(), {1920, 1080});
    p.tap_at({track.x + track.w / 2, track.top() - 1});
    EXPECT_FLOAT_EQ(h.Cam->view_size, 0.1f);
    p.tap_at({track.x + track.w / 2, track.y + 1});
    EXPECT_FLOAT_EQ(h.Cam->view_size, 1.0f);

    // A tap on a region: Warsaw (127), below its town's flag.
    h.Cam->view_size = 0.5f;
    const Vec2 warsaw = h.Regs_Scrs[127]->Reg_City->world_position().xy();
    h.Cam->node()->local_position = Vec3{warsaw.x, warsaw.y, moved.z};
    p.tap_at(on_screen(h, warsaw) - Vec2{0, 40});
    EXPECT_EQ(h.WhatWasSelected_ID, 127);
    EXPECT_EQ(h.WhatWasSelectedLast, "Region");
    EXPECT_EQ(h.Regs_Areas_Colors[127]->color, h.Col_Reg_Selected);

    // A tap on the marker of the player's army in Amsterdam (region 0).
    ASSERT_EQ(h.Regs_Scrs[0]->MyData->Reg_HasArmy, "YES");
    const Vec2 marker = h.Regs_Scrs[0]->Army_Army_GOB->world_position().xy();
    h.Cam->node()->local_position = Vec3{marker.x, marker.y, moved.z};
    p.tap_at(on_screen(h, marker));
    EXPECT_EQ(h.WhatWasSelected_ID, 0);
    EXPECT_EQ(h.WhatWasSelectedLast, "Army");
    EXPECT_EQ(h.Regs_Areas_Colors[0]->color, h.Col_Reg_Selected);
    EXPECT_EQ(h.Regs_Areas_Colors[127]->color, h.Ctrs_Flags_and_Colors[h.Regs_Scrs[127]->MyData->Reg_CurrentOwner]->color);

    // A tap on the HUD's top bar selects nothing beneath it.
    tabula::Node* bar = h.M_UI_MainFlag_Ico->node()->parent();
    p.tap_at(p.centre_of(*bar));
    EXPECT_EQ(h.WhatWasSelected_ID, 0);
    EXPECT_EQ(h.WhatWasSelectedLast, "Army");
}

// In the tutorial a region whose tap target is shown takes a tap even while the map is locked (the
// tutorial's lessons lock it); region 151 has no target. A tap on a region of the tutorial's armies
// also opens its army tab.
TEST(MapPlay, TheTutorialsRegionsTakeTapsWhileTheirTargetsShow) {
    fixture::StartedGame game(0, 0);
    ASSERT_TRUE(game);
    GamePlayScr& h = game.hub();
    h.Tutorial_IsOn = true;
    tabula::Node* target = game.scene().scene.create("target of region 150");
    h.Tutorial_Scr->Register_Object("_HintButt_Region_1", target);
    tabula::Node* army_target = game.scene().scene.create("target of region 129");
    h.Tutorial_Scr->Register_Object("_HintButt_Region_4", army_target);
    h.CamScr->Map_MoveTouch_IsAllowed = false;
    auto tap = [&h](int region) {
        RegScr& r = *h.Regs_Scrs[static_cast<std::size_t>(region)];
        const Vec2 at = h.Cam->world_to_screen_point(r.Reg_City->world_position()).xy();
        r.Reg_Press(at);
        r.Reg_Release(at);
    };
    tap(151);
    EXPECT_NE(h.WhatWasSelected_ID, 151);
    tap(150);
    EXPECT_EQ(h.WhatWasSelected_ID, 150);
    EXPECT_EQ(h.WhatWasSelectedLast, "Region");
    target->set_active(false);
    tap(129);
    EXPECT_EQ(h.WhatWasSelected_ID, 129);
    EXPECT_EQ(h.WhatWasSelectedLast, "Army");
    EXPECT_EQ(h.WhatWasSelectedLast_Previous, "Region");
    // The target hidden: the locked map refuses the tap again.
    army_target->set_active(false);
    tap(150);
    EXPECT_EQ(h.WhatWasSelected_ID, 129);
}

}  // namespace
