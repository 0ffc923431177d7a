// The map of a real game on the SDL backend, the way a player meets it: a saved game of the Europe map
// opens on its your-turn card, Start gives the map to the player, the wheel zooms in under the mouse, a
// drag moves the map, a click selects a region, and a refused action writes its warning on the HUD.
// Mouse events go through SDL's event queue; each screen is written under build/<type>/review/map/.
// Skipped, saying why, when no video driver starts.
#include <gtest/gtest.h>

#include <string>

#include "platform/world.h"
#include "review_game.h"
#include "sdl_review.h"
#include "ui/map_hud/reg_scr.h"

namespace {

struct Window {
    int width, height;
};

class MapReview : public ::testing::TestWithParam<Window> {};

// The screen point of a world point through the map camera (pixels, y up).
tabula::Vec2 on_screen(const GamePlayScr& h, tabula::Vec2 world) { return h.Cam->world_to_screen_point(tabula::Vec3{world}).xy(); }

TEST_P(MapReview, ZoomDragSelectAndWarnByMouse) {
    const Window size = GetParam();
    review::Session s(size.width, size.height);
    if (!s.ok()) GTEST_SKIP() << s.why();
    const std::string group = "map";

    // A game of map 0's scenario "2013" for the owner of region 0, saved in slot 1 and opened from it.
    review::SavedGame game;  // after the session: its scenes end first
    ASSERT_TRUE(game.open(s));
    GamePlayScr& h = game.hub();
    s.frames(2);
    s.shot(group, "map-wide");

    // The wheel over Berlin (region 150) closes in and keeps Berlin under the mouse.
    const RegScr& berlin = *h.Regs_Scrs[150];
    const tabula::Vec2 city = berlin.Reg_City->world_position().xy();
    const tabula::Vec2 pointer = on_screen(h, city);
    for (int i = 0; i < 8; ++i) s.wheel_at(pointer, 1);
    EXPECT_LT(h.Cam->view_size, 0.35f);
    const tabula::Vec2 still = on_screen(h, city);
    EXPECT_NEAR(still.x, pointer.x, 1.5f);
    EXPECT_NEAR(still.y, pointer.y, 1.5f);
    s.frames(2);
    s.shot(group, "map-zoomed-in");

    // A drag to the left: the camera follows to the east and settles there once the button is up.
    const tabula::Vec3 before = h.Cam->node()->local_position;
    const tabula::Vec2 from{static_cast<float>(size.width) * 0.6f, static_cast<float>(size.height) * 0.5f};
    s.drag(from, from - tabula::Vec2{static_cast<float>(size.width) * 0.2f, 0}, 12);
    const tabula::Vec3 after_drag = h.Cam->node()->local_position;
    EXPECT_GT(after_drag.x, before.x);
    s.frames(3);
    EXPECT_EQ(h.Cam->node()->local_position, after_drag) << "the map stays where the drag left it";

    // A click on a region's town selects it: its area in the selection colour.
    const int region = 127;  // Warsaw
    const tabula::Vec2 town = on_screen(h, h.Regs_Scrs[region]->Reg_City->world_position().xy());
    s.click_at(town + tabula::Vec2{0, 6});
    EXPECT_EQ(h.WhatWasSelected_ID, region);
    EXPECT_EQ(h.WhatWasSelectedLast, "Region");
    EXPECT_EQ(h.Regs_Areas_Colors[region]->color, h.Col_Reg_Selected);
    s.frames(2);
    s.shot(group, "region-selected");

    // A warning on the HUD's warning line.
    h.M_UI_Wrm_Do_Add(9);
    h.M_UI_Wrm_Do_Add(12);
    s.frames(2);
    s.shot(group, "warning");
}

INSTANTIATE_TEST_SUITE_P(Windows, MapReview, ::testing::Values(Window{1280, 720}, Window{1920, 1080}),
                         [](const ::testing::TestParamInfo<Window>& i) {
                             return std::to_string(i.param.width) + "x" + std::to_string(i.param.height);
                         });

}  // namespace
