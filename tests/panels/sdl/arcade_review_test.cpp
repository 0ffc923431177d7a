// Arcade mode in a real game on the SDL backend, by mouse: the HUD's arcade button, the panel with
// switch 0 on, the tools on the HUD with a gold amount set from its field, and the region panel's
// tools on another country's region. Pictures go under build/<type>/review/arcade/. Skipped, saying
// why, when no video driver starts.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/started_game.h"
#include "platform/scene_loader.h"
#include "records/gameplay_scene.h"
#include "records/hub_objects.h"
#include "sdl_review.h"
#include "ui/map_hud/reg_scr.h"

namespace {

tabula::Node* find(const tabula::Node* under, const char* name) {
    if (tabula::Node* c = under->find_child(name)) return c;
    for (int i = 0; i < under->child_count(); ++i)
        if (tabula::Node* c = find(under->child(i), name)) return c;
    return nullptr;
}

TEST(ArcadeReview, ThePanelAndTheToolsByMouse) {
    review::Session s(1280, 720);
    if (!s.ok()) GTEST_SKIP() << s.why();
    const std::string group = "arcade";

    fixture::StartedGame game(0, 0);
    ASSERT_TRUE(game);
    ASSERT_TRUE(game.hub().Data_Save(1));
    game.prefs().set_int("Save_Slot_ForLoad", 1);
    tabula::SceneLoader loader;
    game.app().attach_scene_loader(&loader);
    register_gameplay_scenes(loader, {&game.app(), &game.prefs(), nullptr});
    ASSERT_TRUE(loader.load_now(1));
    s.attach(game.app(), loader);
    GamePlayScr& h = dynamic_cast<GameplayScene&>(*loader.current()).hub;
    for (int i = 0; i < 60 && (!h.YTR_P_Main->active() || h.WAI_P_Main->active()); ++i) s.frame();
    ASSERT_TRUE(h.YTR_P_Main->active());
    ASSERT_TRUE(s.click(h.YTR_P_Main->find_child("Card")->find_child("Start")));
    s.frames(2);

    // The panel from the HUD's button, switch 0 and the age 1945 chosen.
    ASSERT_TRUE(s.click(h.M_UI_Button_ARC_P));
    s.frames(2);
    ASSERT_TRUE(h.ARC_P_Main->active());
    ASSERT_TRUE(s.click(find(h.ARC_P_Main, "Switch 0")));
    ASSERT_TRUE(s.click(find(h.ARC_P_Main, "Age 1945")));
    s.frames(2);
    EXPECT_TRUE(h.ARC_P_Marks_Icons[0]->node()->active());
    EXPECT_EQ(h.MyData->Game_GameAge, "1945");
    s.shot(group, "panel-switch-0");

    // Back on the map: the HUD's tools; 2500 typed into the gold field and set.
    ASSERT_TRUE(s.click(find(h.ARC_P_Main, "ARC_P_Accept_Butt")));
    s.frames(2);
    ASSERT_TRUE(s.click(h.ARC_P_ADDI_IF_Gold->node()));
    for (int i = 0; i < 12; ++i) s.key(SDLK_BACKSPACE);
    s.type("2500");
    ASSERT_TRUE(s.click(find(h.Panel_Main_UI, "SetGold")));
    s.frames(2);
    const DataClass_Ctr* me = hub_objects::country_data(h, h.MyData->Game_Player_Currenting);
    ASSERT_TRUE(me);
    EXPECT_EQ(me->Ctr_Gold, 2500);
    s.shot(group, "hud-tools");

    // Another country's region: "Play for" with its flag, "Conquer region" and the region tab's two.
    for (RegScr* r : h.Regs_Scrs) {
        if (!r || r->MyData->Reg_CurrentOwner == h.MyData->Game_Player_Currenting) continue;
        h.WhatWasSelected_ID = r->Reg_ID;
        break;
    }
    h.CH_P_TabOn_Region_Switch();
    s.frames(2);
    EXPECT_TRUE(h.ARC_P_ADDI_Buttons[4]->active_in_tree());
    s.shot(group, "region-tools");
    game.app().attach_scene_loader(nullptr);
}

}  // namespace
