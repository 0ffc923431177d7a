// The map under the player's fingers, on the fixture world's map (map D, unit-square regions): the
// tap test in the units of the camera's world-to-viewport conversion, the gate that keeps gestures
// away from widgets and modal panels, the drag with its glide, pinch, wheel and slider zoom, the flag
// sizes that follow the zoom, the frame-rate label, and what a tap on a region, an army, a ship or a
// sea selects. Frames go through the scene's own step (hit testing, world taps, the camera's step).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fixtures/world.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "ui/map_hud/camera_scr.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/sea_scr.h"
#include "ui_driver.h"

using namespace fixture;
using tabula::Vec2;
using tabula::Vec3;

namespace {

// The map as the player finds it on their turn: the HUD over it, no panel open, the camera at the
// middle of kMainInland (the unit square from (1, 1) to (2, 2)) at the given view size.
void on_the_map(GamePlayScr& h, float size = 1.0f, Vec2 at = {1.5f, 1.5f}) {
    for (tabula::Node* panel : {h.Panels_Shadow_BG, h.YTR_P_Main, h.TNT_P_Main, h.CH_P_Main}) panel->set_active(false);
    h.Panel_Main_UI->set_active(true);
    h.Cam->view_size = size;
    h.Cam->node()->local_position = Vec3{at.x, at.y, h.Cam->node()->local_position.z};
    h.WhatWasSelectedLast = "Null";
    h.WhatWasSelected_ID = -1;
}

uitest::Player player_of(World& w, tabula::Screen screen = {1920, 1080}) {
    return uitest::Player(w.scene().scene, &w.scene().tasks(), 1.0 / 120, screen);
}

Vec2 centre(tabula::Screen s) { return {static_cast<float>(s.width) / 2, static_cast<float>(s.height) / 2}; }

// The fixture world on the map (see on_the_map) with a player on a 1920 x 1080 window and its centre.
struct OnTheMap {
    World w;
    GamePlayScr& h = w.hub();
    uitest::Player p;
    Vec2 c = centre({1920, 1080});
    explicit OnTheMap(float size = 1.0f, Vec2 at = {1.5f, 1.5f}) : p(player_of(w)) { on_the_map(h, size, at); }
};

// A press at p and, in the next frame, the release at q (the finger moved and lifted within that
// frame, so the camera has no frame to follow it).
void tap_from_to(uitest::Player& p, Vec2 from, Vec2 to) {
    p.press_at(from);
    p.fingers().move(0, to);
    p.release();
}

Vec3 camera_at(const GamePlayScr& h) { return h.Cam->node()->local_position; }

// The tap tolerance: 32 units of the conversion of a screen point through world-to-viewport, which is
// 64 x size x aspect pixels across and 64 x size pixels up, whatever the window's size in pixels.
TEST(MapTaps, ToleranceShrinksWithTheZoomAndWidensWithTheAspect) {
    const tabula::Screen wide{1920, 1080}, squarer{1440, 1080};
    for (float size : {1.0f, 0.1f})
        for (tabula::Screen screen : {wide, squarer})
            for (bool across : {true, false})
                for (bool at_limit : {false, true}) {
                    World w;
                    GamePlayScr& h = w.hub();
                    on_the_map(h, size);
                    uitest::Player p = player_of(w, screen);
                    const double aspect = static_cast<double>(screen.width) / screen.height;
                    const double limit = 64.0 * size * (across ? aspect : 1.0);  // 113.8, 85.3, 64; 11.4, 8.5, 6.4
                    const float d = static_cast<float>(limit + (at_limit ? 0.02 : -0.02));
                    const Vec2 c = centre(screen);
                    tap_from_to(p, c, c + (across ? Vec2{d, 0} : Vec2{0, -d}));
                    const std::string what = "size " + std::to_string(size) + ", " + std::to_string(screen.width) + " wide, " +
                                             (across ? "across" : "up") + (at_limit ? ", at the limit" : ", below it");
                    EXPECT_EQ(h.WhatWasSelected_ID, at_limit ? -1 : kMainInland) << what;
                }
}

TEST(MapTaps, AZoomBetweenPressAndReleaseCancelsTheTap) {
    OnTheMap m;
    GamePlayScr& h = m.h;
    uitest::Player& p = m.p;
    const Vec2 c = m.c;
    p.press_at(c);
    // The view halves: the same pixel is now (960 - 1.5) x (1 / 1.78 - 1 / 3.56) = 269.6 units further.
    h.CamScr->Map_Zooming(2);
    ASSERT_FLOAT_EQ(h.Cam->view_size, 0.5f);
    p.release();
    EXPECT_EQ(h.WhatWasSelected_ID, -1);
    // Without the zoom the same press and release select.
    tap_from_to(p, c, c);
    EXPECT_EQ(h.WhatWasSelected_ID, kMainInland);
}

TEST(MapTaps, ARegionTapSelectsItAndGivesThePreviousOneItsColourBack) {
    OnTheMap m(1.0f, {2.0f, 1.5f});
    GamePlayScr& h = m.h;
    uitest::Player& p = m.p;
    const Vec2 c = m.c;
    const Vec2 main_inland = c - Vec2{270, 0}, neutral = c + Vec2{270, 0};  // half a unit left and right
    p.tap_at(main_inland);
    EXPECT_EQ(h.WhatWasSelected_ID, kMainInland);
    EXPECT_EQ(h.WhatWasSelectedLast, "Region");
    EXPECT_TRUE(h.CH_P_Main->active());
    EXPECT_EQ(h.Regs_Areas_Colors[kMainInland]->color, h.Col_Reg_Selected);
    p.tap_at(neutral);
    EXPECT_EQ(h.WhatWasSelected_ID, kNeutralInland);
    EXPECT_EQ(h.WhatWasSelected_ID_Previous, kMainInland);
    EXPECT_EQ(h.WhatWasSelectedLast_Previous, "Region");
    EXPECT_EQ(h.Regs_Areas_Colors[kNeutralInland]->color, h.Col_Reg_Selected);
    EXPECT_EQ(h.Regs_Areas_Colors[kMainInland]->color, h.Ctrs_Flags_and_Colors[kMain]->color);
    // A release over another region than the one pressed is no tap.
    tap_from_to(p, main_inland, main_inland + Vec2{300, 0});
    EXPECT_EQ(h.WhatWasSelected_ID, kNeutralInland);
    // While the turn report shows, nothing is selected.
    h.TRN_P_Main->set_active(true);
    p.tap_at(main_inland);
    EXPECT_EQ(h.WhatWasSelected_ID, kNeutralInland);
}

// What a tap on a marker or a sea selects, by what was selected before and by move mode. Markers
// stand at their anchors; a tap there reaches the marker, which lies over the region.
TEST(MapTaps, MarkerAndSeaTapsSelectByTheirKind) {
    const struct {
        const char* target;  // "Army" (in kMainInland), "Ship" (in kNorthSea) or "Sea" (kEastSea)
        const char* kind_before;
        bool moving;
        const char* kind, *previous_kind;
        bool panel_open;
    } cases[] = {
        {"Army", "Region", false, "Army", "Army", true},   // the army tab twice: "Army" before it too
        {"Army", "Ship", false, "Army", "Region", true},   // from a ship: the region tab, then the army's
        // In move mode a move target on the region: nothing is marked, so the move ends there and the
        // region's tab opens.
        {"Army", "Ship", true, "Region", "Region", true},
        {"Ship", "Region", false, "Ship", "Region", true},
        {"Ship", "Army", true, "Sea", "Army", false},      // in move mode a tap on the ship's unmarked sea ends it
        {"Sea", "Ship", false, "Sea", "Ship", false},      // the ship tab closes first
        {"Sea", "Region", true, "Sea", "Region", false},  // an unmarked sea ends move mode
    };
    for (const auto& c : cases) {
        World w;
        GamePlayScr& h = w.hub();
        w.army(kMainInland, kHuman);
        w.fleet(kNorthSea, kHuman);
        on_the_map(h);
        h.CH_P_Main->set_active(true);
        h.WhatWasSelectedLast = c.kind_before;
        h.WhatWasSelected_ID = kMainCoast;
        h.ArmyMoving = c.moving;
        const std::string t = c.target;
        const RegScr& r = w.region(kMainInland);
        const Vec2 world = t == "Army"   ? r.Army_Army_GOB->world_position().xy()
                           : t == "Ship" ? w.sea(kNorthSea).Army_Army_GOB->world_position().xy()
                                         : Vec2{4.5f, 1.5f};  // open water of kEastSea, right of the land
        h.Cam->node()->local_position = Vec3{world.x, world.y, h.Cam->node()->local_position.z};
        uitest::Player p = player_of(w);
        p.tap_at(centre({1920, 1080}));
        const std::string what = t + " after " + c.kind_before + (c.moving ? " in move mode" : "");
        EXPECT_EQ(h.WhatWasSelected_ID, t == "Army" ? kMainInland : t == "Ship" ? kNorthSea : kEastSea) << what;
        EXPECT_EQ(h.WhatWasSelected_ID_Previous, kMainCoast) << what;
        EXPECT_EQ(h.WhatWasSelectedLast, c.kind) << what;
        EXPECT_EQ(h.WhatWasSelectedLast_Previous, c.previous_kind) << what;
        EXPECT_EQ(h.CH_P_Main->active(), c.panel_open) << what;
    }
}

// The gate: a gesture over the dimmed background, one begun on a widget, and one with two fingers
// keep the map still (and its taps refused) until every finger is lifted.
TEST(MapGestures, TheMapTakesNoGestureOverAModalPanel) {
    OnTheMap m;
    GamePlayScr& h = m.h;
    uitest::Player& p = m.p;
    const Vec2 c = m.c;
    h.Panels_Shadow_BG->set_active(true);
    const Vec3 before = camera_at(h);
    p.drag_to(c, c - Vec2{300, 0}, 10);
    p.frames(20);
    p.release();
    EXPECT_EQ(camera_at(h), before);
    tabula::InputSim& f = p.fingers();
    f.press(0, c - Vec2{100, 0});
    f.press(1, c + Vec2{100, 0});
    p.frame();
    f.move(0, c - Vec2{300, 0});
    f.move(1, c + Vec2{300, 0});
    p.frame();
    f.release(0);
    f.release(1);
    p.frame();
    EXPECT_FLOAT_EQ(h.Cam->view_size, 1.0f);
    // A tap there lands on the dimmed background, not on the region beneath.
    p.tap_at(c);
    EXPECT_EQ(h.WhatWasSelected_ID, -1);
    EXPECT_FALSE(h.CamScr->Map_MoveTouch_IsAllowed);
}

TEST(MapGestures, AGestureBegunOnAWidgetLeavesTheMapStillUntilLifted) {
    OnTheMap m;
    GamePlayScr& h = m.h;
    uitest::Player& p = m.p;
    const Vec2 c = m.c;
    tabula::Node* bar = h.M_UI_MainFlag_Ico->node()->parent();  // the top bar
    const Vec2 on_bar = p.centre_of(*bar);
    const Vec3 before = camera_at(h);
    // A tap on the top bar selects nothing under it; the next tap on the map selects (the lock of the
    // widget is gone with the finger).
    p.tap_at(on_bar);
    EXPECT_EQ(h.WhatWasSelected_ID, -1);
    p.frames(3);
    p.tap_at(c);
    EXPECT_EQ(h.WhatWasSelected_ID, kMainInland);
    // A drag from the bar onto the map leaves the map still; the next drag on the map moves it.
    p.drag_to(on_bar, c, 12);
    p.frames(20);
    EXPECT_EQ(camera_at(h), before);
    p.release();
    p.tap_at(on_bar);
    p.drag_to(c, c - Vec2{200, 0}, 5);  // in the very next frame
    p.release();
    EXPECT_GT(camera_at(h).x, before.x);
}

TEST(MapGestures, ASecondFingerStopsTheDragAndPinches) {
    OnTheMap m;
    GamePlayScr& h = m.h;
    uitest::Player& p = m.p;
    const Vec2 c = m.c;
    h.CamScr->Map_Zoom_IsAllowed = true;
    p.drag_to(c, c - Vec2{100, 0}, 5);
    const Vec3 dragged = camera_at(h);
    EXPECT_GT(dragged.x, 1.5f);
    tabula::InputSim& f = p.fingers();
    f.press(1, c + Vec2{100, 0});
    p.frame();
    const Vec3 stopped = camera_at(h);
    // The fingers 200 pixels apart go to 400: each frame zooms by the growth x 0.01 x 0.25.
    for (int i = 1; i <= 10; ++i) {
        f.move(0, c - Vec2{100.0f + 10 * i, 0});
        f.move(1, c + Vec2{100.0f + 10 * i, 0});
        p.frame();
    }
    EXPECT_EQ(camera_at(h), stopped) << "no pan while two fingers are down";
    EXPECT_NEAR(h.Cam->view_size, 1.0f - 0.25f * 0.01f * 200, 1e-4f);  // 0.5
    // One finger lifted, the other still held: the map stays locked.
    f.release(1);
    p.frame();
    f.move(0, c + Vec2{200, 0});
    p.frames(5);
    EXPECT_EQ(camera_at(h), stopped);
    p.release();
    p.frame();
    EXPECT_TRUE(h.CamScr->Map_MoveTouch_IsAllowed);
}

TEST(MapGestures, TwoFingersOnWidgetsDoNotZoom) {
    OnTheMap m;
    GamePlayScr& h = m.h;
    uitest::Player& p = m.p;
    h.CamScr->Map_Zoom_IsAllowed = true;
    tabula::Node* bar = h.M_UI_MainFlag_Ico->node()->parent();
    const Vec2 b = p.centre_of(*bar);
    tabula::InputSim& f = p.fingers();
    f.press(0, b - Vec2{100, 0});
    f.press(1, b + Vec2{100, 0});
    p.frame();
    for (int i = 1; i <= 10; ++i) {
        f.move(0, b - Vec2{100.0f + 20 * i, 0});
        f.move(1, b + Vec2{100.0f + 20 * i, 0});
        p.frame();
    }
    EXPECT_FLOAT_EQ(h.Cam->view_size, 1.0f);
}

// The drag: the world point under the finger when it went down glides back under it.
TEST(MapGestures, TheDragGlidesToTheFingerAndStaysWhereItIsLeft) {
    OnTheMap m;
    GamePlayScr& h = m.h;
    uitest::Player& p = m.p;
    const Vec2 c = m.c;
    p.drag_to(c, c - Vec2{270, 0}, 10);
    // Each frame covers 20 x 1/120 of what is left: after a second held still, the rest is (5/6)^120.
    p.frames(120);
    EXPECT_NEAR(camera_at(h).x, 1.5f + 0.5f, 1e-4f);  // 270 pixels at 540 a unit
    EXPECT_NEAR(camera_at(h).y, 1.5f, 1e-6f);
    p.release();
    const Vec3 left = camera_at(h);
    p.frames(30);
    EXPECT_EQ(camera_at(h), left);
    // A long frame (a stall of a quarter second) carries the camera to the finger, not past it.
    uitest::Player slow(m.w.scene().scene, &m.w.scene().tasks(), 0.25);
    slow.drag_to(c, c - Vec2{270, 0}, 1);
    EXPECT_NEAR(camera_at(h).x, left.x + 0.5f, 1e-4f);
    slow.frames(3);
    EXPECT_NEAR(camera_at(h).x, left.x + 0.5f, 1e-4f);
    slow.release();
}

TEST(MapZoom, PinchWheelAndSliderStayWithinTheSizes) {
    World w;
    GamePlayScr& h = w.hub();
    on_the_map(h, 0.5f);
    CameraScr& cam = *h.CamScr;
    cam.Map_Zoom_IsAllowed = true;
    cam.Map_Zooming(1000);
    EXPECT_FLOAT_EQ(h.Cam->view_size, 0.1f);
    cam.Map_Zooming(-1000);
    EXPECT_FLOAT_EQ(h.Cam->view_size, 1.0f);

    uitest::Player p = player_of(w);
    const Vec2 c = centre({1920, 1080});
    p.wheel_at(c, 1);
    EXPECT_NEAR(h.Cam->view_size, 0.85f, 1e-5f);  // one step: 15 % closer
    p.wheel_at(c, -1);
    EXPECT_NEAR(h.Cam->view_size, 1.0f, 1e-5f);
    p.wheel_at(c, 100);
    EXPECT_FLOAT_EQ(h.Cam->view_size, 0.1f);
    p.wheel_at(c, -100);
    EXPECT_FLOAT_EQ(h.Cam->view_size, 1.0f);
    // Off the centre, the point under the pointer stays: 480 pixels right is 0.889 units; at 0.85 the
    // camera comes 0.889 x 0.15 = 0.133 towards it.
    const Vec3 before = camera_at(h);
    p.wheel_at(c + Vec2{480, 0}, 1);
    EXPECT_NEAR(camera_at(h).x - before.x, 480.0f / 540 * 0.15f, 1e-4f);
    EXPECT_NEAR(camera_at(h).y, before.y, 1e-5f);
    // No wheel zoom over a widget, over the dimmed background, or in the tutorial.
    const float size = h.Cam->view_size;
    p.wheel_at(p.centre_of(*h.M_UI_MainFlag_Ico->node()->parent()), 1);
    h.Panels_Shadow_BG->set_active(true);
    p.wheel_at(c, 1);
    h.Panels_Shadow_BG->set_active(false);
    cam.Map_Zoom_IsAllowed = false;
    p.wheel_at(c, 1);
    EXPECT_FLOAT_EQ(h.Cam->view_size, size);

    // The slider: 9 is the closest view, 0 the widest; it does not follow the other zooms.
    tabula::Slider& slider = *h.M_UI_MapCloseUpSlider;
    slider.set_value(9);
    EXPECT_FLOAT_EQ(h.Cam->view_size, 0.1f);
    slider.set_value(3);
    EXPECT_FLOAT_EQ(h.Cam->view_size, 0.7f);
    slider.set_value(0);
    EXPECT_FLOAT_EQ(h.Cam->view_size, 1.0f);
    cam.Map_Zooming(2);
    EXPECT_FLOAT_EQ(slider.value(), 0.0f);
}

// The flags follow the zoom only when it crosses 0.2; region 0's circle decides. A sentinel scale on
// another region shows whether anything was written.
TEST(MapZoom, FlagSizesChangeOnlyWhenTheZoomCrossesTwoTenths) {
    World w;
    GamePlayScr& h = w.hub();
    const Vec3 sentinel{0.123f, 0.123f, 0};
    auto circle = [&h](int r) { return h.Regs_Scrs[static_cast<std::size_t>(r)]->Reg_Flag_Circle->node()->local_scale; };
    auto flag = [&h](int r) { return h.Regs_Scrs[static_cast<std::size_t>(r)]->Reg_Flag_Ico->node()->local_scale; };
    auto mark = [&h, sentinel] { h.Regs_Scrs[kHumanPort]->Reg_Flag_Circle->node()->local_scale = sentinel; };
    const Vec3 standard{h.MAP_Size_Circle_Standard.x, h.MAP_Size_Circle_Standard.y, 0};
    const Vec3 decreased{h.MAP_Size_Circle_Decreased.x, h.MAP_Size_Circle_Decreased.y, 0};
    const Vec3 flag_decreased{h.MAP_Size_FlagIcon_Decreased.x, h.MAP_Size_FlagIcon_Decreased.y, 0};
    ASSERT_EQ(circle(0), standard);
    mark();
    h.Regs_Do_Check_SizeOfFlagsAndCircles(0.3f);
    EXPECT_EQ(circle(kHumanPort), sentinel) << "0.3: nothing written";
    h.Regs_Do_Check_SizeOfFlagsAndCircles(0.2f);
    for (int r = 0; r < kRegions; ++r) {
        EXPECT_EQ(circle(r), decreased) << "0.2 counts as close, region " << r;
        EXPECT_EQ(flag(r), flag_decreased) << "region " << r;
    }
    mark();
    h.Regs_Do_Check_SizeOfFlagsAndCircles(0.1f);
    EXPECT_EQ(circle(kHumanPort), sentinel) << "0.1: already decreased";
    h.Regs_Do_Check_SizeOfFlagsAndCircles(0.21f);
    for (int r = 0; r < kRegions; ++r) EXPECT_EQ(circle(r), standard) << "0.21, region " << r;
    mark();
    h.Regs_Do_Check_SizeOfFlagsAndCircles(0.5f);
    EXPECT_EQ(circle(kHumanPort), sentinel) << "0.5: nothing written";
}

// The frame rate: a smoothed frame time (a tenth of each new one) and the smallest whole number of
// frames a second not below it; at a frame time of 0 there is none, and the label keeps its text.
TEST(MapCamera, FrameRateLabel) {
    World w;
    GamePlayScr& h = w.hub();
    CameraScr& cam = *h.CamScr;
    cam.fps_show_allowed = true;
    ASSERT_NE(cam.fps_txt, nullptr);
    const tabula::Input none;
    cam.Frame_Step(none, 0);
    EXPECT_EQ(cam.fps_txt->text, "");
    EXPECT_EQ(cam.FPS, 0.0f);
    // 0.003 s, then 0.0057 and 0.00813: 333.3, 175.4 and 123.0012 frames a second.
    for (const char* shown : {"334", "176", "124"}) {
        cam.Frame_Step(none, 0.03f);
        EXPECT_EQ(cam.fps_txt->text, shown);
    }
    // Frame times of 0 from then on: the smoothed time falls towards 0 and the label stays a number.
    for (int i = 0; i < 400; ++i) cam.Frame_Step(none, 0);
    EXPECT_FALSE(cam.fps_txt->text.empty());
    EXPECT_TRUE(std::isfinite(cam.FPS));
    cam.fps_show_allowed = false;
    cam.Frame_Step(none, 0.5f);
    EXPECT_TRUE(std::isfinite(cam.FPS));
}

// The authoring aid: the region's number goes into the first empty (0) entry of each sea it touches,
// after the list grew by one entry; sea numbers 0 or past the seas name none.
TEST(MapAuthoring, ARegionWritesItselfIntoItsSeasCoasts) {
    World w;
    RegScr& r = w.region(kMainPort);
    r.Sea_Neighbors_Ints = {kNorthSea + 1, 0, kSeas + 1, kSouthSea + 1};
    w.sea(kNorthSea).Neighbors_Ints = {4, 0, 2};
    w.sea(kSouthSea).Neighbors_Ints = {9, 10};
    r.SetMeToMySeaNeighbors();
    EXPECT_EQ(w.sea(kNorthSea).Neighbors_Ints, (std::vector<int>{4, kMainPort + 1, 2, 0}));
    EXPECT_EQ(w.sea(kSouthSea).Neighbors_Ints, (std::vector<int>{9, 10, kMainPort + 1}));
}

}  // namespace
