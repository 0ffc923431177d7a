// Move mode and the attack dialog in a real game at war on the SDL backend at 1280 x 720, as a player
// meets them: map 0 "1914" with the German Empire; an army's move marks, a move made, the marks of an
// army on the Russian front, the attack dialog before the battle and the outcome after it, an army of
// a port taking to the sea and the ship's marks. Mouse
// events go through SDL's event queue; each screen is written under build/<type>/review/move/.
// Skipped, saying why, when no video driver starts.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui.h"
#include "platform/world.h"
#include "review_game.h"
#include "sdl_review.h"
#include "ui/map_hud/camera_scr.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/sea_scr.h"

using tabula::Vec2;
using tabula::Vec3;

namespace {

constexpr int kCapital = 150, kMoveTo = 10, kAttacker = 98, kRussian = 99;

struct Map {
    review::Session& s;
    GamePlayScr& h;
    Vec2 screen(Vec2 world) { return h.Cam->world_to_screen_point(Vec3{world}).xy(); }
    void look_at(Vec2 world, float view = 0.3f) {
        h.Cam->view_size = view;
        h.Cam->node()->local_position = Vec3{world.x, world.y, h.Cam->node()->local_position.z};
        s.frames(1);
    }
    Vec2 city(int id) { return h.Regs_Scrs[static_cast<std::size_t>(id)]->Reg_City->world_position().xy(); }
    // A click on a point the region itself takes (no marker over it).
    bool click_region(int id) {
        const tabula::TapReceiver* own = h.Regs_Scrs[static_cast<std::size_t>(id)]->node()->get<tabula::TapReceiver>();
        const Vec2 c = city(id);
        for (float dy = 0; dy <= 0.04f; dy += 0.005f)
            for (float dx : {0.0f, -0.01f, 0.01f})
                for (float sign : {-1.0f, 1.0f})
                    if (const Vec2 at = c + Vec2{dx, sign * dy}; tabula::hit_test_world(*s.scene(), at) == own) {
                        s.click_at(screen(at));
                        return true;
                    }
        return false;
    }
    void click_army(int id) { s.click_at(screen(h.Regs_Scrs[static_cast<std::size_t>(id)]->Army_Army_GOB->world_position().xy())); }
};

TEST(MoveReview, MarksAMoveAndAnAttackByMouse) {
    review::Session s(1280, 720);
    if (!s.ok()) GTEST_SKIP() << s.why();
    const std::string group = "move";
    review::SavedGame game(0, 4, {.player_region = kCapital});
    ASSERT_TRUE(game.open(s));
    GamePlayScr& h = game.hub();
    Map m{s, h};

    // The capital's army: its tab, the move button, the marks around it.
    m.look_at(m.city(kCapital));
    m.click_army(kCapital);
    ASSERT_TRUE(h.CH_P_Troops_SlotsPanel->active_in_tree());
    s.frames(2);
    s.shot(group, "army-tab");
    ASSERT_TRUE(s.click(h.CH_P_Army_Move_Butt->node()));
    ASSERT_TRUE(h.ArmyMoving);
    s.frames(2);
    s.shot(group, "marks-capital");
    ASSERT_TRUE(m.click_region(kMoveTo));
    EXPECT_EQ(h.Regs_Scrs[kMoveTo]->MyData->Reg_HasArmy, "YES");
    s.frames(2);
    s.shot(group, "moved");

    // The army on the Russian front: an attack mark on the Russian region, then the dialog.
    m.look_at((m.city(kAttacker) + m.city(kRussian)) * 0.5f);
    m.click_army(kAttacker);
    ASSERT_TRUE(s.click(h.CH_P_Army_Move_Butt->node()));
    s.frames(2);
    s.shot(group, "marks-front");
    ASSERT_TRUE(m.click_region(kRussian));
    ASSERT_TRUE(h.ATK_P_Main->active());
    s.frames(2);
    s.shot(group, "attack-before");
    ASSERT_TRUE(s.click(h.ATK_P_Button_Attack_Butt));
    s.frames(2);
    s.shot(group, "attack-after");
    const bool won = h.ATK_P_Victory->active();
    ASSERT_TRUE(s.click(won ? h.ATK_P_Button_Conquer_Butt : h.ATK_P_Button_Accept_Butt));
    s.frames(2);
    s.shot(group, "after-the-battle");
    EXPECT_FALSE(h.ATK_P_Main->active());

    // An army of a coast with a port takes to the sea; then the ship's marks on the coasts and the
    // seas around it, with the seas layer.
    const int player = h.MyData->Game_Player_Currenting;
    int coast = -1;
    for (std::size_t i = 0; i < h.Regs_Scrs.size() && coast < 0; ++i) {
        const RegScr& r = *h.Regs_Scrs[i];
        if (r.MyData->Reg_CurrentOwner == player && r.MyData->Reg_HasArmy == "YES" && r.Army_Mydata->Army_MovePoints >= 1 &&
            !r.Sea_Neighbors_Ints.empty() && r.Sea_Neighbors_Ints[0] > 0)
            coast = static_cast<int>(i);
    }
    ASSERT_GE(coast, 0);
    RegScr& port = *h.Regs_Scrs[static_cast<std::size_t>(coast)];
    port.MyData->Reg_Port_Lvl = 1;
    m.look_at(m.city(coast));
    m.click_army(coast);
    ASSERT_TRUE(s.click(h.CH_P_Army_Move_Butt->node()));
    s.frames(2);
    s.shot(group, "marks-port");
    const int sea = port.Sea_Neighbors_Ints[0] - 1;
    SeaScr& water = *h.Seas_Scrs[static_cast<std::size_t>(sea)];
    ASSERT_TRUE(water.Sea_Moving_Point->node()->active_in_tree());
    s.click_at(m.screen(water.Sea_Moving_Point->node()->world_position().xy()));
    ASSERT_EQ(water.MyData->Sea_HasArmy, "YES");
    water.Army_Mydata->Army_MovePoints = 1;  // a turn later
    m.look_at(water.Army_Army_GOB->world_position().xy());
    s.click_at(m.screen(water.Army_Army_GOB->world_position().xy()));
    ASSERT_TRUE(h.CH_P_Troops_SlotsPanel->active_in_tree());
    ASSERT_TRUE(s.click(h.CH_P_Army_Move_Butt->node()));
    s.frames(2);
    s.shot(group, "marks-ship");
}

}  // namespace
